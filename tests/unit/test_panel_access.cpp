// The tool panel for people who cannot or do not use the pointer, and for
// the pointer that misses the controls: names, keyboard, the chosen frame,
// and presses on the panel that must not reach the canvas under it.
#include "MainParts.h"
#include "MainFixture.h"
#include "picture/Colour.h"
#include "tools/PanelDesign.h"

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class PanelAccess : public StartedMain
{
protected:
    ToolPanel &panel() { return panelOf(main); }

    void key(QWidget *w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    // White pixels on the 2-pixel frame line around a control, as the panel
    // paints it.
    int frameWhites(const QWidget *control)
    {
        const QImage shot = panel().grab().toImage();
        const QRect line = control->geometry().adjusted(-3, -3, 3, 3);
        int whites = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x) {
                const bool onLine = x < line.left() + 2 || x > line.right() - 2 || y < line.top() + 2 ||
                                    y > line.bottom() - 2;
                if (onLine && shot.pixelColor(x, y) == Qt::white)
                    ++whites;
            }
        return whites;
    }
    static int framePixels(const QWidget *control)
    {
        const QSize s = control->size() + QSize(6, 6);
        return 2 * s.width() * 2 + 2 * (s.height() - 4) * 2;
    }
};

// Each control's tooltip is its name and, in a few plain words, what a press
// on it does; a screen reader hears the same as the name and description.
TEST_F(PanelAccess, EveryControlHasItsNameAndWhatItDoesAsTooltipAndTheCanvasSaysWhatItIs)
{
    QStringList names;
    for (QWidget *w : panel().findChildren<QWidget *>()) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->accessibleDescription().isEmpty()) << w->objectName().toStdString();
        EXPECT_EQ(w->toolTip(), w->accessibleName() + QStringLiteral(" \u2014 ") + w->accessibleDescription())
            << w->objectName().toStdString();
        names << w->accessibleName();
    }
    EXPECT_EQ(panel().Command3->toolTip(), QStringLiteral("Clear \u2014 wipes the picture"));
    EXPECT_EQ(panel().Command1[1]->toolTip(),
              QStringLiteral("Background: light pink \u2014 wipes the picture in this colour"));
    EXPECT_EQ(panel().Command2->accessibleDescription(), QStringLiteral("ends the program"));
    EXPECT_EQ(names.size(), 15 + 10 + 3 + 3);
    EXPECT_EQ(names.removeDuplicates(), 0) << "two controls share a name";
    EXPECT_EQ(panel().Command1[6]->accessibleName(), QStringLiteral("Background: light blue"));
    EXPECT_EQ(panel().EffectButton[8]->accessibleName(), QStringLiteral("Pen colour..."));
    EXPECT_EQ(panel().Label2->toolTip(), QStringLiteral("Draw size"));
    EXPECT_EQ(canvasOf(main).accessibleName(), QStringLiteral("Drawing canvas"));
}

// Tab goes from the canvas through the panel as it reads, top to bottom and
// left to right, and back to the canvas.
TEST_F(PanelAccess, TabVisitsThePanelInReadingOrder)
{
    QStringList order;
    QWidget *w = &canvasOf(main);
    do {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->accessibleName();
    } while (w != &canvasOf(main) && order.size() < 100);
    const QStringList pictures = {"Bubbles",      "Blocks",     "Thick lines", "Thin lines",
                                  "Triangles",    "Hoops",      "Smiley stamp", "Star stamp",
                                  "Heart stamp",  "Spray",      "Rainbow rings", "Pen colour...",
                                  "Eraser"};
    ASSERT_EQ(order.size(), 15 + 13 + 3 + 1);
    EXPECT_EQ(order.mid(0, 2), QStringList({"Background: white", "Background: light pink"}));
    EXPECT_EQ(order.at(14), QStringLiteral("Background: black"));
    EXPECT_EQ(order.mid(15, 13), pictures);
    EXPECT_EQ(order.mid(28), QStringList({"Draw size", "Clear", "EXIT", "Drawing canvas"}));
}

