#pragma once
// How the animated brushes scatter: for a half-span S, one random number r
// gives the whole offset d = S - (floor(r * 2S) + 1), one of the 2S values
// -S .. S-1. r = 0 gives S - 1 and the largest r gives -S; never +S.
#include <cmath>
#include <cstdint>

// S and 2S as the caller forms them (2S is often computed in integers first).
inline double scatterOffset(float r, double halfSpan, double span)
{
    return halfSpan - std::floor(double(r) * span + 1.0);
}

// The y offsets are held as 16-bit integers. At the draw sizes the program
// makes (at most 2000, so a half-span of at most 4000) the values are whole
// and at most 4000 in magnitude, and the conversion is exact; whatever else
// reaches here is pinned to the ends of the range rather than left to
// undefined behaviour.
inline std::int16_t scatterOffset16(float r, double halfSpan, double span)
{
    const double v = scatterOffset(r, halfSpan, span);
    if (!(v > -32768.0))
        return v == v ? INT16_MIN : 0; // NaN becomes no offset at all
    if (!(v < 32767.0))
        return INT16_MAX;
    return static_cast<std::int16_t>(v);
}

// Stamps scatter by up to 10 pixels whatever the brush size. The constants are
// singles but the product is taken in double like every other offset: in
// single precision r * 20 rounds up to the next whole number for a dozen
// values of r just below k/20 (0.199999988 would give 5 instead of 6).
inline float stampOffset(float r)
{
    return float(scatterOffset(r, double(10.0f), double(20.0f)));
}

// Nearest 32-bit integer, halves to the even one. Out-of-range values are
// pinned to the ends rather than left to undefined behaviour.
inline std::int32_t roundToInt32(double v)
{
    if (!(v > -2147483648.0))
        return INT32_MIN;
    if (!(v < 2147483647.0))
        return INT32_MAX;
    return static_cast<std::int32_t>(std::nearbyint(v));
}
