// A kept picture's recipe draws it again exactly: the real main window is
// driven as a child would drive it (effects, stamps, swatches, "Clear",
// undo and redo, an opened picture, a canvas that grows), with the real
// clock-seeded random source and the real effect timer, and every sheet it
// kept is replayed from its recipe and compared with the kept file pixel for
// pixel. Recipes that are cut short, damaged or of a newer format are
// refused with a reason.
#include "BrushFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "keeping/PictureStore.h"
#include "keeping/Recipe.h"
#include "replay/Recorder.h"
#include "replay/Replayer.h"
#include "tools/ToolPanel.h"
#include "widgets/ClickableLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Drawing
{
public:
    QTemporaryDir dir;
    PictureStore store{dir.filePath("pictures"), QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    ClockRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    ScriptedFileDialogs dialogs;
    Main main{Services{random, prompts, urlOpener, printer, &dialogs, nullptr, &store}};

    Drawing()
    {
        main.Load();
        QApplication::processEvents();
    }

    void pointer(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(at), canvasOf(main).mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&canvasOf(main), &e);
    }
    // Lets the effect timer tick as it would while the pointer rests.
    static void wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // A press, a drag through a few points with the timer ticking between
    // them, and the release (a move with no button, which stops the effect).
    void stroke(QPoint from, QPoint to, int moves = 4)
    {
        pointer(QEvent::MouseButtonPress, from, Qt::LeftButton);
        wait(15);
        for (int i = 1; i <= moves; ++i) {
            pointer(QEvent::MouseMove, from + (to - from) * i / moves, Qt::LeftButton);
            wait(12);
        }
        pointer(QEvent::MouseMove, to, Qt::NoButton);
    }
    void effect(int i) { panelOf(main).EffectButton[std::size_t(i)]->click(); }
    void stamp(int i) { panelOf(main).PicUfo[std::size_t(i)]->click(); }
    void swatch(int i) { panelOf(main).Command1[std::size_t(i)]->click(); }
    void clear() { panelOf(main).Command3->click(); }
    void size(int v) { panelOf(main).HScroll1->setValue(v); }
    void grow(QSize by)
    {
        QWidget &canvas = canvasOf(main);
        const QSize old = canvas.size();
        canvas.resize(old + by);
        QResizeEvent e(canvas.size(), old);
        QApplication::sendEvent(&canvas, &e);
    }
    void open(const QImage &picture)
    {
        dialogs.openPath = dir.filePath("opened.png");
        ASSERT_TRUE(picture.save(dialogs.openPath));
        main.mnuOpen_Click();
    }
};

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Script
{
    const char *name;
    std::function<void(Drawing &)> draw;
};

