// drawassets: draws every picture the program ships, by code.
//
// The art lives here as source so that it can be reviewed, tweaked and redrawn
// at any size without anyone needing a paint program. Nothing here uses fonts:
// letters and digits are stroked paths, so the output does not depend on which
// fonts happen to be installed on the machine that runs the generator.
//
// Usage: drawassets [OUTPUT_DIR]
// Without an argument the pictures go to the assets folder this file lives in.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QRadialGradient>
#include <QString>
#include <QSvgGenerator>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using DrawFn = std::function<void(QPainter&)>;

constexpr qreal kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Output

class Writer {
public:
    // The root is the folder every relative path is joined to. A failed write only sets a flag and
    // returns, so one bad file never stops the rest from being drawn; main turns the flag into
    // exit status 1 at the very end.
    explicit Writer(QString root) : root_(std::move(root)) {}

    // A null format lets QImage pick the encoder from the file's extension, and a quality of -1
    // keeps the encoder's default. Only the JPEG background passes both explicitly. Success prints
    // the relative path and pixel size to stdout; failure goes to stderr.
    void save(const QImage& image, const QString& relPath, const char* format = nullptr,
              int quality = -1)
    {
        const QString path = QDir(root_).filePath(relPath);
        // mkpath creates every missing parent folder, for example "stamps" under the root. The ||
        // short-circuits, so the image is not encoded at all when the folder cannot be made, and
        // both cases share one error message.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, format, quality)) {
            std::fprintf(stderr, "drawassets: cannot write %s\n", qPrintable(path));
            failed_ = true;
            return;
        }
        std::printf("%s %dx%d\n", qPrintable(relPath), image.width(), image.height());
    }

    // The same drawing as a scalable picture, for desktops that draw icons at
    // any size; `logical` is its design size in pixels.
    void saveSvg(QSize logical, const QString& title, const DrawFn& draw, const QString& relPath)
    {
        // The path is resolved the same way as in save(), so PNG and SVG files land side by side
        // under the same root.
        const QString path = QDir(root_).filePath(relPath);
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            std::fprintf(stderr, "drawassets: cannot write %s\n", qPrintable(path));
            failed_ = true;
            return;
        }
        // The size and the viewBox are both the logical size, so one SVG user unit equals one
        // design pixel. Drawing code written for a 32x32 box therefore needs no extra scaling
        // here.
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(logical);
        svg.setViewBox(QRect(QPoint(0, 0), logical));
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("Drawn by drawassets"));
        QPainter p;
        // begin() fails when the generator cannot open its output file, so this is the SVG path's
        // write check.
        if (!p.begin(&svg)) {
            std::fprintf(stderr, "drawassets: cannot write %s\n", qPrintable(path));
            failed_ = true;
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // The generator finishes the file only when painting ends. end() must therefore run before
        // tidySvg reads the file back, or the tidy step would see an incomplete document.
        p.end();
        if (!tidySvg(path, logical)) {
            std::fprintf(stderr, "drawassets: cannot tidy %s\n", qPrintable(path));
            failed_ = true;
            return;
        }
        std::printf("%s %dx%d scalable\n", qPrintable(relPath), logical.width(), logical.height());
    }

    // Stays true once any save or saveSvg has failed; nothing resets it.
    bool failed() const { return failed_; }

private:
    // The SVG writer states the size in millimetres and gives every group
    // font settings, among them a negative size, that no drawing here uses.
    // Icon themes expect the size in pixels; the font settings go.
    static bool tidySvg(const QString& path, QSize logical)
    {
        // The whole file is read into memory, edited as text, and written back over itself.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // The pattern matches only the opening of the root svg tag, where width comes straight
        // before height. A 32x32 design size turns it into width="32" height="32", with no unit.
        text.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
                     QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(logical.width()).arg(logical.height()));
        // The four font attributes are removed only where they appear in exactly this order,
        // together with the whitespace around them. Any other order or spelling would not match
        // and stays in the file.
        text.remove(QRegularExpression(QStringLiteral("\\s*font-family=\"[^\"]*\" font-size=\"[^\"]*\" "
                                                      "font-weight=\"[^\"]*\" font-style=\"[^\"]*\"\\s*")));
        // Truncate drops the old contents, so the shorter edited text leaves no tail of the
        // original behind.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // QIODevice::write returns -1 on error, which is the only case reported as failure here.
        return file.write(text.toUtf8()) >= 0;
    }

private:
    QString root_;
    bool failed_ = false;
};

