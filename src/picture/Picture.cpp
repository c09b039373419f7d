#include "picture/Picture.h"

#include "picture/OneColour.h"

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
        surface_.addDamageListener([this, k = keeper_.get()](const QRect &logical) {
            // A copy under way takes what changed again.
            if (copy_.underway()) {
                const qreal dpr = surface_.image().devicePixelRatio();
                copy_.changed(QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr)
                                  .toAlignedRect());
            }
            k->changed();
        });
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

QRect Picture::visibleDevicePixels() const
{
    const QImage &image = surface_.image();
    const QSize visible = (QSizeF(surface_.clientSize()) * image.devicePixelRatio()).toSize();
    return QRect(QPoint(0, 0), visible).intersected(image.rect());
}

QImage Picture::snapshot() const
{
    QImage picture = surface_.image().copy(visibleDevicePixels());
    picture.setDevicePixelRatio(1);
    return picture;
}

bool Picture::isBlank() const
{
    if (surface_.isBlank())
        return true;
    return isOneColour(surface_.image(), visibleDevicePixels());
}

void Picture::beginSnapshot()
{
    copy_.begin(surface_.image(), visibleDevicePixels());
}

bool Picture::continueSnapshot(std::int64_t budgetNs)
{
    // The window changed size meanwhile: what is kept is what shows.
    if (copy_.underway() && copy_.area() != visibleDevicePixels())
        beginSnapshot();
    return copy_.step(surface_.image(), budgetNs);
}

Snapshot Picture::takeSnapshot()
{
    if (!copy_.underway() || copy_.area() != visibleDevicePixels())
        beginSnapshot();
    return copy_.finish(surface_.image());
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
