#include "tools/LowerButtons.h"

#include <algorithm>

LowerButtons placeClearAndExit(const QRect &caption, const QRect &scrollBar, const QRect &clear, const QRect &exit,
                               int lowestRow)
{
    const bool usualPlacesClear = !clear.intersects(caption) && !clear.intersects(scrollBar) &&
                                  !exit.intersects(caption) && !exit.intersects(scrollBar) && !clear.intersects(exit);
    if (usualPlacesClear)
        return {clear, exit, false};

    // Moved, they keep clear of the scroll bar and of each other: a finger
    // that slips off one lands on the panel, not on the other.
    const int below = scrollBar.bottom() + 1 + kLowerButtonsGap;
    QRect stackedClear(clear.left(), below, clear.width(), clear.height());
    QRect stackedExit(exit.left(), stackedClear.bottom() + 1 + kLowerButtonsGap, exit.width(), exit.height());
    if (stackedExit.bottom() <= lowestRow)
        return {stackedClear, stackedExit, false};

    // Side by side across the scroll bar's width, "Clear" first, as tall as
    // the screen leaves room for (down to a floor the type still fits in).
    const int half = (scrollBar.width() - kLowerButtonsGap) / 2;
    const int height =
        std::clamp(lowestRow - below + 1, kLowestButtonHeight, std::max(clear.height(), exit.height()));
    return {QRect(scrollBar.left(), below, half, height),
            QRect(scrollBar.left() + half + kLowerButtonsGap, below, scrollBar.width() - half - kLowerButtonsGap,
                  height),
            true};
}