// The frame follows what is chosen: nothing for the start-up pen, and a
// cancelled colour dialog leaves the frame where it was.
TEST_F(PanelAccess, TheChosenEffectOrStampIsFramed)
{
    ToolPanel &p = panel();
    EXPECT_EQ(p.chosen(), nullptr);
    EXPECT_EQ(frameWhites(p.EffectButton[8]), 0);

    prompts.colourAnswer.reset();
    p.EffectButton[8]->click(); // the pen's dialog, cancelled
    EXPECT_EQ(p.chosen(), nullptr) << "the start-up pen stays unframed";

    p.EffectButton[5]->click();
    EXPECT_EQ(p.chosen(), p.EffectButton[5]);
    EXPECT_EQ(frameWhites(p.EffectButton[5]), framePixels(p.EffectButton[5]));

    p.EffectButton[8]->click(); // cancelled again
    EXPECT_EQ(main.brushes().state.DrawMode, Spray);
    EXPECT_EQ(p.chosen(), p.EffectButton[5]);

    prompts.colourAnswer = 0x0000C000;
    p.EffectButton[8]->click();
    EXPECT_EQ(p.chosen(), p.EffectButton[8]);
    EXPECT_TRUE(p.EffectButton[8]->isChosen());
    EXPECT_FALSE(p.EffectButton[5]->isChosen());
    EXPECT_EQ(frameWhites(p.EffectButton[5]), 0) << "the old frame is gone";

    p.PicUfo[2]->click();
    EXPECT_EQ(p.chosen(), p.PicUfo[2]);
    EXPECT_EQ(main.brushes().state.DrawMode, Stamp2);
    EXPECT_EQ(frameWhites(p.PicUfo[2]), framePixels(p.PicUfo[2]));
    EXPECT_EQ(frameWhites(p.EffectButton[8]), 0);
}

