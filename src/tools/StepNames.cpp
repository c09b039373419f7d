#include "tools/StepNames.h"

#include "drawing/BrushCatalogue.h"

const char *pressStepName(std::int16_t drawMode)
{
    if (const Brush *brush = brushOfMode(drawMode))
        return brush->stepName;
    // No mode is never chosen, but a press still draws nothing new.
    return QT_TRANSLATE_NOOP("Steps", "Drawing");
}