// Draws `draw` in logical coordinates of `logical` size, onto an image `scale`
// times as large. The same drawing code serves 1x and @2x. A transparent
// background gives an ARGB picture; an opaque one is flattened to RGB so the PNG
// carries no needless alpha channel.
QImage render(QSize logical, qreal scale, const QColor& background, const DrawFn& draw)
{
    // The pixel size is the logical size times scale, rounded. A 32x32 drawing at 48/32 = 1.5
    // gives 48x48, and the 17x21 burst at scale 2 gives 34x42.
    QImage image(QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // Transparent fills every pixel with zero, so anything the drawing leaves untouched stays
    // fully see-through.
    image.fill(background);
    {
        // The painter lives only in this block, so it has ended before the image is converted and
        // returned.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling the painter rather than the coordinates lets every drawing function work purely
        // in design units at any output size.
        p.scale(scale, scale);
        draw(p);
    }
    // Only a fully opaque background gives RGB32; any alpha below 255 keeps the channel.
    if (background.alpha() == 255)
        return image.convertToFormat(QImage::Format_RGB32);
    // The drawing was done premultiplied; this converts to straight alpha before the image is
    // handed to the PNG writer.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A fixed, self-contained generator so that scattered dots and stars land in
// the same places on every machine and every redraw.
class Scatter {
public:
    // Equal seeds give equal sequences. Each picture makes its own generator, with seed 5, 4 or
    // 2024, so no picture's layout depends on how many numbers another one used.
    explicit Scatter(std::uint64_t seed) : state_(seed) {}

    qreal next() // in [0, 1)
    {
        // The state only ever advances by a fixed step. Each output is a bit-mixed copy of the
        // state, and all of the arithmetic wraps modulo 2^64.
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // Keeping the top 53 bits and dividing by 2^53 gives a double that is exact. The largest
        // result is (2^53-1)/2^53, so 1 is never returned.
        return qreal(z >> 11) / qreal(1ULL << 53);
    }
    // Maps next() linearly onto [lo, hi). For example, between(3.0, 26.0) with next() = 0.5 yields
    // 14.5, and hi itself is never produced.
    qreal between(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Shared shapes

QPen roundPen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Vertices alternate between the outer and inner radius, 2*points of them, each kPi/points apart.
// Starting at -kPi/2 puts the first outer tip straight up, since y grows downward. With five
// points, the tips sit at -90, -18, 54, 126 and 198 degrees.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = -kPi / 2 + i * kPi / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(const QRectF& r)
{
    // Four cubics run from the dip at 27% down the top centre, round the left lobe to the bottom
    // point, and back up through the right lobe. Some control points sit 2% of the width or 4% of
    // the height outside r, so the lobes can bulge slightly past the box.
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    const qreal cx = l + w / 2;
    QPainterPath path;
    path.moveTo(cx, t + h * 0.27);
    path.cubicTo(cx - w * 0.06, t - h * 0.04, l - w * 0.02, t + h * 0.02, l, t + h * 0.32);
    path.cubicTo(l + w * 0.02, t + h * 0.62, cx - w * 0.22, t + h * 0.78, cx, t + h);
    path.cubicTo(cx + w * 0.22, t + h * 0.78, r.right() - w * 0.02, t + h * 0.62, r.right(),
                 t + h * 0.32);
    path.cubicTo(r.right() + w * 0.02, t + h * 0.02, cx + w * 0.06, t - h * 0.04, cx,
                 t + h * 0.27);
    path.closeSubpath();
    return path;
}

// Children read chunky round strokes best, and stroked glyphs need no font.
// Each glyph is drawn in a box 1 unit high; advance() says how wide it is.
QPainterPath glyphPath(char c)
{
    // Only '1', '2', '3', '+', '=', 'A', 'B' and 'C' get strokes. Any other character returns an
    // empty path, which draws nothing, though strokeText still advances past it by 0.7.
    // Coordinates run with y downward from 0 at the top to 1 at the baseline.
    QPainterPath p;
    switch (c) {
    case '1':
        p.moveTo(0.12, 0.24);
        p.lineTo(0.36, 0.02);
        p.lineTo(0.36, 1.0);
        break;
    case '2':
        p.moveTo(0.06, 0.26);
        p.cubicTo(0.1, -0.06, 0.62, -0.06, 0.6, 0.28);
        p.cubicTo(0.58, 0.52, 0.28, 0.7, 0.04, 1.0);
        p.lineTo(0.62, 1.0);
        break;
    case '3':
        p.moveTo(0.06, 0.14);
        p.cubicTo(0.24, -0.06, 0.6, -0.02, 0.58, 0.24);
        p.cubicTo(0.56, 0.44, 0.38, 0.47, 0.26, 0.47);
        p.cubicTo(0.5, 0.47, 0.66, 0.58, 0.64, 0.74);
        p.cubicTo(0.62, 1.04, 0.2, 1.06, 0.04, 0.86);
        break;
    case '+':
        p.moveTo(0.32, 0.28);
        p.lineTo(0.32, 0.84);
        p.moveTo(0.04, 0.56);
        p.lineTo(0.6, 0.56);
        break;
    case '=':
        p.moveTo(0.04, 0.42);
        p.lineTo(0.6, 0.42);
        p.moveTo(0.04, 0.72);
        p.lineTo(0.6, 0.72);
        break;
    case 'A':
        p.moveTo(0.02, 1.0);
        p.lineTo(0.34, 0.0);
        p.lineTo(0.66, 1.0);
        p.moveTo(0.14, 0.64);
        p.lineTo(0.54, 0.64);
        break;
    case 'B':
        // The B is one continuous subpath. It starts at mid-height, goes up the stem, round the
        // top bowl back to the middle, down to the foot, then round the wider lower bowl (control
        // x 0.7 against 0.62) back to the middle.
        p.moveTo(0.08, 0.48);
        p.lineTo(0.08, 0.0);
        p.lineTo(0.32, 0.0);
        p.cubicTo(0.62, 0.0, 0.62, 0.48, 0.32, 0.48);
        p.lineTo(0.08, 0.48);
        p.lineTo(0.08, 1.0);
        p.lineTo(0.36, 1.0);
        p.cubicTo(0.7, 1.0, 0.7, 0.48, 0.36, 0.48);
        p.lineTo(0.08, 0.48);
        break;
    case 'C': {
        const QRectF box(0.02, 0.0, 0.64, 1.0);
        // Qt angles run counter-clockwise from three o'clock. A 264-degree sweep starting at 48
        // ends at 312, that is -48, which leaves a 96-degree opening centred on the right.
        p.arcMoveTo(box, 48);
        p.arcTo(box, 48, 264);
        break;
    }
    default:
        break;
    }
    return p;
}

qreal glyphAdvance(char c)
{
    // The '1' is a single stem with a short flag, so it gets a narrower advance than every other
    // glyph.
    return c == '1' ? 0.5 : 0.7;
}

// Strokes `text` with its top-left at `origin`, glyphs `height` tall, each glyph
// in the next colour of `colors`. Returns the width used.
qreal strokeText(QPainter& p, const char* text, QPointF origin, qreal height,
                 const std::vector<QColor>& colors, qreal penScale = 0.17, bool measureOnly = false)
{
    // The returned width is the sum of the advances plus a gap of 0.14*height between neighbours,
    // with no gap after the last glyph. For "1+2=3" at height 27: (0.5 + 4*0.7)*27 = 89.1, plus
    // 4*3.78 = 15.12, gives 104.22.
    qreal x = 0;
    for (int i = 0; text[i] != '\0'; ++i) {
        const char c = text[i];
        if (!measureOnly) {
            // Translating first and then scaling maps the unit glyph box onto a height-by-height
            // square whose top-left is the running pen position.
            QTransform t;
            t.translate(origin.x() + x, origin.y());
            t.scale(height, height);
            // The pen width scales with the glyph, so a 27-unit glyph at the default 0.17 gets a
            // 4.59-unit stroke. Colours repeat cyclically by character index, including characters
            // that draw nothing.
            p.strokePath(t.map(glyphPath(c)),
                         roundPen(colors[std::size_t(i) % colors.size()], height * penScale));
        }
        x += glyphAdvance(c) * height;
        if (text[i + 1] != '\0')
            x += height * 0.14;
    }
    return x;
}

void strokeTextCentred(QPainter& p, const char* text, QPointF centre, qreal height,
                       const std::vector<QColor>& colors, qreal penScale = 0.17)
{
    // Measuring ignores the origin and draws nothing, so an empty QPointF is enough here.
    const qreal w = strokeText(p, text, {}, height, colors, penScale, true);
    // Shifting by half the measured width and half the height centres the ink box. For "1+2=3" at
    // height 27 centred on x 68.5, the text starts at 68.5 - 52.11 = 16.39.
    strokeText(p, text, QPointF(centre.x() - w / 2, centre.y() - height / 2), height, colors,
               penScale);
}

// The effect buttons sit on a dark grey panel: a soft light rim around each
// shape keeps dark-ish colours (blue, purple, red) from melting into it.
void strokeWithHalo(QPainter& p, const QPainterPath& path, const QColor& color, qreal width)
{
    // The white halo is 1.2 units wider, so 0.6 of it shows on each side. It is drawn first so the
    // coloured stroke covers its middle.
    p.strokePath(path, roundPen(QColor(255, 255, 255, 170), width + 1.2));
    p.strokePath(path, roundPen(color, width));
}

// The rim straddles the outline, half inside and half outside. Because it is drawn right after its
// own fill, the next shape's fill covers any part of it that falls under that shape.
void fillWithRim(QPainter& p, const QPainterPath& path, const QColor& color)
{
    p.fillPath(path, color);
    p.strokePath(path, roundPen(QColor(255, 255, 255, 210), 0.8));
}

// ---------------------------------------------------------------------------
// The green marker: the program's own picture. Drawn in a 32x32 box.

void drawMarkerScene(QPainter& p)
{
    const QColor ink(0x2f, 0xb8, 0x3c);
    const QColor edge(0x0b, 0x3d, 0x12);

    // The stroke first, so the pen's tip sits on top of the line it leaves.
    QPainterPath wave;
    // The line starts at (7, 25.5), half a unit from the pen tip placed below at (7, 25), so the
    // ink appears to flow out of the nib.
    wave.moveTo(7.0, 25.5);
    wave.cubicTo(9.5, 30.5, 13.5, 30.5, 16.0, 27.0);
    wave.cubicTo(18.5, 23.5, 22.5, 23.5, 24.5, 27.0);
    wave.cubicTo(26.0, 29.5, 28.5, 29.5, 29.5, 27.5);
    // The darker, wider stroke goes first and the ink stroke on top, leaving a 0.7-unit dark
    // border on each side.
    p.strokePath(wave, roundPen(edge, 4.4));
    p.strokePath(wave, roundPen(ink, 3.0));

    // save and restore keep the tip translation and rotation from leaking to the caller.
    // effectMarker and the SVG writer both reuse this function on their own painters.
    p.save();
    p.translate(7.0, 25.0); // the tip
    // After rotate(-45), local +x points up and to the right on the page, and every part is laid
    // out along it. The nib spans 0 to 4.2, the collar 4 to 8, the barrel 8 to 18.5 and the cap
    // 18.5 to 27.5. The cap's far end lands near (26.4, 5.6), inside the 32x32 box.
    p.rotate(-45.0);

    const QPen outline(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Felt tip.
    QPainterPath nib;
    nib.moveTo(4.2, -2.3);
    nib.lineTo(1.0, -1.4);
    nib.quadTo(-0.6, 0.0, 1.0, 1.4);
    nib.lineTo(4.2, 2.3);
    nib.closeSubpath();
    // This outline pen stays set for the nib, collar, barrel, cap and band; only the brush changes
    // between them.
    p.setPen(outline);
    p.setBrush(QColor(0x1b, 0x7a, 0x2a));
    p.drawPath(nib);

    // Collar between tip and barrel.
    QPainterPath collar;
    collar.moveTo(8.0, -4.0);
    collar.lineTo(4.0, -2.5);
    collar.lineTo(4.0, 2.5);
    collar.lineTo(8.0, 4.0);
    collar.closeSubpath();
    p.setBrush(QColor(0xb9, 0xf0, 0x9a));
    p.drawPath(collar);

    // Barrel, with a light stripe so it reads as round.
    QLinearGradient barrelShade(0, -4, 0, 4);
    barrelShade.setColorAt(0.0, QColor(0x8b, 0xe0, 0x6c));
    barrelShade.setColorAt(0.45, QColor(0x43, 0xb0, 0x3e));
    barrelShade.setColorAt(1.0, QColor(0x23, 0x80, 0x2a));
    p.setBrush(barrelShade);
    p.drawRect(QRectF(8.0, -4.0, 10.5, 8.0));

    // Cap: darker green, rounded end, with a pocket clip.
    QLinearGradient capShade(0, -4.4, 0, 4.4);
    capShade.setColorAt(0.0, QColor(0x4c, 0xa8, 0x43));
    capShade.setColorAt(0.5, QColor(0x1f, 0x7d, 0x2b));
    capShade.setColorAt(1.0, QColor(0x12, 0x55, 0x1c));
    p.setBrush(capShade);
    // The cap is 8.8 units tall against the barrel's 8, so it overhangs by 0.4 on each side, like
    // a cap fitted over a barrel.
    p.drawRoundedRect(QRectF(18.5, -4.4, 9.0, 8.8), 2.6, 2.6);
    // Light band where the cap meets the barrel.
    p.setBrush(QColor(0xd6, 0xf5, 0xc4));
    // Drawn after the cap, this band covers the cap's left end where it meets the barrel.
    p.drawRect(QRectF(18.5, -4.4, 1.8, 8.8));

    // Shine along barrel and cap.
    p.setPen(roundPen(QColor(255, 255, 255, 170), 1.0));
    p.drawLine(QPointF(9.5, -2.4), QPointF(17.0, -2.4));
    p.drawLine(QPointF(21.5, -2.6), QPointF(25.5, -2.6));
    p.restore();
}

// A question mark on a green disc, in a 32x32 box.
void drawAboutIcon(QPainter& p)
{
    // The gradient centre sits up and to the left of the disc centre (16, 16), and its radius of
    // 22 exceeds the disc's, so the light falls off towards the lower right.
    QRadialGradient disc(QPointF(12, 10), 22);
    disc.setColorAt(0.0, QColor(0x7e, 0xe0, 0x6a));
    disc.setColorAt(0.6, QColor(0x2e, 0xa8, 0x3a));
    disc.setColorAt(1.0, QColor(0x17, 0x70, 0x22));
    p.setPen(QPen(QColor(0x0e, 0x4d, 0x16), 1.0));
    p.setBrush(disc);
    // The disc radius of 15.2 plus half the 1.0 pen gives 15.7, which stays inside the 16-unit
    // half-width of the box.
    p.drawEllipse(QPointF(16, 16), 15.2, 15.2);

    QPainterPath hook;
    const QRectF bowl(10.5, 5.5, 11.0, 10.0);
    // A negative span sweeps clockwise on screen, from 160 degrees round to -70. With bowl centre
    // (16, 10.5) and radii 5.5 and 5, the arc ends near (17.9, 15.2). The cubic then curves in and
    // down to (16, 19.8).
    hook.arcMoveTo(bowl, 160);
    hook.arcTo(bowl, 160, -230);
    hook.cubicTo(QPointF(16.0, 17.0), QPointF(16.0, 17.0), QPointF(16.0, 19.8));
    p.strokePath(hook, roundPen(Qt::white, 3.8));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The stroke's round cap reaches 19.8 + 1.9 = 21.7, and the dot's top is at 24.8 - 2.4 = 22.4,
    // which leaves a visible gap between hook and dot.
    p.drawEllipse(QPointF(16.0, 24.8), 2.4, 2.4);
}

// A pencil rubbing out a scribble with its eraser end, in a 32x32 box.
void drawEraserPencil(QPainter& p)
{
    const QColor edge(0x30, 0x22, 0x10);

    // Scribble, with a gap where the eraser has already been.
    QPainterPath scribble;
    scribble.moveTo(2.0, 28.0);
    // Each pass adds two cubics: one up to a loop top at y 21 and one back down to y 28. It ends
    // at x + 5, which is where the next loop starts, so six loops run from x 2 to x 32.
    for (int i = 0; i < 6; ++i) {
        // A row of joined loops, like a child's cursive "l l l".
        const qreal x = 2.0 + i * 5.0;
        scribble.cubicTo(x + 4.0, 28.0, x + 6.0, 21.0, x + 4.0, 21.0);
        scribble.cubicTo(x + 2.0, 21.0, x + 2.5, 28.0, x + 5.0, 28.0);
    }
    QPainterPath rubbedOut;
    // The rubbed-out region covers x 0 to 13.5 and y 19 to 33, hiding roughly the first two and a
    // half loops.
    rubbedOut.addRoundedRect(QRectF(0.0, 19.0, 13.5, 14.0), 3.0, 3.0);
    p.save();
    // The clip is the whole 32x32 box minus the rubbed-out region. save and restore drop the clip
    // again before the crumbs and the pencil are drawn.
    p.setClipPath(QPainterPath([] {
        QPainterPath all;
        all.addRect(0, 0, 32, 32);
        return all;
    }()).subtracted(rubbedOut));
    // A wide dark stroke with a narrower light one on top gives the scribble a thin grey outline.
    p.strokePath(scribble, roundPen(QColor(0x50, 0x50, 0x50), 2.2));
    p.strokePath(scribble, roundPen(QColor(0xd4, 0xd4, 0xd4), 1.2));
    p.restore();

    // Eraser crumbs left behind.
    p.setPen(QPen(QColor(0x80, 0x40, 0x50), 0.5));
    p.setBrush(QColor(0xff, 0xa8, 0xc8));
    p.drawEllipse(QPointF(3.5, 26.5), 1.1, 0.9);
    p.drawEllipse(QPointF(6.5, 29.3), 0.9, 0.8);
    p.drawEllipse(QPointF(2.6, 30.0), 0.8, 0.7);

    p.save();
    // The eraser end sits at (9, 24.5), inside the rubbed-out region, so the pencil appears to be
    // working on the gap it made.
    p.translate(9.0, 24.5); // the eraser end, on the page
    p.rotate(-45.0);
    const QPen outline(edge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);

    // Pink eraser.
    p.setBrush(QColor(0xff, 0x7e, 0xb0));
    // The parts are laid out along local x. The eraser spans 0 to 5, the band 4 to 7.6 (drawn
    // after it, so it covers the eraser's last unit), the body 7.6 to 19, the wood 19 to 24.6, and
    // the lead 23.2 to 26.4 over the wood's tip.
    p.drawRoundedRect(QRectF(0.0, -3.4, 5.0, 6.8), 1.8, 1.8);
    // Metal band.
    QLinearGradient metal(0, -3.6, 0, 3.6);
    metal.setColorAt(0.0, QColor(0xf4, 0xf4, 0xf4));
    metal.setColorAt(0.5, QColor(0xb0, 0xb4, 0xba));
    metal.setColorAt(1.0, QColor(0x80, 0x84, 0x8a));
    p.setBrush(metal);
    p.drawRect(QRectF(4.0, -3.6, 3.6, 7.2));
    // A single line down the middle of the band, using the current outline pen, reads as a crimp
    // in the metal.
    p.drawLine(QPointF(5.8, -3.6), QPointF(5.8, 3.6));
    // Yellow body with faces.
    QLinearGradient body(0, -3.4, 0, 3.4);
    body.setColorAt(0.0, QColor(0xff, 0xe8, 0x6a));
    body.setColorAt(0.5, QColor(0xff, 0xc4, 0x14));
    body.setColorAt(1.0, QColor(0xe0, 0x90, 0x00));
    p.setBrush(body);
    p.drawRect(QRectF(7.6, -3.4, 11.4, 6.8));
    // Sharpened wood and lead.
    QPainterPath wood;
    wood.moveTo(19.0, -3.4);
    wood.lineTo(24.6, -1.0);
    wood.lineTo(24.6, 1.0);
    wood.lineTo(19.0, 3.4);
    wood.closeSubpath();
    p.setBrush(QColor(0xf3, 0xc9, 0x8e));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(23.2, -1.6);
    lead.lineTo(26.4, 0.0);
    lead.lineTo(23.2, 1.6);
    lead.closeSubpath();
    p.setBrush(QColor(0x40, 0x40, 0x48));
    p.drawPath(lead);
    p.setPen(roundPen(QColor(255, 255, 255, 160), 0.9));
    p.drawLine(QPointF(9.0, -1.9), QPointF(17.8, -1.9));
    p.restore();
}

// ---------------------------------------------------------------------------
// Effect buttons

void effectCircles(QPainter& p) // 28x22
{
    // The fill order sets stacking: blue, then yellow over it, then red over both. The circles
    // span x 1.6 to 26.4 and y 0.8 to 21.4, inside the 28x22 box.
    QPainterPath blue, yellow, red;
    blue.addEllipse(QPointF(9.0, 8.2), 7.4, 7.4);
    yellow.addEllipse(QPointF(19.0, 8.2), 7.4, 7.4);
    red.addEllipse(QPointF(14.0, 14.0), 7.4, 7.4);
    fillWithRim(p, blue, QColor(0x29, 0x8d, 0xff));
    fillWithRim(p, yellow, QColor(0xff, 0xdc, 0x1e));
    fillWithRim(p, red, QColor(0xff, 0x3b, 0x3b));
}

void effectSquares(QPainter& p) // 21x23
{
    // The four 10x10 squares are drawn in array order, so each one covers the ones before it where
    // they overlap.
    const struct {
        QRectF rect;
        QColor color;
    } squares[] = {
        {{1.0, 1.0, 10.0, 10.0}, QColor(0xff, 0x3b, 0x3b)},
        {{9.5, 3.5, 10.0, 10.0}, QColor(0xb2, 0x4d, 0xff)},
        {{2.5, 10.5, 10.0, 10.0}, QColor(0x29, 0x8d, 0xff)},
        {{9.5, 12.0, 10.0, 10.0}, QColor(0xff, 0xdc, 0x1e)},
    };
    for (const auto& s : squares) {
        QPainterPath path;
        path.addRoundedRect(s.rect, 1.2, 1.2);
        fillWithRim(p, path, s.color);
    }
}

void effectCrossingBars(QPainter& p) // 27x23
{
    QPainterPath a, b;
    a.moveTo(4.0, 4.0);
    a.lineTo(23.0, 19.0);
    b.moveTo(4.0, 19.0);
    b.lineTo(23.0, 4.0);
    // The second bar is stroked with its own halo after the first, so a white rim divides the two
    // where they cross.
    strokeWithHalo(p, a, QColor(0xff, 0x8a, 0x00), 5.5);
    strokeWithHalo(p, b, QColor(0x00, 0xd2, 0xe6), 5.5);
}

void effectBurst(QPainter& p) // 17x21
{
    // The origin sits at the bottom centre of the 17x21 box, so the rays fan out upward.
    const QPointF origin(8.5, 19.5);
    const QColor colors[] = {
        QColor(0xff, 0x3b, 0x3b), QColor(0xff, 0x98, 0x00), QColor(0xff, 0xe4, 0x2e),
        QColor(0x5c, 0xe0, 0x3a), QColor(0x00, 0xd2, 0xe6), QColor(0x4d, 0x9b, 0xff),
        QColor(0xc0, 0x6c, 0xff), QColor(0xff, 0x6e, 0xc7), QColor(0xff, 0xff, 0xff),
    };
    // Ray ends lie on a tall ellipse around the origin, fanned over the top
    // half, with uneven lengths so the burst looks lively.
    const qreal reach[] = {0.8, 0.95, 1.0, 0.85, 1.0, 0.88, 1.0, 0.93, 0.8};
    constexpr int kRays = 9;
    for (int i = 0; i < kRays; ++i) {
        // The angles run from 200 to 340 degrees in steps of 140/8 = 17.5. With y downward, their
        // sines are negative, so every ray points up. Ray 4 at 270 degrees with reach 1.0 ends at
        // (8.5, 1.5); ray 0 at 200 degrees with reach 0.8 ends near (2.6, 14.6).
        const qreal a = kPi * (200.0 + i * 140.0 / (kRays - 1)) / 180.0;
        const QPointF end(origin.x() + 7.8 * reach[i] * std::cos(a),
                          origin.y() + 18.0 * reach[i] * std::sin(a));
        p.setPen(roundPen(colors[i], 1.2));
        p.drawLine(origin, end);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white dot hides the point where the nine round-capped rays pile up.
    p.drawEllipse(origin, 1.4, 1.4);
}

void effectTriangles(QPainter& p) // 20x21
{
    QPainterPath pink, blue;
    // addPolygon leaves the path open; closeSubpath adds the third edge so the stroke joins
    // cleanly at every corner.
    pink.addPolygon(QPolygonF({QPointF(8.0, 2.0), QPointF(15.0, 15.5), QPointF(1.5, 15.5)}));
    pink.closeSubpath();
    blue.addPolygon(QPolygonF({QPointF(5.0, 8.0), QPointF(18.5, 8.0), QPointF(12.0, 19.5)}));
    blue.closeSubpath();
    strokeWithHalo(p, pink, QColor(0xff, 0x5c, 0xb8), 1.8);
    strokeWithHalo(p, blue, QColor(0x3c, 0x9c, 0xff), 1.8);
}

void effectDots(QPainter& p) // 29x28, opaque white
{
    const QColor colors[] = {
        QColor(0xf4, 0x2a, 0x2a), QColor(0xff, 0x8c, 0x00), QColor(0xf2, 0xc4, 0x00),
        QColor(0x2c, 0xb8, 0x2c), QColor(0x00, 0xa8, 0xd8), QColor(0x2a, 0x5c, 0xf0),
        QColor(0xa0, 0x3c, 0xf0), QColor(0xf0, 0x3c, 0xa8),
    };
    // The fixed seed gives the same dot layout on every run.
    Scatter rng(5);
    p.setPen(Qt::NoPen);
    std::vector<QPointF> placed;
    int colour = 0;
    // This is rejection sampling: up to 400 candidates, stopping once 26 dots are placed, so fewer
    // appear if space runs out. A radius is drawn from the generator only for accepted dots, so
    // changing any bound or the spacing reshuffles every later dot.
    for (int tries = 0; tries < 400 && placed.size() < 26; ++tries) {
        const QPointF c(rng.between(3.0, 26.0), rng.between(3.0, 25.0));
        bool crowded = false;
        for (const QPointF& q : placed)
            crowded = crowded || std::hypot(c.x() - q.x(), c.y() - q.y()) < 4.4;
        if (crowded)
            continue;
        placed.push_back(c);
        // The colour index counts placed dots, not tries, so neighbouring dots in placement order
        // always cycle through the eight colours.
        p.setBrush(colors[colour++ % std::size(colors)]);
        const qreal r = rng.between(1.3, 2.1);
        // Centres within [3, 26) x [3, 25) and radii up to 2.1 keep every dot inside the 29x28
        // box.
        p.drawEllipse(c, r, r);
    }
}

void effectRainbowRings(QPainter& p) // 29x28, opaque white
{
    const QColor rainbow[] = {
        QColor(0xf4, 0x2a, 0x2a), QColor(0xff, 0x8c, 0x00), QColor(0xf2, 0xc4, 0x00),
        QColor(0x2c, 0xb8, 0x2c), QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x3c, 0xe0),
    };
    const QPointF centre(14.5, 14.0);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(rainbow[i], 1.9));
        // The radii are 12.4, 10.3, 8.2, 6.1, 4.0 and 1.9. The 2.1 step equals the 1.9 pen plus a
        // 0.2 white gap. The outer ring's outer edge, 13.35 from (14.5, 14), stays inside the box.
        const qreal r = 12.4 - i * 2.1;
        p.drawEllipse(centre, r, r);
    }
}

void effectMarker(QPainter& p) // 32x32
{
    // The marker button reuses the program's icon drawing unchanged, in the same 32x32 box.
    drawMarkerScene(p);
}

void effectRings(QPainter& p) // 30x27
{
    const struct {
        QPointF centre;
        QColor color;
    } rings[] = {
        {{9.2, 9.0}, QColor(0x2e, 0x8c, 0xff)},
        {{20.8, 9.0}, QColor(0xff, 0x3b, 0x3b)},
        {{15.0, 18.0}, QColor(0x3c, 0xd0, 0x3c)},
    };
    // Three rings of radius 6.9 overlap. Each later ring's halo cuts across the rings drawn before
    // it, giving a layered look.
    for (const auto& r : rings) {
        QPainterPath path;
        path.addEllipse(r.centre, 6.9, 6.9);
        strokeWithHalo(p, path, r.color, 2.2);
    }
}

// ---------------------------------------------------------------------------
// Stamps
//
// The program stamps by AND-ing the mask onto the canvas, then OR-ing the
// picture. So the mask must be exactly black (figure) or white (keep canvas),
// and the picture exactly black wherever the mask is white, or the canvas
// around the figure would change colour.

constexpr QSize kStampSize(26, 25);

void writeStamp(Writer& out, int index, const QPainterPath& figure, const DrawFn& paintInside)
{
    // RGB32 has no alpha, so the mask holds only colour values; the loop below keeps them to pure
    // black and white.
    QImage mask(kStampSize, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter p(&mask);
        // Antialiasing is off so the figure's edge gets no grey pixels that would be neither
        // "figure" nor "keep canvas".
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(figure, Qt::black);
    }
    // Aliased filling only yields the two colours already; snapping anyway
    // keeps the rule true should the drawing above ever change.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, qGray(mask.pixel(x, y)) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));

    QImage picture(kStampSize, QImage::Format_RGB32);
    // A black base means every pixel outside the painted figure is already zero, which is what the
    // OR step needs.
    picture.fill(Qt::black);
    {
        QPainter p(&picture);
        // The base fill uses the same aliased rasterisation as the mask, so the
        // figure's rim pixels get full colour instead of fading into black.
        p.setRenderHint(QPainter::Antialiasing, false);
        // The callbacks fill their base shape while antialiasing is still off, then switch it on
        // for outlines and details. Those softer strokes can spill outside the mask; the loop
        // below clears that spill.
        paintInside(p);
    }
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                picture.setPixel(x, y, qRgb(0, 0, 0));

    // The picture and its mask share the same index in their file names, "ufo" and "mask".
    out.save(picture, QStringLiteral("stamps/ufo%1.png").arg(index));
    out.save(mask, QStringLiteral("stamps/mask%1.png").arg(index));
}

void writeStamps(Writer& out)
{
    // Smiley face.
    {
        // A radius of 11.9 around (13, 12.5) spans x 1.1 to 24.9 and y 0.6 to 24.4, inside the
        // 26x25 stamp.
        const QPointF c(13.0, 12.5);
        QPainterPath face;
        face.addEllipse(c, 11.9, 11.9);
        // The lambda captures face and c by reference. It runs inside writeStamp before this block
        // ends, so those references are still alive when it is called.
        writeStamp(out, 0, face, [&](QPainter& p) {
            QRadialGradient shade(QPointF(9.0, 8.0), 16.0);
            shade.setColorAt(0.0, QColor(0xff, 0xf6, 0x9a));
            shade.setColorAt(0.55, QColor(0xff, 0xd8, 0x00));
            shade.setColorAt(1.0, QColor(0xff, 0xa8, 0x00));
            p.fillPath(face, shade);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0xe0, 0x6a, 0x00), 1.6));
            p.setBrush(Qt::NoBrush);
            // A radius of 11.3 with a 1.6 pen reaches 12.1, which is 0.2 past the mask's edge.
            // writeStamp blacks that sliver out again.
            p.drawEllipse(c, 11.3, 11.3);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(9.0, 9.3), 1.5, 2.3);
            p.drawEllipse(QPointF(17.0, 9.3), 1.5, 2.3);
            p.setBrush(QColor(0xff, 0x8a, 0x6a));
            p.drawEllipse(QPointF(6.4, 14.6), 1.6, 1.1);
            p.drawEllipse(QPointF(19.6, 14.6), 1.6, 1.1);
            QPainterPath smile;
            smile.moveTo(8.0, 14.6);
            smile.cubicTo(10.0, 20.0, 16.0, 20.0, 18.0, 14.6);
            p.strokePath(smile, roundPen(Qt::black, 1.6));
        });
    }
    // Star.
    {
        // Outer radius 12.8 around (13, 13.4) puts the top tip at y 0.6. The lower tips land near
        // y 23.8, and the side tips near x 0.8 and 25.2, all inside the stamp.
        const QPainterPath star = starPath(QPointF(13.0, 13.4), 12.8, 5.4);
        writeStamp(out, 1, star, [&](QPainter& p) {
            QRadialGradient shade(QPointF(11.0, 10.0), 14.0);
            shade.setColorAt(0.0, QColor(0xff, 0xfa, 0xb0));
            shade.setColorAt(0.5, QColor(0xff, 0xe0, 0x10));
            shade.setColorAt(1.0, QColor(0xff, 0xb0, 0x00));
            p.fillPath(star, shade);
            p.setRenderHint(QPainter::Antialiasing);
            p.strokePath(star, roundPen(QColor(0xe8, 0x78, 0x00), 1.6));
            p.setPen(roundPen(QColor(255, 255, 255, 220), 1.1));
            p.drawLine(QPointF(11.2, 8.4), QPointF(12.4, 5.6));
        });
    }
    // Heart.
    {
        // The heart's box spans x 0.6 to 25.4 and y 1.6 to 24.2. Any bulge heartPath makes past
        // that box still falls within the 26x25 stamp's edges.
        const QPainterPath heart = heartPath(QRectF(0.6, 1.6, 24.8, 22.6));
        writeStamp(out, 2, heart, [&](QPainter& p) {
            QRadialGradient shade(QPointF(9.0, 8.0), 18.0);
            shade.setColorAt(0.0, QColor(0xff, 0x80, 0x80));
            shade.setColorAt(0.5, QColor(0xf0, 0x24, 0x2c));
            shade.setColorAt(1.0, QColor(0xb8, 0x10, 0x18));
            p.fillPath(heart, shade);
            p.setRenderHint(QPainter::Antialiasing);
            p.strokePath(heart, roundPen(QColor(0x90, 0x00, 0x10), 1.6));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 210));
            p.save();
            // Translating to the highlight's centre before rotating tilts the ellipse about its
            // own centre rather than the stamp's origin.
            p.translate(6.8, 7.4);
            p.rotate(-35);
            p.drawEllipse(QPointF(0, 0), 2.6, 1.4);
            p.restore();
        });
    }
}

