#pragma once
// Colours travel through the program as 0x00BBGGRR values (red in the low
// byte), the layout the drawing state and the swatch table are written in.
#include <QColor>
#include <cstdint>

using OleColor = std::uint32_t;

inline QColor toQColor(OleColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline OleColor fromQColor(const QColor &c)
{
    return OleColor(c.red()) | (OleColor(c.green()) << 8) | (OleColor(c.blue()) << 16);
}

// The same colour as a 0xAARRGGBB pixel of an opaque RGB32 image.
inline std::uint32_t toPixel(OleColor c)
{
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
