// The tools' sounds: which sound a press, a tick, a button and a menu make
// over the real main window, how often the animated brushes sound, the Help
// menu's toggle and its settings, spoken names quietening the sounds, the
// loader, and the sounds the generator made.
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "drawing/BrushCatalogue.h"
#include "drawing/BrushSounds.h"
#include "platform/DuckingSpeech.h"
#include "platform/LoadedSounds.h"
#include "platform/SoundServer.h"
#include "tools/ToolPanel.h"

#include <QAction>
#include <QCursor>
#include <QScopeGuard>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {
// Sounds that write down what they were asked to play.
struct HeardSounds final : Sounds
{
    struct Played
    {
        Sound sound;
        Loudness loudness;
        bool operator==(const Played &) const = default;
    };
    std::vector<Played> played;
    std::vector<int> ducks;
    std::function<void(const SoundStatus &)> told;

    void prepare(std::function<void(const SoundStatus &)> t) override { told = std::move(t); }
    void play(Sound sound, Loudness loudness) override { played.push_back({sound, loudness}); }
    void duck(int ms) override { ducks.push_back(ms); }

    int soft() const
    {
        return int(std::count_if(played.begin(), played.end(),
                                 [](const Played &p) { return p.loudness == Loudness::Soft; }));
    }
};

struct QuietSpeech final : Speech
{
    QStringList said;
    std::function<void(const SpeechStatus &)> told;
    void prepare(const QLocale &, std::function<void(const SpeechStatus &)> t) override { told = std::move(t); }
    void say(const QString &text) override { said << text; }
    void stop() override {}
};

using Played = HeardSounds::Played;
constexpr auto Full = Sounds::Loudness::Full;
constexpr auto Soft = Sounds::Loudness::Soft;
} // namespace

// The real main window with the sounds written down, the settings files a
// test's own.
class SoundsOnMain : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    settings::Settings::Files files{dir.filePath(QStringLiteral("system.conf")), dir.filePath(QStringLiteral("user.conf"))};
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    QuietSpeech speech;
    HeardSounds sounds;
    std::optional<Main> main;
    // Brushes draw as they would for a child; which numbers they draw with
    // does not matter here.
    ClockRandom clockRandom;

    // `system`: the system file's lines.
    void start(const QByteArray &system = {}, SoundStatus::Kind found = SoundStatus::Kind::Ready)
    {
        if (!system.isEmpty()) {
            QFile file(files.system);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[General]\n" + system);
        }
        QStringList problems;
        settings::Settings chosen = settings::Settings::read(files, {}, &problems);
        ASSERT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
        Services services{clockRandom, prompts, urlOpener, printer};
        services.modulesAfterMs = 0;
        services.speech = &speech;
        services.sounds = &sounds;
        main.emplace(services);
        main->setSettings(std::move(chosen));
        main->Load();
        // Looked for once the window is up, not before.
        EXPECT_FALSE(sounds.told);
        ASSERT_TRUE(QTest::qWaitFor([this] { return bool(sounds.told); }, 5000));
        sounds.told(SoundStatus{found});
    }

    QAction *toggle() { return menuItem(*main, "mnuSounds"); }
    QWidget &canvas() { return canvasOf(*main); }

    void pressCanvas(QPoint at = {100, 100})
    {
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, at);
    }
    // Lets go and moves without a button, which ends an animation.
    void letGo(QPoint at = {100, 100})
    {
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, at);
        QTest::mouseMove(&canvas(), at + QPoint(1, 1));
    }
};