// ---------------------------------------------------------------------------
// Pictures of the maker's other (imaginary) programs

void drawSparkle(QPainter& p, QPointF c, qreal r, const QColor& color)
{
    // Each quad uses the centre as its control point, so the four sides pinch inward. The result
    // is a four-pointed sparkle with tips r away above, right, below and left of c.
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x(), c.y(), c.x() + r, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() + r);
    s.quadTo(c.x(), c.y(), c.x() - r, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() - r);
    p.fillPath(s, color);
}

void drawFriendlyStar(QPainter& p, QPointF c, qreal r, const QColor& fill)
{
    // The inner radius is half the outer, making the arms stubby enough to hold a face.
    const QPainterPath star = starPath(c, r, r * 0.5);
    p.fillPath(star, fill);
    // The outline width follows r: a radius-13 star gets a 1.56-unit outline, and a radius-10 star
    // gets 1.2.
    p.strokePath(star, roundPen(fill.darker(150), r * 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x28, 0x10));
    // The eye and smile positions are fractions of r, so the face scales with the star. For r =
    // 10, the eyes sit 1.7 either side of centre.
    p.drawEllipse(QPointF(c.x() - r * 0.17, c.y() - r * 0.02), r * 0.07, r * 0.1);
    p.drawEllipse(QPointF(c.x() + r * 0.17, c.y() - r * 0.02), r * 0.07, r * 0.1);
    QPainterPath smile;
    smile.moveTo(c.x() - r * 0.17, c.y() + r * 0.16);
    smile.quadTo(c.x(), c.y() + r * 0.32, c.x() + r * 0.17, c.y() + r * 0.16);
    p.strokePath(smile, roundPen(QColor(0x40, 0x28, 0x10), r * 0.07));
}

