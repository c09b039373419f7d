// Fingers and a tablet's pen on the canvas of the real window: each finger
// its own brush, animating under it and stopping when it alone lifts; a
// touch drawn once however the window system also reports it; all the
// fingers of one touch one step of Undo; the pen's eraser end and pressure.
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "app/SwitchScan.h"
#include "keeping/PictureStore.h"
#include "tools/ToolPanel.h"
#include "widgets/CanvasWidget.h"
#include "widgets/ClickableLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

class Touching : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    PictureStore store{dir.filePath("pictures"), QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
    ClockRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    ScriptedFileDialogs dialogs;
    Main main{Services{random, prompts, urlOpener, printer, &dialogs, nullptr, &store}};

    void SetUp() override
    {
        main.Load();
        QApplication::processEvents();
    }
    QWidget &canvas() { return canvasOf(main); }
    QTest::QTouchEventWidgetSequence fingers() { return QTest::touchEvent(&canvas(), touchScreen()); }
    static void wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QImage shown() { return main.picture().snapshot().convertToFormat(QImage::Format_RGB32); }
    // How many pixels of a square around a point are not the white paper.
    int marked(const QImage &image, QPoint at, int half = 45)
    {
        int n = 0;
        const QRect r = QRect(at - QPoint(half, half), at + QPoint(half, half)).intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        return n;
    }
    QImage around(const QImage &image, QPoint at, int half = 45)
    {
        return image.copy(QRect(at - QPoint(half, half), at + QPoint(half, half)));
    }
    void effect(int i) { panelOf(main).EffectButton[std::size_t(i)]->click(); }
};

TEST_F(Touching, TwoFingersBlowBubblesAtOnceAndLiftingOneStopsOnlyItsBubbles)
{
    effect(0); // bubbles
    const QPoint a(80, 80), b(300, 220);
    fingers().press(1, a, &canvas()).press(2, b, &canvas());
    // As a finger does, they move a little: that sets the bubbles going.
    fingers().move(1, a + QPoint(1, 0), &canvas()).move(2, b + QPoint(0, 1), &canvas());
    wait(80);
    const QImage both = shown();
    EXPECT_GT(marked(both, a), 200) << "no bubbles under the first finger";
    EXPECT_GT(marked(both, b), 200) << "no bubbles under the second finger";
    EXPECT_EQ(marked(both, QPoint(300, 60)), 0) << "bubbles far from both fingers";

    fingers().stationary(1).release(2, b + QPoint(0, 1), &canvas());
    const QImage liftedB = around(shown(), b);
    const QImage stillA = around(shown(), a);
    wait(80);
    EXPECT_TRUE(around(shown(), b) == liftedB) << "bubbles went on where the finger lifted";
    EXPECT_FALSE(around(shown(), a) == stillA) << "the finger still down stopped blowing bubbles";

    fingers().release(1, a + QPoint(1, 0), &canvas());
    const QImage done = shown();
    wait(60);
    EXPECT_TRUE(shown() == done) << "bubbles went on with no finger down";
}

TEST_F(Touching, EveryFingerOfOneTouchIsOneStepOfUndo)
{
    const QImage blank = shown();
    const std::size_t before = main.picture().history().undoSteps();
    effect(1); // blocks
    fingers().press(1, QPoint(60, 60), &canvas());
    wait(20);
    fingers().stationary(1).press(2, QPoint(200, 100), &canvas());
    wait(20);
    fingers().move(1, QPoint(90, 120), &canvas()).move(2, QPoint(240, 160), &canvas());
    wait(20);
    fingers().release(1, QPoint(90, 120), &canvas()).stationary(2);
    fingers().press(3, QPoint(150, 250), &canvas()).stationary(2);
    wait(20);
    fingers().release(2, QPoint(240, 160), &canvas()).release(3, QPoint(150, 250), &canvas());
    EXPECT_EQ(main.picture().history().undoSteps(), before + 1);
    EXPECT_FALSE(shown() == blank);
    main.mnuUndo_Click();
    EXPECT_TRUE(shown() == blank) << "undo left part of the touch on the canvas";
}

