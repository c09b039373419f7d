#pragma once
// Where the tool panel stands on the canvas: against the right edge, as tall
// as the canvas less its top margin twice, worked out in the canvas's unit.
// At start-up "Clear" and "EXIT" go to three quarters and four fifths of the
// screen's height and the caption onto the scroll bar; whenever the canvas
// changes size the panel follows, and the two buttons move out of the way of
// the draw-size controls where the screen is short. With bigger controls the
// whole panel is drawn larger, as large as chosen where the canvas is tall
// enough for it, else as large as it has room for (never below the design):
// the same rules then place it.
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
    // Bigger controls: the panel this many times its designed size where it
    // fits the canvas's height (1, 1.5 or 2; 1 as designed).
    void setScale(double chosen);
    // The scale the panel is drawn at in a canvas this many pixels high:
    // the chosen one where it fits, else the largest that does, in steps of
    // a twentieth, and never below 1.
    double fittingScale(int canvasHeight) const;

private:
    void place();
    void placeForScreen();
    void fitLowerButtons();
    struct FittedType
    {
        QFont font;
        bool fits;
    };
    FittedType lowerButtonsType(const LowerButtons &places) const;

    ToolPanel &panel_;
    const QWidget &canvas_;
    const DrawingSurface &surface_;
    double chosenScale_ = 1.0;
    // Known once the window shows.
    double screenHeightTwips_ = 0;
    bool started_ = false;
    // Where start-up put "Clear" and "EXIT", the caption and the scroll bar,
    // and the buttons' type as designed at scale 1.
    QRect clearPlace_;
    QRect exitPlace_;
    QRect captionPlace_;
    QRect scrollBarPlace_;
    QFont buttonFont_;
};
