// Recipes made to hurt, crafted here byte by byte: each is refused with a
// reason a parent can read, or replays in slices of bounded work so that the
// window, Cancel and the signals that end the program are answered. Under
// the sanitizer build this is the sanitizer run of Watch. A recipe that
// belongs to an earlier drawing than its picture is refused, and what a
// killed keep left half-written is cleared away.
#include "BrushFixture.h"
#include "Scripted.h"
#include "drawing/Offset.h"
#include "platform/AtomicFile.h"
#include "keeping/PictureStore.h"
#include "keeping/Recipe.h"
#include "replay/Replayer.h"
#include "replay/SaveAnimation.h"
#include "windows/ReplayWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

recipe::State plainState(QSize canvas = QSize(64, 48), std::int32_t drawSize = 250, std::int16_t mode = Spray)
{
    recipe::State s;
    s.drawMode = mode;
    s.drawSize = drawSize;
    s.client = canvas;
    s.image = canvas;
    s.scaleMode = DrawingSurface::Pixels;
    s.drawWidth = 1;
    s.backColor = 0x00FFFFFF;
    s.randomSeed = 7;
    return s;
}

QByteArray pngOf(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A PNG's heading claiming a size, and nothing a decoder could use after it.
QByteArray pngHeadingOnly(QSize size)
{
    QByteArray png = pngOf(QSize(1, 1), 0xFF000000).left(24);
    auto be32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(v >> (24 - 8 * i));
    };
    be32(16, quint32(size.width()));
    be32(20, quint32(size.height()));
    return png + QByteArray(64, '\0');
}

// A recipe's file, its pictures as PNG bytes written as they are.
QByteArray recipeFile(const QByteArray &events, const std::vector<QByteArray> &pngs = {}, double dpr = 1,
                      std::optional<std::uint32_t> pictureChecksum = std::nullopt)
{
    QByteArray body;
    if (pictureChecksum)
        body.append(reinterpret_cast<const char *>(&*pictureChecksum), 4);
    const double tpp = 15;
    body.append(reinterpret_cast<const char *>(&tpp), 8);
    body.append(reinterpret_cast<const char *>(&dpr), 8);
    auto varint = [&](std::uint64_t v) {
        while (v >= 0x80) {
            body.append(char((v & 0x7F) | 0x80));
            v >>= 7;
        }
        body.append(char(v));
    };
    varint(std::uint64_t(events.size()));
    body.append(events);
    varint(pngs.size());
    for (const QByteArray &png : pngs) {
        varint(std::uint64_t(png.size()));
        body.append(png);
    }
    QByteArray out("QDRC");
    const std::uint16_t version = pictureChecksum ? recipe::kVersion : 1, spare = 0;
    const std::uint32_t length = std::uint32_t(body.size()), crc = recipe::checksum(body);
    out.append(reinterpret_cast<const char *>(&version), 2);
    out.append(reinterpret_cast<const char *>(&spare), 2);
    out.append(reinterpret_cast<const char *>(&length), 4);
    out.append(reinterpret_cast<const char *>(&crc), 4);
    return out + body;
}

// A press, then ticks of the brush with the most time they could have run
// in, over and over: as much work as a recipe of that length can ask for.
QByteArray heavyTicks(recipe::State s, int rounds, std::uint32_t ticksEach)
{
    recipe::Writer w;
    w.segment(s);
    w.pointer(recipe::OpPress, LeftButton, float(s.client.width() / 2), float(s.client.height() / 2), 0);
    for (int i = 0; i < rounds; ++i)
        w.ticks(ticksEach, ticksEach / 2);
    return w.bytes();
}

struct Refused
{
    const char *what;
    QByteArray file;
    const char *reason; // a part of the reason given
};

