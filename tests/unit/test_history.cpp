// The undo history as the surface records it: every primitive is taken back
// and put back exactly, steps end where the next begins, and the memory the
// history holds stays within its budget by dropping the oldest steps.
#include "picture/DrawingSurface.h"
#include "picture/History.h"

#include <QRandomGenerator>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <malloc.h>
#include <random>
#include <unistd.h>

namespace {

QImage noisePicture(QSize size, quint32 seed)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator gen(seed);
    for (int y = 0; y < img.height(); ++y)
        gen.fillRange(reinterpret_cast<quint32 *>(img.scanLine(y)), img.width());
    return img;
}

// Covers a white canvas with noise, so any pixel left unrestored shows, and
// so every tile a step keeps is a picture rather than a colour.
void paintNoise(DrawingSurface &s, quint32 seed = 7)
{
    const QSize size = s.imageRect().size();
    s.BitBlt(0, 0, size.width(), size.height(), noisePicture(size, seed), DrawingSurface::RasterOp::And);
}

struct NoisyCanvas
{
    DrawingSurface surface;
    History history{surface};

    explicit NoisyCanvas(qreal dpr = 1.0, QSize size = QSize(300, 200))
        : surface(size, size, 15.0, dpr)
    {
        surface.setBackColor(0x00C0C0FF);
        paintNoise(surface);
        history.beginStep();
    }
};

struct Primitive
{
    const char *name;
    std::function<void(DrawingSurface &)> draw;
};

class EveryPrimitive : public ::testing::TestWithParam<Primitive> {};