const Script kScripts[] = {
    {"every effect", [](Drawing &d) {
         d.prompts.colourAnswer = 0x00C08040;
         for (int i = 0; i < 10; ++i) {
             d.effect(i);
             d.stroke(QPoint(20 + 20 * i, 40), QPoint(40 + 20 * i, 120));
         }
     }},
    {"every stamp, at two sizes", [](Drawing &d) {
         for (int i = 0; i < 3; ++i) {
             d.stamp(i);
             d.size(5 + 10 * i);
             d.stroke(QPoint(60 + 90 * i, 200), QPoint(80 + 90 * i, 260), 3);
         }
     }},
    {"swatches and Clear between drawings", [](Drawing &d) {
         d.effect(0);
         d.stroke(QPoint(50, 50), QPoint(150, 90));
         d.swatch(3);
         d.effect(5); // spray
         d.stroke(QPoint(100, 100), QPoint(200, 200));
         d.clear();
         d.effect(4);
         d.stroke(QPoint(60, 160), QPoint(90, 60));
     }},
    {"undo and redo in the middle", [](Drawing &d) {
         d.effect(1);
         d.stroke(QPoint(40, 40), QPoint(100, 100));
         d.effect(9);
         d.stroke(QPoint(140, 40), QPoint(200, 120));
         d.stroke(QPoint(240, 60), QPoint(300, 90));
         d.main.mnuUndo_Click();
         d.main.mnuUndo_Click();
         d.main.mnuRedo_Click();
         d.effect(3);
         d.stroke(QPoint(120, 200), QPoint(220, 220));
     }},
    {"undo back to the drawing before a swatch, and on with it", [](Drawing &d) {
         d.effect(6); // rainbow rings
         d.stroke(QPoint(80, 80), QPoint(160, 140));
         d.swatch(7);
         d.effect(2);
         d.stroke(QPoint(60, 200), QPoint(200, 210));
         d.main.mnuUndo_Click();
         d.main.mnuUndo_Click(); // the swatch: back on the first sheet
         d.effect(9); // hoops
         d.stroke(QPoint(220, 60), QPoint(260, 200));
         d.main.mnuUndo_Click();
         d.main.mnuRedo_Click();
     }},
    {"an opened picture drawn on", [](Drawing &d) {
         QImage picture(900, 500, QImage::Format_ARGB32); // bigger than the canvas: scaled to fit
         picture.fill(QColor(30, 120, 200, 160));
         QPainter p(&picture);
         p.fillRect(100, 100, 300, 200, QColor(250, 200, 10));
         p.end();
         d.effect(0);
         d.stroke(QPoint(30, 30), QPoint(60, 60));
         d.open(picture);
         d.effect(5);
         d.stroke(QPoint(150, 150), QPoint(250, 200));
     }},
    {"the canvas growing while drawing", [](Drawing &d) {
         d.effect(3); // thin bursts
         d.stroke(QPoint(50, 50), QPoint(150, 150));
         d.grow(QSize(300, 200));
         const QSize s = canvasOf(d.main).size();
         d.stroke(QPoint(s.width() - 80, s.height() - 60), QPoint(s.width() - 20, s.height() - 20));
     }},
};

class Replaying : public ::testing::TestWithParam<Script>
{
};

