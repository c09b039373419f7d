#include "tools/LowerButtons.h"

#include <algorithm>

LowerButtons placeClearAndExit(const QRect &caption, const QRect &scrollBar, const QRect &clear, const QRect &exit,
                               int lowestRow)
{
    const bool usualPlacesClear = !clear.intersects(caption) && !clear.intersects(scrollBar) &&
                                  !exit.intersects(caption) && !exit.intersects(scrollBar) && !clear.intersects(exit);
    if (usualPlacesClear)
        return {clear, exit, false};

    const int below = scrollBar.bottom() + 1;
    QRect stackedClear(clear.left(), below, clear.width(), clear.height());
    QRect stackedExit(exit.left(), stackedClear.bottom() + 1, exit.width(), exit.height());
    if (stackedExit.bottom() <= lowestRow)
        return {stackedClear, stackedExit, false};

    // Side by side across the scroll bar's width, "Clear" first.
    const int half = scrollBar.width() / 2;
    const int height = std::max(clear.height(), exit.height());
    return {QRect(scrollBar.left(), below, half, height),
            QRect(scrollBar.left() + half, below, scrollBar.width() - half, height), true};
}
