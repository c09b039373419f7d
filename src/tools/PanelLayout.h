#pragma once
// Where the tool panel stands on the canvas: against the right edge, as tall
// as the canvas less its top margin twice, worked out in the canvas's unit.
// At start-up "Clear" and "EXIT" go to three quarters and four fifths of the
// screen's height and the caption onto the scroll bar; whenever the canvas
// changes size the panel follows, and the two buttons move out of the way of
// the draw-size controls where the screen is short.
#include "picture/DrawingSurface.h"
#include "tools/LowerButtons.h"
#include "tools/ToolPanel.h"

#include <QFont>
#include <QRect>

class PanelLayout
{
public:
    PanelLayout(ToolPanel &panel, const QWidget &canvas, const DrawingSurface &surface);

    // Once the window shows: the places the design gives for the screen.
    void atStartUp(double screenHeightTwips);
    // Again whenever the canvas changes size.
    void layOut();

private:
    void fitLowerButtons();
    QFont lowerButtonsFont(const LowerButtons &places) const;
    bool fitsInside(const LowerButtons &places) const;

    ToolPanel &panel_;
    const QWidget &canvas_;
    const DrawingSurface &surface_;
    // Where start-up put "Clear" and "EXIT", the caption and the scroll bar,
    // and the buttons' type as designed.
    QRect clearPlace_;
    QRect exitPlace_;
    QRect captionPlace_;
    QRect scrollBarPlace_;
    QFont buttonFont_;
};
