/*
 * Builds the Preferences window out of settings keys. Each flag, choice, number or folder control
 * is made for one key and registers two things: a refresher that shows the key's current text, and
 * a note that says where the value comes from. Every user change goes to apply, which hands the
 * value to Settings and shows any reason it gives on the problem line. If the value is refused,
 * apply puts the controls back; otherwise it rewrites every note and calls the changed callback.
 * refresh runs once the controls exist and after any refusal, and redraws them all with their
 * signals blocked, so showing a value never writes it back.
 */
#include "windows/Preferences.h"

#include "platform/Fonts.h"

#include "drawing/BrushCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDialogButtonBox>
#include <QAbstractButton>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

using namespace settings;

namespace {
// Keys arrive as Latin-1 C strings; every map, object name and Settings call goes through this one
// conversion, so refreshers_ and sourceNotes_ are keyed alike.
QString name(const char *key)
{
    return QString::fromLatin1(key);
}

// Makes a titled box whose layout is a form layout; form() below depends on that layout being the
// one set here.
QGroupBox *group(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    auto *form = new QFormLayout(box);
    // Each control has where its value comes from under it: its label
    // stands level with the control, not between the two.
    form->setLabelAlignment(Qt::AlignLeading | Qt::AlignTop);
    return box;
}

// Only for boxes made by group(): with any other layout this cast would be wrong.
QFormLayout *form(QGroupBox *box)
{
    return static_cast<QFormLayout *>(box->layout());
}
} // namespace

QString Preferences::lockedNote()
{
    return tr("Set by your administrator");
}

// Builds the line under a control from the source Settings reports for the key and from the text
// of any value it could not read; an empty unreadable text gives the short form. Default has no
// return of its own: it breaks out to the line after the switch, as would any source the switch
// does not name.
QString Preferences::sourceNote(const Settings &settings, const QString &key)
{
    const QString unreadable = settings.unreadable(key);
    switch (settings.source(key)) {
    case Settings::Source::Locked:
        return unreadable.isEmpty() ? lockedNote()
                                    : tr("Set by your administrator, but the value could not be read: %1").arg(unreadable);
    case Settings::Source::CommandLine:
        return tr("This run only");
    case Settings::Source::User:
        return unreadable.isEmpty() ? tr("Your choice") : tr("Your choice; another value could not be read: %1").arg(unreadable);
    case Settings::Source::System:
        return unreadable.isEmpty() ? tr("Set for this computer")
                                    : tr("Set for this computer; your choice could not be read: %1").arg(unreadable);
    case Settings::Source::Default:
        break;
    }
    return unreadable.isEmpty() ? tr("As it comes") : tr("As it comes; the value set could not be read: %1").arg(unreadable);
}

