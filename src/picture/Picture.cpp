#include "picture/Picture.h"

#include "picture/OneColour.h"

Picture::Picture(QSize clientSize, QSize imageSize, double twipsPerPixel, qreal devicePixelRatio,
                 std::size_t historyBudget)
    : surface_(clientSize, imageSize, twipsPerPixel, devicePixelRatio)
    , history_(surface_, historyBudget)
{
    // A keep under way puts aside what is about to change before it does.
    surface_.setBeforeChange([this](const QRect &devicePixels) {
        if (copy_.underway())
            copy_.aboutToChange(surface_.image(), devicePixels);
    });
}

Picture::~Picture()
{
    surface_.setBeforeChange(nullptr);
    copy_.abandon();
}

void Picture::setKeeper(std::unique_ptr<PictureKeeper> keeper)
{
    // A keep under way belongs to the keeper that began it.
    copy_.abandon();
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

std::shared_ptr<BandQueue> Picture::beginSnapshot()
{
    return copy_.begin(surface_.image(), visibleDevicePixels());
}

bool Picture::continueSnapshot(std::int64_t budgetNs)
{
    // The moment's area stays what showed when it began: the image only
    // grows, so its pixels are still where they were.
    return copy_.step(surface_.image(), budgetNs);
}

Snapshot Picture::takeSnapshot()
{
    copy_.abandon();
    return SnapshotCopy::whole(surface_.image(), visibleDevicePixels());
}

Snapshot Picture::canvasAsItStands() const
{
    Snapshot s;
    const QImage &image = surface_.image();
    const QRect area = visibleDevicePixels();
    if (area.isEmpty())
        return s;
    // A view of the canvas's own pixels: no copy, and nothing detaches.
    s.picture = QImage(image.constScanLine(area.top()) + std::size_t(area.left()) * sizeof(QRgb), area.width(),
                       area.height(), image.bytesPerLine(), image.format());
    s.blank = isBlank();
    return s;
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
