// Bigger controls: the tool panel drawn one and a half or two times its
// designed size keeps its proportions and its place against the canvas's
// right edge, and on a screen too short for the chosen size it is drawn as
// large as fits, with nothing cut off and nothing over anything else.
#include "picture/DrawingSurface.h"
#include "tools/PanelDesign.h"
#include "tools/PanelLayout.h"
#include "tools/ToolPanel.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// 96 DPI, as the design's twips divide evenly into pixels.
constexpr double kTwipsPerPixel = 15;
// What a window manager's title bar and the menu bar take from the screen.
constexpr int kWindowChrome = 50;

std::array<QImage, 3> stampPictures()
{
    std::array<QImage, 3> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = QImage(QStringLiteral(":/stamps/ufo%1.png").arg(i));
    return pictures;
}

// The maximised window's canvas on a screen of this size, with the panel laid
// out as at start-up and then the chosen scale applied, as the settings are.
struct Window
{
    Window(QSize screen, double chosen)
        : surface(QSize(screen.width(), screen.height() - kWindowChrome), screen, kTwipsPerPixel)
    {
        canvas.resize(screen.width(), screen.height() - kWindowChrome);
        surface.setScaleHeight(float(screen.height() * kTwipsPerPixel));
        surface.setScaleWidth(float(screen.width() * kTwipsPerPixel));
        panel = new ToolPanel(kTwipsPerPixel, stampPictures(), &canvas);
        layout = std::make_unique<PanelLayout>(*panel, canvas, surface);
        layout->atStartUp(screen.height() * kTwipsPerPixel);
        layout->setScale(chosen);
    }

    QList<QWidget *> controls() const { return panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }

    QWidget canvas;
    DrawingSurface surface;
    ToolPanel *panel = nullptr;
    std::unique_ptr<PanelLayout> layout;
};

// Everything a child sees of the panel: each control's place, picture and type.
struct Look
{
    QRect place;
    QSize picture;
    qreal points;
    bool operator==(const Look &) const = default;
};

QList<Look> looks(const Window &w)
{
    QList<Look> all{{w.panel->geometry(), {}, 0}};
    for (const QWidget *c : w.controls()) {
        const auto *label = qobject_cast<const QLabel *>(c);
        all.append({c->geometry(), label ? label->pixmap().size() : QSize(), c->font().pointSizeF()});
    }
    return all;
}

// The panel wholly inside the canvas, every control wholly inside the panel,
// and no two controls over one another (but for the swatches, whose borders
// are drawn one over the next, as designed).
void expectAllInPlace(const Window &w, const char *what)
{
    EXPECT_TRUE(w.canvas.rect().contains(w.panel->geometry())) << what;
    const QList<QWidget *> controls = w.controls();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(w.panel->rect().contains(controls[i]->geometry()))
            << what << ": " << qPrintable(controls[i]->objectName());
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const auto swatch = [](const QWidget *c) { return c->objectName().startsWith(u"Command1_"); };
            if (swatch(controls[i]) && swatch(controls[j]))
                continue;
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << what << ": " << qPrintable(controls[i]->objectName()) << " and "
                << qPrintable(controls[j]->objectName());
        }
    }
}

TEST(PanelScale, TwiceAsBigKeepsItsProportionsAndTheCanvasTakesWhatIsLeft)
{
    const QSize screen(1920, 1080);
    const Window designed(screen, 1);
    const Window twice(screen, 2);
    ASSERT_EQ(twice.panel->scale(), 2.0);

    // Against the canvas's right edge, its margin above twice as deep; the
    // canvas is what the panel leaves.
    const QRect panel = twice.panel->geometry();
    EXPECT_EQ(panel.width(), 2 * designed.panel->width());
    EXPECT_EQ(panel.right(), twice.canvas.width() - 1);
    EXPECT_EQ(panel.left(), twice.canvas.width() - panel.width());
    EXPECT_EQ(panel.top(), 2 * designed.panel->y());

    // The swatches, effect buttons and stamps stand at their places, twice
    // as far in and twice as large, with their pictures; "Clear", "EXIT",
    // the caption and the scroll bar keep the screen's rows and are twice
    // as large, their words in type twice as large.
    const QList<QWidget *> ones = designed.controls();
    const QList<QWidget *> twos = twice.controls();
    ASSERT_EQ(ones.size(), twos.size());
    const QList<const QWidget *> onScreenRows{twice.panel->Command3, twice.panel->Command2, twice.panel->Label2,
                                              twice.panel->HScroll1};
    for (qsizetype i = 0; i < ones.size(); ++i) {
        const QRect one = ones[i]->geometry();
        const QRect two = twos[i]->geometry();
        const QByteArray name = twos[i]->objectName().toLatin1();
        EXPECT_EQ(two.size(), one.size() * 2) << name.constData();
        if (!onScreenRows.contains(twos[i])) {
            EXPECT_EQ(two.topLeft(), one.topLeft() * 2) << name.constData();
        }
        // (The hoops picture is stretched to its control.)
        if (const auto *label = qobject_cast<const QLabel *>(twos[i]);
            label && !label->pixmap().isNull() && !label->hasScaledContents()) {
            EXPECT_EQ(label->pixmap().size(), qobject_cast<const QLabel *>(ones[i])->pixmap().size() * 2)
                << name.constData();
        }
    }
    for (QWidget *button : {twice.panel->Command3, twice.panel->Command2})
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(),
                         2 * (button == twice.panel->Command3 ? designed.panel->Command3 : designed.panel->Command2)
                                 ->font()
                                 .pointSizeF());
    EXPECT_GT(twice.panel->Label2->font().pointSizeF(), 1.5 * designed.panel->Label2->font().pointSizeF());
    expectAllInPlace(twice, "1920x1080 at 2");

    // Back at 1 it is the designed panel again, pixel for pixel.
    twice.layout->setScale(1);
    EXPECT_EQ(looks(twice), looks(designed));
}

TEST(PanelScale, WhereTheChosenSizeDoesNotFitTheLargestThatFitsIsDrawn)
{
    // At 1 the panel and its margins need 451 pixels of the canvas's height.
    const struct
    {
        QSize screen;
        double chosen;
        double drawn;
    } cases[] = {
        {{1920, 1080}, 1.5, 1.5},
        {{1024, 768}, 1.5, 1.5},  // 677 of 718
        {{1024, 768}, 2, 1.55},   // 902 would not fit in 718
        {{800, 600}, 2, 1.2},
        {{800, 600}, 1.5, 1.2},
    };
    for (const auto &c : cases) {
        const QByteArray what = QByteArray::number(c.screen.width()) + 'x' + QByteArray::number(c.screen.height()) +
                                " chose " + QByteArray::number(c.chosen);
        const Window w(c.screen, c.chosen);
        EXPECT_DOUBLE_EQ(w.panel->scale(), c.drawn) << what.constData();
        expectAllInPlace(w, what.constData());
    }

    // The canvas growing taller (the maximised size arriving late) lets the
    // panel grow to the chosen size, and shrinking lowers it again.
    Window w(QSize(1024, 768), 2);
    w.canvas.resize(1024, 1030);
    w.surface.setClientSize(w.canvas.size());
    w.layout->layOut();
    EXPECT_EQ(w.panel->scale(), 2.0);
    expectAllInPlace(w, "grown to 1030");
    w.canvas.resize(1024, 718);
    w.surface.setClientSize(w.canvas.size());
    w.layout->layOut();
    EXPECT_DOUBLE_EQ(w.panel->scale(), 1.55);
    expectAllInPlace(w, "back to 718");
}

} // namespace