Preferences::Preferences(Settings &settings, std::function<void()> changed, const Languages &languages,
                         QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , changed_(std::move(changed))
{
    setObjectName(QStringLiteral("preferences"));
    setWindowTitle(tr("Preferences"));
    // The groups scroll on a screen too small to show them all; the
    // problem line and Close stay in sight.
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The content is resized to the viewport and there is no horizontal bar, so only vertical
    // scrolling is left and wrapping labels take the width they are given.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(tr("Changes take effect at once and are kept for next time."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The list of problems is read once, when the window is built; the line does not change while
    // the window stays open.
    if (!settings_.problems().isEmpty()) {
        // Said here, for the grown-up, rather than in a child's face at
        // start-up.
        auto *unread = new QLabel(tr("Some settings could not be read, and are left out:") + QStringLiteral("\n") +
                                      settings_.problems().join(u'\n'),
                                  this);
        unread->setObjectName(QStringLiteral("preferencesUnread"));
        unread->setWordWrap(true);
        // Selectable with the mouse, so the names of the unread settings can be copied out.
        unread->setTextInteractionFlags(Qt::TextSelectableByMouse);
        unread->setStyleSheet(QStringLiteral("color: #a00000;"));
        layout->addWidget(unread);
    }

    QGroupBox *leaving = group(tr("Leaving the program"), this);
    // A choice pairs each shown, translated text with the word stored in the setting; the row
    // builders also add the source note under each control.
    form(leaving)->addRow(tr("EXIT, File > Exit and the close box:"),
                          choice(kLeaving, tr("Leaving the program"),
                                 {{tr("Leave at once"), "allowed"},
                                  {tr("Ask a grown-up first"), "ask"},
                                  {tr("Do not leave"), "never"}}));
    // The link leads out of the program as surely as EXIT does.
    form(leaving)->addRow(flag(kWebLinks, tr("Let the About window's link open the web browser (only while leaving "
                                             "is allowed)")));
    layout->addWidget(leaving);

    QGroupBox *files = group(tr("Printing and files"), this);
    form(files)->addRow(flag(kPrinting, tr("Allow printing")));
    form(files)->addRow(flag(kOpenAndSave, tr("Allow saving and opening picture files")));
    form(files)->addRow(tr("Seconds between two prints:"),
                        number(kPrintDelay, tr("Seconds between two prints"), tr(" s")));
    form(files)->addRow(tr("Folder for saved pictures:"),
                        folder(kPicturesFolder, tr("Folder for saved pictures"), tr("Pictures, the usual folder"),
                               tr("Choose the folder for saved pictures"), tr("Use the usual folder for saved pictures")));
    form(files)->addRow(tr("Folder for saved animations:"),
                        folder(kExportFolder, tr("Folder for saved animations"), tr("The folder for saved pictures"),
                               tr("Choose the folder for saved animations"),
                               tr("Use the folder for saved pictures for animations too")));
    form(files)->addRow(flag(kFoldersOutside, tr("Let the file windows go outside these folders")));
    layout->addWidget(files);

    QGroupBox *display = group(tr("Screen"), this);
    form(display)->addRow(flag(kFullScreen, tr("Fill the whole screen, with no title bar")));
    form(display)->addRow(flag(kGrab, tr("In full screen, keep the desktop's own keys from leaving it")));
    layout->addWidget(display);

    QGroupBox *kept = group(tr("Pictures kept by themselves"), this);
    form(kept)->addRow(flag(kKeepPictures, tr("Keep every picture automatically")));
    form(kept)->addRow(tr("Pictures in the Picture Book, at most:"),
                       number(kBookPictures, tr("Pictures in the Picture Book, at most"), QString()));
    form(kept)->addRow(tr("Space for the Picture Book, at most:"),
                       number(kBookMegabytes, tr("Space for the Picture Book, at most"), tr(" MB")));
    layout->addWidget(kept);

    QGroupBox *start = group(tr("At start"), this);
    form(start)->addRow(tr("Draw size:"), number(kDrawSize, tr("Draw size at start"), QString()));
    QList<std::pair<QString, QString>> brushes;
    // The stored word is the brush's own word, shown under its translated label; it is copied with
    // its size, so it need not end in a zero.
    for (const Brush &brush : kBrushes)
        brushes.append({tr(brush.label), QString::fromLatin1(brush.word.data(), qsizetype(brush.word.size()))});
    form(start)->addRow(tr("Brush:"), choice(kStartEffect, tr("Brush at start"), brushes));
    layout->addWidget(start);

    QGroupBox *speech = group(tr("Language and speech"), this);
    // The empty word stands for the desktop's language and comes first, so a stored language
    // missing from the list also lands on it, because choice falls back to the first item.
    QList<std::pair<QString, QString>> spoken{{tr("The desktop's language"), QString()}};
    for (const auto &[code, languageName] : languages)
        spoken.append({languageName, code});
    form(speech)->addRow(tr("Language:"), choice(kLanguage, tr("Language"), spoken));
    // The windows already open keep their words.
    auto *nextStart = new QLabel(tr("A new language shows from the next start."), this);
    nextStart->setWordWrap(true);
    form(speech)->addRow(nextStart);
    form(speech)->addRow(flag(kSpeakNames, tr("Say the tools' names aloud (Help > Speak Tool Names)")));
    form(speech)->addRow(flag(kSounds, tr("Play the tools' sounds (Help > Sounds)")));
    layout->addWidget(speech);

    // Fingers and the keyboard always draw; these are for the hands that
    // need the program to meet them.
    QGroupBox *ways = group(tr("Other ways to draw"), this);
    form(ways)->addRow(flag(kStickyClicks, tr("Sticky clicks: one click puts the brush down, the next lifts it")));
    form(ways)->addRow(flag(kPenPressure, tr("A tablet pen draws thinner when pressed lightly")));
    form(ways)->addRow(flag(kSwitchScan, tr("One switch: light the controls one after another; Space or Enter "
                                            "chooses")));
    QList<std::pair<QString, QString>> paces;
    // Each pace is stored as the ASCII number but shown in the user's locale: "1.5" reads as "1,5
    // s" where the decimal mark is a comma.
    for (const char *seconds : {"0.5", "1", "1.5", "2", "3", "5"})
        //: How long the switch's scan lights each control; %1 is a number of seconds.
        paces.append({tr("%1 s").arg(QLocale().toString(QString::fromLatin1(seconds).toDouble())),
                      QString::fromLatin1(seconds)});
    form(ways)->addRow(tr("Each control lit for:"), choice(kScanSeconds, tr("Each control lit for"), paces));
    QList<std::pair<QString, QString>> scales;
    for (const char *times : {"1", "1.5", "2"})
        //: How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.
        scales.append({tr("%1\u00d7").arg(QLocale().toString(QString::fromLatin1(times).toDouble())),
                       QString::fromLatin1(times)});
    //: The tool panel's buttons, pictures and words drawn larger, for small hands and weak eyes.
    form(ways)->addRow(tr("Bigger controls:"), choice(kPanelScale, tr("Bigger controls"), scales));
    auto *keys = new QLabel(tr("On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space "
                               "puts the brush down and lifts it."),
                            this);
    keys->setWordWrap(true);
    form(ways)->addRow(keys);
    layout->addWidget(ways);
    // The stretch keeps the groups at the top when the window is taller than they need.
    layout->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // Sits outside the scroll area, so Settings' reason for a refused or unsaved change stays in
    // sight; apply shows it and hides it.
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("preferencesProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    problem_->hide();
    outer->addWidget(problem_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    // Runs after every control has registered its refresher and note, so all of them show the
    // stored values before the window opens.
    refresh();
    // Rows as tall as their words are drawn: the toolkit measures the
    // desktop's font, and Arabic or Devanagari, drawn in Noto's taller
    // type, would lose the tops and tails of their letters.
    for (QWidget *w : findChildren<QWidget *>()) {
        // Only labels that do not wrap, and buttons, are measured: a wrapping label's height
        // follows its width, so it is skipped.
        QString text;
        int frame = 0;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap())
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
            // Push buttons get 8 extra pixels for their frame; check boxes and other buttons get
            // none.
            frame = qobject_cast<QPushButton *>(button) ? 8 : 0;
        }
        if (text.isEmpty())
            continue;
        const QSize extent = textExtent(w->font(), text);
        w->setMinimumHeight(std::max(w->minimumHeight(), extent.height() + frame));
        // Labels also get the width their line is drawn at, so a long unwrapped line is not cut
        // short.
        if (qobject_cast<QLabel *>(w))
            w->setMinimumWidth(std::max(w->minimumWidth(), extent.width()));
    }

    // The window asks for the content's full height plus the scroll bar's width, the Close row
    // with three spacings, and the outer margins; the groups scroll only once the screen cuts this
    // down.
    const QSize wanted = content->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0) +
                         QSize(0, buttons->sizeHint().height() + 3 * outer->spacing()) +
                         QSize(outer->contentsMargins().left() + outer->contentsMargins().right(),
                               outer->contentsMargins().top() + outer->contentsMargins().bottom());
    // With no screen found, room equals wanted and the window keeps its full size. Example: on an
    // available area of 1366 by 728 pixels, the window is held to at most 1350 by 680.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Room left for the window manager's frame and a task bar.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 48) : wanted;
    resize(wanted.boundedTo(room));
}