void productMaths(QPainter& p) // 137x120
{
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0.0, QColor(0xff, 0xf6, 0xc8));
    sky.setColorAt(1.0, QColor(0xff, 0xcf, 0x70));
    // The gradient fills the whole 137x120 canvas, so render's white background never shows.
    p.fillRect(QRectF(0, 0, 137, 120), sky);

    // Equation board.
    p.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 2.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 10, 121, 50), 10, 10);
    // The centre (68.5, 35) is the middle of the board (8 + 121/2, 10 + 50/2). The colour list is
    // indexed by character, so the digits get red, blue and green and both signs get purple.
    strokeTextCentred(p, "1+2=3", QPointF(68.5, 35), 27,
                      {QColor(0xe5, 0x24, 0x24), QColor(0x8a, 0x3c, 0xd8), QColor(0x1e, 0x78, 0xe8),
                       QColor(0x8a, 0x3c, 0xd8), QColor(0x1c, 0xa8, 0x3a)});

    // Counting stars: one, then two, make three.
    const QColor gold(0xff, 0xd2, 0x1e);
    // The stars act out the equation: one star, a plus, two stacked stars, an equals sign, then
    // three stars.
    drawFriendlyStar(p, QPointF(22, 88), 13, gold);
    p.strokePath([] {
        QPainterPath plus;
        plus.moveTo(40, 88);
        plus.lineTo(46, 88);
        plus.moveTo(43, 85);
        plus.lineTo(43, 91);
        return plus;
    }(), roundPen(QColor(0x8a, 0x3c, 0xd8), 2.2));
    drawFriendlyStar(p, QPointF(58, 81), 10, gold);
    drawFriendlyStar(p, QPointF(58, 101), 10, gold);
    p.strokePath([] {
        QPainterPath eq;
        eq.moveTo(74, 86);
        eq.lineTo(80, 86);
        eq.moveTo(74, 91);
        eq.lineTo(80, 91);
        return eq;
    }(), roundPen(QColor(0x8a, 0x3c, 0xd8), 2.2));
    drawFriendlyStar(p, QPointF(98, 78), 10, gold);
    drawFriendlyStar(p, QPointF(118, 78), 10, gold);
    drawFriendlyStar(p, QPointF(108, 100), 10, gold);

    const QColor glint(0xff, 0x9c, 0x1a);
    drawSparkle(p, QPointF(131, 6), 4, glint);
    drawSparkle(p, QPointF(6, 68), 3.5, glint);
    drawSparkle(p, QPointF(131, 113), 3.5, glint);
}

