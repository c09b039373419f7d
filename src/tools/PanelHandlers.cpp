#include "tools/PanelHandlers.h"

#include "drawing/BrushCatalogue.h"
#include "tools/PanelDesign.h"

#include <QCoreApplication>

QString sizeCaption(std::int16_t scrollValue)
{
    //: The caption over the draw-size bar; %1 is the size, 1 to 200.
    return QCoreApplication::translate("Panel", "Draw Size= %1").arg(scrollValue);
}

QString colourDialogTitle()
{
    return QCoreApplication::translate("Panel", "Select a color...");
}

void Command1_Click(PanelContext &ctx, std::int16_t index)
{
    if (index < 0 || index >= std::int16_t(kSwatches.size()))
        return;
    // A new background repaints the whole canvas, so it doubles as an eraser,
    // even when the colour is the one already there.
    ctx.surface.setBackColor(kSwatches[std::size_t(index)].colour);
    ctx.surface.Refresh();
}

void Command3_Click(PanelContext &ctx)
{
    ctx.surface.Cls();
}

// Every button the panel shows chooses a brush, and every brush has its button.
static_assert(brush_checks::buttonsOf(PanelButton::Effect) == kEffectButtons.size());
static_assert(brush_checks::buttonsOf(PanelButton::Stamp) == kStampButtons.size());

bool EffectButton_Click(PanelContext &ctx, std::int16_t index)
{
    const Brush *brush = brushOfButton({PanelButton::Effect, index});
    if (!brush)
        return false;
    if (brush->asksColour) {
        // Cancelling the dialog keeps the previous brush, colour and unit.
        const auto chosen = ctx.prompts.pickColor(colourDialogTitle());
        if (!chosen)
            return false;
        ctx.state.DrawColor = fromQColor(*chosen);
    }
    ctx.state.DrawMode = brush->mode;
    ctx.surface.setScaleMode(DrawingSurface::Twips);
    return true;
}

void PicUfo_Click(PanelContext &ctx, std::int16_t index)
{
    const Brush *brush = brushOfButton({PanelButton::Stamp, index});
    if (!brush)
        return;
    ctx.state.DrawMode = brush->mode;
    ctx.surface.setScaleMode(DrawingSurface::Pixels);
}

void HScroll1_Change(PanelContext &ctx, std::int16_t value)
{
    ctx.state.DrawSize = std::int32_t(std::int16_t(value * 10));
    if (ctx.setSizeCaption)
        ctx.setSizeCaption(sizeCaption(value));
}
