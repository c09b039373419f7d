#pragma once
// The canvas: a retained image that every figure is drawn into, with the
// unit system, pen and fill settings the brushes speak in. It knows nothing of
// widgets; it reports each changed rectangle (in logical pixels) so whoever
// shows it can repaint just that.
#include "picture/Colour.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Told of every pixel write before it happens, so that whoever keeps the
// picture's past (the history) can keep what is about to change.
class SurfaceWatcher
{
public:
    // Before any pixel in the rectangle (device pixels) changes.
    virtual void aboutToWrite(const QRect &devicePixels) = 0;
    // Once the image has grown (to the right and down, the new part in the
    // background colour).
    virtual void imageGrew() = 0;

protected:
    ~SurfaceWatcher() = default;
};

class QPainter;

class DrawingSurface
{
public:
    // While one lives, every figure is drawn through one painter, opened
    // at the first figure and closed at the end: a tick of the spray draws
    // thirty dots, and setting a painter up for each cost more than the
    // dots. Pixels are the same as figure by figure. Nested ones share it.
    class Painting
    {
    public:
        explicit Painting(DrawingSurface &surface);
        ~Painting();
        Painting(const Painting &) = delete;
        Painting &operator=(const Painting &) = delete;

    private:
        DrawingSurface &surface_;
    };

    enum ScaleModes : int { User = 0, Twips = 1, Pixels = 3 };
    enum class RasterOp { And, Or };

    // clientSize: the visible canvas in logical pixels. imageSize: the retained
    // image, normally the whole screen so the picture survives any window size.
    DrawingSurface(QSize clientSize, QSize imageSize, double twipsPerPixel, qreal devicePixelRatio = 1.0);
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface &) = delete;
    DrawingSurface &operator=(const DrawingSurface &) = delete;

    // --- extent and units ---
    void setClientSize(QSize logicalPixels);
    QSize clientSize() const { return client_; }
    double twipsPerPixel() const { return twipsPerPixel_; }
    qreal devicePixelRatio() const { return dpr_; }

    int ScaleMode() const { return mode_; }
    void setScaleMode(int mode); // 1 twips or 3 pixels
    float ScaleWidth() const;
    float ScaleHeight() const;
    // Assigning either gives a user unit in which the client area has that
    // extent; the extent then stays put when the client area changes size.
    void setScaleWidth(float extent);
    void setScaleHeight(float extent);
    // The extents last given in the user unit, kept while another unit is
    // in use (a replay starts from them).
    QSizeF userScale() const { return {userWidth_, userHeight_}; }

    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    QPointF toPixels(double x, double y) const;
    QPointF toUnits(QPointF logicalPixel) const;

    // --- drawing settings: stay as last set ---
    int DrawWidth = 5;         // pixels
    int FillStyle = 0;         // 0 solid, 1 transparent
    OleColor FillColor = 0;
    float CurrentX = 0;
    float CurrentY = 0;
    // Circles are drawn with smoothed edges unless a caller that piles up
    // hundreds of them at once turns it off to stay quick under the pointer.
    bool Smooth = true;

    OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor colour); // fills the image, erasing the picture
    void Cls();                         // fills the image with BackColor

    // --- primitives (current unit) ---
    void Circle(float x, float y, float radius, OleColor colour);
    void Line(float x1, float y1, float x2, float y2, OleColor colour);
    void LineTo(float x, float y, OleColor colour); // from the pen position
    void Box(float x1, float y1, float x2, float y2, OleColor colour);
    void PSet(float x, float y, OleColor colour);
    // Open rings centred at (x, y), DrawWidth wide: ring k of radius radii[k]
    // in colours[k], each drawn over the ones before, as that many transparent
    // Circle calls in a row would. Drawn in one pass over the disc they cover,
    // by the ring rule of RingFill.h, however many there are.
    void Rings(float x, float y, std::span<const float> radii, std::span<const OleColor> colours);

    // Copies src onto the image at (x, y), w x h logical pixels, combining the
    // bits with AND or OR. Everything outside the image or the source is
    // clipped. Not shown until Refresh.
    void BitBlt(int x, int y, int w, int h, const QImage &src, RasterOp op);
    // Shows what BitBlt wrote.
    void Refresh();

    // Puts a picture (in device pixels) on the canvas from the top-left corner:
    // at 1:1 when it fits the visible canvas, otherwise scaled down to fit,
    // keeping its shape. Everything else becomes the background colour.
    void PaintPicture(const QImage &picture);

    // Read-only: pixels may be written through an open painter while the
    // reference is held, so whoever keeps the picture copies it deeply.
    const QImage &image() const
    {
        materialise();
        return image_;
    }
    // Nothing drawn yet: the whole picture is BackColor and no image is held.
    // Start-up stays quick and small this way; the first figure (or anyone
    // asking for image()) brings the image into being.
    bool isBlank() const { return image_.isNull(); }
    QRect imageRect() const; // logical pixels
    // Who hears of each changed rectangle: the widget that shows the picture,
    // and whoever keeps it. setDamageListener replaces them all with one.
    using DamageListener = std::function<void(const QRect &)>;
    void addDamageListener(DamageListener listener) { damaged_.push_back(std::move(listener)); }
    void setDamageListener(DamageListener listener)
    {
        damaged_.clear();
        addDamageListener(std::move(listener));
    }

    // One watcher at a time hears of every write before it happens.
    void setWatcher(SurfaceWatcher *watcher) { watcher_ = watcher; }
    // Whoever keeps a moment of the picture hears of every change before it
    // happens too, pixels put back included (as the whole image: only the
    // history knows what it puts back). Device pixels.
    using ChangeListener = std::function<void(const QRect &)>;
    void setBeforeChange(ChangeListener listener) { beforeChange_ = std::move(listener); }
    SurfaceWatcher *watcher() const { return watcher_; }
    // Puts back pixels kept from before: `putBack` changes the image in place
    // and returns the rectangle it changed (device pixels). This is no new
    // change, so the watcher is not told; the background becomes `back`, as
    // it was with those pixels, and the changed part is shown.
    void restore(const std::function<QRect(QImage &)> &putBack, OleColor back);

