// Saying the controls' names aloud: what is said over the real main window
// (resting, pressing, the keyboard, drawing), how the Help menu's toggle
// shows what speech can do, and the speech module with a recording engine
// in place of a voice.
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "app/SpeakNamesSetting.h"
#include "app/SpeechToggle.h"
#include "tools/PanelDesign.h"
#include "widgets/SpokenNames.h"
#ifdef QD_HAVE_SPEECH
#include "platform/QtSpeech.h"
#endif

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Speech that writes down what it was asked to do.
struct HeardSpeech final : Speech
{
    QStringList said;
    int stops = 0;
    std::function<void(const SpeechStatus &)> told;
    QLocale asked;

    void prepare(const QLocale &language, std::function<void(const SpeechStatus &)> t) override
    {
        asked = language;
        told = std::move(t);
    }
    void say(const QString &text) override { said << text; }
    void stop() override { ++stops; }
};

QPoint middleOf(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

// The pointer comes to rest at `global`, over `w`.
void restOn(QWidget *w, const QPoint &global)
{
    QCursor::setPos(global);
    QTest::mouseMove(w, w->mapFromGlobal(global));
}

// A moment longer than the pointer must rest before a name is said.
void waitPastRest()
{
    QTest::qWait(SpokenNames::kRestMs * 2);
}
} // namespace

class SpokenNamesOnMain : public ::testing::Test
{
protected:
    ScriptedRandom random;
    ScriptedPrompts prompts;
    ScriptedUrlOpener urlOpener;
    ScriptedPrinter printer;
    HeardSpeech speech;
    std::optional<Main> main;

    void SetUp() override
    {
        speaknames::remember(false);
        Services services{random, prompts, urlOpener, printer};
        services.modulesAfterMs = 0;
        services.speech = &speech;
        main.emplace(services);
        main->Load();
        // Speech is looked for once the window is up, not before.
        EXPECT_FALSE(speech.told);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*main));
        ASSERT_TRUE(QTest::qWaitFor([this] { return bool(speech.told); }, 5000));
        speech.told(SpeechStatus{SpeechStatus::Kind::Ready, true});
    }

    QAction *toggle() { return menuItem(*main, "mnuSpeakNames"); }
    ToolPanel &panel() { return panelOf(*main); }
};

TEST_F(SpokenNamesOnMain, RestingOnAToolSaysItsNameOnlyWhileTheToggleIsOn)
{
    EXPECT_FALSE(toggle()->isChecked()) << "off at first";
    QWidget *bubbles = panel().EffectButton[0];
    restOn(bubbles, middleOf(bubbles));
    waitPastRest();
    EXPECT_TRUE(speech.said.isEmpty()) << speech.said.join(", ").toStdString();

    toggle()->trigger();
    EXPECT_TRUE(speaknames::remembered());
    restOn(bubbles, middleOf(bubbles) + QPoint(1, 0));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !speech.said.isEmpty(); }, 3000));
    EXPECT_EQ(speech.said, QStringList{QString::fromUtf8(kEffectButtons[0].name)});
    // Resting on longer, or moving within the same tool, says it no more.
    restOn(bubbles, middleOf(bubbles) + QPoint(2, 1));
    waitPastRest();
    EXPECT_EQ(speech.said.size(), 1);

    // The next tool is said once the pointer rests there; a moment is not enough.
    QWidget *blocks = panel().EffectButton[1];
    restOn(blocks, middleOf(blocks));
    QTest::qWait(SpokenNames::kRestMs / 4);
    EXPECT_EQ(speech.said.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return speech.said.size() == 2; }, 3000));
    EXPECT_EQ(speech.said.last(), QString::fromUtf8(kEffectButtons[1].name));

    toggle()->trigger();
    EXPECT_FALSE(speaknames::remembered());
    restOn(bubbles, middleOf(bubbles));
    waitPastRest();
    EXPECT_EQ(speech.said.size(), 2) << "said with the toggle off: " << speech.said.last().toStdString();
}

TEST_F(SpokenNamesOnMain, PressingAToolSaysItAndDrawingIsQuiet)
{
    toggle()->trigger();
    // A press on the canvas silences what is being said, and nothing is
    // said while the button is held, wherever the pointer rests.
    QWidget &canvas = canvasOf(*main);
    const QPoint onCanvas(canvas.width() / 4, canvas.height() / 2);
    QCursor::setPos(canvas.mapToGlobal(onCanvas));
    QTest::mousePress(&canvas, Qt::LeftButton, {}, onCanvas);
    EXPECT_EQ(speech.stops, 1);
    QWidget *star = panel().PicUfo[1];
    QCursor::setPos(middleOf(star));
    QTest::mouseMove(&canvas, canvas.mapFromGlobal(middleOf(star)));
    waitPastRest();
    EXPECT_TRUE(speech.said.isEmpty()) << speech.said.join(", ").toStdString();
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, canvas.mapFromGlobal(middleOf(star)));

    // A click on a stamp says its name at once, even just after resting
    // on it said it.
    restOn(star, middleOf(star));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !speech.said.isEmpty(); }, 3000));
    QTest::mouseClick(star, Qt::LeftButton, {}, star->rect().center());
    EXPECT_EQ(speech.said, (QStringList{QString::fromUtf8(kStampButtons[1].name),
                                        QString::fromUtf8(kStampButtons[1].name)}));
    EXPECT_EQ(panel().chosen(), star);

    // The grey of the panel and its caption are no controls: nothing is said.
    speech.said.clear();
    restOn(panel().Label2, middleOf(panel().Label2));
    waitPastRest();
    EXPECT_TRUE(speech.said.isEmpty()) << speech.said.join(", ").toStdString();
}

