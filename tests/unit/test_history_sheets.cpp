// Which picture the canvas shows, as the history sees it: a step that
// replaces the whole picture starts a new sheet, every other step stays on
// the sheet it changes, and undo, redo and the budget all land on the sheet
// of the picture left on the canvas.
#include "picture/DrawingSurface.h"
#include "picture/History.h"

#include <gtest/gtest.h>

namespace {

TEST(HistorySheets, AWipeStartsASheetThatUndoAndRedoLeaveAndFindAgain)
{
    DrawingSurface s(QSize(200, 200), QSize(200, 200), 15.0);
    History h(s);
    EXPECT_EQ(h.sheet(), 0);

    h.beginStep();
    s.Circle(50, 50, 10, 0x0000FF);
    h.beginStep(true); // a swatch over the drawing
    s.setBackColor(0x00FFFF);
    const int wiped = h.sheet();
    EXPECT_NE(wiped, 0);
    h.beginStep();
    s.Circle(60, 60, 10, 0xFF0000);
    EXPECT_EQ(h.sheet(), wiped) << "drawing on the new picture stays on its sheet";

    h.undo();
    EXPECT_EQ(h.sheet(), wiped);
    h.undo();
    EXPECT_EQ(h.sheet(), 0);
    h.redo();
    EXPECT_EQ(h.sheet(), wiped);
    h.undo();
    h.undo();
    EXPECT_EQ(h.sheet(), 0) << "before any step: the first sheet";

    // Drawing after undo drops the wiped sheet; the next wipe gets a number
    // of its own, never one given before.
    h.beginStep();
    s.PSet(10, 10, 0x000000);
    EXPECT_EQ(h.sheet(), 0);
    h.beginStep(true);
    s.Cls();
    EXPECT_GT(h.sheet(), wiped);

    // A wipe that changes nothing is no step, and no sheet.
    const int before = h.sheet();
    h.beginStep(true);
    h.beginStep();
    EXPECT_EQ(h.sheet(), before);
}

TEST(HistorySheets, WithEveryStepDroppedTheSheetIsThatOfTheLastOneDropped)
{
    const QSize size(256, 256); // 16 tiles
    DrawingSurface s(size, size, 15.0);
    // Room for about four steps that each change every tile.
    History h(s, 4 * 16 * 64 * 64 * 4);
    // Twelve steps, a new sheet every third one: step i is on sheet i / 3 + 1.
    for (int i = 0; i < 12; ++i) {
        h.beginStep(i % 3 == 0);
        for (int y = 0; y < size.height(); y += 7)
            s.Line(0, float(y), float(size.width()), float(y + i), OleColor(0x010203 * (i + 1)));
    }
    const int kept = int(h.undoSteps());
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, 11) << "the budget dropped more than one step";
    EXPECT_EQ(h.sheet(), 4);
    while (h.undo()) {
    }
    // The canvas shows what the last dropped step left: that step's sheet.
    const int lastDropped = 11 - kept;
    EXPECT_EQ(h.sheet(), lastDropped / 3 + 1);
    h.beginStep();
    s.PSet(5, 5, 0x000000);
    EXPECT_EQ(h.sheet(), lastDropped / 3 + 1) << "drawing there stays on that sheet";
}

} // namespace
