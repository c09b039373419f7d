#include "app/Main.h"

#include "windows/PictureFlow.h"

#include <QAction>

// Undo and redo, saving and opening pictures.

void Main::updateEditMenu()
{
    mnuUndo->setEnabled(history_->canUndo());
    mnuRedo->setEnabled(history_->canRedo());
}

void Main::mnuUndo_Click()
{
    // As a buttonless move would: nothing keeps drawing onto the picture that
    // comes back.
    timer_.setEnabled(false);
    history_->undo();
}

void Main::mnuRedo_Click()
{
    timer_.setEnabled(false);
    history_->redo();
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
    history_->beginStep();
    surface_->PaintPicture(picture);
    surface_->Refresh();
}