TEST_F(SpokenNamesOnMain, TheKeyboardsFocusSaysWhereItIs)
{
    toggle()->trigger();
    panel().Command1[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel().Command1[0], Qt::Key_Right);
    ASSERT_EQ(speech.said.size(), 2);
    EXPECT_EQ(speech.said[0], panel().Command1[0]->accessibleName());
    EXPECT_EQ(speech.said[1], panel().Command1[1]->accessibleName());
    EXPECT_TRUE(speech.said[1].contains(QString::fromUtf8(kSwatches[1].colourName)));
    // A click that moves the focus is said by the click, not twice.
    speech.said.clear();
    QTest::mouseClick(panel().Command3, Qt::LeftButton, {}, panel().Command3->rect().center());
    EXPECT_EQ(speech.said, QStringList{panel().Command3->accessibleName()});
}

TEST(SpeechToggle, RemembersTheChoiceAndShowsWhatSpeechCanDo)
{
    speaknames::remember(true);
    HeardSpeech speech;
    QAction toggle(QStringLiteral("Speak Tool Names"));
    SpeechToggle wired(toggle, speech);
    EXPECT_TRUE(toggle.isChecked()) << "the last run's choice";
    wired.start(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(speech.told);
    EXPECT_EQ(speech.asked.language(), QLocale::German);
    // Until speech is ready nothing listens.
    EXPECT_FALSE(wired.names().isOn());

    const struct
    {
        SpeechStatus status;
        bool enabled;
        const char *tooltipSays;
    } cases[] = {
        {{SpeechStatus::Kind::NoEngine, false}, false, "no speech engine"},
        {{SpeechStatus::Kind::NoService, false}, false, "speech service"},
        {{SpeechStatus::Kind::NoSound, false}, false, "no sound device"},
        {{SpeechStatus::Kind::Ready, false}, true, "No voice for Deutsch"},
        {{SpeechStatus::Kind::Ready, true}, true, "pointer rests"},
    };
    for (const auto &c : cases) {
        speech.told(c.status);
        SCOPED_TRACE(c.tooltipSays);
        EXPECT_EQ(toggle.isEnabled(), c.enabled);
        EXPECT_TRUE(toggle.toolTip().contains(QString::fromUtf8(c.tooltipSays))) << toggle.toolTip().toStdString();
        EXPECT_EQ(wired.names().isOn(), c.enabled);
        // Greyed, the toggle keeps the user's choice for a run that can speak.
        EXPECT_TRUE(toggle.isChecked());
    }
    toggle.trigger();
    EXPECT_FALSE(speaknames::remembered());
    EXPECT_FALSE(wired.names().isOn());
    EXPECT_FALSE(QSettings(QStringLiteral("QuorvelDraw"), QStringLiteral("QuorvelDraw")).value("speakNames", true).toBool());
}

// The toggle follows the settings: an administrator's lock greys it with
// the reason, and the user's own choice is kept in the settings file.
TEST(SpeechToggle, FollowsTheSettingsAndTheirLock)
{
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "the user's");
        QTemporaryDir dir;
        const settings::Settings::Files files{dir.filePath(QStringLiteral("system.conf")),
                                              dir.filePath(QStringLiteral("user.conf"))};
        {
            QSettings system(files.system, QSettings::NativeFormat);
            system.setValue(QStringLiteral("speakNames"), true);
            if (locked)
                system.setValue(QStringLiteral("locked"), QStringLiteral("speakNames"));
        }
        QStringList problems;
        settings::Settings chosen = settings::Settings::read(files, {}, &problems);
        ASSERT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));

        ScriptedRandom random;
        ScriptedPrompts prompts;
        ScriptedUrlOpener urlOpener;
        ScriptedPrinter printer;
        HeardSpeech speech;
        Services services{random, prompts, urlOpener, printer};
        services.modulesAfterMs = 0;
        services.speech = &speech;
        Main main(services);
        main.setSettings(std::move(chosen));
        main.Load();
        QAction *toggle = menuItem(main, "mnuSpeakNames");
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_EQ(toggle->isEnabled(), !locked);
        ASSERT_TRUE(QTest::qWaitFor([&speech] { return bool(speech.told); }, 5000));
        speech.told(SpeechStatus{SpeechStatus::Kind::Ready, true});
        EXPECT_EQ(toggle->isEnabled(), !locked) << "speech found does not lift the lock";
        EXPECT_EQ(toggle->toolTip().contains(QStringLiteral("Set by your administrator")), locked);
        if (!locked) {
            toggle->trigger();
            EXPECT_FALSE(toggle->isChecked());
            EXPECT_EQ(QSettings(files.user, QSettings::NativeFormat).value(QStringLiteral("speakNames")).toString(),
                      QStringLiteral("false"));
        }
    }
}

