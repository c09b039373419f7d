/*
 * Tells whether every pixel of an area, or of a whole picture, is one colour, by comparing each
 * row with the area's top-left pixel.
 */
#include "picture/OneColour.h"

#include <algorithm>

bool isOneColour(const QImage &image, const QRect &area, QRgb *colour)
{
    if (area.isEmpty())
        return true;
    // That pixel is the reference; the others must equal it exactly, alpha included.
    const QRgb first = reinterpret_cast<const QRgb *>(image.constScanLine(area.top()))[area.left()];
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + area.left();
        if (!std::all_of(row, row + area.width(), [first](QRgb p) { return p == first; }))
            return false;
    }
    // Written only once every row matches, so a false result leaves colour as it was.
    if (colour)
        *colour = first;
    return true;
}

bool isOneColour(const QImage &picture)
{
    if (picture.isNull())
        return true;
    // Pixels of another depth are compared once widened, as the eye sees them.
    const QImage rgb = picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    return isOneColour(rgb, rgb.rect());
}
