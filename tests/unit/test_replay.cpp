// A kept picture's recipe draws it again exactly: the real main window is
// driven as a child would drive it (effects, stamps, swatches, "Clear",
// undo and redo, an opened picture, a canvas that grows), with the real
// clock-seeded random source and the real effect timer, and every sheet it
// kept is replayed from its recipe and compared with the kept file pixel for
// pixel. Recipes that are cut short, damaged or of a newer format are
// refused with a reason.
#include "SmallRecipe.h"
#include "BrushFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "keeping/PictureStore.h"
#include "keeping/Recipe.h"
#include "replay/AnimationSaving.h"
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
#include <QPointingDevice>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTest>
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
    // Fingers on a touchscreen, as QTest sends them.
    QTest::QTouchEventWidgetSequence fingers()
    {
        static QPointingDevice *screen = QTest::createTouchDevice();
        return QTest::touchEvent(&canvasOf(main), screen);
    }
    // A tablet's pen (its eraser end when asked), pressing at a pressure.
    void pen(QEvent::Type type, QPoint at, double pressure, bool eraserEnd = false)
    {
        static const QPointingDevice tip(QStringLiteral("pen"), 902, QInputDevice::DeviceType::Stylus,
                                         QPointingDevice::PointerType::Pen,
                                         QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        static const QPointingDevice eraser(QStringLiteral("eraser"), 902, QInputDevice::DeviceType::Stylus,
                                            QPointingDevice::PointerType::Eraser,
                                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
                                            1, 3);
        const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
        QTabletEvent e(type, eraserEnd ? &eraser : &tip, QPointF(at), canvasOf(main).mapToGlobal(QPointF(at)), pressure,
                       0, 0, 0, 0, 0, Qt::NoModifier, button, buttons);
        QApplication::sendEvent(&canvasOf(main), &e);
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
    {"two fingers at once, one lifting first, and the mouse beside them", [](Drawing &d) {
         d.effect(0); // bubbles
         d.fingers().press(1, QPoint(60, 60), &canvasOf(d.main)).press(2, QPoint(220, 160), &canvasOf(d.main));
         Drawing::wait(30);
         d.fingers().move(1, QPoint(90, 80), &canvasOf(d.main)).move(2, QPoint(200, 190), &canvasOf(d.main));
         Drawing::wait(30);
         d.fingers().stationary(1).release(2, QPoint(200, 190), &canvasOf(d.main));
         Drawing::wait(30);
         d.fingers().release(1, QPoint(100, 90), &canvasOf(d.main));
         d.effect(3); // thin bursts, on a 1 ms timer, with a finger and the mouse at once
         d.fingers().press(4, QPoint(250, 60), &canvasOf(d.main));
         d.stroke(QPoint(40, 220), QPoint(120, 250));
         d.fingers().move(4, QPoint(280, 80), &canvasOf(d.main));
         Drawing::wait(20);
         d.fingers().release(4, QPoint(280, 80), &canvasOf(d.main));
         d.main.mnuUndo_Click();
         d.main.mnuRedo_Click();
     }},
    {"a pen pressing lightly and hard, and its eraser end", [](Drawing &d) {
         d.effect(2); // thick bursts: the pen's pressure sizes them
         d.pen(QEvent::TabletPress, QPoint(80, 80), 0.2);
         Drawing::wait(20);
         d.pen(QEvent::TabletMove, QPoint(120, 100), 0.9);
         Drawing::wait(20);
         d.pen(QEvent::TabletRelease, QPoint(120, 100), 0);
         d.pen(QEvent::TabletPress, QPoint(100, 90), 0.5, true);
         d.pen(QEvent::TabletMove, QPoint(110, 95), 1.0, true);
         d.pen(QEvent::TabletRelease, QPoint(110, 95), 0, true);
         d.effect(0);
         d.stroke(QPoint(200, 200), QPoint(240, 220));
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

#include "replay/SaveAnimation.h"
#include "widgets/PictureBook.h"
#include "windows/ReplayWindow.h"

#include <QAccessible>
#include <QListWidget>
#include <QProgressDialog>
#include <QTimer>

namespace {

// The frames of an animated WebP as its chunks say: how many, and how long
// each shows (milliseconds).
std::vector<int> webpFrameDurations(const QByteArray &file)
{
    std::vector<int> durations;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return durations;
    auto u24 = [&](qsizetype at) {
        return int(quint8(file[at])) | int(quint8(file[at + 1])) << 8 | int(quint8(file[at + 2])) << 16;
    };
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray tag = file.mid(at, 4);
        const qsizetype size = qsizetype(quint32(u24(at + 4)) | quint32(quint8(file[at + 7])) << 24);
        if (tag == "ANMF" && at + 8 + 16 <= file.size())
            durations.push_back(u24(at + 8 + 12));
        at += 8 + size + (size & 1);
    }
    return durations;
}

// The frames of an animated WebP as its chunks say: where each lies, how
// long it shows, whether it covers what was there, and its codec.
struct WebpFrame
{
    QRect rect;
    int durationMs = 0;
    bool covers = false; // not blended with the frame beneath
    QByteArray codec;    // "VP8L" lossless, "VP8 " lossy
};

std::vector<WebpFrame> webpFrames(const QByteArray &file)
{
    std::vector<WebpFrame> frames;
    auto u24 = [&](qsizetype at) {
        return int(quint8(file[at])) | int(quint8(file[at + 1])) << 8 | int(quint8(file[at + 2])) << 16;
    };
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const qsizetype size = qsizetype(quint32(u24(at + 4)) | quint32(quint8(file[at + 7])) << 24);
        if (file.mid(at, 4) == "ANMF" && at + 8 + 24 <= file.size()) {
            const qsizetype f = at + 8;
            WebpFrame frame;
            frame.rect = QRect(2 * u24(f), 2 * u24(f + 3), u24(f + 6) + 1, u24(f + 9) + 1);
            frame.durationMs = u24(f + 12);
            frame.covers = (quint8(file[f + 15]) & 2) != 0;
            frame.codec = file.mid(f + 16, 4);
            if (frame.codec == "ALPH") // an alpha chunk comes before the picture's own
                frame.codec = file.mid(f + 16 + 8 + u24(f + 20) + (u24(f + 20) & 1), 4);
            frames.push_back(frame);
        }
        at += 8 + size + (size & 1);
    }
    return frames;
}

// Waits for the save begun from the window to end; whether the file was written.
bool saveEnds(ReplayWindow &w)
{
    QPointer<AnimationSaving> job = w.saving();
    if (!job)
        return false;
    bool ended = false, saved = false;
    QObject::connect(job, &AnimationSaving::finished, [&](bool ok) {
        ended = true;
        saved = ok;
    });
    QElapsedTimer t;
    t.start();
    while (!ended && t.elapsed() < 60000)
        Drawing::wait(10);
    return saved;
}

struct Watching : ::testing::Test
{
    Drawing d;
    QString file;

    void SetUp() override
    {
        d.effect(5);
        d.stroke(QPoint(40, 40), QPoint(200, 160), 8);
        d.effect(0);
        d.stroke(QPoint(220, 60), QPoint(120, 200), 8);
        d.main.keepPictureNow();
        file = d.store.fileOf(d.main.picture().history().sheet());
        ASSERT_FALSE(file.isEmpty());
    }
    std::unique_ptr<ReplayWindow> window()
    {
        auto w = ReplayWindow::open(file, d.main.brushes().stamps, d.prompts, nullptr);
        if (w)
            w->setAnimationModule(QStringLiteral(QD_ANIMATION_MODULE));
        return w;
    }
};

TEST_F(Watching, TheWindowPlaysAtSixteenTimesToThePictureAndPausesOnTheWay)
{
    const auto w = window();
    ASSERT_TRUE(w);
    w->show();
    w->setSpeed(16);
    Drawing::wait(40);
    w->setPaused(true);
    const QImage paused = w->frame();
    Drawing::wait(100);
    EXPECT_TRUE(w->frame() == paused) << "the replay went on while paused";
    w->setPaused(false);
    QElapsedTimer t;
    t.start();
    while (!w->finished() && t.elapsed() < 5000)
        Drawing::wait(20);
    ASSERT_TRUE(w->finished());
    EXPECT_TRUE(rgb(w->frame()) == rgb(QImage(file)));
}

TEST_F(Watching, SaveAnimationWritesAnAnimatedWebpWhoseLastFrameHolds)
{
    const auto w = window();
    ASSERT_TRUE(w);
    const QString path = d.dir.filePath("drawing.webp");
    ASSERT_TRUE(w->saveAnimationTo(path)) << d.prompts.notices.join('\n').toStdString();
    ASSERT_TRUE(saveEnds(*w)) << d.prompts.notices.join('\n').toStdString();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const std::vector<int> durations = webpFrameDurations(bytes);
    EXPECT_GE(durations.size(), std::size_t(animation::kFewestFrames));
    EXPECT_LE(durations.size(), std::size_t(animation::kMostFrames));
    ASSERT_FALSE(durations.empty());
    EXPECT_EQ(durations.back(), animation::kHoldLastMs);

    // The finished picture holds exactly: whole, lossless, over nothing.
    const std::vector<WebpFrame> frames = webpFrames(bytes);
    ASSERT_EQ(frames.size(), durations.size());
    const QImage picture(file);
    EXPECT_EQ(frames.back().rect, QRect(QPoint(0, 0), animation::planFor(0, picture.size()).size));
    EXPECT_TRUE(frames.back().covers);
    EXPECT_EQ(frames.back().codec, QByteArray("VP8L"));

    // The same recipe makes the same file, byte for byte.
    const QString again = d.dir.filePath("again.webp");
    ASSERT_TRUE(w->saveAnimationTo(again));
    ASSERT_TRUE(saveEnds(*w));
    QFile second(again);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second.readAll() == bytes) << "two saves of one recipe differ";
}

TEST_F(Watching, SaveAnimationAsksTheDialogsAndIsOffWhileSavingIsNot)
{
    const auto w = window();
    ASSERT_TRUE(w);
    QPushButton *save = nullptr;
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text().contains(QLatin1String("Save Animation")))
            save = b;
    ASSERT_TRUE(save);
    w->setFileDialogs(&d.dialogs);
    d.dialogs.animationPath = d.dir.filePath("cat"); // typed without its ending

    w->setSavingAllowed(false);
    EXPECT_FALSE(save->isEnabled());
    w->saveAnimation();
    EXPECT_TRUE(d.dialogs.animationNames.isEmpty()) << "asked where to save while saving is off";
    EXPECT_FALSE(QFile::exists(d.dir.filePath("cat.webp")));

    w->setSavingAllowed(true);
    EXPECT_TRUE(save->isEnabled());
    w->saveAnimation();
    EXPECT_FALSE(save->isEnabled()) << "a second save could begin while one is under way";
    EXPECT_TRUE(saveEnds(*w)) << d.prompts.notices.join('\n').toStdString();
    EXPECT_TRUE(save->isEnabled());
    ASSERT_EQ(d.dialogs.animationNames.size(), 1);
    EXPECT_TRUE(d.dialogs.animationNames[0].startsWith("Drawing ")) << d.dialogs.animationNames[0].toStdString();
    EXPECT_TRUE(d.dialogs.animationNames[0].endsWith(".webp"));
    EXPECT_GT(QFileInfo(d.dir.filePath("cat.webp")).size(), 0) << d.prompts.notices.join('\n').toStdString();

    // Whatever answers for the dialog, a pattern is never written as a name.
    for (const char *name : {"*.webp", "*", "[x].webp", "..."}) {
        SCOPED_TRACE(name);
        d.prompts.notices.clear();
        d.dialogs.animationPath = d.dir.filePath(QLatin1String(name));
        w->saveAnimation();
        EXPECT_EQ(d.prompts.notices.size(), 1);
    }
    EXPECT_EQ(QDir(d.dir.path()).entryList({"*.webp"}, QDir::Files), QStringList({"cat.webp"}));
}

// After Save Animation a finished replay still offers "Again", and
// pressing it starts the replay again.
TEST_F(Watching, AfterSaveAnimationAFinishedReplayOffersAgain)
{
    const auto w = window();
    ASSERT_TRUE(w);
    w->show();
    w->setSpeed(16);
    QElapsedTimer t;
    t.start();
    while (!w->finished() && t.elapsed() < 5000)
        Drawing::wait(20);
    ASSERT_TRUE(w->finished());
    EXPECT_EQ(w->buttonText(), QStringLiteral("&Again"));
    ASSERT_TRUE(w->saveAnimationTo(d.dir.filePath("drawing.webp"))) << d.prompts.notices.join('\n').toStdString();
    ASSERT_TRUE(saveEnds(*w)) << d.prompts.notices.join('\n').toStdString();
    EXPECT_EQ(w->buttonText(), QStringLiteral("&Again"));
    auto *button = w->findChild<QPushButton *>();
    for (auto *b : w->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&Again"))
            button = b;
    ASSERT_TRUE(button && button->text() == QStringLiteral("&Again"));
    button->click();
    EXPECT_FALSE(w->finished());
    EXPECT_EQ(w->buttonText(), QStringLiteral("&Pause"));
}

// A target that cannot be written is said at once, before any frame is
// made: the moving-picture module is not even looked for.
TEST_F(Watching, SaveAnimationToAPlaceThatCannotBeWrittenSaysSoBeforeAnyWork)
{
    const auto w = window();
    ASSERT_TRUE(w);
    w->setAnimationModule(d.dir.filePath("absent-encoder.so"));
    QFile notAFolder(d.dir.filePath("plain"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    bool progressShown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        progressShown = progressShown || w->findChild<QProgressDialog *>(QStringLiteral("AnimationProgress"));
    });
    look.start(0);
    EXPECT_FALSE(w->saveAnimationTo(d.dir.filePath("plain/drawing.webp")));
    ASSERT_EQ(d.prompts.notices.size(), 1);
    EXPECT_TRUE(d.prompts.notices[0].startsWith("The moving picture could not be saved: "))
        << d.prompts.notices[0].toStdString();
    EXPECT_FALSE(d.prompts.notices[0].contains("cannot be made here")) << d.prompts.notices[0].toStdString();
    EXPECT_FALSE(progressShown);
}

TEST_F(Watching, CancellingTheSaveLeavesTheFileThatWasThere)
{
    const auto w = window();
    ASSERT_TRUE(w);
    const QString path = d.dir.filePath("mine.webp");
    {
        QFile mine(path);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("a file of the user's own");
    }
    // Cancel is pressed as soon as the progress shows, however far the
    // work has come meanwhile.
    ASSERT_TRUE(w->saveAnimationTo(path));
    auto *progress = w->findChild<QProgressDialog *>(QStringLiteral("AnimationProgress"));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(progress->isModal());
    auto *cancel = progress->findChild<QPushButton *>();
    ASSERT_TRUE(cancel);
    cancel->click();
    EXPECT_FALSE(saveEnds(*w));
    EXPECT_TRUE(d.prompts.notices.isEmpty()) << "a cancelled save is no failure to report";
    QFile mine(path);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("a file of the user's own"));
    EXPECT_EQ(QDir(d.dir.path()).entryList({"mine*"}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Watching, TheBookOffersWatchOnlyWhereARecipeIsKeptAndABadOneIsRefusedWithItsReason)
{
    // A second picture, kept without a recipe (as by an older version).
    const QString older = QFileInfo(file).dir().filePath("2026-12-13 08-00-00.000 1.png");
    ASSERT_TRUE(QFile::copy(file, older));
    std::vector<QString> watched;
    PictureBook book(d.store.pictures(), QString(), nullptr, [&](const QString &p) { watched.push_back(p); });
    book.loadAllThumbnails();
    ASSERT_EQ(book.tiles()->count(), 2);
    EXPECT_TRUE(book.canWatch(0));
    EXPECT_FALSE(book.canWatch(1));
    book.tiles()->setCurrentRow(1);
    EXPECT_FALSE(book.watchButton()->isEnabled());
    book.tiles()->setCurrentRow(0);
    EXPECT_TRUE(book.watchButton()->isEnabled());

    // As a screen reader finds and presses it.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(book.tiles());
    ASSERT_TRUE(list);
    QAccessibleActionInterface *first = list->child(0)->actionInterface();
    QAccessibleActionInterface *second = list->child(1)->actionInterface();
    EXPECT_TRUE(first->actionNames().contains("Watch"));
    EXPECT_FALSE(second->actionNames().contains("Watch"));
    first->doAction("Watch");
    book.watchButton()->click();
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched[0], file);
    EXPECT_EQ(watched[1], file);

    // A damaged recipe: the picture still shows in the book, and watching
    // says why it cannot be.
    QFile recipeFile(PictureStore::recipeOf(file));
    ASSERT_TRUE(recipeFile.open(QIODevice::ReadWrite));
    recipeFile.seek(recipe::kHeaderBytes + 3);
    recipeFile.write("\xFF\xFF");
    recipeFile.close();
    EXPECT_FALSE(window());
    ASSERT_EQ(d.prompts.notices.size(), 1);
    EXPECT_TRUE(d.prompts.notices[0].contains("checksum")) << d.prompts.notices[0].toStdString();
    PictureBook again(d.store.pictures(), QString(), nullptr, [](const QString &) {});
    again.loadAllThumbnails();
    EXPECT_TRUE(again.tiles()->item(0)->flags() & Qt::ItemIsEnabled);
}

TEST(RecipeRetention, ARecipeGoesWithItsPictureAndNeverStaysAlone)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(folder + "/recipes"));
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    auto name = [](int i) { return QStringLiteral("2026-01-01 10-00-00.000 %1").arg(i); };
    // One more than the book keeps, each with its recipe.
    for (int i = 1; i <= PictureStore::kMaxPictures + 1; ++i) {
        ASSERT_TRUE(dot.save(folder + "/" + name(i) + ".png"));
        QFile r(folder + "/recipes/" + name(i) + ".recipe");
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    }
    // A recipe whose picture was removed by hand, and a file that is not ours.
    QFile(folder + "/recipes/" + name(500) + ".recipe").open(QIODevice::WriteOnly);
    QFile(folder + "/recipes/notes.recipe").open(QIODevice::WriteOnly);

    PictureStore store(folder, QDateTime::currentDateTime());
    store.prune();
    EXPECT_FALSE(QFile::exists(folder + "/" + name(1) + ".png"));
    EXPECT_FALSE(QFile::exists(folder + "/recipes/" + name(1) + ".recipe"));
    EXPECT_TRUE(QFile::exists(folder + "/recipes/" + name(2) + ".recipe"));
    EXPECT_FALSE(QFile::exists(folder + "/recipes/" + name(500) + ".recipe"));
    EXPECT_TRUE(QFile::exists(folder + "/recipes/notes.recipe"));
}

} // namespace

