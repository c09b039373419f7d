#pragma once
// A canvas, drawing state, effect timer, scripted random source and the real
// stamps, wired into a BrushContext, as the brush handlers see them.
#include "Scripted.h"
#include "drawing/BrushContext.h"

#include <QRect>
#include <cstdlib>
#include <vector>

struct BrushFixture
{
    static constexpr double kTwipsPerPixel = 15.0;

    DrawingSurface surface{QSize(400, 300), QSize(400, 300), kTwipsPerPixel};
    DrawingState state;
    Timer timer{10};
    ScriptedRandom random;
    StampImages stamps = loadStamps();
    BrushContext ctx{surface, state, timer, random, stamps};
    std::vector<QRect> damaged; // one rectangle per figure drawn

    BrushFixture()
    {
        surface.setDamageListener([this](const QRect &r) { damaged.push_back(r); });
    }

    static StampImages loadStamps()
    {
        StampImages s;
        for (std::size_t i = 0; i < 3; ++i) {
            s.picture[i] = QImage(QStringLiteral(":/stamps/ufo%1.png").arg(i)).convertToFormat(QImage::Format_RGB32);
            s.mask[i] = QImage(QStringLiteral(":/stamps/mask%1.png").arg(i)).convertToFormat(QImage::Format_RGB32);
        }
        return s;
    }

    // The canvas colour at a logical pixel, as 0x00BBGGRR.
    OleColor at(int x, int y) const
    {
        const QRgb p = surface.image().pixel(x, y);
        return OleColor(qRed(p)) | (OleColor(qGreen(p)) << 8) | (OleColor(qBlue(p)) << 16);
    }

    // Whether the canvas at (x, y) is `colour` give or take smoothing at edges.
    bool near(int x, int y, OleColor colour, int tolerance = 0x40) const
    {
        const OleColor c = at(x, y);
        for (int shift : {0, 8, 16})
            if (std::abs(int((c >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }

    // Enough colour picks for n attempts, each choosing table entry `entry`.
    void scriptPicks(int n, int entry = 1)
    {
        for (int i = 0; i < n; ++i)
            random.push(colourPick(entry));
    }
};