void drawLetterBlock(QPainter& p, QPointF frontTopLeft, qreal size, const QColor& color,
                     char letter, const QColor& letterColor)
{
    // The depth is 22% of the face size; a 36-unit block gets 7.92-unit top and side faces.
    const qreal d = size * 0.22; // depth of the top and side faces
    const QPointF a = frontTopLeft;
    const QPen edge(color.darker(190), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);

    // The top and side faces are drawn before the front square, so the front's outline sits over
    // their shared edges.
    QPolygonF top({a, a + QPointF(d, -d), a + QPointF(size + d, -d), a + QPointF(size, 0)});
    p.setBrush(color.lighter(135));
    p.drawPolygon(top);
    QPolygonF side({a + QPointF(size, 0), a + QPointF(size + d, -d),
                    a + QPointF(size + d, size - d), a + QPointF(size, size)});
    p.setBrush(color.darker(130));
    p.drawPolygon(side);
    p.setBrush(color);
    p.drawRect(QRectF(a, QSizeF(size, size)));

    // Inset panel like a wooden toy block.
    p.setPen(QPen(color.lighter(150), 1.4));
    p.setBrush(Qt::NoBrush);
    // The inset panel sits 3 units inside each edge of the front face, with 3-unit rounded
    // corners.
    p.drawRoundedRect(QRectF(a + QPointF(3, 3), QSizeF(size - 6, size - 6)), 3, 3);

    // strokeTextCentred takes a null-terminated string, so the single letter is wrapped in a
    // two-element array.
    const char text[] = {letter, '\0'};
    // The letter is 60% of the block's height: 21.6 units on a 36-unit block, with a slightly
    // heavier 0.2 pen scale.
    strokeTextCentred(p, text, a + QPointF(size / 2, size / 2), size * 0.6, {letterColor}, 0.2);
}

