#include "app/Menus.h"

#include "picture/History.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

Menus::Menus(QMainWindow &window, History &history, Handlers handlers)
    : QObject(&window)
    , history_(history)
{
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    QAction *open = add(file, "mnuOpen", "Open Picture...", std::move(handlers.open));
    QAction *save = add(file, "mnuSave", "Save Picture...", std::move(handlers.save));
    add(file, "mnuPictureBook", "Picture Book...", std::move(handlers.pictureBook));
    add(file, "mnuPrint", "Print", std::move(handlers.print));
    add(file, "mnuExit", "Exit", std::move(handlers.exit));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    undo_ = add(edit, "mnuUndo", "Undo", std::move(handlers.undo));
    redo_ = add(edit, "mnuRedo", "Redo", std::move(handlers.redo));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("Help"));
    add(help, "mnuAbout", "About This Program", std::move(handlers.about));
    QAction *speakNames = help->addAction(QCoreApplication::translate("Menus", "Speak Tool Names"));
    speakNames->setObjectName(QStringLiteral("mnuSpeakNames"));
    speakNames->setCheckable(true);
    // The toggle's tooltip says why it is greyed, where it is.
    help->setToolTipsVisible(true);
    // The older items keep no shortcuts; the new ones take the desktop's own.
    open->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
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

QAction *Menus::add(QMenu *menu, const char *objectName, const char *text, std::function<void()> handler)
{
    QAction *action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

void Menus::updateEdit()
{
    // "Undo Bubbles", "Redo Clear": a child's parent sees what would change.
    auto label = [](const char *verb, const char *step) {
        return step ? QStringLiteral("%1 %2").arg(QString::fromUtf8(verb), QString::fromUtf8(step))
                    : QString::fromUtf8(verb);
    };
    undo_->setEnabled(history_.canUndo());
    undo_->setText(label("Undo", history_.undoName()));
    redo_->setEnabled(history_.canRedo());
    redo_->setText(label("Redo", history_.redoName()));
}
