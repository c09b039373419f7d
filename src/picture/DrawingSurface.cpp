#include "picture/DrawingSurface.h"

#include "picture/RingFill.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

DrawingSurface::DrawingSurface(QSize clientSize, QSize imageSize, double twipsPerPixel, qreal devicePixelRatio)
    : client_(clientSize)
    , deviceSize_(imageSize * devicePixelRatio)
    , dpr_(devicePixelRatio)
    , twipsPerPixel_(twipsPerPixel)
{
}

DrawingSurface::~DrawingSurface() = default;

DrawingSurface::Painting::Painting(DrawingSurface &surface)
    : surface_(surface)
{
    ++surface_.paintings_;
}

DrawingSurface::Painting::~Painting()
{
    if (--surface_.paintings_ == 0)
        surface_.closePainter();
}

QPainter &DrawingSurface::painter()
{
    // Someone took a copy of the image meanwhile: it shares these pixels
    // until the image is written through a new painter, which detaches it.
    if (painter_ && !image_.isDetached())
        closePainter();
    if (!painter_) {
        materialise();
        painter_ = std::make_unique<QPainter>(&image_);
        held_ = Held{};
    }
    return *painter_;
}

void DrawingSurface::figureDone()
{
    if (paintings_ == 0)
        closePainter();
}

void DrawingSurface::closePainter()
{
    if (!painter_)
        return;
    painter_->end();
    painter_.reset();
}