TEST_P(EveryPrimitive, IsTakenBackAndPutBackExactly)
{
    for (qreal dpr : {1.0, 2.0}) {
        NoisyCanvas c(dpr);
        const QImage before = c.surface.image().copy();
        const OleColor backBefore = c.surface.BackColor();
        c.surface.DrawWidth = 9;
        GetParam().draw(c.surface);
        c.surface.Refresh();
        const QImage after = c.surface.image().copy();
        const OleColor backAfter = c.surface.BackColor();
        ASSERT_NE(after, before) << "the primitive should change the picture";

        ASSERT_TRUE(c.history.undo());
        EXPECT_EQ(c.surface.image(), before) << "dpr " << dpr;
        EXPECT_EQ(c.surface.BackColor(), backBefore);
        ASSERT_TRUE(c.history.redo());
        EXPECT_EQ(c.surface.image(), after) << "dpr " << dpr;
        EXPECT_EQ(c.surface.BackColor(), backAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surface, EveryPrimitive,
    ::testing::Values(Primitive{"Circle", [](DrawingSurface &s) { s.Circle(100, 80, 40, 0x0000FF); }},
                      Primitive{"Line", [](DrawingSurface &s) { s.Line(5, 5, 290, 190, 0x00FF00); }},
                      Primitive{"Box", [](DrawingSurface &s) { s.Box(30, 40, 130, 90, 0xFF0000); }},
                      Primitive{"PSet", [](DrawingSurface &s) { s.PSet(150, 100, 0x00FFFF); }},
                      Primitive{"BitBlt", [](DrawingSurface &s) {
                                    s.BitBlt(60, 50, 90, 70, noisePicture(QSize(90, 70), 3), DrawingSurface::RasterOp::And);
                                }},
                      Primitive{"Cls", [](DrawingSurface &s) { s.Cls(); }},
                      Primitive{"setBackColor", [](DrawingSurface &s) { s.setBackColor(0x0000FFFF); }},
                      Primitive{"PaintPicture", [](DrawingSurface &s) { s.PaintPicture(noisePicture(QSize(80, 60), 9)); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(History, StepsEndWhereTheNextBeginsAndANewStepDropsRedo)
{
    DrawingSurface s(QSize(200, 200), QSize(200, 200), 15.0);
    History h(s);
    EXPECT_FALSE(h.canUndo());
    const QImage blank = s.image().copy();

    h.beginStep();
    s.Circle(50, 50, 10, 0x0000FF);
    s.Circle(150, 150, 10, 0x0000FF); // a later write, still the same step
    const QImage first = s.image().copy();
    h.beginStep();
    s.Box(10, 150, 40, 190, 0x00FF00);

    EXPECT_EQ(h.undoSteps(), 2u);
    h.undo();
    EXPECT_EQ(s.image(), first);
    h.undo();
    EXPECT_EQ(s.image(), blank);
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.redoSteps(), 2u);

    h.redo();
    EXPECT_EQ(s.image(), first);
    h.beginStep();
    s.PSet(100, 100, 0xFF0000);
    EXPECT_FALSE(h.canRedo()) << "a new step drops what could be redone";
    h.undo();
    EXPECT_EQ(s.image(), first);

    // A step that changes nothing is no step: undo goes past it.
    h.beginStep();
    h.beginStep();
    h.undo();
    EXPECT_EQ(s.image(), blank);
}

// What the Edit menu says undo and redo would do: the name of the step they
// would take back or put back, never that of a step that changed nothing.
TEST(History, NamesTheStepUndoAndRedoWouldTake)
{
    DrawingSurface s(QSize(100, 100), QSize(100, 100), 15.0);
    History h(s);
    auto names = [&h] {
        auto text = [](const char *n) { return std::string(n ? n : "-"); };
        return text(h.undoName()) + " / " + text(h.redoName());
    };
    EXPECT_EQ(names(), "- / -");
    h.beginStep(false, "Bubbles");
    EXPECT_EQ(names(), "- / -") << "a step that has drawn nothing yet";
    s.Circle(50, 50, 10, 0x0000FF);
    EXPECT_EQ(names(), "Bubbles / -");
    h.beginStep(true, "Clear");
    EXPECT_EQ(names(), "Bubbles / -") << "the open step has changed nothing yet";
    s.Cls();
    EXPECT_EQ(names(), "Clear / -");
    h.undo();
    EXPECT_EQ(names(), "Bubbles / Clear");
    h.undo();
    EXPECT_EQ(names(), "- / Bubbles");
    h.redo();
    EXPECT_EQ(names(), "Bubbles / Clear");
    // A change nobody announced opens a step of its own, with no name.
    s.PSet(10, 10, 0x00FF00);
    EXPECT_EQ(names(), "- / -");
    h.undo();
    EXPECT_EQ(names(), "Bubbles / -");
}

TEST(History, AChangeAfterUndoWithNoStepBegunIsStillUndoable)
{
    DrawingSurface s(QSize(100, 100), QSize(100, 100), 15.0);
    History h(s);
    h.beginStep();
    s.Circle(50, 50, 10, 0x0000FF);
    h.undo();
    const QImage blank = s.image().copy();
    s.PSet(20, 20, 0x00FF00); // say a drag that was already under way
    EXPECT_FALSE(h.canRedo());
    ASSERT_TRUE(h.canUndo());
    h.undo();
    EXPECT_EQ(s.image(), blank);
}

// A window bigger than the screen grows the image under a step being recorded.
TEST(History, KeepsItsStepsWhenTheCanvasGrows)
{
    DrawingSurface s(QSize(100, 100), QSize(100, 100), 15.0);
    History h(s);
    h.beginStep();
    s.Circle(50, 50, 20, 0x0000FF);
    s.setClientSize(QSize(300, 200));
    s.Circle(50, 50, 30, 0x00FF00); // the same tiles, kept once already
    s.Circle(250, 150, 20, 0x0000FF);
    const QImage drawn = s.image().copy();
    QImage blank(QSize(300, 200), QImage::Format_RGB32);
    blank.fill(toPixel(0x00FFFFFF));

    h.undo();
    EXPECT_EQ(s.image(), blank);
    h.redo();
    EXPECT_EQ(s.image(), drawn);
}

TEST(History, AWholeCanvasFillIsKeptAsItsColour)
{
    DrawingSurface s(QSize(3840, 2160), QSize(3840, 2160), 15.0);
    History h(s);
    for (OleColor c : {0x00FF0000u, 0x0000FF00u, 0x000000FFu}) {
        h.beginStep();
        s.setBackColor(c);
        h.beginStep();
        s.Cls();
    }
    EXPECT_EQ(h.undoSteps(), 6u);
    EXPECT_LT(h.bytes(), std::size_t(1) << 20) << "six fills of a 4K canvas, a few bytes a tile";
    h.undo();
    h.undo();
    EXPECT_EQ(s.BackColor(), 0x0000FF00u);
    EXPECT_EQ(s.image().pixel(1000, 1000), toPixel(0x0000FF00u));
}

// Each step covers 64 x 64 pixels of noise: one tile that cannot be kept as
// a colour. The budget holds some of them; the oldest go first.
TEST(History, StaysWithinItsBudgetDroppingTheOldestSteps)
{
    const QSize size(640, 640); // 100 tiles
    DrawingSurface s(size, size, 15.0);
    paintNoise(s);
    const std::size_t budget = 20 * 64 * 64 * 4; // about twenty noisy tiles
    History h(s, budget);
    std::vector<QImage> states{s.image().copy()};
    for (int i = 0; i < 60; ++i) {
        h.beginStep();
        s.BitBlt((i % 10) * 64, (i / 10) * 64, 64, 64, noisePicture(QSize(64, 64), quint32(i + 1)),
                 DrawingSurface::RasterOp::And);
        states.push_back(s.image().copy());
        ASSERT_LE(h.bytes(), budget);
    }
    const std::size_t kept = h.undoSteps();
    EXPECT_GE(kept, 10u);
    EXPECT_LT(kept, 20u);
    for (std::size_t i = 1; i <= kept; ++i) {
        ASSERT_TRUE(h.undo());
        EXPECT_EQ(s.image(), states[states.size() - 1 - i]);
        ASSERT_LE(h.bytes(), budget);
    }
    EXPECT_FALSE(h.undo()) << "the oldest steps are gone";
    EXPECT_NE(s.image(), states.front());
}

TEST(History, HoldsMoreThanAHundredOrdinaryStrokesOnA4kCanvas)
{
    DrawingSurface s(QSize(3840, 2160), QSize(3840, 2160), 15.0);
    paintNoise(s);
    History h(s);
    const QImage blank = s.image().copy();
    for (int i = 0; i < 150; ++i) {
        h.beginStep();
        for (int k = 0; k < 20; ++k) // a drag of twenty dots, with noise under it
            s.Circle(float(20 * i + 3 * k), float(10 * i + k), 4, 0x00FF00FF);
    }
    EXPECT_EQ(h.undoSteps(), 150u);
    EXPECT_LE(h.bytes(), History::kDefaultBudget);
    while (h.undo()) {
    }
    EXPECT_EQ(s.image(), blank);
}

TEST(History, AStepTooBigForTheBudgetTakesItselfAndAllBeforeItOutOfReach)
{
    DrawingSurface s(QSize(256, 256), QSize(256, 256), 15.0); // sixteen tiles
    paintNoise(s);
    History h(s, 8 * 64 * 64 * 4); // room for half of them
    h.beginStep();
    s.PSet(10, 10, 0x0000FF);
    ASSERT_TRUE(h.canUndo());
    h.beginStep();
    s.Cls(); // would have to keep all sixteen noisy tiles
    EXPECT_FALSE(h.canUndo());
    EXPECT_LE(h.bytes(), h.budget());
    const QImage cleared = s.image().copy();
    h.beginStep();
    s.PSet(100, 100, 0x0000FF);
    ASSERT_TRUE(h.undo());
    EXPECT_EQ(s.image(), cleared);
    EXPECT_FALSE(h.canUndo());
}

// Each case grows the canvas past edge tiles that are only partly inside the
// old image, either while the step that drew there is still being recorded
// or between two steps, then draws across the old edge. Undo has to bring
// back every pixel, those of the grown part of an edge tile included.
struct Growth
{
    const char *name;
    qreal dpr;
    bool duringTheStep;
};

class GrowingCanvas : public ::testing::TestWithParam<Growth> {};

TEST_P(GrowingCanvas, UndoRestoresEveryPixelOfTheEdgeTiles)
{
    const Growth g = GetParam();
    NoisyCanvas c(g.dpr, QSize(100, 90)); // 64-pixel tiles: the last column and row are cut off
    const QImage before = c.surface.image().copy();
    c.surface.DrawWidth = 9;
    c.surface.PSet(95, 85, 0x000000FF); // keeps the corner tile as far as the image reaches
    if (!g.duringTheStep)
        c.history.beginStep();
    c.surface.setClientSize(QSize(300, 200));
    c.surface.Line(40, 30, 260, 180, 0x0000FF00); // over the old edges and far past them
    c.surface.Box(90, 60, 130, 120, 0x00FF0000);
    const QImage after = c.surface.image().copy();

    for (int i = 0; i < (g.duringTheStep ? 1 : 2); ++i)
        ASSERT_TRUE(c.history.undo());
    // The old picture, pixel for pixel, with the background to its right and below.
    QImage expected(after.size(), QImage::Format_RGB32);
    expected.fill(toPixel(c.surface.BackColor()));
    for (int y = 0; y < before.height(); ++y)
        std::memcpy(expected.scanLine(y), before.constScanLine(y), std::size_t(before.bytesPerLine()));
    expected.setDevicePixelRatio(g.dpr);
    EXPECT_EQ(c.surface.image(), expected);

    while (c.history.redo()) {
    }
    EXPECT_EQ(c.surface.image(), after);
}

INSTANTIATE_TEST_SUITE_P(History, GrowingCanvas,
                         ::testing::Values(Growth{"WhileTheStepIsOpen", 1.0, true},
                                           Growth{"WhileTheStepIsOpenOnADoubleDensityScreen", 2.0, true},
                                           Growth{"BetweenSteps", 1.0, false},
                                           Growth{"BetweenStepsOnADoubleDensityScreen", 2.0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A new background colour is one step with or without a step begun for it;
// taking it back brings back the old colour, as the background and as every
// pixel.
TEST(History, UndoOfANewBackgroundBringsBackTheOldColourWhetherOrNotAStepWasBegun)
{
    enum class Before { StepBegun, NothingBegun, AnUndo, ARedo };
    for (Before before : {Before::StepBegun, Before::NothingBegun, Before::AnUndo, Before::ARedo}) {
        SCOPED_TRACE(int(before));
        DrawingSurface s(QSize(150, 100), QSize(150, 100), 15.0);
        s.setBackColor(0x0000FFFF); // yellow, before any history
        History h(s);
        if (before == Before::AnUndo || before == Before::ARedo) {
            h.beginStep();
            s.Circle(40, 40, 10, 0x00FF0000);
            h.undo();
            if (before == Before::ARedo)
                h.redo();
        } else if (before == Before::StepBegun) {
            h.beginStep();
        }
        const QImage old = s.image().copy();
        const OleColor oldColour = s.BackColor();

        s.setBackColor(0x00FF00FF);
        ASSERT_TRUE(h.canUndo());
        ASSERT_TRUE(h.undo());
        EXPECT_EQ(s.BackColor(), oldColour);
        EXPECT_EQ(s.image(), old);
        ASSERT_TRUE(h.redo());
        EXPECT_EQ(s.BackColor(), 0x00FF00FFu);
        EXPECT_EQ(s.image().pixel(149, 99), toPixel(0x00FF00FF));
    }
}

// Resident memory of the whole process: all the history really costs shows
// here, the allocator's headers and spare room and what it keeps after a
// free included.
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// Far more steps than the budget holds, of every kind a child makes on a 4K
// canvas: strokes over a busy picture, stamps, opened pictures, fills, undo
// and redo, the canvas copied now and then as it is kept. What the process
// gains stays close to the budget.
TEST(History, CostsTheProcessLittleMoreThanItsBudget)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose, so growth says nothing here";
#else
    const QSize size(3840, 2160);
    DrawingSurface s(size, size, 15.0);
    paintNoise(s);
    const QImage picture = noisePicture(QSize(1600, 1200), 12);
    std::vector<QImage> stamps; // made once, as the program's own are
    for (quint32 i = 0; i < 8; ++i)
        stamps.push_back(noisePicture(QSize(64 + int(i) * 50, 64 + int(i) * 35), 20 + i));
    std::mt19937 gen(5);
    auto at = [&gen](int range) { return float(gen() % unsigned(range)); };
    auto draw = [&](int i) {
        if (i % 97 == 50) {
            s.setBackColor(OleColor(gen() & 0xFFFFFF));
        } else if (i % 61 == 30) {
            s.PaintPicture(picture);
        } else if (i % 3 == 0) { // a stamp of noise
            const QImage &stamp = stamps[gen() % stamps.size()];
            s.BitBlt(int(at(3840)), int(at(2160)), stamp.width(), stamp.height(), stamp, DrawingSurface::RasterOp::And);
        } else { // a stroke: dots along a drag
            s.DrawWidth = 1 + int(gen() % 12);
            float x = at(3840), y = at(2160);
            for (int k = 0; k < 40; ++k) {
                x += at(41) - 20;
                y += at(41) - 20;
                s.Circle(x, y, 3 + at(20), OleColor(gen() & 0xFFFFFF));
            }
        }
    };
    // The canvas is copied to be kept, and the copy lives while it is
    // written out in the background, as drawing goes on.
    QImage beingKept;

    malloc_trim(0); // what earlier tests freed does not hide what this one costs
    // Before the history starts, the program has drawn every kind of figure
    // and kept the canvas: the code and buffers that takes are not the
    // history's cost.
    beingKept = s.image().copy();
    for (int i : {0, 1, 30, 50})
        draw(i);
    beingKept = QImage();
    const std::size_t start = residentBytes();
    { struct mallinfo2 m = mallinfo2(); std::printf("DBG arena %zu inuse %zu free %zu mmapped %zu\n", m.arena>>10, m.uordblks>>10, m.fordblks>>10, m.hblkhd>>10); }

    History h(s);
    std::size_t kept = 0; // bytes the steps took when they were made
    for (int i = 0; i < 900; ++i) {
        h.beginStep();
        const std::size_t bytesBefore = h.bytes();
        draw(i);
        if (h.bytes() > bytesBefore)
            kept += h.bytes() - bytesBefore;
        if (i % 13 == 12) { // changing one's mind
            h.undo();
            h.undo();
            h.redo();
        }
        if (i % 50 == 40)
            beingKept = s.image().copy();
        else if (i % 50 == 49)
            beingKept = QImage();
        ASSERT_LE(h.bytes(), h.budget());
    }
    const std::size_t end = residentBytes();
    { struct mallinfo2 m = mallinfo2(); std::printf("DBG arena %zu inuse %zu free %zu mmapped %zu\n", m.arena>>10, m.uordblks>>10, m.fordblks>>10, m.hblkhd>>10); }
    const std::size_t growth = end > start ? end - start : 0;
    std::printf("the process grew by %zu KiB; the history holds %zu KiB of a %zu KiB budget, %zu KiB kept in all\n",
                growth >> 10, h.bytes() >> 10, h.budget() >> 10, kept >> 10);
    ASSERT_GT(kept, 2 * h.budget()) << "the steps made should far outgrow the budget";
    ASSERT_GT(h.bytes(), h.budget() / 2);
    EXPECT_LE(growth, h.budget() + h.budget() / 4 + (std::size_t(4) << 20));
#endif
}

} // namespace