void productLetters(QPainter& p) // 154x113
{
    QLinearGradient wall(0, 0, 0, 113);
    wall.setColorAt(0.0, QColor(0xb8, 0xe6, 0xff));
    wall.setColorAt(1.0, QColor(0xe8, 0xf8, 0xff));
    p.fillRect(QRectF(0, 0, 154, 113), wall);

    // Sun in the corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd8, 0x20));
    p.drawEllipse(QPointF(136, 16), 9, 9);
    p.setPen(roundPen(QColor(0xff, 0xb8, 0x00), 2.0));
    // Eight rays sit 45 degrees apart. Each runs from radius 12 to 16, leaving a 3-unit gap beyond
    // the sun's radius of 9.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * kPi / 4;
        p.drawLine(QPointF(136 + 12 * std::cos(a), 16 + 12 * std::sin(a)),
                   QPointF(136 + 16 * std::cos(a), 16 + 16 * std::sin(a)));
    }

    // Grass.
    QPainterPath grass;
    grass.moveTo(0, 96);
    grass.cubicTo(40, 90, 110, 100, 154, 93);
    grass.lineTo(154, 113);
    grass.lineTo(0, 113);
    grass.closeSubpath();
    p.fillPath(grass, QColor(0x5c, 0xc8, 0x3c));

    // Block A starts at x 20 and B at 66, leaving a 10-unit gap. C's left edge at 20 + 18 + 5 = 43
    // centres it over A and B (centres 38 and 84, midpoint 61). Its bottom edge at y 55 sits just
    // below the top faces' upper edge at 62 - 7.92 = 54.08, so it looks as if it rests on them.
    const qreal s = 36;
    drawLetterBlock(p, QPointF(20, 62), s, QColor(0xe8, 0x30, 0x30), 'A', Qt::white);
    drawLetterBlock(p, QPointF(20 + s + 10, 62), s, QColor(0x2a, 0x6c, 0xe8), 'B', Qt::white);
    drawLetterBlock(p, QPointF(20 + s / 2 + 5, 62 - s - 8 + 1), s, QColor(0xff, 0xc4, 0x10),
                    'C', QColor(0x8a, 0x30, 0x00));

    // A red ball beside the blocks.
    QRadialGradient ball(QPointF(121, 80), 14);
    ball.setColorAt(0.0, QColor(0xff, 0xe0, 0xf0));
    ball.setColorAt(0.4, QColor(0xff, 0x5c, 0xb0));
    ball.setColorAt(1.0, QColor(0xc0, 0x1c, 0x78));
    p.setPen(QPen(QColor(0x90, 0x10, 0x58), 1.2));
    p.setBrush(ball);
    p.drawEllipse(QPointF(126, 86), 12, 12);
    // A yellow band round its middle, like a beach ball.
    p.save();
    QPainterPath ballShape;
    ballShape.addEllipse(QPointF(126, 86), 11.4, 11.4);
    // The clip radius of 11.4 is just inside the ball's 12, so the band stays within the dark
    // outline.
    p.setClipPath(ballShape);
    p.setPen(QPen(QColor(0xff, 0xe8, 0x40), 4.0));
    p.setBrush(Qt::NoBrush);
    // This ellipse's lowest point is the ball's centre, while its top and sides fall outside the
    // clip. Only its lower curve shows, as a band bowing through the ball's middle.
    p.drawEllipse(QPointF(126, 76), 22, 10);
    p.restore();
}