void DrawingSurface::usePen(OleColor colour, int width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPainter &p = painter();
    width = std::max(width, 1);
    if (held_.pen && held_.penColour == colour && held_.penWidth == width && held_.cap == cap && held_.join == join)
        return;
    QPen pen(toQColor(colour), width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(join);
    p.setPen(pen);
    held_.pen = true;
    held_.penColour = colour;
    held_.penWidth = width;
    held_.cap = cap;
    held_.join = join;
}

void DrawingSurface::useFill()
{
    QPainter &p = painter();
    const bool solid = FillStyle == 0;
    if (held_.brush && held_.solid == solid && (!solid || held_.brushColour == FillColor))
        return;
    p.setBrush(solid ? QBrush(toQColor(FillColor)) : QBrush(Qt::NoBrush));
    held_.brush = true;
    held_.solid = solid;
    held_.brushColour = FillColor;
}

void DrawingSurface::materialise() const
{
    // Only a blank picture goes without an image, and a new BackColor is
    // only set on a held image, so the blank picture is all BackColor.
    if (!image_.isNull())
        return;
    image_ = QImage(deviceSize_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr_);
    image_.fill(toPixel(backColor_));
}

QRect DrawingSurface::imageRect() const
{
    return QRect(QPoint(0, 0), (QSizeF(deviceSize_) / dpr_).toSize());
}

void DrawingSurface::setClientSize(QSize logicalPixels)
{
    client_ = logicalPixels;
    const QSize needed = logicalPixels.expandedTo(imageRect().size());
    if (needed == imageRect().size())
        return;
    deviceSize_ = needed * dpr_;
    if (isBlank())
        return;
    closePainter();
    // The picture must outlive a bigger window: grow, keeping what is drawn.
    QImage grown(needed * dpr_, QImage::Format_RGB32);
    grown.setDevicePixelRatio(dpr_);
    grown.fill(toPixel(backColor_));
    QPainter p(&grown);
    p.drawImage(QPoint(0, 0), image_);
    p.end();
    image_ = std::move(grown);
    // A step being recorded may have kept only the old part of an edge tile.
    if (watcher_)
        watcher_->imageGrew();
}

void DrawingSurface::setScaleMode(int mode)
{
    if (mode == Twips || mode == Pixels)
        mode_ = mode;
}

float DrawingSurface::ScaleWidth() const
{
    switch (mode_) {
    case User: return userWidth_;
    case Twips: return float(client_.width() * twipsPerPixel_);
    default: return float(client_.width());
    }
}

float DrawingSurface::ScaleHeight() const
{
    switch (mode_) {
    case User: return userHeight_;
    case Twips: return float(client_.height() * twipsPerPixel_);
    default: return float(client_.height());
    }
}

void DrawingSurface::setScaleWidth(float extent)
{
    if (!(extent > 0)) // a zero or negative extent has no meaning as a scale
        return;
    if (mode_ != User) {
        userHeight_ = ScaleHeight();
        mode_ = User;
    }
    userWidth_ = extent;
}

void DrawingSurface::setScaleHeight(float extent)
{
    if (!(extent > 0))
        return;
    if (mode_ != User) {
        userWidth_ = ScaleWidth();
        mode_ = User;
    }
    userHeight_ = extent;
}

double DrawingSurface::pixelsPerUnitX() const
{
    switch (mode_) {
    case User: return client_.width() > 0 && userWidth_ > 0 ? client_.width() / double(userWidth_) : 1.0 / twipsPerPixel_;
    case Twips: return 1.0 / twipsPerPixel_;
    default: return 1.0;
    }
}

double DrawingSurface::pixelsPerUnitY() const
{
    switch (mode_) {
    case User: return client_.height() > 0 && userHeight_ > 0 ? client_.height() / double(userHeight_) : 1.0 / twipsPerPixel_;
    case Twips: return 1.0 / twipsPerPixel_;
    default: return 1.0;
    }
}

QPointF DrawingSurface::toPixels(double x, double y) const
{
    return QPointF(x * pixelsPerUnitX(), y * pixelsPerUnitY());
}

QPointF DrawingSurface::toUnits(QPointF logicalPixel) const
{
    return QPointF(logicalPixel.x() / pixelsPerUnitX(), logicalPixel.y() / pixelsPerUnitY());
}

namespace {
// The part of r within clip, rounded outwards to whole pixels. Clipped while
// still in floating point, so a figure far off the canvas (or one whose
// size is not a number at all) cannot overflow the integer rectangle.
QRect clippedToPixels(const QRectF &r, const QRectF &clip)
{
    const double left = std::max(r.left(), clip.left());
    const double top = std::max(r.top(), clip.top());
    const double right = std::min(r.right(), clip.right());
    const double bottom = std::min(r.bottom(), clip.bottom());
    if (!(left < right) || !(top < bottom)) // also when any of them is NaN
        return QRect();
    return QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect();
}
} // namespace

QRect DrawingSurface::devicePixels(const QRectF &logical, double margin) const
{
    const QRectF r = logical.normalized().adjusted(-margin, -margin, margin, margin);
    return clippedToPixels(QRectF(r.topLeft() * dpr_, r.size() * dpr_), QRectF(image_.rect()));
}

void DrawingSurface::aboutToWrite(const QRect &devicePixels)
{
    if (beforeChange_)
        beforeChange_(devicePixels);
    if (watcher_)
        watcher_->aboutToWrite(devicePixels);
}

void DrawingSurface::restore(const std::function<QRect(QImage &)> &putBack, OleColor back)
{
    materialise();
    closePainter();
    if (beforeChange_)
        beforeChange_(image_.rect());
    const QRect changed = putBack(image_);
    backColor_ = back;
    // A blit still waiting to be shown belonged to the picture that is gone.
    pendingBlit_ = QRect();
    if (!changed.isEmpty())
        damage(QRectF(QPointF(changed.topLeft()) / dpr_, QSizeF(changed.width(), changed.height()) / dpr_), 0);
}

void DrawingSurface::damage(const QRectF &logical, double margin)
{
    const QRect r = clippedToPixels(logical.normalized().adjusted(-margin, -margin, margin, margin),
                                    QRectF(imageRect()));
    if (r.isEmpty())
        return;
    for (const DamageListener &listener : damaged_)
        if (listener)
            listener(r);
}

void DrawingSurface::fillAll(OleColor colour)
{
    materialise();
    closePainter();
    aboutToWrite(image_.rect());
    image_.fill(toPixel(colour));
    pendingBlit_ = QRect();
    damage(imageRect(), 0);
}

void DrawingSurface::setBackColor(OleColor colour)
{
    materialise(); // in the old colour, before the new one fills it
    // Announced while the old colour is still the background: a step that
    // this write has to open remembers the colour it replaces.
    aboutToWrite(image_.rect());
    backColor_ = colour;
    fillAll(colour);
}

void DrawingSurface::Cls()
{
    fillAll(backColor_);
    CurrentX = 0;
    CurrentY = 0;
}

void DrawingSurface::Circle(float x, float y, float radius, OleColor colour)
{
    materialise();
    const QPointF c = toPixels(x, y);
    const double r = std::abs(radius * pixelsPerUnitX());
    const QRectF bounds(c.x() - r, c.y() - r, 2 * r, 2 * r);
    aboutToWrite(devicePixels(bounds, DrawWidth / 2.0 + 2));
    QPainter &p = painter();
    p.setRenderHint(QPainter::Antialiasing, Smooth);
    usePen(colour, DrawWidth, Qt::RoundCap, Qt::RoundJoin);
    useFill();
    p.drawEllipse(c, r, r);
    figureDone();
    CurrentX = x;
    CurrentY = y;
    damage(bounds, DrawWidth / 2.0 + 2);
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, OleColor colour)
{
    materialise();
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    aboutToWrite(devicePixels(QRectF(a, b), DrawWidth / 2.0 + 2));
    QPainter &p = painter();
    // Thin lines stay crisp; thick ones are smoothed so bursts do not look jagged.
    p.setRenderHint(QPainter::Antialiasing, DrawWidth > 1);
    usePen(colour, DrawWidth, Qt::RoundCap, Qt::RoundJoin);
    p.drawLine(a, b);
    figureDone();
    CurrentX = x2;
    CurrentY = y2;
    damage(QRectF(a, b), DrawWidth / 2.0 + 2);
}

void DrawingSurface::LineTo(float x, float y, OleColor colour)
{
    Line(CurrentX, CurrentY, x, y, colour);
}

void DrawingSurface::Box(float x1, float y1, float x2, float y2, OleColor colour)
{
    materialise();
    const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    aboutToWrite(devicePixels(r, DrawWidth / 2.0 + 2));
    QPainter &p = painter();
    // Boxes are drawn without smoothing, whatever the figure before asked.
    p.setRenderHint(QPainter::Antialiasing, false);
    usePen(colour, DrawWidth, Qt::SquareCap, Qt::MiterJoin);
    useFill();
    p.drawRect(r);
    figureDone();
    CurrentX = x2;
    CurrentY = y2;
    damage(r, DrawWidth / 2.0 + 2);
}

void DrawingSurface::fillRounded(const QRectF &r, std::uint32_t pixel)
{
    // Clipped in floating point first: a dot far off the canvas (or at a
    // place that is not a number) cannot overflow the rounding.
    const double limitX = image_.width() + 1.0, limitY = image_.height() + 1.0;
    if (!(r.right() > -1.0 && r.left() < limitX && r.bottom() > -1.0 && r.top() < limitY))
        return;
    const int x1 = std::max(qRound(std::max(r.left(), -1.0)), 0);
    const int x2 = std::min(qRound(std::min(r.right(), limitX)), image_.width());
    const int y1 = std::max(qRound(std::max(r.top(), -1.0)), 0);
    const int y2 = std::min(qRound(std::min(r.bottom(), limitY)), image_.height());
    if (x1 >= x2 || y1 >= y2)
        return;
    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = y1; y < y2; ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
        std::fill(row + x1, row + x2, pixel);
    }
}