TEST_F(SoundsOnMain, EveryBrushSoundsOnItsPressAndEachButtonAndStepItsOwn)
{
    start();
    EXPECT_TRUE(toggle()->isChecked()) << "on at first";
    EXPECT_TRUE(toggle()->isEnabled());
    for (const Brush &brush : kBrushes) {
        SCOPED_TRACE(brush.word);
        main->brushes().state.DrawMode = brush.mode;
        sounds.played.clear();
        pressCanvas();
        ASSERT_FALSE(sounds.played.empty());
        EXPECT_EQ(sounds.played.front(), (Played{brush.sound, Full}));
        letGo();
    }
    // A right press draws nothing and sounds nothing.
    sounds.played.clear();
    QTest::mousePress(&canvas(), Qt::RightButton, {}, {50, 50});
    QTest::mouseRelease(&canvas(), Qt::RightButton, {}, {50, 50});
    EXPECT_TRUE(sounds.played.empty());

    ToolPanel &panel = panelOf(*main);
    const struct
    {
        const char *what;
        std::function<void()> press;
        std::vector<Played> heard;
    } cases[] = {
        {"a swatch", [&] { panel.Command1[3]->click(); }, {{Sound::Splash, Full}}},
        {"Clear", [&] { panel.Command3->click(); }, {{Sound::Sweep, Full}}},
        {"undo", [&] { menuItem(*main, "mnuUndo")->trigger(); }, {{Sound::Blip, Full}}},
        {"redo", [&] { menuItem(*main, "mnuRedo")->trigger(); }, {{Sound::Blip, Full}}},
        {"the closing screen", [&] { panel.Command2->click(); }, {{Sound::Fanfare, Full}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sounds.played.clear();
        c.press();
        EXPECT_EQ(sounds.played, c.heard);
    }
    // Nothing left to put back: nothing moves, nothing sounds.
    sounds.played.clear();
    menuItem(*main, "mnuRedo")->trigger();
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(SoundsOnMain, AnAnimatedBrushSoundsSoftlyAFewTimesASecondWhileHeld)
{
    start();
    main->brushes().state.DrawMode = Spray; // a thousand ticks a second
    pressCanvas();
    QTest::mouseMove(&canvas(), {102, 102});
    QTest::qWait(1300);
    letGo();
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played.front(), (Played{Sound::Hiss, Full}));
    // Counted, not timed: a busy machine ticks less, never more often.
    EXPECT_GE(sounds.soft(), 1);
    EXPECT_LE(sounds.soft(), 2 * BrushSounds::kTickSoundsPerSecond);
    for (const Played &p : sounds.played)
        EXPECT_EQ(p.sound, Sound::Hiss);
}

TEST_F(SoundsOnMain, SwitchedOffFromTheMenuNothingPlaysAndTheChoiceIsKept)
{
    start();
    toggle()->trigger();
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(QSettings(files.user, QSettings::NativeFormat).value(QStringLiteral("sounds")).toString(),
              QStringLiteral("false"));
    main->brushes().state.DrawMode = Bubbles;
    pressCanvas();
    QTest::qWait(400);
    letGo();
    panelOf(*main).Command3->click();
    EXPECT_TRUE(sounds.played.empty());

    toggle()->trigger();
    pressCanvas();
    EXPECT_EQ(sounds.played, (std::vector<Played>{{Sound::Pop, Full}}));
    letGo();
}

// The toggle says why it is greyed: no sound, no module, a lock; a school's
// lock keeps the classroom quiet whatever the sounds could do.
TEST_F(SoundsOnMain, GreyedWithItsReason)
{
    const struct
    {
        const char *system;
        SoundStatus::Kind found;
        bool enabled, checked;
        const char *tooltipSays;
    } cases[] = {
        {"", SoundStatus::Kind::NoSound, false, true, "no sound device"},
        {"", SoundStatus::Kind::NoModule, false, true, "installed without its sounds"},
        {"sounds=false\nlocked=sounds\n", SoundStatus::Kind::Ready, false, false, "Set by your administrator"},
        {"sounds=false\n", SoundStatus::Kind::Ready, true, false, "a sound for each tool"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tooltipSays);
        main.reset();
        QFile::remove(files.system);
        QFile::remove(files.user);
        sounds = HeardSounds{};
        start(c.system, c.found);
        EXPECT_EQ(toggle()->isEnabled(), c.enabled);
        EXPECT_EQ(toggle()->isChecked(), c.checked);
        EXPECT_TRUE(toggle()->toolTip().contains(QString::fromUtf8(c.tooltipSays))) << toggle()->toolTip().toStdString();
        main->brushes().state.DrawMode = Blocks;
        pressCanvas();
        letGo();
        // A greyed toggle for want of sound keeps the choice: the drawing
        // asks, the sounds that cannot play stay quiet themselves.
        EXPECT_EQ(sounds.played.empty(), !c.checked);
    }
}

TEST_F(SoundsOnMain, ASpokenNameQuietensTheSounds)
{
    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return bool(speech.told); }, 5000));
    speech.told(SpeechStatus{SpeechStatus::Kind::Ready, true});
    menuItem(*main, "mnuSpeakNames")->trigger();
    // Resting on a tool says its name, and the sounds quieten meanwhile.
    QWidget *bubbles = panelOf(*main).EffectButton[0];
    const QPoint at = bubbles->mapToGlobal(bubbles->rect().center());
    QCursor::setPos(at);
    QTest::mouseMove(bubbles, bubbles->mapFromGlobal(at));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !speech.said.isEmpty(); }, 3000));
    EXPECT_NE(std::find(sounds.ducks.begin(), sounds.ducks.end(), DuckingSpeech::sayingMs(speech.said.first())),
              sounds.ducks.end());

    // As long as saying it takes, within reason; a stop brings them back.
    EXPECT_GT(DuckingSpeech::sayingMs(QStringLiteral("Rainbow Rings")), DuckingSpeech::sayingMs(QStringLiteral("Pen")));
    EXPECT_LE(DuckingSpeech::sayingMs(QString(500, u'a')), 4000);
    DuckingSpeech(speech, sounds).stop();
    EXPECT_EQ(sounds.ducks.back(), 0);
}

