#include "tools/StepNames.h"

#include "drawing/DrawingState.h"

#include <QtGlobal>
#include <array>

const char *pressStepName(std::int16_t drawMode)
{
    static constexpr std::array<const char *, 14> kByMode = {
        QT_TRANSLATE_NOOP("Steps", "Drawing"),       // no mode: never chosen, but a press still draws nothing new
        QT_TRANSLATE_NOOP("Steps", "Bubbles"),       // Bubbles
        QT_TRANSLATE_NOOP("Steps", "Blocks"),        // Blocks
        QT_TRANSLATE_NOOP("Steps", "Thick Lines"),   // ThickBurst
        QT_TRANSLATE_NOOP("Steps", "Thin Lines"),    // ThinBurst
        QT_TRANSLATE_NOOP("Steps", "Triangles"),     // Triangles
        QT_TRANSLATE_NOOP("Steps", "Smiley Stamp"),  // Stamp0
        QT_TRANSLATE_NOOP("Steps", "Star Stamp"),    // Stamp1
        QT_TRANSLATE_NOOP("Steps", "Heart Stamp"),   // Stamp2
        QT_TRANSLATE_NOOP("Steps", "Spray"),         // Spray
        QT_TRANSLATE_NOOP("Steps", "Rainbow Rings"), // RainbowRings
        QT_TRANSLATE_NOOP("Steps", "Eraser"),        // Eraser
        QT_TRANSLATE_NOOP("Steps", "Pen"),           // Pen
        QT_TRANSLATE_NOOP("Steps", "Hoops"),         // Hoops
    };
    if (drawMode < 0 || std::size_t(drawMode) >= kByMode.size())
        return kByMode[0];
    return kByMode[std::size_t(drawMode)];
}
