#include "tools/StepNames.h"

#include "drawing/DrawingState.h"

#include <array>

const char *pressStepName(std::int16_t drawMode)
{
    static constexpr std::array<const char *, 14> kByMode = {
        "Drawing",       // no mode: never chosen, but a press still draws nothing new
        "Bubbles",       // Bubbles
        "Blocks",        // Blocks
        "Thick Lines",   // ThickBurst
        "Thin Lines",    // ThinBurst
        "Triangles",     // Triangles
        "Smiley Stamp",  // Stamp0
        "Star Stamp",    // Stamp1
        "Heart Stamp",   // Stamp2
        "Spray",         // Spray
        "Rainbow Rings", // RainbowRings
        "Eraser",        // Eraser
        "Pen",           // Pen
        "Hoops",         // Hoops
    };
    if (drawMode < 0 || std::size_t(drawMode) >= kByMode.size())
        return kByMode[0];
    return kByMode[std::size_t(drawMode)];
}