void DrawingSurface::PSet(float x, float y, OleColor colour)
{
    materialise();
    const QPointF c = toPixels(x, y);
    const double w = std::max(DrawWidth, 1);
    const QRectF dot(c.x() - w / 2, c.y() - w / 2, w, w);
    aboutToWrite(devicePixels(dot, 1));
    if (dpr_ == 1.0) {
        // Thirty of these a millisecond from the spray: written straight
        // into the image, the pixels a painter's fill of the same square
        // covers (each edge rounded to the nearest pixel boundary).
        closePainter();
        fillRounded(dot, toPixel(colour));
    } else {
        QPainter &p = painter();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(dot, toQColor(colour));
        figureDone();
    }
    CurrentX = x;
    CurrentY = y;
    damage(dot, 1);
}

void DrawingSurface::Rings(float x, float y, std::span<const float> radii, std::span<const OleColor> colours)
{
    const std::size_t n = std::min(radii.size(), colours.size());
    if (n == 0)
        return;
    materialise();
    const QPointF c = toPixels(x, y);
    std::vector<double> deviceRadii(n);
    std::vector<std::uint32_t> pixels(n);
    double outer = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double r = std::abs(radii[k] * pixelsPerUnitX());
        outer = std::max(outer, r);
        deviceRadii[k] = r * dpr_;
        pixels[k] = toPixel(colours[k]);
    }
    const int width = std::max(DrawWidth, 1);
    // The changed rectangle is announced before any pixel changes.
    const QRectF bounds(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    aboutToWrite(devicePixels(bounds, width / 2.0 + 2));
    damage(bounds, width / 2.0 + 2);
    closePainter();
    ringfill::draw(image_, c * dpr_, deviceRadii, width * dpr_, pixels);
    CurrentX = x;
    CurrentY = y;
}