// The tick path, on a scripted clock: a thousand ticks a second make at most
// kTickSoundsPerSecond sounds, none on the heels of the press's.
TEST(BrushSounds, TicksSoundAtMostSoManyTimesASecond)
{
    std::int64_t now = 0;
    HeardSounds heard;
    BrushSounds cues([&now] { return now; });
    cues.setSounds(&heard);
    cues.pressed(Spray);
    for (int ms = 1; ms <= 2000; ++ms) {
        now = std::int64_t(ms) * 1'000'000;
        cues.ticked(Spray);
    }
    EXPECT_EQ(heard.played.front(), (Played{Sound::Hiss, Full}));
    EXPECT_EQ(heard.soft(), 2 * BrushSounds::kTickSoundsPerSecond);
    EXPECT_EQ(heard.played.size(), std::size_t(1 + heard.soft()));

    // Off, or with nothing to play on, nothing sounds.
    heard.played.clear();
    cues.setOn(false);
    cues.pressed(Bubbles);
    now += 10'000'000'000;
    cues.ticked(Bubbles);
    cues.play(Sound::Sweep);
    cues.setOn(true);
    cues.setSounds(nullptr);
    cues.pressed(Bubbles);
    EXPECT_TRUE(heard.played.empty());
    // A mode no brush has is silent.
    cues.setSounds(&heard);
    cues.pressed(0);
    EXPECT_TRUE(heard.played.empty());
}

// The loader: on a machine with nothing to play on it loads nothing and says
// so; where the module is missing it says that.
TEST(LoadedSounds, SaysWhyThereAreNoSounds)
{
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldPulse = qgetenv("PULSE_SERVER");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        if (oldPulse.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", oldPulse);
    });
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const auto found = [](LoadedSounds &loaded) {
        std::optional<SoundStatus::Kind> kind;
        loaded.prepare([&kind](const SoundStatus &s) { kind = s.kind; });
        EXPECT_TRUE(QTest::qWaitFor([&kind] { return kind.has_value(); }, 5000));
        return kind;
    };
    const QString missing = QStringLiteral("/nonexistent/libquorveldraw-sounds.so");

    qputenv("PULSE_SERVER", "unix:/nonexistent/quorvel-no-pulse");
    LoadedSounds noModule(missing);
    EXPECT_EQ(found(noModule), SoundStatus::Kind::NoModule);
    noModule.play(Sound::Pop, Full); // nothing loaded: nothing plays, nothing breaks

    qunsetenv("PULSE_SERVER");
    if (soundserver::canPlay())
        GTEST_SKIP() << "this machine has a sound card's playback device: there is sound without a server";
    LoadedSounds noSound(missing);
    EXPECT_EQ(found(noSound), SoundStatus::Kind::NoSound);
}

#ifdef QD_SOUNDS_DIR
// What the generator made: a mono 16-bit PCM sound for every name, short
// enough for the limit, loud enough to hear, and no two alike.
TEST(SoundFiles, EverySoundIsMadeSmallAudibleAndItsOwn)
{
    std::set<QByteArray> seen;
    for (std::size_t i = 1; i < kSoundCount; ++i) {
        const QString name = QString::fromLatin1(kSoundNames[i].data(), qsizetype(kSoundNames[i].size()));
        SCOPED_TRACE(name.toStdString());
        QFile file(QStringLiteral(QD_SOUNDS_DIR "/%1.wav").arg(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_LE(std::size_t(bytes.size()), kMostSoundBytes);
        ASSERT_GT(bytes.size(), 44);
        EXPECT_EQ(bytes.left(4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        const auto u16 = [&bytes](int at) { return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); };
        EXPECT_EQ(u16(20), 1) << "PCM";
        EXPECT_EQ(u16(22), 1) << "mono";
        EXPECT_EQ(u16(34), 16) << "16-bit";
        EXPECT_EQ(bytes.mid(36, 4), "data");
        int peak = 0;
        for (int at = 44; at + 1 < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(int(qint16(u16(at)))));
        EXPECT_GT(peak, 32767 / 2);
        EXPECT_TRUE(seen.insert(bytes).second) << "the same as another sound";
    }
    for (const Brush &brush : kBrushes)
        EXPECT_TRUE(QFile::exists(QStringLiteral(QD_SOUNDS_DIR "/%1.wav")
                                      .arg(QString::fromLatin1(soundName(brush.sound).data(),
                                                               qsizetype(soundName(brush.sound).size())))))
            << brush.word;
}
#endif