// Draws a note head with its stem; returns the top of the stem so notes can
// be joined by a beam.
QPointF drawNote(QPainter& p, QPointF head, qreal size, const QColor& color, bool flag)
{
    // The head is rotated about its own centre; restore removes the rotation so the stem is drawn
    // upright.
    p.save();
    p.translate(head);
    p.rotate(-22);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(0, 0), size * 0.62, size * 0.44);
    p.restore();
    // The stem rises from the head's right side. For size 8.5 and a head at (22, 46), it runs from
    // (26.42, 45.15) up 18.7 units to (26.42, 26.45).
    const QPointF stemBottom(head.x() + size * 0.52, head.y() - size * 0.1);
    const QPointF stemTop(stemBottom.x(), stemBottom.y() - size * 2.2);
    p.setPen(roundPen(color, size * 0.2));
    p.drawLine(stemBottom, stemTop);
    // The flag hangs from the stem top, curving out to the right and back down.
    if (flag) {
        QPainterPath f;
        f.moveTo(stemTop);
        f.cubicTo(stemTop + QPointF(0, size * 0.7), stemTop + QPointF(size * 1.1, size * 0.8),
                  stemTop + QPointF(size * 0.7, size * 1.6));
        p.strokePath(f, roundPen(color, size * 0.22));
    }
    return stemTop;
}

void productMusic(QPainter& p) // 166x110
{
    QLinearGradient bg(0, 0, 0, 110);
    bg.setColorAt(0.0, QColor(0xf6, 0xe8, 0xff));
    bg.setColorAt(1.0, QColor(0xd4, 0xb4, 0xff));
    p.fillRect(QRectF(0, 0, 166, 110), bg);

    // A wavy staff the notes dance on.
    p.setPen(QPen(QColor(0xa0, 0x80, 0xd0), 1.0));
    for (int i = 0; i < 5; ++i) {
        QPainterPath line;
        // The five staff lines are 5 units apart. Every line uses the same control-point offsets,
        // so they wave in parallel across the 166-unit width.
        const qreal y = 14 + i * 5;
        line.moveTo(0, y + 4);
        line.cubicTo(50, y - 6, 110, y + 14, 166, y);
        p.drawPath(line);
    }

    const qreal n = 8.5;
    drawNote(p, QPointF(22, 46), n, QColor(0xe5, 0x24, 0x5c), true);
    // Two notes joined by a beam.
    const QColor blue(0x1e, 0x70, 0xe0);
    const QPointF left = drawNote(p, QPointF(54, 44), n, blue, false);
    const QPointF right = drawNote(p, QPointF(80, 38), n, blue, false);
    // The beam is 0.6*n = 5.1 units thick, hanging down from the stem tops. The stems' round caps
    // stick out 0.1*n on each side (half the 0.2*n pen), so the polygon is widened by that much to
    // cover them.
    const QPointF beam(0, n * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPolygon(QPolygonF({left + QPointF(-n * 0.1, 0), right + QPointF(n * 0.1, 0),
                             right + QPointF(n * 0.1, 0) + beam, left + QPointF(-n * 0.1, 0) + beam}));
    drawNote(p, QPointF(112, 44), n, QColor(0x1c, 0xa0, 0x3a), true);
    drawNote(p, QPointF(142, 36), n, QColor(0xff, 0x8a, 0x00), false);

    // Keyboard.
    const QRectF frame(6, 58, 154, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x2a, 0x9a));
    p.drawRoundedRect(frame, 6, 6);
    constexpr int kWhiteKeys = 10;
    // Ten keys share the frame width minus 4 units on each side: (154 - 8) / 10 = 14.6 units each.
    const qreal keyW = (frame.width() - 8) / kWhiteKeys;
    // With the frame at y 58 to 106, the keys run from 66 to 102: 8 units of frame above them and
    // 4 below.
    const qreal keyTop = frame.top() + 8, keyH = frame.height() - 12;
    p.setPen(QPen(QColor(0x60, 0x50, 0x78), 0.8));
    const QColor keyTint[kWhiteKeys] = {
        QColor(0xff, 0xd0, 0xd0), Qt::white, Qt::white, QColor(0xd0, 0xff, 0xd0), Qt::white,
        Qt::white, QColor(0xd0, 0xe4, 0xff), Qt::white, Qt::white, QColor(0xff, 0xf2, 0xb0)};
    for (int i = 0; i < kWhiteKeys; ++i) {
        p.setBrush(keyTint[i]);
        p.drawRoundedRect(QRectF(frame.left() + 4 + i * keyW, keyTop, keyW, keyH), 2, 2);
    }
    // Black keys follow the piano's two-three grouping.
    const bool hasBlackAfter[kWhiteKeys] = {true, true, false, true, true, true, false,
                                            true, true, false};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x18, 0x30));
    // A black key sits between key i and key i+1, so the last white key never starts one.
    for (int i = 0; i < kWhiteKeys - 1; ++i) {
        if (!hasBlackAfter[i])
            continue;
        // Each black key is 0.64 of a white key wide, with its left edge 0.32 of a key before the
        // boundary, so it is centred on the line between the two white keys.
        const qreal x = frame.left() + 4 + (i + 1) * keyW - keyW * 0.32;
        p.drawRoundedRect(QRectF(x, keyTop, keyW * 0.64, keyH * 0.6), 1.5, 1.5);
    }
}

void productSpace(QPainter& p) // 157x99
{
    // The radial gradient is centred a little left of middle and its radius reaches past every
    // corner, so the deepest blue is in the corners.
    QRadialGradient bg(QPointF(70, 50), 110);
    bg.setColorAt(0.0, QColor(0x2a, 0x30, 0x98));
    bg.setColorAt(1.0, QColor(0x08, 0x0a, 0x34));
    p.fillRect(QRectF(0, 0, 157, 99), bg);

    Scatter rng(4);
    p.setPen(Qt::NoPen);
    // Position, radius and alpha each take one number per star from the seed-4 generator, so the
    // 40 stars always come out the same.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.between(0, 157), rng.between(0, 99));
        const qreal r = rng.between(0.4, 1.0);
        p.setBrush(QColor(255, 255, 255, int(rng.between(140, 255))));
        p.drawEllipse(c, r, r);
    }
    drawSparkle(p, QPointF(84, 12), 4, QColor(0xff, 0xf4, 0xa0));
    drawSparkle(p, QPointF(10, 88), 3.5, Qt::white);

    // Ringed planet: back half of the ring, the planet, then the front half.
    const QPointF planet(46, 56);
    const QRectF ring(planet.x() - 36, planet.y() - 9, 72, 18);
    // Translating to the planet, rotating, and translating back tilts the ring by -16 degrees
    // about the planet's centre rather than the canvas origin.
    p.save();
    p.translate(planet);
    p.rotate(-16);
    p.translate(-planet);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xe0, 0x9a), 3.6));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. 0 to 180
    // degrees is the upper half, which belongs behind the planet, so it is drawn first.
    p.drawArc(ring, 0, 180 * 16);
    p.restore();
    QRadialGradient body(planet + QPointF(-8, -8), 30);
    body.setColorAt(0.0, QColor(0xff, 0xd0, 0x80));
    body.setColorAt(0.6, QColor(0xff, 0x8a, 0x2a));
    body.setColorAt(1.0, QColor(0xc0, 0x48, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(planet, 22, 22);
    p.save();
    // The stripe's ellipse is 60 units wide, wider than the planet. Clipping to the planet's
    // 44-unit bounding square trims its ends.
    p.setClipRect(QRectF(planet.x() - 22, planet.y() - 22, 44, 44));
    p.setPen(QPen(QColor(0xe0, 0x6a, 0x18, 150), 3.0));
    p.drawArc(QRectF(planet.x() - 30, planet.y() - 12, 60, 14), 200 * 16, 140 * 16);
    p.restore();
    p.save();
    p.translate(planet);
    p.rotate(-16);
    p.translate(-planet);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xe0, 0x9a), 3.6));
    // The lower half of the ring is drawn after the planet, so it passes in front of the body.
    p.drawArc(ring, 180 * 16, 180 * 16);
    p.restore();

    // Small blue and green planet.
    QRadialGradient earth(QPointF(134, 18), 14);
    earth.setColorAt(0.0, QColor(0x90, 0xe0, 0xff));
    earth.setColorAt(1.0, QColor(0x10, 0x60, 0xd0));
    p.setBrush(earth);
    p.drawEllipse(QPointF(138, 22), 11, 11);
    p.setBrush(QColor(0x40, 0xc8, 0x50));
    p.drawEllipse(QPointF(134, 19), 4, 3);
    p.drawEllipse(QPointF(142, 27), 3.5, 2.5);

    // Rocket flying up and to the right.
    p.save();
    p.translate(112, 66);
    // With y downward, rotate(40) turns the hull clockwise. The nose is modelled at -y, so it ends
    // up pointing up and to the right.
    p.rotate(40);
    QPainterPath flame;
    flame.moveTo(-5, 14);
    flame.quadTo(0, 30, 5, 14);
    flame.closeSubpath();
    // The flames and fins are drawn before the hull so the hull covers their inner ends.
    p.fillPath(flame, QColor(0xff, 0x9a, 0x10));
    QPainterPath inner;
    inner.moveTo(-2.6, 14);
    inner.quadTo(0, 23, 2.6, 14);
    inner.closeSubpath();
    p.fillPath(inner, QColor(0xff, 0xf0, 0x60));

    p.setPen(QPen(QColor(0x50, 0x10, 0x10), 1.0));
    p.setBrush(QColor(0xe8, 0x26, 0x26));
    p.drawPolygon(QPolygonF({QPointF(-7, 4), QPointF(-13, 15), QPointF(-6, 13)}));
    p.drawPolygon(QPolygonF({QPointF(7, 4), QPointF(13, 15), QPointF(6, 13)}));
    QPainterPath hull;
    hull.moveTo(0, -22);
    hull.cubicTo(9, -14, 9, 6, 6, 15);
    hull.lineTo(-6, 15);
    hull.cubicTo(-9, 6, -9, -14, 0, -22);
    hull.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x40, 0x60), 1.0));
    p.setBrush(QColor(0xf4, 0xf4, 0xfa));
    p.drawPath(hull);
    QPainterPath nose;
    nose.moveTo(0, -22);
    // The nose cap follows the hull's curve from the tip down to y -11, so the red cap fits over
    // the white hull.
    nose.cubicTo(4.5, -18, 6.6, -14, 7.2, -11);
    nose.lineTo(-7.2, -11);
    nose.cubicTo(-6.6, -14, -4.5, -18, 0, -22);
    p.setBrush(QColor(0xe8, 0x26, 0x26));
    p.drawPath(nose);
    p.setBrush(QColor(0x50, 0xc0, 0xff));
    p.setPen(QPen(QColor(0x30, 0x30, 0x50), 1.4));
    p.drawEllipse(QPointF(0, -2), 3.6, 3.6);
    p.restore();
}

