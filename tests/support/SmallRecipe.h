#pragma once
// A small recipe made by hand: a segment, a press, ticks and a move, in the
// given format (the newest unless told).
#include "drawing/BrushCatalogue.h"
#include "keeping/Recipe.h"
#include "picture/DrawingSurface.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

inline QByteArray smallRecipe(std::uint16_t version = recipe::kVersion)
{
    recipe::State s;
    s.drawMode = Spray;
    s.drawSize = 250;
    s.client = QSize(64, 48);
    s.image = QSize(64, 48);
    s.scaleMode = DrawingSurface::Pixels;
    s.drawWidth = 1;
    s.backColor = 0x00FFFFFF;
    s.randomSeed = 7;
    recipe::Writer w;
    w.segment(s);
    w.brush(Spray, 0, DrawingSurface::Pixels, 0);
    w.value(recipe::OpSize, 20, 0);
    w.pointer(recipe::OpPress, LeftButton, 30, 20, 5);
    w.ticks(12, 12);
    w.pointer(recipe::OpMove, LeftButton, 34, 25, 3);
    // Format 1 names no picture; the others do.
    QByteArray bytes = recipe::serialise({w.bytes(), {}, 15, 1},
                                         version == 1 ? std::nullopt : std::optional<std::uint32_t>(0xC0FFEE));
    bytes[4] = char(version & 0xFF);
    bytes[5] = char(version >> 8);
    return bytes;
}
