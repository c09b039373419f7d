#include "app/Main.h"

#include "keeping/PictureFlow.h"

#include <QAction>

// Undo and redo, saving and opening pictures.

void Main::updateEditMenu()
{
    mnuUndo->setEnabled(history_->canUndo());
    mnuRedo->setEnabled(history_->canRedo());
}

void Main::mnuUndo_Click()
{
    moveThroughHistory(true);
}

void Main::mnuRedo_Click()
{
    moveThroughHistory(false);
}

void Main::moveThroughHistory(bool back)
{
    // As a buttonless move would: nothing keeps drawing onto the picture that
    // comes back.
    timer_.setEnabled(false);
    const int before = history_->sheet();
    // Changes not yet kept may belong to a sheet this step leaves: handed
    // over now, while the canvas still shows them.
    if (keepSchedule_.pending())
        keepPictureSoon();
    if (back)
        history_->undo();
    else
        history_->redo();
    // Another sheet comes back as it was when it was left, and that was
    // kept then: only what is drawn on it from here is new.
    if (history_->sheet() != before)
        keepSchedule_.taken();
}

QImage Main::canvasPicture() const
{
    const QImage &image = surface_->image();
    const QSize visible = (QSizeF(surface_->clientSize()) * image.devicePixelRatio()).toSize();
    QImage picture = image.copy(QRect(QPoint(0, 0), visible).intersected(image.rect()));
    picture.setDevicePixelRatio(1);
    return picture;
}

void Main::mnuSave_Click()
{
    // The picture as it is when the user asks, whatever draws meanwhile.
    savePicture({services_.prompts, *services_.fileDialogs, *services_.pictureFiles}, canvasPicture(),
                QDateTime::currentDateTime());
}

void Main::mnuOpen_Click()
{
    const std::optional<QImage> picture =
        openPicture({services_.prompts, *services_.fileDialogs, *services_.pictureFiles});
    if (picture)
        putPictureOnCanvas(*picture);
}

void Main::putPictureOnCanvas(const QImage &picture)
{
    // A new picture is not drawn over by a brush still animating.
    timer_.setEnabled(false);
    beginWipe();
    surface_->PaintPicture(picture);
    surface_->Refresh();
    // The picture is in a file already: only what is drawn over it is worth
    // keeping.
    keepSchedule_.taken();
}
