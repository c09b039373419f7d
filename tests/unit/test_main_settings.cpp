// The main window as the settings have it: the ways out as leaving says, the
// menus a parent switched off, the brush and size at start, keeping off and
// on again, and when full screen holds the keyboard and pointer.
#include "MainFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "app/WindowCover.h"
#include "keeping/PictureStore.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using settings::Settings;
using settings::Values;

// What the command line would set, over no files at all.
Settings with(const Values &values)
{
    // Reading with no file paths means only the given values count, and any problem reported fails
    // the calling test with every problem printed one per line.
    QStringList problems;
    Settings s = Settings::read({}, values, &problems);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    return s;
}

// Leaving is judged by whether a visible top-level widget with this object name exists, because a
// window that leaves shows that screen.
bool promotionShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("QuorvelAd") && w->isVisible())
            return true;
    return false;
}

// A fresh window per case, plus each reason the grown-up gate was asked with, so a case can count
// the questions.
struct Leave : KeepingWindow
{
    QStringList asked;
};

TEST(MainSettings, TheWaysOutLeaveAsLeavingSays)
{
    // The three routes out, each run against every leaving case.
    const struct {
        const char *name;
        std::function<void(Main &)> leave;
    } ways[] = {
        {"EXIT", [](Main &m) { m.Command2_Click(); }},
        {"File > Exit", [](Main &m) { m.mnuExit_Click(); }},
        {"the close box", [](Main &m) { m.close(); }},
    };
    // For example, "ask" with the gate answering no keeps the window with one question asked,
    // while "never" keeps it with one notice and no question, whatever the gate would say.
    const struct {
        const char *leaving;
        bool grownUpSays; // what the gate answers, if asked
        bool leaves;
        int asked;
        int notices;
    } cases[] = {
        {"allowed", false, true, 0, 0},
        {"never", true, false, 0, 1},
        {"ask", false, false, 1, 0},
        {"ask", true, true, 1, 0},
    };
    // 4 cases by 3 ways makes 12 separate windows, so asked and notices always start empty.
    for (const auto &c : cases)
        for (const auto &way : ways) {
            Leave l;
            l.main.setSettings(with({{QStringLiteral("leaving"), QString::fromLatin1(c.leaving)}}));
            // The gate holds the window by reference and the answer by value, and records why
            // before answering.
            l.main.setGrownUpGate([&l, says = c.grownUpSays](const QString &why) {
                l.asked << why;
                return says;
            });
            l.main.Load();
            // Events are processed after loading and again after leaving, so that queued showing
            // and closing happen before anything is checked.
            QApplication::processEvents();
            way.leave(l.main);
            QApplication::processEvents();
            const std::string what = std::string(way.name) + " with leaving=" + c.leaving;
            EXPECT_EQ(promotionShown(), c.leaves) << what;
            EXPECT_EQ(l.asked.size(), c.asked) << what;
            EXPECT_EQ(l.prompts.notices.size(), c.notices) << what;
            // The notice's text is checked only when a notice is expected, since first() needs a
            // non-empty list.
            if (c.notices) {
                EXPECT_TRUE(l.prompts.notices.first().contains(QStringLiteral("switched off"))) << what;
            }
            // EXIT leaves the window under the promotion screen; the others close it.
            const bool closes = c.leaves && std::string(way.name) != "EXIT";
            // When leaving is refused, leaves is false, so closes is false and the window must
            // still be visible for all three ways.
            EXPECT_EQ(l.main.isVisible(), !closes) << what;
        }
}

TEST(MainSettings, SwitchedOffMenusAreGreyedAndDoNothingUntilSwitchedOnAgain)
{
    // Printing and opening/saving are switched off before Load, so the menus start greyed.
    Leave l;
    l.main.setSettings(with({{QStringLiteral("printing"), QStringLiteral("false")},
                             {QStringLiteral("openAndSave"), QStringLiteral("false")}}));
    l.main.Load();
    for (const char *item : {"mnuPrint", "mnuOpen", "mnuSave"})
        EXPECT_FALSE(menuItem(l.main, item)->isEnabled()) << item;
    EXPECT_TRUE(menuItem(l.main, "mnuPictureBook")->isEnabled()) << "the kept pictures stay";
    // Clicked while switched off, print asks no question at all.
    l.main.mnuPrint_Click();
    EXPECT_TRUE(l.prompts.questions.isEmpty()) << "nothing goes to the printer";

    QString why;
    // The assertion accepts either a successful change or a reason given in why.
    ASSERT_TRUE(l.main.settings().change(QStringLiteral("printing"), QStringLiteral("true"), &why) || !why.isEmpty());
    // applySettings is called here so the menu follows the changed setting.
    l.main.applySettings();
    EXPECT_TRUE(menuItem(l.main, "mnuPrint")->isEnabled());
    // The print question is answered no; only the count of questions asked matters here.
    l.prompts.yesAnswer = false;
    l.main.mnuPrint_Click();
    EXPECT_EQ(l.prompts.questions.size(), 1);
}