// A flag's setting is the text "true" or "false"; any other stored text shows as unchecked.
// refresh blocks toggled while it calls setChecked, so only the user's clicks reach apply.
QWidget *Preferences::flag(const char *key, const QString &text)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(name(key));
    box->setAccessibleName(text);
    refreshers_[name(key)] = [this, box, key] { box->setChecked(settings_.text(name(key)) == u"true"); };
    connect(box, &QCheckBox::toggled, this,
            [this, key](bool on) { apply(key, on ? QStringLiteral("true") : QStringLiteral("false")); });
    return row(key, box);
}

// Each item carries its stored word as data. The refresher selects the item whose data matches the
// setting, or the first item when none does, since findData's -1 becomes 0. Only activated, which
// is sent for the user's own choice, writes the setting.
QWidget *Preferences::choice(const char *key, const QString &accessible,
                             const QList<std::pair<QString, QString>> &items)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(name(key));
    holdStill(combo);
    combo->setAccessibleName(accessible);
    for (const auto &[text, word] : items)
        combo->addItem(text, word);
    refreshers_[name(key)] = [this, combo, key] {
        combo->setCurrentIndex(std::max(0, combo->findData(settings_.text(name(key)))));
    };
    connect(combo, &QComboBox::activated, this,
            [this, combo, key](int index) { apply(key, combo->itemData(index).toString()); });
    return row(key, combo);
}