// A swatch is its colour in a one-pixel dark rim; pressed, it sinks into a
// two-pixel grey bevel, darker above and to the left.
TEST_F(PanelAccess, SwatchesShowTheirColourInADarkRimAndSinkWhenPressed)
{
    const QColor rim(0x20, 0x20, 0x20), upperLeft(0x80, 0x80, 0x80), lowerRight(0xC0, 0xC0, 0xC0);
    for (const std::size_t i : {std::size_t(0), std::size_t(8), std::size_t(14)}) {
        QPushButton *swatch = panel().Command1[i];
        const QColor colour = toQColor(kSwatches[i].colour);
        const int w = swatch->width(), h = swatch->height();
        ASSERT_GE(w, 8);
        ASSERT_GE(h, 8);

        QImage face = swatch->grab().toImage();
        for (const QPoint edge : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2),
                                  QPoint(w / 2, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(face.pixelColor(edge), rim) << "swatch " << i << " at " << edge.x() << "," << edge.y();
        for (const QPoint inside : {QPoint(1, 1), QPoint(w / 2, h / 2), QPoint(w - 2, h - 2)})
            EXPECT_EQ(face.pixelColor(inside), colour) << "swatch " << i;

        swatch->setDown(true);
        face = swatch->grab().toImage();
        swatch->setDown(false);
        for (const QPoint edge : {QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(0, h / 2), QPoint(1, h / 2)})
            EXPECT_EQ(face.pixelColor(edge), upperLeft) << "swatch " << i;
        for (const QPoint edge : {QPoint(w / 2, h - 1), QPoint(w / 2, h - 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2)})
            EXPECT_EQ(face.pixelColor(edge), lowerRight) << "swatch " << i;
        EXPECT_EQ(face.pixelColor(w / 2, h / 2), colour) << "swatch " << i;
        EXPECT_EQ(face.pixelColor(2, 2), colour) << "swatch " << i;
    }
}

// The swatches are five across and three down: the arrows move over that
// grid, and stop at its edges.
TEST_F(PanelAccess, ArrowKeysMoveOverTheSwatchGrid)
{
    ToolPanel &p = panel();
    const struct
    {
        int from, key, to;
    } moves[] = {
        {0, Qt::Key_Down, 5},  {5, Qt::Key_Down, 10}, {10, Qt::Key_Down, 10}, {10, Qt::Key_Right, 11},
        {11, Qt::Key_Up, 6},   {6, Qt::Key_Up, 1},    {1, Qt::Key_Up, 1},     {1, Qt::Key_Left, 0},
        {0, Qt::Key_Left, 0},  {4, Qt::Key_Right, 4}, {4, Qt::Key_Down, 9},   {9, Qt::Key_Left, 8},
    };
    for (const auto &m : moves) {
        p.Command1[std::size_t(m.from)]->setFocus();
        key(p.Command1[std::size_t(m.from)], m.key);
        EXPECT_EQ(main.focusWidget(), p.Command1[std::size_t(m.to)])
            << "from swatch " << m.from << " key " << QKeySequence(m.key).toString().toStdString();
    }
    EXPECT_EQ(main.picture().surface().BackColor(), 0x00FFFFFFu) << "moving over the swatches chose none";
}

TEST_F(PanelAccess, KeysPressPicturesSwatchesAndMoveTheSize)
{
    ToolPanel &p = panel();
    key(p.EffectButton[0], Qt::Key_Space);
    EXPECT_EQ(main.brushes().state.DrawMode, Bubbles);
    key(p.PicUfo[1], Qt::Key_Return);
    EXPECT_EQ(main.brushes().state.DrawMode, Stamp1);
    EXPECT_EQ(p.chosen(), p.PicUfo[1]);

    key(p.Command1[8], Qt::Key_Return);
    EXPECT_EQ(main.picture().surface().BackColor(), 0x000000FFu);
    key(p.Command1[11], Qt::Key_Space);
    EXPECT_EQ(main.picture().surface().BackColor(), 0x0000C000u);

    // Right and Up grow the size, Left and Down shrink it, as the bar reads.
    key(p.HScroll1, Qt::Key_Right);
    EXPECT_EQ(p.HScroll1->value(), 30);
    EXPECT_EQ(main.brushes().state.DrawSize, 300);
    EXPECT_EQ(p.Label2->text(), QStringLiteral("Draw Size= 30"));
    key(p.HScroll1, Qt::Key_Up);
    key(p.HScroll1, Qt::Key_Left);
    key(p.HScroll1, Qt::Key_Left);
    EXPECT_EQ(p.HScroll1->value(), 25);
    key(p.HScroll1, Qt::Key_End);
    EXPECT_EQ(main.brushes().state.DrawSize, 2000);
}

// What an assistive tool sees of a picture button: a button with its name,
// checked once chosen, whose Press clicks it once the event loop runs again.
TEST_F(PanelAccess, PicturesAreButtonsThatAssistiveToolsPress)
{
    QAccessibleInterface *bubbles = QAccessible::queryAccessibleInterface(panel().EffectButton[0]);
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->role(), QAccessible::Button);
    EXPECT_EQ(bubbles->text(QAccessible::Name), QStringLiteral("Bubbles"));
    EXPECT_TRUE(bubbles->state().checkable);
    EXPECT_FALSE(bubbles->state().checked);
    ASSERT_NE(bubbles->actionInterface(), nullptr);
    EXPECT_TRUE(bubbles->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    bubbles->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(main.brushes().state.DrawMode, Pen) << "not inside the assistive tool's call";
    QApplication::processEvents();
    EXPECT_EQ(main.brushes().state.DrawMode, Bubbles);
    EXPECT_TRUE(bubbles->state().checked);

    // A clickable label with words and no name of its own is called by them.
    ClickableLabel link;
    link.setText(QStringLiteral("example.org"));
    QAccessibleInterface *linkFace = QAccessible::queryAccessibleInterface(&link);
    ASSERT_NE(linkFace, nullptr);
    EXPECT_EQ(linkFace->text(QAccessible::Name), QStringLiteral("example.org"));
    EXPECT_FALSE(linkFace->state().checkable);
}

struct PressCase
{
    const char *where;
    std::int16_t mode;
};

class PressOnThePanel : public PanelAccess, public ::testing::WithParamInterface<PressCase>
{
protected:
    // Where the press lands, in the panel's coordinates.
    QPoint spot()
    {
        if (QByteArray(GetParam().where) == "caption")
            return panel().Label2->geometry().center();
        return QPoint(3, panel().Label2->y() - 20); // grey, left of every control
    }

    // Delivered as the window delivers it: to the widget under the pointer,
    // from which an ignored event travels up to its parents.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *target = panel().childAt(at);
        if (!target)
            target = &panel();
        const QPoint local = target->mapFrom(&panel(), at);
        QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
};

// A press or drag on the grey panel or its caption leaves the picture under
// the panel alone and arms no timer, in a mode that draws on the press, one
// that draws on moves and one whose press arms the timer.
TEST_P(PressOnThePanel, NeverReachesTheCanvas)
{
    main.brushes().state.DrawMode = GetParam().mode;
    for (int i = 0; i < 50; ++i)
        random.push(colourPick(4));
    const QImage before = main.picture().surface().image().copy();
    const float lastX = main.brushes().state.LastX;

    const QPoint at = spot();
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 5; ++step)
        send(QEvent::MouseMove, at - QPoint(0, 4 * step), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at - QPoint(0, 20), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);

    EXPECT_FALSE(main.brushes().CircleTimer.Enabled());
    EXPECT_EQ(main.brushes().state.LastX, lastX);
    EXPECT_EQ(random.drawn(), 0);
    EXPECT_TRUE(main.picture().surface().image() == before) << "the canvas under the panel changed";

    // The same press beside the panel does reach the canvas.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 40), QPointF(canvasOf(main).mapToGlobal(QPoint(40, 40))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvasOf(main), &press);
    EXPECT_NE(main.brushes().state.LastX, lastX);
}

INSTANTIATE_TEST_SUITE_P(BackgroundAndCaption, PressOnThePanel,
                         ::testing::Values(PressCase{"background", Pen}, PressCase{"background", Bubbles},
                                           PressCase{"background", ThinBurst}, PressCase{"caption", Pen},
                                           PressCase{"caption", Bubbles}, PressCase{"caption", ThinBurst}),
                         [](const ::testing::TestParamInfo<PressCase> &info) {
                             return std::string(info.param.where) + "InMode" + std::to_string(info.param.mode);
                         });

} // namespace
