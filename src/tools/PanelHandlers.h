#pragma once
// What the tool panel's controls do. Each handler only changes the drawing
// state, the background or the unit; the next press, drag or tick uses them.
#include "drawing/DrawingState.h"
#include "picture/DrawingSurface.h"
#include "platform/Prompts.h"

#include <QString>
#include <cstdint>
#include <functional>

struct PanelContext
{
    DrawingSurface &surface;
    DrawingState &state;
    Prompts &prompts;
    std::function<void(const QString &)> setSizeCaption; // Label2
};

// The colour dialog's title, for the pen.
QString colourDialogTitle();

QString sizeCaption(std::int16_t scrollValue);

void Command1_Click(PanelContext &ctx, std::int16_t index);     // a swatch
void Command3_Click(PanelContext &ctx);                         // "Clear"
// An effect; false when nothing was chosen (the colour dialog was cancelled,
// or no effect button has that index).
bool EffectButton_Click(PanelContext &ctx, std::int16_t index);
void PicUfo_Click(PanelContext &ctx, std::int16_t index);       // a stamp
void HScroll1_Change(PanelContext &ctx, std::int16_t value);    // draw size
