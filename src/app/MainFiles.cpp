#include "app/Main.h"

#include "files/OpenSave.h"
#include "files/PictureFiles.h"
#include "keeping/Keeping.h"
#include "tools/StepNames.h"
#include "widgets/PictureBook.h"
#include "windows/ReplayWindow.h"

#include <QCoreApplication>

// Undo and redo, saving and opening pictures, and the Picture Book.

void Main::mnuUndo_Click()
{
    session_->undo();
}

void Main::mnuRedo_Click()
{
    session_->redo();
}

void Main::mnuSave_Click()
{
    if (!settings_.openAndSave())
        return;
    // The picture as it is when the user asks, whatever draws meanwhile.
    savePicture({services_.prompts, *services_.fileDialogs, *services_.pictureFiles}, picture().snapshot(),
                QDateTime::currentDateTime());
}

void Main::mnuOpen_Click()
{
    if (!settings_.openAndSave())
        return;
    const std::optional<QImage> picture =
        openPicture({services_.prompts, *services_.fileDialogs, *services_.pictureFiles});
    if (picture)
        session_->putPicture(*picture, kOpenStep);
}

void Main::mnuPictureBook_Click()
{
    if (!session_->keeping())
        return;
    PictureStore &store = session_->keeping()->store();
    QWidget *over = this;
    PictureBook book(store.pictures(), store.canKeep() ? QString() : store.whyNot(), this,
                     [this, &over](const QString &path) { watchPicture(path, over); });
    // A grown-up who looks here learns that a setting was left out, and
    // where to see which; a child drawing is never stopped for it.
    if (!settings_.problems().isEmpty())
        book.addNote(QCoreApplication::translate("Main", "Some settings could not be read and were left out: Edit > "
                                                         "Preferences... says which."));
    over = &book;
    if (book.exec() != QDialog::Accepted || book.chosen().isEmpty())
        return;
    QString why;
    const std::optional<QImage> picture = services_.pictureFiles->load(book.chosen(), &why);
    if (!picture) {
        services_.prompts.notify(QCoreApplication::translate("Files", pictureFlow::kOpenFailed) +
                                 QStringLiteral("\n\n") + why);
        return;
    }
    session_->putPicture(*picture, kBookStep);
}

void Main::watchPicture(const QString &picturePath, QWidget *over)
{
    // Built only now: nothing of the replay costs the start of the program.
    const std::unique_ptr<ReplayWindow> window =
        ReplayWindow::open(picturePath, stamps_, services_.prompts, over);
    if (!window)
        return;
    // Save Animation follows the grown-up's choices as Save Picture does.
    window->setFileDialogs(services_.fileDialogs);
    window->setSavingAllowed(settings_.openAndSave());
    window->exec();
}