// The range comes from the key's own minimum and maximum. Stored text that is not a number reads
// as 0, and the spin box pulls it into that range.
QWidget *Preferences::number(const char *key, const QString &accessible, const QString &suffix)
{
    const Key *k = settings::find(name(key));
    auto *spin = new QSpinBox(this);
    spin->setObjectName(name(key));
    holdStill(spin);
    spin->setAccessibleName(accessible);
    spin->setRange(k->minimum, k->maximum);
    spin->setSuffix(suffix);
    // Written once the number is whole, not at every digit typed on the way.
    spin->setKeyboardTracking(false);
    refreshers_[name(key)] = [this, spin, key] { spin->setValue(settings_.text(name(key)).toInt()); };
    connect(spin, &QSpinBox::valueChanged, this, [this, key](int value) { apply(key, QString::number(value)); });
    return row(key, spin);
}

// The path is shown but never typed: it changes only through the two buttons. An empty value means
// the usual folder, which the placeholder shows, and Usual folder writes exactly that empty value.
QWidget *Preferences::folder(const char *key, const QString &accessible, const QString &usualText,
                             const QString &chooseName, const QString &usualName)
{
    auto *path = new QLineEdit(this);
    path->setObjectName(name(key));
    path->setAccessibleName(accessible);
    path->setReadOnly(true);
    path->setPlaceholderText(usualText);
    path->setMinimumWidth(220);
    refreshers_[name(key)] = [this, path, key] { path->setText(settings_.text(name(key))); };

    auto *buttons = new QWidget(this);
    auto *line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    auto *choose = new QPushButton(tr("Choose..."), buttons);
    choose->setAccessibleName(chooseName);
    auto *usual = new QPushButton(tr("Usual folder"), buttons);
    // Return in the window is no request for a folder dialog.
    choose->setAutoDefault(false);
    usual->setAutoDefault(false);
    usual->setAccessibleName(usualName);
    line->addWidget(choose);
    line->addWidget(usual);
    connect(choose, &QPushButton::clicked, this, [this, path, key, accessible] {
        // Opens at the current path with Qt's own dialog rather than the desktop's. A cancelled
        // dialog, or one with nothing selected, writes nothing.
        QFileDialog dialog(this, accessible, path->text());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // A folder is chosen here, never deleted or renamed by a stray click.
        dialog.setOption(QFileDialog::ReadOnly);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            apply(key, dialog.selectedFiles().constFirst());
    });
    connect(usual, &QPushButton::clicked, this, [this, key] { apply(key, QString()); });
    // When the key is locked, both buttons are greyed here; row greys the path and gives it the
    // administrator tooltip.
    if (settings_.locked(name(key)))
        buttons->setEnabled(false);
    return row(key, path, buttons);
}

