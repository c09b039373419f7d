#include "picture/Picture.h"

Picture::Picture(QSize clientSize, QSize imageSize, double twipsPerPixel, qreal devicePixelRatio,
                 std::size_t historyBudget)
    : surface_(clientSize, imageSize, twipsPerPixel, devicePixelRatio)
    , history_(surface_, historyBudget)
{
}

Picture::~Picture() = default;

void Picture::setKeeper(std::unique_ptr<PictureKeeper> keeper)
{
    keeper_ = std::move(keeper);
    // Whatever changes the picture shows as a changed rectangle.
    if (keeper_)
        surface_.addDamageListener([k = keeper_.get()](const QRect &) { k->changed(); });
}

void Picture::beginStep(const char *name)
{
    history_.beginStep(false, name);
}

void Picture::beginWipe(const char *name)
{
    const bool newSheet = keeper_ && keeper_->aboutToWipe();
    history_.beginStep(newSheet, name);
}

void Picture::putPicture(const QImage &picture, const char *name)
{
    beginWipe(name);
    surface_.PaintPicture(picture);
    surface_.Refresh();
    if (keeper_)
        keeper_->nothingNew();
}

bool Picture::undo()
{
    return moveThroughHistory(true);
}

bool Picture::redo()
{
    return moveThroughHistory(false);
}

bool Picture::moveThroughHistory(bool back)
{
    const int before = history_.sheet();
    // Changes not yet kept may belong to a sheet this step leaves: handed
    // over now, while the canvas still shows them.
    if (keeper_)
        keeper_->keepSoon();
    const bool moved = back ? history_.undo() : history_.redo();
    // Another sheet comes back as it was when it was left, and that was
    // kept then: only what is drawn on it from here is new.
    if (keeper_ && history_.sheet() != before)
        keeper_->nothingNew();
    return moved;
}

QImage Picture::snapshot() const
{
    const QImage &image = surface_.image();
    const QSize visible = (QSizeF(surface_.clientSize()) * image.devicePixelRatio()).toSize();
    QImage picture = image.copy(QRect(QPoint(0, 0), visible).intersected(image.rect()));
    picture.setDevicePixelRatio(1);
    return picture;
}

void Picture::keepSoon()
{
    if (keeper_)
        keeper_->keepSoon();
}

void Picture::keepNow()
{
    if (keeper_)
        keeper_->keepNow();
}
