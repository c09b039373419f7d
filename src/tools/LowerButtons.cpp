#include "tools/LowerButtons.h"

#include <algorithm>

LowerButtons placeClearAndExit(const QRect &caption, const QRect &scrollBar, const QRect &clear, const QRect &exit,
                               int lowestRow, int roomAbove, bool sideBySideFits)
{
    const bool usualPlacesClear = !clear.intersects(caption) && !clear.intersects(scrollBar) &&
                                  !exit.intersects(caption) && !exit.intersects(scrollBar) && !clear.intersects(exit);
    if (usualPlacesClear)
        return {clear, exit, false, 0};

    // Moved, they keep clear of the scroll bar and of each other: a finger
    // that slips off one lands on the panel, not on the other.
    int below = scrollBar.bottom() + 1 + kLowerButtonsGap;
    QRect stackedClear(clear.left(), below, clear.width(), clear.height());
    QRect stackedExit(exit.left(), stackedClear.bottom() + 1 + kLowerButtonsGap, exit.width(), exit.height());
    if (stackedExit.bottom() <= lowestRow)
        return {stackedClear, stackedExit, false, 0};
    const int stackedLift = stackedExit.bottom() - lowestRow;
    if (!sideBySideFits && stackedLift <= roomAbove)
        return {stackedClear.translated(0, -stackedLift), stackedExit.translated(0, -stackedLift), false, stackedLift};

    // Side by side across the scroll bar's width, "Clear" first, as tall as
    // designed where the caption and scroll bar can rise far enough, else as
    // tall as the screen leaves room for (down to a floor the type still
    // fits in).
    const int tallest = std::max(clear.height(), exit.height());
    const int lift = std::clamp(below + tallest - 1 - lowestRow, 0, std::max(roomAbove, 0));
    below -= lift;
    const int half = (scrollBar.width() - kLowerButtonsGap) / 2;
    const int height = std::clamp(lowestRow - below + 1, kLowestButtonHeight, tallest);
    return {QRect(scrollBar.left(), below, half, height),
            QRect(scrollBar.left() + half + kLowerButtonsGap, below, scrollBar.width() - half - kLowerButtonsGap,
                  height),
            true, lift};
}
