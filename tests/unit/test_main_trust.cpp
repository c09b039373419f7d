// What a grown-up decides holds in the running program: the About window's
// link leads out only where leaving is allowed, Preferences asks for a
// grown-up once anything is set, a lower Picture Book limit removes nothing
// until a grown-up says so, and prints wait the parent's delay.
#include "MainFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "keeping/PictureStore.h"
#include "windows/AboutForm.h"
#include "windows/Preferences.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using settings::Settings;
using settings::Values;

// Reads the given values, installs a gate that records each reason and answers gateSays, then
// loads and processes events.
struct Trust : KeepingWindow
{
    QStringList gateAsked;
    bool gateSays = true;

    explicit Trust(const Values &values = {})
    {
        QStringList problems;
        main.setSettings(Settings::read({}, values, &problems));
        // The gate reads gateSays through this when it is called, so a test may change the answer
        // after construction.
        main.setGrownUpGate([this](const QString &why) {
            gateAsked << why;
            return gateSays;
        });
        main.Load();
        QApplication::processEvents();
    }
};

// Runs `inside` on the modal window of type W once it shows, then closes it.
template <typename W>
void whenShown(std::function<void(W &)> inside, bool *shown)
{
    *shown = false;
    // With a zero delay the timer fires once the event loop runs, which is inside the modal
    // window's loop after it opens, so whenShown must be called before the click that opens it.
    // The first visible window of type W is handled and rejected. If none is visible then, shown
    // stays false.
    QTimer::singleShot(0, [inside, shown] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = dynamic_cast<W *>(w); window && window->isVisible()) {
                *shown = true;
                inside(*window);
                window->reject();
                return;
            }
    });
}

TEST(MainTrust, TheAboutLinkOpensOnlyWhereLeavingIsAllowedAndLinksAreOn)
{
    // Only "allowed" leaving together with web links on should open the link.
    const struct {
        const char *leaving;
        const char *webLinks;
        bool opens;
    } cases[] = {
        {"allowed", "true", true},
        {"ask", "true", false},
        {"never", "true", false},
        {"allowed", "false", false},
    };
    for (const auto &c : cases) {
        Trust t({{QStringLiteral("leaving"), QString::fromLatin1(c.leaving)},
                 {QStringLiteral("webLinks"), QString::fromLatin1(c.webLinks)}});
        bool shown = false;
        bool underlined = false;
        whenShown<AboutForm>(
            [&underlined](AboutForm &about) {
                // The underline is read before the click, so plain text can be checked against
                // whether anything opened.
                underlined = about.Label2->font().underline();
                about.Label2->click();
            },
            &shown);
        t.main.mnuAbout_Click();
        ASSERT_TRUE(shown) << c.leaving << c.webLinks;
        EXPECT_EQ(t.urlOpener.opened.size(), c.opens ? 1 : 0) << c.leaving << c.webLinks;
        EXPECT_EQ(underlined, c.opens) << "plain text where it opens nothing";
    }
}

TEST(MainTrust, PreferencesAskForAGrownUpOnceAnythingIsSetOrLocked)
{
    // With no values set, the first setting-up opens without the gate. Once printing is off, the
    // gate is asked once and decides whether Preferences opens.
    const struct {
        Values values;
        bool gateSays;
        bool gated;
        bool opens;
    } cases[] = {
        {{}, false, false, true}, // the first setting-up
        {{{QStringLiteral("printing"), QStringLiteral("false")}}, false, true, false},
        {{{QStringLiteral("printing"), QStringLiteral("false")}}, true, true, true},
        {{{QStringLiteral("leaving"), QStringLiteral("never")}}, true, true, true},
    };
    for (const auto &c : cases) {
        Trust t(c.values);
        // Set after construction; the gate reads it when asked.
        t.gateSays = c.gateSays;
        bool shown = false;
        // Nothing is done inside; only whether the window showed counts.
        whenShown<Preferences>([](Preferences &) {}, &shown);
        t.main.mnuPreferences_Click();
        QApplication::processEvents();
        EXPECT_EQ(t.gateAsked.size(), c.gated ? 1 : 0);
        EXPECT_EQ(shown, c.opens);
    }
}