// The window system may report a touch a second time, as a mouse press made
// from it (X11 does, for a window that did not take the touch): it is the
// touch's already, and drawing it would make a second step.
TEST_F(Touching, AMouseEventMadeFromATouchIsNotDrawnAgain)
{
    const std::size_t before = main.picture().history().undoSteps();
    const QPoint at(120, 120);
    fingers().press(7, at, &canvas());
    QMouseEvent made(QEvent::MouseButtonPress, QPointF(at), QPointF(at), canvas().mapToGlobal(QPointF(at)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedBySystem,
                     touchScreen());
    QApplication::sendEvent(&canvas(), &made);
    fingers().release(7, at, &canvas());
    EXPECT_EQ(main.picture().history().undoSteps(), before + 1);
    // A real mouse's press is drawn as ever.
    QMouseEvent real(QEvent::MouseButtonPress, QPointF(200, 60), canvas().mapToGlobal(QPointF(200, 60)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &real);
    EXPECT_EQ(main.picture().history().undoSteps(), before + 2);
}

TEST_F(Touching, TenFingersAnimateAndAnEleventhIsLeftOut)
{
    effect(5); // spray
    auto all = fingers();
    for (int i = 0; i < 11; ++i)
        all.press(i, QPoint(30 + 35 * i, 150 + (i % 2) * 80), &canvas());
    all.commit();
    wait(100);
    const QImage image = shown();
    for (int i = 0; i < 10; ++i)
        EXPECT_GT(marked(image, QPoint(30 + 35 * i, 150 + (i % 2) * 80), 12), 0) << "finger " << i;
    EXPECT_EQ(marked(image, QPoint(30 + 35 * 10, 150), 12), 0) << "the eleventh finger drew";
    auto up = fingers();
    for (int i = 0; i < 11; ++i)
        up.release(i, QPoint(30 + 35 * i, 150 + (i % 2) * 80), &canvas());
    up.commit();
    const QImage done = shown();
    wait(40);
    EXPECT_TRUE(shown() == done);
}

// A pen with pressure, and its eraser end, as a tablet reports them.
class Pen : public Touching
{
protected:
    QPointingDevice tip{QStringLiteral("pen"), 901, QInputDevice::DeviceType::Stylus,
                        QPointingDevice::PointerType::Pen,
                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3};
    QPointingDevice eraser{QStringLiteral("eraser"), 901, QInputDevice::DeviceType::Stylus,
                           QPointingDevice::PointerType::Eraser,
                           QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3};

    void send(const QPointingDevice &device, QEvent::Type type, QPoint at, double pressure)
    {
        const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
        QTabletEvent e(type, &device, QPointF(at), canvas().mapToGlobal(QPointF(at)), pressure, 0, 0, 0, 0, 0,
                       Qt::NoModifier, button, buttons);
        QApplication::sendEvent(&canvas(), &e);
    }
    void dab(const QPointingDevice &device, QPoint at, double pressure)
    {
        send(device, QEvent::TabletPress, at, pressure);
        send(device, QEvent::TabletRelease, at, pressure);
    }
};

TEST_F(Pen, PressureScalesThePenBetweenHalfAndWholeUnlessSwitchedOff)
{
    // The pen at start: black dots of a quarter of the draw size, here big
    // enough for their soft edges to count little.
    panelOf(main).HScroll1->setValue(100);
    dab(tip, QPoint(80, 80), 1.0);
    dab(tip, QPoint(200, 80), 0.0);
    const QImage image = shown();
    const int whole = marked(image, QPoint(80, 80));
    const int light = marked(image, QPoint(200, 80));
    ASSERT_GT(whole, 20);
    // Half the radius: a quarter of the area, give or take the edges.
    EXPECT_NEAR(double(light) / whole, 0.25, 0.08);

    QString why;
    main.settings().change(QStringLiteral("penPressure"), QStringLiteral("false"), &why); // for this run at least
    ASSERT_FALSE(main.settings().penPressure()) << why.toStdString();
    main.applySettings();
    dab(tip, QPoint(320, 80), 0.0);
    EXPECT_EQ(marked(shown(), QPoint(320, 80)), whole) << "off, the pen draws at the whole size";
}

TEST_F(Pen, TheEraserEndRubsOutWhileTheChosenBrushStays)
{
    effect(1); // blocks
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 150), canvas().mapToGlobal(QPointF(150, 150)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &press);
    QMouseEvent away(QEvent::MouseMove, QPointF(400, 300), canvas().mapToGlobal(QPointF(400, 300)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &away);
    ASSERT_GT(marked(shown(), QPoint(150, 150), 3), 0);
    dab(eraser, QPoint(150, 150), 1.0);
    EXPECT_EQ(marked(shown(), QPoint(150, 150), 3), 0) << "the eraser end left the block";
    EXPECT_EQ(main.brushes().state.DrawMode, Blocks);
    // The tip draws with the chosen brush again.
    dab(tip, QPoint(150, 150), 1.0);
    EXPECT_GT(marked(shown(), QPoint(150, 150), 3), 0);
}

// The keyboard alone: the cross-hair shows once the keyboard reaches the
// canvas (never from the focus it takes at start-up), arrows move it a step
// of the draw size, Shift one pixel, and Space puts the brush down and lifts it.
TEST_F(Touching, TheKeyboardDrawsALineAtTheCrossHair)
{
    auto &c = static_cast<CanvasWidget &>(canvas());
    EXPECT_FALSE(c.crossHairShown()) << "a cross-hair showed without the keyboard";
    // As Tab brings the focus (the offscreen window is never active, so
    // the focus event is sent as the window system would).
    c.setFocus(Qt::TabFocusReason);
    QFocusEvent tabbed(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&c, &tabbed);
    ASSERT_TRUE(c.crossHairShown());
    const QPoint from = c.crossHair();
    const std::size_t before = main.picture().history().undoSteps();
    QTest::keyClick(&c, Qt::Key_Space);
    EXPECT_TRUE(c.keyHeld());
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&c, Qt::Key_Right);
    QTest::keyClick(&c, Qt::Key_Space);
    EXPECT_FALSE(c.keyHeld());
    // 250 twips at 15 a pixel: about 17 pixels a step.
    const int step = c.crossHair().x() - from.x();
    EXPECT_NEAR(step, 6 * 17, 6);
    EXPECT_EQ(main.picture().history().undoSteps(), before + 1);
    const QImage line = shown();
    for (int x = from.x(); x <= c.crossHair().x(); x += 3)
        EXPECT_EQ(line.pixel(x, from.y()), qRgb(0, 0, 0)) << "a gap in the line at " << x;
    // Lifted, the cross-hair moves without drawing; Shift moves it a pixel.
    QTest::keyClick(&c, Qt::Key_Down);
    QTest::keyClick(&c, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(c.crossHair().y(), from.y() + 17 + 1);
    EXPECT_TRUE(shown() == line);
    // The mouse takes over: the cross-hair goes.
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_FALSE(c.crossHairShown());
    // So does a hand moving it, but not a move repeated where it stands.
    QTest::keyClick(&c, Qt::Key_Left);
    ASSERT_TRUE(c.crossHairShown());
    QTest::mouseMove(&c, QPoint(30, 30));
    EXPECT_TRUE(c.crossHairShown()) << "a move where the mouse stood hid the cross-hair";
    QTest::mouseMove(&c, QPoint(60, 40));
    EXPECT_FALSE(c.crossHairShown());
}

// Click, move, click: a stroke with sticky clicks, two dots without them.
TEST_F(Touching, StickyClicksDrawBetweenTwoClicksAndOnlyWhenChosen)
{
    auto &c = static_cast<CanvasWidget &>(canvas());
    for (const bool sticky : {false, true}) {
        SCOPED_TRACE(sticky ? "sticky" : "as ever");
        main.settings().change(QStringLiteral("stickyClicks"), sticky ? QStringLiteral("true") : QStringLiteral("false"), nullptr);
        main.applySettings();
        const int y = sticky ? 200 : 100;
        QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
        EXPECT_EQ(c.stuck(), sticky);
        for (int x = 50; x <= 240; x += 10)
            QTest::mouseMove(&c, QPoint(x, y));
        QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, QPoint(240, y));
        EXPECT_FALSE(c.stuck());
        EXPECT_EQ(shown().pixel(140, y) == qRgb(0, 0, 0), sticky);
        EXPECT_EQ(c.cursor().shape(), sticky ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
}

// One switch: the scan lights the panel's controls in turn and the canvas
// last; the switch chooses Bubbles, then a row, a column, and draws there
// until it is pressed again.
TEST_F(Touching, OneSwitchChoosesBubblesAndDrawsWhereTheScanStands)
{
    SwitchScan &scan = main.switchScan();
    EXPECT_FALSE(scan.isOn());
    EXPECT_EQ(main.findChild<QWidget *>(QStringLiteral("switchScanHighlight")), nullptr);
    main.settings().change(QStringLiteral("switchScan"), QStringLiteral("true"), nullptr);
    main.applySettings();
    ASSERT_TRUE(scan.isOn());
    ToolPanel &panel = panelOf(main);
    EXPECT_EQ(scan.lit(), panel.Command1[0]);
    auto *highlight = main.findChild<QWidget *>(QStringLiteral("switchScanHighlight"));
    ASSERT_NE(highlight, nullptr);

    for (int i = 0; i < 15; ++i)
        scan.advance();
    ASSERT_EQ(scan.lit(), panel.EffectButton[0]);
    const QRect button(panel.EffectButton[0]->mapTo(&main, QPoint(0, 0)), panel.EffectButton[0]->size());
    EXPECT_TRUE(highlight->geometry().contains(button)) << "the frame is not around the lit control";
    EXPECT_TRUE(panel.EffectButton[0]->hasFocus() || !main.isActiveWindow());
    scan.choose();
    EXPECT_EQ(main.brushes().state.DrawMode, Bubbles);
    EXPECT_EQ(scan.lit(), panel.Command1[0]) << "the scan goes on from the first control";

    // The canvas is the last stop.
    while (scan.lit() != &canvas())
        scan.advance();
    scan.choose();
    EXPECT_EQ(scan.stage(), SwitchScan::Stage::Rows);
    scan.advance();
    scan.advance();
    scan.choose();
    EXPECT_EQ(scan.stage(), SwitchScan::Stage::Columns);
    scan.advance();
    const auto &c = static_cast<CanvasWidget &>(canvas());
    const QPoint at = c.crossHair();
    EXPECT_GT(at.y(), c.height() / 3) << "the third row is below the first third";
    EXPECT_LT(at.x(), panel.x() / 3);
    const std::size_t before = main.picture().history().undoSteps();
    scan.choose();
    EXPECT_EQ(scan.stage(), SwitchScan::Stage::Drawing);
    wait(80);
    EXPECT_GT(marked(shown(), at), 200) << "no bubbles where the scan stood";
    scan.choose();
    EXPECT_EQ(scan.stage(), SwitchScan::Stage::Panel);
    const QImage lifted = shown();
    wait(40);
    EXPECT_TRUE(shown() == lifted) << "bubbles went on after the switch lifted the brush";
    EXPECT_EQ(main.picture().history().undoSteps(), before + 1);

    main.settings().change(QStringLiteral("switchScan"), QStringLiteral("false"), nullptr);
    main.applySettings();
    EXPECT_EQ(main.findChild<QWidget *>(QStringLiteral("switchScanHighlight")), nullptr);
}

} // namespace
