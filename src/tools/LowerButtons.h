#pragma once
// Where "Clear" and "EXIT" go in the panel. They stand at three quarters and
// four fifths of the screen's height, which on a short screen puts them over
// the draw-size caption and scroll bar: a tap meant for the scroll bar would
// then open the promotion screen and end the child's picture. So where the
// usual places overlap, the two move below the scroll bar, one under the
// other, or side by side where the panel has no room for that, always with a
// gap around them.
#include <QRect>

// Pixels between the moved buttons, and between them and the scroll bar.
inline constexpr int kLowerButtonsGap = 8;
// Side by side on the shortest screens they give up height, never below this.
inline constexpr int kLowestButtonHeight = 16;

struct LowerButtons
{
    QRect clear;
    QRect exit;
    bool sideBySide = false;
};

// All rectangles in the panel's own pixels. caption and scrollBar: where they
// stand; clear and exit: their usual places; lowestRow: the last row of the
// panel that is on screen, however far the panel may have to grow to it.
LowerButtons placeClearAndExit(const QRect &caption, const QRect &scrollBar, const QRect &clear, const QRect &exit,
                               int lowestRow);