TEST_P(Replaying, EveryKeptSheetReplaysToItsPictureExactly)
{
    Drawing d;
    GetParam().draw(d);
    d.main.keepPictureNow();
    const QImage shownBefore = d.main.picture().snapshot();
    const std::size_t stepsBefore = d.main.picture().history().undoSteps();

    const std::vector<PictureStore::Entry> kept = d.store.pictures();
    ASSERT_FALSE(kept.empty());
    for (const PictureStore::Entry &e : kept) {
        SCOPED_TRACE(e.path.toStdString());
        QString why;
        const std::unique_ptr<Replayer> replay =
            Replayer::fromFile(PictureStore::recipeOf(e.path), d.main.brushes().stamps, &why);
        ASSERT_TRUE(replay) << why.toStdString();
        replay->runToEnd();
        EXPECT_TRUE(replay->atEnd());
        const QImage picture = rgb(QImage(e.path));
        const QImage last = rgb(replay->frame());
        ASSERT_EQ(last.size(), picture.size());
        EXPECT_TRUE(last == picture) << "the last frame differs from the kept picture";
    }
    // Watching changed nothing of the running program.
    EXPECT_TRUE(rgb(d.main.picture().snapshot()) == rgb(shownBefore));
    EXPECT_EQ(d.main.picture().history().undoSteps(), stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Replaying, ::testing::ValuesIn(kScripts), [](const auto &info) {
    std::string name = info.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// The timing: pauses are cut to a second, and a replay stopped part-way
// shows part of the drawing, going on to the whole.
TEST(ReplayTiming, PausesAreShortenedAndFramesGrowToTheWhole)
{
    Drawing d;
    d.effect(5);
    d.stroke(QPoint(40, 40), QPoint(120, 120));
    Drawing::wait(1300);
    d.stroke(QPoint(160, 40), QPoint(220, 120));
    d.main.keepPictureNow();
    const QString file = d.store.fileOf(d.main.picture().history().sheet());
    QString why;
    const auto replay = Replayer::fromFile(PictureStore::recipeOf(file), d.main.brushes().stamps, &why);
    ASSERT_TRUE(replay) << why.toStdString();
    // Two strokes of about 70 ms and a pause of 1.3 s cut to 1 s.
    EXPECT_GE(replay->totalMs(), 1000);
    EXPECT_LT(replay->totalMs(), 1300);
    const QImage blank = rgb(replay->frame());
    replay->advanceTo(replay->totalMs() / 2);
    const QImage middle = rgb(replay->frame());
    replay->runToEnd();
    const QImage last = rgb(replay->frame());
    EXPECT_FALSE(middle == blank);
    EXPECT_FALSE(middle == last);
    EXPECT_TRUE(last == rgb(QImage(file)));
}

// A small recipe made by hand: a segment, a press, ticks and a move.
QByteArray smallRecipe(std::uint16_t version = recipe::kVersion)
{
    ClockRandom random;
    random.seed(7);
    recipe::State s;
    s.drawMode = Spray;
    s.drawSize = 250;
    s.client = QSize(64, 48);
    s.image = QSize(64, 48);
    s.scaleMode = DrawingSurface::Pixels;
    s.drawWidth = 1;
    s.backColor = 0x00FFFFFF;
    s.random = random.state();
    recipe::Writer w;
    w.segment(s);
    w.brush(Spray, 0, DrawingSurface::Pixels, 0);
    w.value(recipe::OpSize, 20, 0);
    w.pointer(recipe::OpPress, LeftButton, 30, 20, 5);
    w.ticks(12, 12);
    w.pointer(recipe::OpMove, LeftButton, 34, 25, 3);
    QByteArray bytes = recipe::serialise({w.bytes(), {}, 15, 1});
    bytes[4] = char(version & 0xFF);
    bytes[5] = char(version >> 8);
    return bytes;
}

TEST(RecipeFile, ASmallRecipeReplaysAndEveryCutOfItIsRefused)
{
    const StampImages stamps = BrushFixture::loadStamps();
    const QByteArray whole = smallRecipe();
    QString why;
    const auto replay = Replayer::fromBytes(whole, stamps, &why);
    ASSERT_TRUE(replay) << why.toStdString();
    replay->runToEnd();
    EXPECT_FALSE(rgb(replay->frame()) == QImage(64, 48, QImage::Format_RGB32)) << "the spray drew nothing";
    for (qsizetype n = 0; n < whole.size(); ++n) {
        why.clear();
        EXPECT_FALSE(recipe::parse(whole.left(n), &why)) << "cut at " << n;
        EXPECT_FALSE(why.isEmpty()) << "cut at " << n;
    }
}

TEST(RecipeFile, DamageAnywhereIsRefusedAndNothingInsideIsTrusted)
{
    const QByteArray whole = smallRecipe();
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x5A);
        QString why;
        EXPECT_FALSE(recipe::parse(damaged, &why)) << "byte " << at;
        EXPECT_FALSE(why.isEmpty());
    }
    // Past the checksum too: a body changed anywhere, its checksum made to
    // match, is read without reading past its end (the sanitizer build
    // would say), and what it replays stays on its own canvas.
    const StampImages stamps = BrushFixture::loadStamps();
    for (qsizetype at = recipe::kHeaderBytes; at < whole.size(); ++at) {
        for (char flip : {char(0x01), char(0x80), char(0xFF)}) {
            QByteArray body = whole.mid(recipe::kHeaderBytes);
            body[at - recipe::kHeaderBytes] = char(body[at - recipe::kHeaderBytes] ^ flip);
            // Re-made through the writer's own framing.
            QByteArray remade = whole.left(recipe::kHeaderBytes);
            const quint32 crc = recipe::checksum(body);
            std::memcpy(remade.data() + 12, &crc, 4);
            remade.append(body);
            QString why;
            if (const auto replay = Replayer::fromBytes(remade, stamps, &why))
                replay->advanceTo(200);
        }
    }
}

TEST(RecipeFile, OtherFormatsAreRefusedWithTheirReason)
{
    QString why;
    EXPECT_FALSE(recipe::parse(smallRecipe(recipe::kVersion + 1), &why));
    EXPECT_TRUE(why.contains("newer version")) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::number(recipe::kVersion + 1))) << why.toStdString();
    EXPECT_FALSE(recipe::parse(smallRecipe(0), &why));
    EXPECT_TRUE(why.contains("old format")) << why.toStdString();
    EXPECT_FALSE(recipe::parse(QByteArray("\x89PNG\r\n\x1a\n and so on"), &why));
    EXPECT_TRUE(why.contains("not a drawing's recipe")) << why.toStdString();
}

} // namespace