TEST(MainSettings, TheBrushAndSizeAtStartAreTheParentsChoice)
{
    // Each case gives the start effect and size words, the mode they should set, and the name of
    // the framed panel control.
    const struct {
        const char *effect;
        const char *size;
        std::int16_t mode;
        const char *chosen; // the panel's framed control, by name; empty for none
    } cases[] = {
        {"pen", "25", Pen, ""},
        {"bubbles", "40", Bubbles, "Bubbles"},
        {"hoops", "200", Hoops, "Hoops"},
        {"star", "1", Stamp1, "Star stamp"},
    };
    for (const auto &c : cases) {
        Leave l;
        l.main.setSettings(with({{QStringLiteral("startEffect"), QString::fromLatin1(c.effect)},
                                 {QStringLiteral("drawSize"), QString::fromLatin1(c.size)}}));
        l.main.Load();
        const ToolPanel &panel = panelOf(l.main);
        EXPECT_EQ(l.main.brushes().state.DrawMode, c.mode) << c.effect;
        // The stored size is ten times the number given: "25" gives 250 and "200" gives 2000.
        EXPECT_EQ(l.main.brushes().state.DrawSize, QString::fromLatin1(c.size).toInt() * 10) << c.effect;
        EXPECT_EQ(l.main.brushes().state.DrawColor, 0u) << c.effect;
        EXPECT_EQ(panel.HScroll1->value(), QString::fromLatin1(c.size).toInt()) << c.effect;
        EXPECT_EQ(panel.Label2->text(), QStringLiteral("Draw Size= ") + QString::fromLatin1(c.size)) << c.effect;
        // A null chosen() compares as an empty string, which is what the pen case expects.
        EXPECT_EQ(panel.chosen() ? panel.chosen()->accessibleName() : QString(), QString::fromLatin1(c.chosen))
            << c.effect;
        EXPECT_TRUE(l.prompts.colourTitles.isEmpty()) << "no colour dialog at start";
    }
}

TEST(MainSettings, KeepingSwitchedOffWritesNothingAndSwitchedOnKeepsAgain)
{
    Leave l;
    l.main.setSettings(with({{QStringLiteral("keepPictures"), QStringLiteral("false")}}));
    l.main.Load();
    QApplication::processEvents();
    // A left press on the canvas at a point, with its global position mapped from the canvas.
    auto dot = [&l](QPoint at) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), canvasOf(l.main).mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&canvasOf(l.main), &e);
    };
    dot({40, 30});
    // Keeping while switched off must leave the store empty.
    l.main.keepPictureNow();
    EXPECT_TRUE(l.store.pictures().empty());

    QString why;
    // Keeping is switched on, and applySettings makes it take effect.
    l.main.settings().change(QStringLiteral("keepPictures"), QStringLiteral("true"), &why);
    l.main.applySettings();
    dot({80, 60});
    l.main.keepPictureNow();
    ASSERT_EQ(l.store.pictures().size(), 1u);
    const QImage kept(l.store.pictures().front().path);
    // Alpha is masked off so that only the colour is compared; the dot drawn while keeping was off
    // is in the kept picture.
    EXPECT_EQ(kept.pixel(40, 30) & 0xFFFFFF, 0u) << "what was drawn while off is in the picture as it stands";
    EXPECT_EQ(kept.pixel(80, 60) & 0xFFFFFF, 0u);
}

TEST(MainSettings, FullScreenHoldsTheInputWhenAskedToOrLocked)
{
    // Full screen from the command line or locked in the system file; grab
    // from the command line, as --fullscreen --grab sets both.
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("system.conf"));
    // All 8 combinations of full screen, grab and lock.
    for (const bool fullScreen : {false, true})
        for (const bool grab : {false, true})
            for (const bool locked : {false, true}) {
                const QString word = fullScreen ? QStringLiteral("true") : QStringLiteral("false");
                QFile file(system);
                // Truncate rewrites the system file on every pass, leaving it empty when not
                // locked.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // When locked, full screen comes from the system file and is locked there;
                // otherwise the command line gives it.
                if (locked)
                    file.write(QStringLiteral("fullScreen=%1\nlocked=fullScreen\n").arg(word).toUtf8());
                file.close();
                Values line;
                if (!locked)
                    line.insert(QStringLiteral("fullScreen"), word);
                if (grab)
                    line.insert(QStringLiteral("grab"), QStringLiteral("true"));
                QStringList problems;
                // The system file is read before a user file that is never written.
                settings::Settings s = settings::Settings::read({system, dir.filePath(QStringLiteral("user.conf"))},
                                                                line, &problems);
                ASSERT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
                // Full screen must come through by either route before the hold is checked.
                ASSERT_EQ(s.fullScreen(), fullScreen);

                Leave l;
                l.main.setSettings(s);
                l.main.applySettings();
                const auto *cover = dynamic_cast<WindowCover *>(l.main.findChild<QObject *>(QStringLiteral("windowCover")));
                ASSERT_TRUE(cover);
                // The hold follows full screen together with grab or lock: full screen and locked
                // without grab holds, while full screen alone does not.
                EXPECT_EQ(cover->holdWanted(), fullScreen && (grab || locked))
                    << "fullScreen " << fullScreen << ", grab " << grab << ", locked " << locked;

                // Switched off at run time (where it is not locked), the hold goes with it.
                QString why;
                // Only tried where the setting is not locked and the change is accepted.
                if (!locked && fullScreen && l.main.settings().change(QStringLiteral("fullScreen"), QStringLiteral("false"), &why)) {
                    l.main.applySettings();
                    EXPECT_FALSE(cover->holdWanted()) << "grab " << grab;
                }
            }
}

} // namespace