TEST(HostileRecipe, SizesAndCanvasesBeyondWhatTheProgramMakesAreRefusedWithTheReason)
{
    auto withSize = [](std::uint32_t size) {
        recipe::Writer w;
        w.segment(plainState());
        w.value(recipe::OpSize, size, 0);
        return w.bytes();
    };
    auto segment = [](const recipe::State &s) {
        recipe::Writer w;
        w.segment(s);
        return w.bytes();
    };
    auto grown = [](QSize size) {
        recipe::Writer w;
        w.segment(plainState());
        w.client(size, 0);
        return w.bytes();
    };
    const std::vector<Refused> cases = {
        {"a draw size of 40000 chosen", recipeFile(withSize(40000)), "draw size of 40000"},
        {"a draw size of 40000 to start with", recipeFile(segment(plainState(QSize(64, 48), 40000))),
         "draw size of 40000"},
        {"a draw size of 5", recipeFile(withSize(5)), "from 10 to 2000"},
        {"no draw size at all", recipeFile(segment(plainState(QSize(64, 48), 0))), "draw size of 0"},
        {"an 11585 x 11585 canvas", recipeFile(segment(plainState(QSize(11585, 11585)))), "11585 \u00D7 11585"},
        {"a canvas grown to 11585 x 11585", recipeFile(grown(QSize(11585, 11585))), "largest screen"},
        {"a canvas wider than any screen", recipeFile(segment(plainState(QSize(7681, 100)))), "7681 \u00D7 100"},
        {"a 5000 x 5000 canvas, square beyond the screen's height", recipeFile(segment(plainState(QSize(5000, 5000)))),
         "largest screen"},
        {"a screen's canvas at twice the pixels", recipeFile(segment(plainState(QSize(3841, 2160))), {}, 2),
         "7682 \u00D7 4320"},
        {"a 5600 x 5600 picture inside",
         [] {
             recipe::Writer w;
             w.segment(plainState());
             w.value(recipe::OpPut, 0, 0);
             return recipeFile(w.bytes(), {pngHeadingOnly(QSize(5600, 5600))});
         }(),
         "5600 \u00D7 5600"},
        {"a picture inside that is no PNG",
         [] {
             recipe::Writer w;
             w.segment(plainState());
             w.value(recipe::OpPut, 0, 0);
             return recipeFile(w.bytes(), {QByteArray(200, 'x')});
         }(),
         "a picture in it cannot be read"},
    };
    for (const Refused &c : cases) {
        QString why;
        EXPECT_FALSE(recipe::parse(c.file, &why)) << c.what;
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.reason))) << c.what << ": " << why.toStdString();
    }
    // The largest screen itself, either way round, is a canvas like any other.
    for (const QSize screen : {QSize(7680, 4320), QSize(4320, 7680)}) {
        QString why;
        EXPECT_TRUE(recipe::parse(recipeFile([&] {
                                      recipe::Writer w;
                                      w.segment(plainState(QSize(64, 48)));
                                      w.client(screen, 0);
                                      return w.bytes();
                                  }()),
                                  &why))
            << why.toStdString();
    }
}

