#include "app/Menus.h"

#include "picture/History.h"
#include "settings/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

Menus::Menus(QMainWindow &window, History &history, Handlers handlers)
    : QObject(&window)
    , history_(history)
{
    QMenu *file = window.menuBar()->addMenu(tr("File"));
    open_ = add(file, "mnuOpen", tr("Open Picture..."), std::move(handlers.open));
    save_ = add(file, "mnuSave", tr("Save Picture..."), std::move(handlers.save));
    add(file, "mnuPictureBook", tr("Picture Book..."), std::move(handlers.pictureBook));
    print_ = add(file, "mnuPrint", tr("Print"), std::move(handlers.print));
    add(file, "mnuExit", tr("Exit"), std::move(handlers.exit));
    QMenu *edit = window.menuBar()->addMenu(tr("Edit"));
    undo_ = add(edit, "mnuUndo", tr("Undo"), std::move(handlers.undo));
    redo_ = add(edit, "mnuRedo", tr("Redo"), std::move(handlers.redo));
    // For a parent, after what a child uses.
    edit->addSeparator();
    QAction *preferences = add(edit, "mnuPreferences", tr("Preferences..."), std::move(handlers.preferences));
    preferences->setMenuRole(QAction::PreferencesRole);
    QMenu *help = window.menuBar()->addMenu(tr("Help"));
    add(help, "mnuAbout", tr("About This Program"), std::move(handlers.about));
    speakNames_ = help->addAction(tr("Speak Tool Names"));
    speakNames_->setObjectName(QStringLiteral("mnuSpeakNames"));
    speakNames_->setCheckable(true);
    //: Help menu: a checkable item that switches the tools' sounds on and off.
    sounds_ = help->addAction(tr("Sounds"));
    sounds_->setObjectName(QStringLiteral("mnuSounds"));
    sounds_->setCheckable(true);
    // The toggle's tooltip says why it is greyed, where it is.
    help->setToolTipsVisible(true);
    // The older items keep no shortcuts; the new ones take the desktop's own.
    open_->setShortcut(QKeySequence::Open);
    save_->setShortcut(QKeySequence::Save);
    undo_->setShortcut(QKeySequence::Undo);
    // Ctrl+Y redoes too, as in most programs a family knows, beside the
    // desktop's own key.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redo_->setShortcuts(redoKeys);
    history_.onChanged([this] { updateEdit(); });
    updateEdit();
}

void Menus::follow(settings::Settings &settings)
{
    const auto apply = [self = QPointer<Menus>(this), &settings] {
        if (!self)
            return; // the window went before its settings
        self->open_->setEnabled(settings.openAndSave());
        self->save_->setEnabled(settings.openAndSave());
        self->print_->setEnabled(settings.printing());
    };
    apply();
    settings.onChange([apply](const QString &name) {
        if (name == QLatin1String(settings::kOpenAndSave) || name == QLatin1String(settings::kPrinting))
            apply();
    });
}

QAction *Menus::add(QMenu *menu, const char *objectName, const QString &text, std::function<void()> handler)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

void Menus::updateEdit()
{
    // "Undo Bubbles", "Redo Clear": a child's parent sees what would change.
    auto step = [](const char *name) { return QCoreApplication::translate("Steps", name); };
    const char *undoName = history_.undoName();
    const char *redoName = history_.redoName();
    //: Edit menu, naming the step Undo would take back: "Undo Bubbles".
    const QString undoText = undoName ? tr("Undo %1").arg(step(undoName)) : tr("Undo");
    //: Edit menu, naming the step Redo would put back: "Redo Clear".
    const QString redoText = redoName ? tr("Redo %1").arg(step(redoName)) : tr("Redo");
    undo_->setEnabled(history_.canUndo());
    undo_->setText(undoText);
    redo_->setEnabled(history_.canRedo());
    redo_->setText(redoText);
}
