// "Clear" and "EXIT" keep their places unless those cover the draw-size
// caption or scroll bar, as on a 480-pixel-high screen.
#include "tools/LowerButtons.h"

#include <gtest/gtest.h>

namespace {

// The panel's lower controls at 96 DPI, in panel pixels.
const QRect kCaption(8, 375, 81, 17);
const QRect kScrollBar(8, 392, 81, 17);

QRect at(int top) { return QRect(8, top, 81, 25); }

TEST(LowerButtons, UsualPlacesWhereTheyFitOtherwiseBelowTheScrollBar)
{
    struct Case
    {
        const char *screen;
        int clearTop, exitTop, lowestRow;
        QRect clear, exit;
        bool sideBySide;
        int roomAbove = 0, lift = 0;
        bool sideBySideFits = true;
    };
    const Case cases[] = {
        // 0.75 and 0.8 of the screen's height.
        {"1024x768", 576, 614, 720, at(576), at(614), false},
        {"800x600", 450, 480, 550, at(450), at(480), false},
        {"640x480 with room for both below", 360, 384, 480, at(417), at(450), false},
        {"640x480 with room for one below", 360, 384, 470, QRect(8, 417, 36, 25), QRect(52, 417, 37, 25), true},
        {"640x480 under a title and menu bar", 360, 384, 433, QRect(8, 417, 36, 17), QRect(52, 417, 37, 17), true},
        {"no room at all", 360, 384, 420, QRect(8, 417, 36, 16), QRect(52, 417, 37, 16), true},
        // A taller menu bar: the caption and scroll bar rise as far as the
        // panel above them is free, and the buttons keep what height that wins.
        {"640x480 under a tall menu bar, room above", 360, 384, 431, QRect(8, 408, 36, 24), QRect(52, 408, 37, 24),
         true, 9, 9},
        {"room above for all of it", 360, 384, 431, QRect(8, 407, 36, 25), QRect(52, 407, 37, 25), true, 30, 10},
        // Words too long for half the width: one under the other where the
        // caption and scroll bar can rise far enough, else side by side.
        {"long words, room above to stack them", 360, 384, 433, at(376), at(409), false, 60, 41, false},
        {"long words, too little room above", 360, 384, 433, QRect(8, 409, 36, 25), QRect(52, 409, 37, 25), true, 30, 8,
         false},
        // Touching the caption's top row is already covering it.
        {"clear's last row on the caption", 351, 500, 720, at(417), at(450), false},
        {"clear and exit on each other", 450, 460, 720, at(417), at(450), false},
    };
    for (const Case &c : cases) {
        const LowerButtons b =
            placeClearAndExit(kCaption, kScrollBar, at(c.clearTop), at(c.exitTop), c.lowestRow, c.roomAbove,
                              c.sideBySideFits);
        EXPECT_EQ(b.clear, c.clear) << c.screen;
        EXPECT_EQ(b.exit, c.exit) << c.screen;
        EXPECT_EQ(b.sideBySide, c.sideBySide) << c.screen;
        EXPECT_EQ(b.lift, c.lift) << c.screen;
        // Wherever they go, the scroll bar and its caption stay free to use.
        const QRect scrollBar = kScrollBar.translated(0, -b.lift);
        for (const QRect &button : {b.clear, b.exit}) {
            EXPECT_FALSE(button.intersects(scrollBar)) << c.screen;
            EXPECT_FALSE(button.intersects(kCaption.translated(0, -b.lift))) << c.screen;
        }
        EXPECT_FALSE(b.clear.intersects(b.exit)) << c.screen;
        // Moved, they keep a finger's slip away from the scroll bar and from
        // each other.
        if (b.clear != at(c.clearTop)) {
            EXPECT_GE(b.clear.top() - scrollBar.bottom() - 1, kLowerButtonsGap) << c.screen;
            const int apart = b.sideBySide ? b.exit.left() - b.clear.right() - 1 : b.exit.top() - b.clear.bottom() - 1;
            EXPECT_GE(apart, kLowerButtonsGap) << c.screen;
        }
    }
}

} // namespace