// Stacks the control, with any extra widget beside it, over an italic note one-tenth smaller, and
// registers that note's updater under the key. The note's object name ends in Locked or Source,
// fixed once when the window is built.
QWidget *Preferences::row(const char *key, QWidget *control, QWidget *extra)
{
    auto *holder = new QWidget(this);
    auto *lines = new QVBoxLayout(holder);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    auto *line = new QHBoxLayout;
    line->addWidget(control, 1);
    if (extra)
        line->addWidget(extra);
    lines->addLayout(line);
    if (settings_.locked(name(key))) {
        // Greyed, and saying why, so that a parent does not hunt for a way
        // round it.
        control->setEnabled(false);
        control->setToolTip(lockedNote());
    }
    // Where the value comes from, under it: a value set for this run only,
    // or one that could not be read, is never mistaken for a saved choice.
    auto *note = new QLabel(holder);
    note->setObjectName(name(key) + (settings_.locked(name(key)) ? QStringLiteral("Locked") : QStringLiteral("Source")));
    note->setWordWrap(true);
    QFont small = note->font();
    small.setItalic(true);
    small.setPointSizeF(small.pointSizeF() * 0.9);
    note->setFont(small);
    lines->addWidget(note);
    // apply reruns every note after each change that holds, not just this key's note. The same
    // text becomes the control's accessible description, so a screen reader hears where the value
    // comes from too.
    sourceNotes_[name(key)] = [this, note, control, key] {
        const QString text = sourceNote(settings_, name(key));
        note->setText(text);
        control->setAccessibleDescription(text);
        // A value that could not be read stands out; where it comes from
        // otherwise is said quietly.
        note->setStyleSheet(settings_.unreadable(name(key)).isEmpty() ? QStringLiteral("color: #505050;")
                                                                       : QStringLiteral("color: #a00000;"));
    };
    return holder;
}

// Strong focus is taken by Tab or by a click, never by the wheel, so a wheel alone cannot give the
// control the focus that eventFilter requires.
void Preferences::holdStill(QWidget *control)
{
    // A wheel turned over a number or a list while scrolling the window
    // changes nothing: only a control that has the focus takes it.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
}

bool Preferences::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel over an unfocused held control is marked ignored and the filter returns true, so the
    // control itself never sees it. A focused control, or any other event, goes on as usual.
    if (event->type() == QEvent::Wheel) {
        auto *control = qobject_cast<QWidget *>(watched);
        if (control && !control->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A value equal to the stored one is dropped at once: no check, no notes, no callback. Example:
// the spin box reporting 5 while the setting already reads "5" ends here.
void Preferences::apply(const char *key, const QString &value)
{
    if (settings_.text(name(key)) == value)
        return;
    // A check, when one is set, can refuse the value before Settings sees it; refresh then puts
    // the control back on the stored value.
    if (check_ && !check_(name(key), value)) {
        refresh();
        return;
    }
    QString why;
    // change reports whether the value took and fills why with any reason; an empty why hides a
    // problem line left by an earlier change.
    const bool took = settings_.change(name(key), value, &why);
    problem_->setVisible(!why.isEmpty());
    problem_->setText(why);
    // Not taken and not held: the controls go back to the stored value. Not taken but held: the
    // value stays for this run, and the problem line shows any reason.
    if (!took && settings_.text(name(key)) != value) {
        refresh();
        return;
    }
    for (const auto &note : std::as_const(sourceNotes_))
        note();
    // Written or not, the change holds for this run.
    if (changed_)
        changed_();
}

// Each blocker silences one child widget's signals until the vector is destroyed at the end of the
// function. That way setChecked, setCurrentIndex and setValue below never reach apply. Refreshers
// run before notes.
void Preferences::refresh()
{
    // Showing the settings is no change of them.
    std::vector<QSignalBlocker> blockers;
    for (QWidget *w : findChildren<QWidget *>())
        blockers.emplace_back(w);
    for (const auto &refresher : std::as_const(refreshers_))
        refresher();
    for (const auto &note : std::as_const(sourceNotes_))
        note();
}
