#pragma once
// Where "Clear" and "EXIT" go in the panel. They stand at three quarters and
// four fifths of the screen's height, which on a short screen puts them over
// the draw-size caption and scroll bar: a tap meant for the scroll bar would
// then open the promotion screen and end the child's picture. So where the
// usual places overlap, the two move below the scroll bar, one under the
// other, or side by side where the panel has no room for that, always with a
// gap around them. Side by side on a screen too short even for that (a tall
// menu bar, a large desktop font), the caption and the scroll bar rise into
// the free panel above them rather than the buttons shrink or run off it.
// Where a language's words do not fit side by side even in the smallest type
// ("QUITTER", "Kosongkan"), the caption and the scroll bar rise further, if
// the panel above has the room, so that the two can stand one under the other
// at the full width.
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
    // Rows the caption and the scroll bar rise by to make room.
    int lift = 0;
};

// All rectangles in the panel's own pixels. caption and scrollBar: where they
// stand; clear and exit: their usual places; lowestRow: the last row of the
// panel that is on screen, however far the panel may have to grow to it;
// roomAbove: how far the caption and the scroll bar may rise, keeping the gap
// to whatever stands above them; sideBySideFits: false where the words do
// not fit in half the width.
LowerButtons placeClearAndExit(const QRect &caption, const QRect &scrollBar, const QRect &clear, const QRect &exit,
                               int lowestRow, int roomAbove = 0, bool sideBySideFits = true);
