#pragma once
// What the main window remembers about the brush for the whole run.
#include "picture/Colour.h"

#include <array>
#include <cstdint>

#include <QImage>

enum DrawModes : std::int16_t {
    Bubbles = 1,
    Blocks = 2,
    ThickBurst = 3,
    ThinBurst = 4,
    Triangles = 5,
    Stamp0 = 6,
    Stamp1 = 7,
    Stamp2 = 8,
    Spray = 9,
    RainbowRings = 10,
    Eraser = 11,
    Pen = 12,
    Hoops = 13,
};

struct DrawingState
{
    std::int16_t DrawMode = Pen;
    OleColor DrawColor = 0;       // black
    std::int32_t DrawSize = 250;  // ten times the size scroll bar
    float LastX = 0;              // last pointer position, in the unit current when stored
    float LastY = 0;
};

// The three stamp pictures (figure on black) and their masks (black figure on
// white), all in pixels.
struct StampImages
{
    std::array<QImage, 3> picture;
    std::array<QImage, 3> mask;
};

// Pointer button bits as the handlers receive them.
enum MouseButtons : std::int16_t { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