// ---------------------------------------------------------------------------
// Promotion screen background

QImage drawPromotionBackground()
{
    const QSize size(800, 600);
    // No alpha channel is needed, since the image is saved as JPEG.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient bg(QPointF(400, 240), 560);
    bg.setColorAt(0.0, QColor(0x00, 0x00, 0xc0));
    bg.setColorAt(0.55, QColor(0x00, 0x00, 0x90));
    bg.setColorAt(1.0, QColor(0x00, 0x00, 0x48));
    p.fillRect(QRect(QPoint(0, 0), size), bg);

    // The bubbles, stars and twinkles all draw from this one generator in order. Changing the
    // count or ranges of an earlier loop moves everything drawn after it.
    Scatter rng(2024);
    // Soft bubbles: faint so that text on top stays readable.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 28; ++i) {
        const QPointF c(rng.between(0, 800), rng.between(0, 600));
        const qreal r = rng.between(18, 90);
        // The gradient centre is offset up and to the left by 0.3r and its radius is 1.3r. At the
        // bubble's edge it has not reached zero, and the faint stroke drawn next marks the edge.
        QRadialGradient bubble(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
        bubble.setColorAt(0.0, QColor(140, 170, 255, 34));
        bubble.setColorAt(0.7, QColor(90, 120, 255, 14));
        bubble.setColorAt(1.0, QColor(90, 120, 255, 0));
        p.setBrush(bubble);
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(160, 190, 255, 30), 1.5));
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
    }
    // Distant stars.
    for (int i = 0; i < 160; ++i) {
        const QPointF c(rng.between(0, 800), rng.between(0, 600));
        const qreal r = rng.between(0.6, 1.6);
        p.setBrush(QColor(200, 215, 255, int(rng.between(60, 170))));
        p.drawEllipse(c, r, r);
    }
    // A few brighter twinkles.
    for (int i = 0; i < 14; ++i) {
        // The 20-unit inset keeps the twinkles, at most 8 units in radius, from being cut off at
        // the image's borders.
        const QPointF c(rng.between(20, 780), rng.between(20, 580));
        drawSparkle(p, c, rng.between(4, 8), QColor(220, 230, 255, 150));
    }
    // The painter is ended before the image is returned so all painting is finished in it.
    p.end();
    return image;
}

// ---------------------------------------------------------------------------

QString defaultOutputDir()
{
    // This file sits in assets/generator/; its pictures belong in assets/.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));
}

} // namespace

int main(int argc, char** argv)
{
    // The argument is decoded with the local 8-bit encoding, which is how the platform passes
    // paths on the command line.
    Writer out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : defaultOutputDir());

    // A fully transparent background makes render keep the alpha channel for the icons and most
    // effect buttons.
    const QColor clear(Qt::transparent);

    // Every size a desktop's icon theme asks for, and the scalable one.
    for (int size : {16, 32, 48, 64, 128, 256})
        out.save(render({32, 32}, size / 32.0, clear, drawMarkerScene),
                 QStringLiteral("icons/main%1.png").arg(size));
    // The scalable icon uses the same drawing and 32x32 design size as the PNG icons; the string
    // is its SVG title.
    out.saveSvg({32, 32}, QStringLiteral("QuorvelDraw"), drawMarkerScene, QStringLiteral("icons/main.svg"));
    // The about icon comes at two sizes: 16 pixels (scale 0.5) and 32 pixels (scale 1).
    for (int size : {16, 32})
        out.save(render({32, 32}, size / 32.0, clear, drawAboutIcon),
                 QStringLiteral("icons/about%1.png").arg(size));

    // A drawing's position in this table becomes the number in its file name. Reordering entries
    // renames the files; the eraser pencil, for example, is effect7.
    const struct {
        QSize size;
        bool opaque;
        DrawFn draw;
    } effects[] = {
        {{28, 22}, false, effectCircles},      {{21, 23}, false, effectSquares},
        {{27, 23}, false, effectCrossingBars}, {{17, 21}, false, effectBurst},
        {{20, 21}, false, effectTriangles},    {{29, 28}, true, effectDots},
        {{29, 28}, true, effectRainbowRings},  {{32, 32}, false, drawEraserPencil},
        {{32, 32}, false, effectMarker},       {{30, 27}, false, effectRings},
    };
    for (int i = 0; i < int(std::size(effects)); ++i) {
        const auto& e = effects[i];
        // The dots and rainbow rings are drawn on opaque white, so render saves them as RGB
        // without alpha.
        const QColor bg = e.opaque ? QColor(Qt::white) : clear;
        // Each button is saved at its design size and again at twice the size under an @2x name,
        // both from the same drawing code.
        out.save(render(e.size, 1, bg, e.draw), QStringLiteral("effects/effect%1.png").arg(i));
        out.save(render(e.size, 2, bg, e.draw), QStringLiteral("effects/effect%1@2x.png").arg(i));
    }

    writeStamps(out);

    const QColor white(Qt::white);
    // The product pictures are saved at 1x only. Each one paints its own full background, so the
    // white passed here only ensures an RGB image.
    out.save(render({137, 120}, 1, white, productMaths), QStringLiteral("products/product1.png"));
    out.save(render({154, 113}, 1, white, productLetters), QStringLiteral("products/product2.png"));
    out.save(render({166, 110}, 1, white, productMusic), QStringLiteral("products/product3.png"));
    out.save(render({157, 99}, 1, white, productSpace), QStringLiteral("products/product4.png"));

    // JPEG at quality 90; the image is already RGB32, so there is no alpha for the encoder to
    // drop.
    out.save(drawPromotionBackground(), QStringLiteral("images/qadback.jpg"), "JPEG", 90);

    // Every picture has been attempted by this point; a single failed write anywhere makes the
    // exit status 1.
    return out.failed() ? 1 : 0;
}