#ifdef QD_HAVE_SPEECH
// The speech module as the program loads it, speaking through the tests'
// recording engine: the voice it picks, and a new name cutting short one
// still being said.
class SpeechModule : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString record;

    void SetUp() override
    {
        QCoreApplication::addLibraryPath(QStringLiteral(QD_SPEECH_PLUGINS));
        qputenv(QtSpeech::kEngineVariable, "quorvel-recording");
        record = dir.filePath(QStringLiteral("said.txt"));
        qputenv("QUORVEL_SPEECH_RECORD", QFile::encodeName(record));
    }
    void TearDown() override
    {
        qunsetenv(QtSpeech::kEngineVariable);
        qunsetenv("QUORVEL_SPEECH_RECORD");
        qunsetenv("QUORVEL_SPEECH_LOCALES");
        qunsetenv("QUORVEL_SPEECH_NO_DEFAULT");
    }

    QStringList lines() const
    {
        QFile f(record);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static SpeechStatus prepared(QtSpeech &speech, const QLocale &language)
    {
        std::optional<SpeechStatus> status;
        speech.prepare(language, [&status](const SpeechStatus &s) { status = s; });
        EXPECT_TRUE(QTest::qWaitFor([&status] { return status.has_value(); }, 10000));
        return status.value_or(SpeechStatus{});
    }
};

TEST_F(SpeechModule, SpeaksInTheInterfacesLanguageAndANewNameCutsTheLastShort)
{
    QtSpeech speech;
    const SpeechStatus status = prepared(speech, QLocale(QLocale::German, QLocale::Austria));
    EXPECT_TRUE(status.ready());
    EXPECT_TRUE(status.voiceForLanguage);
    speech.say(QStringLiteral("Seifenblasen"));
    speech.say(QStringLiteral("Klötze"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return lines().size() >= 4; }, 5000)) << lines().join("; ").toStdString();
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("ready"), QStringLiteral("say Seifenblasen [de_DE]"), QStringLiteral("stop"),
                                    QStringLiteral("say Klötze [de_DE]")}));
}

TEST_F(SpeechModule, SaysWhetherThereIsAVoiceOrAnEngine)
{
    {
        QtSpeech speech;
        const SpeechStatus status = prepared(speech, QLocale(QLocale::Japanese));
        EXPECT_TRUE(status.ready());
        EXPECT_FALSE(status.voiceForLanguage);
    }
    qputenv(QtSpeech::kEngineVariable, "no-such-engine");
    QtSpeech speech;
    EXPECT_EQ(prepared(speech, QLocale(QLocale::English)).kind, SpeechStatus::Kind::NoEngine);
    speech.say(QStringLiteral("Bubbles"));
    QTest::qWait(100);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("ready")}) << "only the first engine started";
}
// An engine that starts in error for want of a voice for the process's
// language (as the speech service does on a Chinese desktop) is running
// all the same: the voice for the interface's language is chosen and
// speaks, rather than speech being greyed as if the service had not
// started. The country's own voice comes before another country's.
TEST_F(SpeechModule, AnEngineWithoutADefaultVoiceSpeaksInTheChosenOne)
{
    qputenv("QUORVEL_SPEECH_LOCALES", "en_US=English,pt_PT=Portuguese (Portugal),pt_BR=Portuguese (Brazil),"
                                      "zh_CN=Chinese (Mandarin)");
    qputenv("QUORVEL_SPEECH_NO_DEFAULT", "1");
    const struct
    {
        QLocale wanted;
        const char *said;
    } cases[] = {{QLocale(QStringLiteral("zh_CN")), "say 泡泡 [zh_CN] Chinese (Mandarin)"},
                 {QLocale(QStringLiteral("pt_BR")), "say 泡泡 [pt_BR] Portuguese (Brazil)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        QFile::remove(record);
        QtSpeech speech;
        const SpeechStatus status = prepared(speech, c.wanted);
        EXPECT_EQ(status.kind, SpeechStatus::Kind::Ready);
        EXPECT_TRUE(status.voiceForLanguage);
        speech.say(QStringLiteral("泡泡"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return lines().size() >= 2; }, 5000));
        EXPECT_EQ(lines().value(1), QString::fromUtf8(c.said));
    }
    // No voice at all for the language: ready, and saying so.
    QtSpeech speech;
    const SpeechStatus status = prepared(speech, QLocale(QLocale::Korean));
    EXPECT_TRUE(status.ready());
    EXPECT_FALSE(status.voiceForLanguage);
}
#endif
