#include "windows/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
QString name(const char *key)
{
    return QString::fromLatin1(key);
}

QGroupBox *group(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    new QFormLayout(box);
    return box;
}

QFormLayout *form(QGroupBox *box)
{
    return static_cast<QFormLayout *>(box->layout());
}
} // namespace

QString Preferences::lockedNote()
{
    return tr("Set by your administrator");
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
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(tr("Changes take effect at once and are kept for next time."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    QGroupBox *leaving = group(tr("Leaving the program"), this);
    form(leaving)->addRow(tr("EXIT, File > Exit and the close box:"),
                          choice(kLeaving, tr("Leaving the program"),
                                 {{tr("Leave at once"), "allowed"},
                                  {tr("Ask a grown-up first"), "ask"},
                                  {tr("Do not leave"), "never"}}));
    layout->addWidget(leaving);

    QGroupBox *files = group(tr("Printing and files"), this);
    form(files)->addRow(flag(kPrinting, tr("Allow printing")));
    form(files)->addRow(flag(kOpenAndSave, tr("Allow saving and opening picture files")));
    form(files)->addRow(tr("Folder for saved pictures:"), folder(kPicturesFolder, tr("Folder for saved pictures")));
    layout->addWidget(files);

    QGroupBox *display = group(tr("Screen"), this);
    form(display)->addRow(flag(kFullScreen, tr("Fill the whole screen, with no title bar")));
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
    form(start)->addRow(tr("Brush:"), choice(kStartEffect, tr("Brush at start"),
                                             {{tr("Pen"), "pen"},
                                              {tr("Bubbles"), "bubbles"},
                                              {tr("Blocks"), "blocks"},
                                              {tr("Thick lines"), "thickBurst"},
                                              {tr("Thin lines"), "thinBurst"},
                                              {tr("Triangles"), "triangles"},
                                              {tr("Hoops"), "hoops"},
                                              {tr("Spray"), "spray"},
                                              {tr("Rainbow rings"), "rainbowRings"},
                                              {tr("Eraser"), "eraser"},
                                              {tr("Smiley stamp"), "smiley"},
                                              {tr("Star stamp"), "star"},
                                              {tr("Heart stamp"), "heart"}}));
    layout->addWidget(start);

    QGroupBox *speech = group(tr("Language and speech"), this);
    QList<std::pair<QString, QString>> spoken{{tr("The desktop's language"), QString()}};
    for (const auto &[code, languageName] : languages)
        spoken.append({languageName, code});
    form(speech)->addRow(tr("Language:"), choice(kLanguage, tr("Language"), spoken));
    // The windows already open keep their words.
    auto *nextStart = new QLabel(tr("A new language shows from the next start."), this);
    nextStart->setWordWrap(true);
    form(speech)->addRow(nextStart);
    form(speech)->addRow(flag(kSpeakNames, tr("Say the tools' names aloud (Help > Speak Tool Names)")));
    layout->addWidget(speech);
    layout->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("preferencesProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    problem_->hide();
    outer->addWidget(problem_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    refresh();

    const QSize wanted = content->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0) +
                         QSize(0, buttons->sizeHint().height() + 3 * outer->spacing()) +
                         QSize(outer->contentsMargins().left() + outer->contentsMargins().right(),
                               outer->contentsMargins().top() + outer->contentsMargins().bottom());
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Room left for the window manager's frame and a task bar.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 48) : wanted;
    resize(wanted.boundedTo(room));
}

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

QWidget *Preferences::choice(const char *key, const QString &accessible,
                             const QList<std::pair<QString, QString>> &items)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(name(key));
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

QWidget *Preferences::number(const char *key, const QString &accessible, const QString &suffix)
{
    const Key *k = settings::find(name(key));
    auto *spin = new QSpinBox(this);
    spin->setObjectName(name(key));
    spin->setAccessibleName(accessible);
    spin->setRange(k->minimum, k->maximum);
    spin->setSuffix(suffix);
    // Written once the number is whole, not at every digit typed on the way.
    spin->setKeyboardTracking(false);
    refreshers_[name(key)] = [this, spin, key] { spin->setValue(settings_.text(name(key)).toInt()); };
    connect(spin, &QSpinBox::valueChanged, this, [this, key](int value) { apply(key, QString::number(value)); });
    return row(key, spin);
}

QWidget *Preferences::folder(const char *key, const QString &accessible)
{
    auto *path = new QLineEdit(this);
    path->setObjectName(name(key));
    path->setAccessibleName(accessible);
    path->setReadOnly(true);
    path->setPlaceholderText(tr("Pictures, the usual folder"));
    path->setMinimumWidth(220);
    refreshers_[name(key)] = [this, path, key] { path->setText(settings_.text(name(key))); };

    auto *buttons = new QWidget(this);
    auto *line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    auto *choose = new QPushButton(tr("Choose..."), buttons);
    choose->setAccessibleName(tr("Choose the folder for saved pictures"));
    auto *usual = new QPushButton(tr("Usual folder"), buttons);
    // Return in the window is no request for a folder dialog.
    choose->setAutoDefault(false);
    usual->setAutoDefault(false);
    usual->setAccessibleName(tr("Use the usual folder for saved pictures"));
    line->addWidget(choose);
    line->addWidget(usual);
    connect(choose, &QPushButton::clicked, this, [this, path, key] {
        QFileDialog dialog(this, tr("Folder for saved pictures"), path->text());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            apply(key, dialog.selectedFiles().constFirst());
    });
    connect(usual, &QPushButton::clicked, this, [this, key] { apply(key, QString()); });
    if (settings_.locked(name(key)))
        buttons->setEnabled(false);
    return row(key, path, buttons);
}

QWidget *Preferences::row(const char *key, QWidget *control, QWidget *extra)
{
    auto *holder = new QWidget(this);
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(control, 1);
    if (extra)
        line->addWidget(extra);
    if (settings_.locked(name(key))) {
        // Greyed, and saying why, so that a parent does not hunt for a way
        // round it.
        control->setEnabled(false);
        control->setToolTip(lockedNote());
        control->setAccessibleDescription(lockedNote());
        auto *note = new QLabel(lockedNote(), holder);
        note->setObjectName(name(key) + QStringLiteral("Locked"));
        QFont small = note->font();
        small.setItalic(true);
        note->setFont(small);
        line->addWidget(note);
    }
    return holder;
}

void Preferences::apply(const char *key, const QString &value)
{
    if (settings_.text(name(key)) == value)
        return;
    QString why;
    const bool took = settings_.change(name(key), value, &why);
    problem_->setVisible(!why.isEmpty());
    problem_->setText(why);
    if (!took && settings_.text(name(key)) != value) {
        refresh();
        return;
    }
    // Written or not, the change holds for this run.
    if (changed_)
        changed_();
}

void Preferences::refresh()
{
    // Showing the settings is no change of them.
    std::vector<QSignalBlocker> blockers;
    for (QWidget *w : findChildren<QWidget *>())
        blockers.emplace_back(w);
    for (const auto &refresher : std::as_const(refreshers_))
        refresher();
}