namespace {
// A frame's worth of work at most, however much a recipe asks for at once:
// the window showing it never stops answering. With almost no work allowed
// each advance takes one tick or event, and the replay still comes out the
// same.
TEST(ReplayBudget, AdvancingStopsAtTheWorkAllowedAndGoesOnFromThere)
{
    const StampImages stamps = BrushFixture::loadStamps();
    QString why;
    const auto whole = Replayer::fromBytes(smallRecipe(), stamps, &why);
    const auto slow = Replayer::fromBytes(smallRecipe(), stamps, &why);
    ASSERT_TRUE(whole && slow) << why.toStdString();
    whole->runToEnd();
    slow->advanceTo(slow->totalMs(), 5);
    EXPECT_TRUE(slow->heldBack());
    EXPECT_FALSE(slow->atEnd());
    EXPECT_LT(slow->nowMs(), slow->totalMs());
    int advances = 1;
    for (; advances < 100 && !slow->atEnd(); ++advances) {
        const std::uint64_t before = slow->workDone();
        slow->advanceTo(slow->totalMs(), 5);
        EXPECT_GT(slow->workDone(), before) << "an advance that did nothing";
    }
    EXPECT_TRUE(slow->atEnd());
    EXPECT_GE(advances, 12) << "each of the twelve ticks is a step of its own";
    EXPECT_TRUE(rgb(slow->frame()) == rgb(whole->frame()));
}

// Fingers and the pen need the newest format: a drawing made without them
// is still written in the one before, which older programs read, and a
// recipe of that format holding them is refused as damaged.
TEST(RecipeFile, FingersAreWrittenInTheNewestFormatAndOnlyReadThere)
{
    const QByteArray plain = smallRecipe();
    EXPECT_EQ(recipe::parse(plain, nullptr)->events.size(), 6u);
    recipe::Writer w;
    recipe::State s;
    s.drawMode = Bubbles;
    s.drawSize = 250;
    s.client = s.image = QSize(64, 48);
    s.scaleMode = DrawingSurface::Pixels;
    s.backColor = 0x00FFFFFF;
    w.segment(s);
    w.contact(0, 3, 0, 0, 10, 12, 4);
    w.contact(0, recipe::kPenSlot, recipe::kEraserEnd, 120, 40, 30, 2);
    w.ticks(5, 6);
    w.contact(1, 3, 0, 0, 12, 15, 3);
    w.contact(2, 3, 0, 0, 12, 15, 1);
    w.contact(2, recipe::kPenSlot, 0, 120, 41, 30, 1);
    const recipe::Recording written{w.bytes(), {}, 15, 1, w.hasContacts()};
    const QByteArray bytes = recipe::serialise(written, 0xC0FFEE);
    EXPECT_EQ(bytes[4], char(recipe::kContactsVersion));
    EXPECT_EQ(recipe::serialise({recipe::Writer{}.bytes(), {}, 15, 1}, 1)[4], char(2));

    QString why;
    const std::optional<recipe::Parsed> parsed = recipe::parse(bytes, &why);
    ASSERT_TRUE(parsed) << why.toStdString();
    ASSERT_EQ(parsed->events.size(), 7u);
    const recipe::Event &move = parsed->events[4];
    EXPECT_EQ(move.op, recipe::OpContact);
    EXPECT_EQ(move.buttons, 1);
    EXPECT_EQ(move.value, 3u);
    EXPECT_EQ(move.x, 12.f);
    EXPECT_EQ(move.y, 15.f);
    EXPECT_EQ(parsed->events[2].b, 120);
    EXPECT_EQ(parsed->events[2].a, std::int32_t(recipe::kEraserEnd));
    const StampImages stamps = BrushFixture::loadStamps();
    const auto replay = Replayer::fromBytes(bytes, stamps, &why);
    ASSERT_TRUE(replay) << why.toStdString();
    replay->runToEnd();
    EXPECT_TRUE(replay->atEnd());

    QByteArray older = bytes;
    older[4] = char(2);
    EXPECT_FALSE(recipe::parse(older, &why));
    EXPECT_TRUE(why.contains("makes no sense")) << why.toStdString();
    for (qsizetype n = recipe::kHeaderBytes; n < bytes.size(); ++n)
        EXPECT_FALSE(recipe::parse(bytes.left(n), &why)) << "cut at " << n;

    // What only the program makes: a finger with an eraser end or a size of
    // its own, a slot past the pen's, a phase past the lift.
    const auto oneContact = [&](std::uint8_t phase, std::uint8_t slot, std::uint32_t flags, std::int32_t size) {
        recipe::Writer bad;
        bad.segment(s);
        bad.contact(phase, slot, flags, size, 1, 1, 1);
        return recipe::parse(recipe::serialise({bad.bytes(), {}, 15, 1, true}, 1), &why).has_value();
    };
    EXPECT_TRUE(oneContact(0, 9, recipe::kMouseAnimates, 0));
    EXPECT_FALSE(oneContact(0, 9, recipe::kEraserEnd, 0));
    EXPECT_FALSE(oneContact(0, 9, 0, 120));
    EXPECT_FALSE(oneContact(0, 11, 0, 0));
    EXPECT_FALSE(oneContact(3, 1, 0, 0));
    EXPECT_FALSE(oneContact(0, recipe::kPenSlot, 0, 5));
    EXPECT_FALSE(oneContact(0, 2, 4, 0));
}

TEST(RecipeFile, AFirstFormatRecipeWithoutItsPicturesChecksumStillReplays)
{
    const StampImages stamps = BrushFixture::loadStamps();
    QString why;
    const auto replay = Replayer::fromBytes(smallRecipe(1), stamps, &why);
    ASSERT_TRUE(replay) << why.toStdString();
    replay->runToEnd();
    const auto newer = Replayer::fromBytes(smallRecipe(), stamps, &why);
    ASSERT_TRUE(newer) << why.toStdString();
    newer->runToEnd();
    EXPECT_TRUE(rgb(replay->frame()) == rgb(newer->frame()));
}
} // namespace
