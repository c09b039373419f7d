// File > Print on the real main window: the question, the panel out of the
// way while the picture prints, and an honest word when printing fails.
#include "MainParts.h"
#include "MainFixture.h"
#include "platform/LoadedPrinter.h"
#include "platform/QtPicturePrinter.h"
#include "windows/Printing.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr OleColor kRed = 0x000000FF;

// Counts every time a widget is hidden, however briefly.
struct HideWatch : QObject
{
    explicit HideWatch(QWidget &w) { w.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        hides += e->type() == QEvent::Hide;
        return false;
    }
    int hides = 0;
};

class Printing : public StartedMain
{
protected:
    void SetUp() override
    {
        StartedMain::SetUp();
        // Something to print, and some of it under the panel.
        DrawingSurface &s = main.picture().surface();
        s.setScaleMode(DrawingSurface::Pixels);
        s.FillStyle = 0;
        s.FillColor = kRed;
        s.Box(20, 20, 60, 60, kRed);
        const QRect panel = panelOf(main).geometry();
        s.Box(float(panel.left() + 10), float(panel.top() + 10), float(panel.left() + 40), float(panel.top() + 40),
              kRed);
        QApplication::processEvents();
    }
    bool panelShown() { return panelOf(main).isVisible(); }
};

TEST_F(Printing, AnsweringNoLeavesEverythingAsItWas)
{
    prompts.yesAnswer = false;
    HideWatch watch(panelOf(main));

    main.mnuPrint_Click();

    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Print this picture?")});
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_TRUE(prompts.notices.isEmpty());
    EXPECT_EQ(watch.hides, 0);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(main.brushes().state.DrawColor, 0u);
}

TEST_F(Printing, YesPrintsTheCanvasWithoutThePanelAndBringsItBackAfterTheNotice)
{
    bool hiddenWhilePrinting = false, hiddenDuringNotice = false;
    printer.duringPrint = [&] { hiddenWhilePrinting = !panelShown(); };
    prompts.duringNotice = [&] { hiddenDuringNotice = !panelShown(); };
    const QRect panel = panelOf(main).geometry();

    main.mnuPrint_Click();

    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Print this picture?")});
    EXPECT_EQ(prompts.notices, QStringList{QStringLiteral("This picture has been sent to the printer.")});
    EXPECT_TRUE(hiddenWhilePrinting);
    EXPECT_TRUE(hiddenDuringNotice);
    EXPECT_TRUE(panelShown());

    ASSERT_EQ(printer.printed.size(), 1u);
    QImage page = printer.printed.front();
    const qreal dpr = page.devicePixelRatio();
    EXPECT_EQ(page.size(), canvasOf(main).size() * dpr);
    auto at = [&](QPoint p) { return page.pixelColor(p * dpr).rgb() & 0xFFFFFF; };
    EXPECT_EQ(at({40, 40}), 0xFF0000u);
    EXPECT_EQ(at({5, 5}), 0xFFFFFFu);
    // Where the panel stood, the drawing under it, and no dark grey anywhere.
    EXPECT_EQ(at(panel.topLeft() + QPoint(25, 25)), 0xFF0000u);
    int grey = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            grey += (page.pixel(x, y) & 0xFFFFFF) == 0x404040;
    EXPECT_EQ(grey, 0);
}

TEST_F(Printing, AFailingPrinterIsReportedNeverAsSentAndThePanelComesBack)
{
    printer.succeed = false;
    bool hiddenDuringNotice = false;
    prompts.duringNotice = [&] { hiddenDuringNotice = !panelShown(); };

    main.mnuPrint_Click();

    ASSERT_EQ(prompts.notices.size(), 1);
    const QString notice = prompts.notices.front();
    EXPECT_FALSE(notice.contains(QStringLiteral("has been sent"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("could not be printed"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("The printer is out of order."))) << notice.toStdString();
    EXPECT_TRUE(hiddenDuringNotice);
    EXPECT_TRUE(panelShown());
}

} // namespace

namespace {

// With no print service to talk to, the real printer says so plainly rather
// than sending the user off to choose a default printer.
TEST(NoPrintService, TheNoticeSaysPrintingIsNotAvailableHere)
{
    // A scheduler socket that is never there; the test run sets it for the
    // whole process too, before anything asks for a printer.
    qputenv("CUPS_SERVER", "/nonexistent/quorvel-no-cups.sock");
    ScriptedPrompts prompts;
    QtPicturePrinter printer;
    bool panel = true;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);

    EXPECT_FALSE(printPicture({prompts, printer, [&](bool visible) { panel = visible; }, [&] { return picture; }}));

    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Print this picture?")});
    EXPECT_EQ(prompts.notices, QStringList{QStringLiteral("The picture could not be printed.\n\n"
                                                          "Printing is not available on this computer.")});
    EXPECT_TRUE(panel);
}

// The printer is a module loaded on the first print, never at start; a
// program installed without it says printing is not available.
TEST(LoadedPrinter, TheModuleComesInOnTheFirstPrintAndItsAbsenceIsSaidPlainly)
{
    qputenv("CUPS_SERVER", "/nonexistent/quorvel-no-cups.sock");
    const auto mapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(LoadedPrinter::kModuleName);
    };
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString unavailable = QString::fromLatin1(printing::kUnavailable);

    LoadedPrinter missing(QStringLiteral("/nonexistent/") + QLatin1String(LoadedPrinter::kModuleName));
    QString why;
    EXPECT_FALSE(missing.print(picture, &why));
    EXPECT_EQ(why, unavailable);

    LoadedPrinter printer(QStringLiteral(QD_PRINT_MODULE));
    EXPECT_FALSE(mapped()) << "loaded before anyone printed";
    why.clear();
    EXPECT_FALSE(printer.print(picture, &why)); // no print service here
    EXPECT_TRUE(mapped());
    EXPECT_EQ(why, unavailable);
}

} // namespace
