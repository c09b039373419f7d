#pragma once
// A canvas with everything a brush needs, centred pointer, for the benchmarks:
// the mode and size to draw with, and the canvas size.
#include "drawing/Brushes.h"
#include "picture/DrawingSurface.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include <QImage>

struct BrushCanvas
{
    DrawingSurface surface;
    DrawingState state;
    Timer timer;
    ClockRandom random;
    StampImages stamps;
    BrushContext ctx{surface, state, timer, random, stamps};

    BrushCanvas(std::int16_t mode, std::int32_t size, QSize canvas = QSize(1920, 1080))
        : surface(canvas, canvas, 15.0)
    {
        random.seedFromClock();
        // Stamps: plain pictures of the right size, black on white masks.
        for (auto *set : {&stamps.picture, &stamps.mask})
            for (QImage &img : *set) {
                img = QImage(26, 25, QImage::Format_RGB32);
                img.fill(set == &stamps.mask ? Qt::white : Qt::black);
            }
        surface.setScaleMode(mode >= Stamp0 && mode <= Stamp2 ? DrawingSurface::Pixels : DrawingSurface::Twips);
        state.DrawMode = mode;
        state.DrawSize = size;
        state.LastX = float(surface.ScaleWidth() / 2);
        state.LastY = float(surface.ScaleHeight() / 2);
    }
};