private:
    // Every pixel write announces its rectangle here first.
    void aboutToWrite(const QRect &devicePixels);
    QRect devicePixels(const QRectF &logical, double margin) const;
    void damage(const QRectF &logical, double margin);
    void materialise() const; // allocates the image, filled with BackColor
    void fillAll(OleColor colour);
    // The painter for the next figure, opened on the image if none is; the
    // pen set only when it differs from the one it holds.
    QPainter &painter();
    void usePen(OleColor colour, int width, Qt::PenCapStyle cap, Qt::PenJoinStyle join);
    // FillStyle's brush: solid in FillColor, or none.
    void useFill();
    // Done with a figure: the painter closes unless a Painting holds it.
    void figureDone();
    // Before the image's bits are touched directly or the image replaced:
    // no painter may be left pointing at them.
    void closePainter();
    // Fills the pixels a painter's unsmoothed fill of r covers (device
    // pixels, the image held), written directly.
    void fillRounded(const QRectF &r, std::uint32_t pixel);

    QSize client_;
    mutable QImage image_; // null until materialise()
    QSize deviceSize_;     // the image's size, held or not
    qreal dpr_;
    double twipsPerPixel_;
    int mode_ = Pixels;
    float userWidth_ = 0;
    float userHeight_ = 0;
    OleColor backColor_ = 0x00FFFFFF;
    QRect pendingBlit_;
    std::vector<DamageListener> damaged_;
    SurfaceWatcher *watcher_ = nullptr;
    ChangeListener beforeChange_;
    std::unique_ptr<QPainter> painter_;
    int paintings_ = 0;
    // What the open painter holds, so that a run of figures in one colour
    // sets its pen and brush once.
    struct Held
    {
        bool pen = false;
        OleColor penColour = 0;
        int penWidth = 0;
        Qt::PenCapStyle cap = Qt::SquareCap;
        Qt::PenJoinStyle join = Qt::BevelJoin;
        bool brush = false;
        bool solid = false;
        OleColor brushColour = 0;
    };
    Held held_;
};