// However heavy each tick, every advance stops after a slice's work (one
// step more at most) and the next one goes on from there: frames keep
// coming and the replay gets on.
TEST(HostileRecipe, HeavyTicksReplayInSlicesOfBoundedWork)
{
    const StampImages stamps = BrushFixture::loadStamps();
    struct Case
    {
        const char *what;
        recipe::State state;
    };
    const Case cases[] = {
        {"bubbles at the largest size", plainState(QSize(1280, 800), recipe::kLargestDrawSize, Bubbles)},
        {"blocks at the largest size", plainState(QSize(1280, 800), recipe::kLargestDrawSize, Blocks)},
        {"thick bursts at the largest size", plainState(QSize(640, 400), recipe::kLargestDrawSize, ThickBurst)},
        {"hoops at the largest size", plainState(QSize(640, 400), recipe::kLargestDrawSize, Hoops)},
        {"spray at the smallest size", plainState(QSize(640, 400), recipe::kSmallestDrawSize, Spray)},
    };
    for (const Case &c : cases) {
        QString why;
        // 200 rounds of 400,000 ticks: far beyond what a slice may do.
        const auto replay = Replayer::fromBytes(recipeFile(heavyTicks(c.state, 200, 400'000)), stamps, &why);
        ASSERT_TRUE(replay) << c.what << ": " << why.toStdString();
        std::int64_t lastNow = -1;
        for (int slice = 0; slice < 6; ++slice) {
            replay->advanceTo(replay->totalMs(), Replayer::kSliceWork);
            EXPECT_TRUE(replay->heldBack()) << c.what;
            EXPECT_LE(replay->lastAdvanceWork(), Replayer::kSliceWork + Replayer::kLargestStep) << c.what;
            EXPECT_GT(replay->lastAdvanceWork(), 0u) << c.what;
            EXPECT_GE(replay->nowMs(), lastNow) << c.what;
            lastNow = replay->nowMs();
        }
        EXPECT_FALSE(replay->atEnd()) << c.what;
        EXPECT_LT(replay->nowMs(), replay->totalMs()) << c.what << ": time waits for the drawing";
    }
}

// The draw sizes a recipe can carry, as far as they go, drawn by every
// brush that scatters: no offset leaves its range (the sanitizer build
// would stop here), and pinned values stand in for whatever lies beyond.
TEST(HostileRecipe, EveryBrushAtTheLargestSizeStaysInRange)
{
    const StampImages stamps = BrushFixture::loadStamps();
    for (std::int16_t mode = Bubbles; mode <= Hoops; ++mode) {
        QString why;
        const auto replay = Replayer::fromBytes(
            recipeFile(heavyTicks(plainState(QSize(200, 150), recipe::kLargestDrawSize, mode), 2, 60)), stamps, &why);
        ASSERT_TRUE(replay) << "mode " << mode << ": " << why.toStdString();
        replay->runToEnd();
        EXPECT_TRUE(replay->atEnd()) << "mode " << mode;
    }
    EXPECT_EQ(scatterOffset16(0.0f, 40000, 80000), INT16_MAX);
    EXPECT_EQ(scatterOffset16(0.99999994f, 40000, 80000), INT16_MIN);
    EXPECT_EQ(scatterOffset16(0.0f, 4000, 8000), 3999);
    EXPECT_EQ(scatterOffset16(0.99999994f, 4000, 8000), -4000);
}

// Pictures inside are decoded only when the replay reaches them: one that
// cannot be decoded stops the replay there, with the reason, after the
// one before it was put on the canvas.
TEST(HostileRecipe, PicturesInsideAreDecodedOneAtATimeWhenReached)
{
    const StampImages stamps = BrushFixture::loadStamps();
    recipe::Writer w;
    w.segment(plainState(QSize(32, 24)));
    w.value(recipe::OpPut, 0, 10);
    w.value(recipe::OpPut, 1, 10);
    // Its heading whole, its image data gone.
    const QByteArray broken = pngOf(QSize(32, 24), 0xFF0000FF).left(33) + QByteArray(40, 'x');
    QString why;
    const auto replay =
        Replayer::fromBytes(recipeFile(w.bytes(), {pngOf(QSize(32, 24), 0xFFFF0000), broken}), stamps, &why);
    ASSERT_TRUE(replay) << "measured, not decoded: " << why.toStdString();
    replay->advanceTo(15);
    EXPECT_TRUE(replay->failure().isEmpty());
    EXPECT_EQ(replay->frame().pixel(5, 5), 0xFFFF0000u);
    replay->advanceTo(25);
    EXPECT_TRUE(replay->failure().contains("cannot be read")) << replay->failure().toStdString();
    EXPECT_TRUE(replay->atEnd());
    EXPECT_EQ(replay->frame().pixel(5, 5), 0xFFFF0000u);
}

// Only a plain file of a recipe's size is read: a huge one (sparse, so
// nothing big is written), a link to it, a pipe and a folder are refused
// before anything is read.
TEST(HostileRecipe, OnlyAPlainFileOfARecipesSizeIsRead)
{
    QTemporaryDir dir;
    const StampImages stamps = BrushFixture::loadStamps();
    const QString huge = dir.filePath("huge.recipe");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(recipeFile(heavyTicks(plainState(), 1, 10)));
        ASSERT_TRUE(f.resize(qint64(2) << 30)); // 2 GB, holes all but the start
    }
    ASSERT_TRUE(QFile::link(huge, dir.filePath("link.recipe")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.recipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.recipe"));
    const std::pair<const char *, const char *> cases[] = {
        {"huge.recipe", "far too big"},
        {"link.recipe", "far too big"},
        {"pipe.recipe", "not a plain file"},
        {"folder.recipe", "not a plain file"},
        {"missing.recipe", "missing"},
    };
    for (const auto &[name, reason] : cases) {
        QString why;
        QByteArray bytes = "untouched";
        EXPECT_FALSE(Replayer::fromFile(dir.filePath(name), stamps, &why, &bytes)) << name;
        EXPECT_TRUE(why.contains(reason)) << name << ": " << why.toStdString();
        EXPECT_EQ(bytes, QByteArray("untouched")) << name;
    }
}

// The picture and its recipe are replaced by two renames; a recipe left
// from an earlier drawing of the same file is known and refused, while a
// first-format recipe, naming no picture, replays as ever.
TEST(HostileRecipe, ARecipeOfAnEarlierDrawingIsRefusedAndAnOldFormatOneStillPlays)
{
    QTemporaryDir dir;
    const StampImages stamps = BrushFixture::loadStamps();
    ScriptedPrompts prompts;
    PictureStore store(dir.filePath("pictures"), QDateTime::currentDateTime());
    recipe::Writer w;
    w.segment(plainState(QSize(64, 48)));
    w.pointer(recipe::OpPress, LeftButton, 30, 20, 5);
    w.ticks(12, 12);
    QImage drawn(64, 48, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    drawn.setPixel(3, 3, 0xFF000000);
    ASSERT_TRUE(store.keepNow(0, drawn, false, {w.bytes(), {}, 15, 1}));
    const QString picture = store.fileOf(0);
    const QString recipePath = PictureStore::recipeOf(picture);
    QFile::copy(recipePath, dir.filePath("earlier.recipe"));
    {
        auto window = ReplayWindow::open(picture, stamps, prompts, nullptr);
        EXPECT_TRUE(window) << prompts.notices.join('\n').toStdString();
    }

    // The drawing goes on and is kept again; the program is killed before
    // the new recipe took its name.
    drawn.setPixel(9, 9, 0xFF0000FF);
    ASSERT_TRUE(store.keepNow(0, drawn, false, {w.bytes(), {}, 15, 1}));
    ASSERT_TRUE(QFile::remove(recipePath));
    ASSERT_TRUE(QFile::copy(dir.filePath("earlier.recipe"), recipePath));
    EXPECT_FALSE(ReplayWindow::open(picture, stamps, prompts, nullptr));
    ASSERT_EQ(prompts.notices.size(), 1);
    EXPECT_TRUE(prompts.notices[0].startsWith(
        "This picture cannot be watched again: its recipe belongs to an earlier drawing"))
        << prompts.notices[0].toStdString();

    // A recipe from before recipes named their picture.
    QFile old(recipePath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write(recipe::serialise({w.bytes(), {}, 15, 1}));
    old.close();
    EXPECT_TRUE(ReplayWindow::open(picture, stamps, prompts, nullptr)) << prompts.notices.join('\n').toStdString();
    EXPECT_EQ(prompts.notices.size(), 1);
}

// Half-written files of a keep that was killed are cleared when the store
// starts; one still being written (held by its writer) stays, and counts
// toward the book's bytes while it is there.
TEST(HostileRecipe, LeftoverPartsAreClearedAtStartAndCountTowardTheBook)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("pictures");
    for (const char *sub : {"", "/recipes", "/thumbnails"})
        ASSERT_TRUE(QDir().mkpath(folder + sub));
    auto make = [](const QString &path, qint64 bytes) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'p'));
    };
    const QStringList left = {folder + "/.2026-01-01 10-00-00.000 1.png.0badf00d.part",
                              folder + "/recipes/.2026-01-01 10-00-00.000 1.recipe.12345678.part",
                              folder + "/thumbnails/.2026-01-01 10-00-00.000 1.png.abcdef01.part"};
    for (const QString &path : left)
        make(path, 100);
    const QString held = folder + "/.2026-01-01 10-00-01.000 2.png.feedbeef.part";
    make(held, 5000);
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0); // a writer at work on it
    const QString notOurs = folder + "/notes.part";
    make(notOurs, 10);
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    const QString older = folder + "/2026-01-01 09-00-00.000 1.png";
    ASSERT_TRUE(dot.save(older));
    const qint64 olderBytes = QFileInfo(older).size();

    PictureStore store(folder, QDateTime::currentDateTime());
    for (const QString &path : left)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_TRUE(QFile::exists(notOurs));

    // Room for the older picture alone, but not with the half-written one.
    store.setLimits(PictureStore::kMaxPictures, olderBytes + 4000);
    store.prune();
    EXPECT_FALSE(QFile::exists(older)) << "the half-written file took its room";
    ::close(fd);
}

// Save Animation of a heavy recipe is told of progress after every slice
// of work, not only every frame: a Cancel there is heard within the
// heaviest stretch.
TEST(HostileRecipe, SaveAnimationHearsCancelBetweenSlices)
{
    const StampImages stamps = BrushFixture::loadStamps();
    QString why;
    const std::unique_ptr<AnimationWriter> writer = animation::load(&why, QStringLiteral(QD_ANIMATION_MODULE));
    ASSERT_TRUE(writer) << why.toStdString();
    const QByteArray heavy =
        recipeFile(heavyTicks(plainState(QSize(640, 400), recipe::kLargestDrawSize, Bubbles), 200, 400'000));
    int calls = 0;
    int lastDone = -1;
    const QByteArray made = animation::make(
        heavy, stamps, *writer,
        [&](int done, int) {
            lastDone = done;
            return ++calls < 8;
        },
        &why);
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(why.isEmpty()) << "stopped, not failed: " << why.toStdString();
    EXPECT_EQ(calls, 8);
    EXPECT_LE(lastDone, 2) << "progress was only told between frames";
}

} // namespace