void DrawingSurface::BitBlt(int x, int y, int w, int h, const QImage &src, RasterOp op)
{
    materialise();
    if (w <= 0 || h <= 0 || src.isNull())
        return;
    const QImage source = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                              ? src
                              : src.convertToFormat(QImage::Format_RGB32);
    // Work in device pixels: on a HiDPI canvas each source pixel covers a
    // dpr x dpr block, copied without smoothing so black stays exactly black.
    // The corner may lie anywhere an int reaches; clip in wide arithmetic.
    const double left = double(x) * dpr_, top = double(y) * dpr_;
    const double width = double(std::min(w, source.width())) * dpr_;
    const double height = double(std::min(h, source.height())) * dpr_;
    const int x0 = int(std::clamp(std::ceil(left - 0.5), 0.0, double(image_.width())));
    const int y0 = int(std::clamp(std::ceil(top - 0.5), 0.0, double(image_.height())));
    const int x1 = int(std::clamp(std::ceil(left + width - 0.5), 0.0, double(image_.width())));
    const int y1 = int(std::clamp(std::ceil(top + height - 0.5), 0.0, double(image_.height())));
    if (x0 >= x1 || y0 >= y1)
        return;
    aboutToWrite(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)));
    closePainter();
    for (int dy = y0; dy < y1; ++dy) {
        auto *row = reinterpret_cast<QRgb *>(image_.scanLine(dy));
        const int sy = std::clamp(int((dy - top) / dpr_), 0, source.height() - 1);
        const auto *srcRow = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        for (int dx = x0; dx < x1; ++dx) {
            const int sx = std::clamp(int((dx - left) / dpr_), 0, source.width() - 1);
            const QRgb s = srcRow[sx] | 0xFF000000u;
            row[dx] = op == RasterOp::And ? (row[dx] & s) : (row[dx] | s);
        }
    }
    const QRectF changed(QPointF(x0, y0) / dpr_, QPointF(x1, y1) / dpr_);
    pendingBlit_ |= changed.toAlignedRect();
}

void DrawingSurface::Refresh()
{
    if (!pendingBlit_.isEmpty()) {
        damage(pendingBlit_, 0);
        pendingBlit_ = QRect();
    }
}

void DrawingSurface::PaintPicture(const QImage &picture)
{
    materialise();
    // Device pixels throughout, so a picture saved from this canvas comes
    // back pixel for pixel.
    const QSize visible = (QSizeF(client_) * dpr_).toSize().boundedTo(image_.size());
    QSize size = picture.size();
    if (size.width() > visible.width() || size.height() > visible.height())
        size = size.scaled(visible, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // A see-through picture lies on the background colour.
    QImage placed(size, QImage::Format_RGB32);
    placed.fill(toPixel(backColor_));
    QImage source = size == picture.size() ? picture
                                           : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    source.setDevicePixelRatio(1);
    QPainter p(&placed);
    p.drawImage(QPoint(0, 0), source);
    p.end();

    aboutToWrite(image_.rect());
    closePainter();
    image_.fill(toPixel(backColor_));
    const int width = std::min(size.width(), image_.width());
    for (int y = 0; y < std::min(size.height(), image_.height()); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(placed.constScanLine(y));
        std::copy(from, from + width, reinterpret_cast<QRgb *>(image_.scanLine(y)));
    }
    pendingBlit_ = QRect();
    damage(imageRect(), 0);
}