TEST(MainTrust, ALowerBookLimitRemovesNothingUntilAGrownUpAgrees)
{
    // Answering no to the question asks no grown-up and keeps 60. Answering yes asks once, and
    // only a gate that agrees sets the limit to 1.
    const struct {
        bool yes;
        bool gateSays;
        int limitAfter;
        int gateAsked;
    } cases[] = {
        {false, true, 60, 0},
        {true, false, 60, 1},
        {true, true, 1, 1},
    };
    for (const auto &c : cases) {
        Trust t;
        // Three earlier pictures in the book.
        for (int sheet = 0; sheet < 3; ++sheet) {
            // Each earlier store dates its picture 1, 2 or 3 days back in the same folder, and one
            // pixel at (sheet, sheet) makes each picture differ.
            PictureStore earlier(t.store.folder(), QDateTime::currentDateTime().addDays(-1 - sheet));
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::white);
            picture.setPixel(sheet, sheet, 0);
            ASSERT_TRUE(earlier.keepNow(0, picture));
        }
        ASSERT_EQ(t.store.pictures().size(), 3u);
        t.prompts.yesAnswer = c.yes;
        t.gateSays = c.gateSays;
        bool shown = false;
        whenShown<Preferences>(
            [](Preferences &p) { p.findChild<QSpinBox *>(QStringLiteral("bookPictures"))->setValue(1); }, &shown);
        t.main.mnuPreferences_Click();
        ASSERT_TRUE(shown);
        ASSERT_EQ(t.prompts.questions.size(), 1);
        EXPECT_TRUE(t.prompts.questions.first().contains(QStringLiteral("2 oldest"))) << qPrintable(t.prompts.questions.first());
        EXPECT_EQ(t.gateAsked.size(), c.gateAsked);
        EXPECT_EQ(t.main.settings().bookPictures(), c.limitAfter);
        // Pruning applies whatever limit stands: 1 picture is left when the limit fell to 1, and
        // all 3 when it stayed at 60.
        t.store.prune();
        EXPECT_EQ(t.store.pictures().size(), c.limitAfter == 1 ? 1u : 3u);
    }
}

TEST(MainTrust, APrintWaitsTheParentsDelay)
{
    for (const char *delay : {"0", "60"}) {
        Trust t({{QStringLiteral("printDelay"), QString::fromLatin1(delay)}});
        t.main.mnuPrint_Click();
        // Two prints back to back: a 60-second delay lets only the first through and gives one
        // notice for the second.
        t.main.mnuPrint_Click();
        const bool waits = QByteArray(delay) != "0";
        EXPECT_EQ(t.printer.printed.size(), waits ? 1u : 2u) << delay;
        EXPECT_EQ(t.prompts.notices.filter(QStringLiteral("can be printed in 60 seconds")).size(), waits ? 1 : 0)
            << qPrintable(t.prompts.notices.join(u'|'));
    }
}

TEST(MainTrust, MenusAndKeepingFollowAChangeWithoutBeingTold)
{
    // One window through all cases, so each change starts from the ones before it.
    Trust t;
    QString why;
    const struct {
        const char *key;
        const char *value;
        std::function<bool(Trust &)> holds;
    } cases[] = {
        {"printing", "false", [](Trust &t) { return !menuItem(t.main, "mnuPrint")->isEnabled(); }},
        {"openAndSave", "false",
         [](Trust &t) { return !menuItem(t.main, "mnuOpen")->isEnabled() && !menuItem(t.main, "mnuSave")->isEnabled(); }},
        {"printing", "true", [](Trust &t) { return menuItem(t.main, "mnuPrint")->isEnabled(); }},
    };
    for (const auto &c : cases) {
        // No applySettings call follows; the menus are expected to follow the change alone.
        t.main.settings().change(QString::fromLatin1(c.key), QString::fromLatin1(c.value), &why);
        EXPECT_TRUE(c.holds(t)) << c.key << "=" << c.value;
    }
    // Keeping switched off by the change alone: what is drawn is not kept.
    t.main.settings().change(QStringLiteral("keepPictures"), QStringLiteral("false"), &why);
    // A press drawn after keeping was switched off by the change must not be kept.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 30), canvasOf(t.main).mapToGlobal(QPointF(40, 30)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvasOf(t.main), &press);
    t.main.keepPictureNow();
    EXPECT_TRUE(t.store.pictures().empty());
}

} // namespace
