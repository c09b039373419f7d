// The session ending (at logout, the session manager's final request, which
// the toolkit delivers as a quit to the application) ends the program with
// the picture kept, whatever leaving says: nobody is asked, nothing is said,
// no promotion screen shows.
#include "MainFixture.h"
#include "MainParts.h"
#include "Scripted.h"
#include "app/Main.h"
#include "keeping/PictureStore.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Whether the promotion screen showed at all, even for a moment: the quit
// closes every window, one that has just come up among them.
struct PromotionWatch : QObject
{
    bool shown = false;
    PromotionWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("QuorvelAd"))
            shown = true;
        return false;
    }
};

TEST(SessionEnd, EndsTheProgramWithThePictureKeptWhateverLeavingSays)
{
    for (const char *leaving : {"allowed", "never", "ask"}) {
        KeepingWindow w;
        Main &main = w.main;
        ScriptedPrompts &prompts = w.prompts;
        PictureStore &store = w.store;
        QStringList problems;
        main.setSettings(settings::Settings::read({}, {{QStringLiteral("leaving"), QString::fromLatin1(leaving)}},
                                                  &problems));
        ASSERT_TRUE(problems.isEmpty()) << leaving;
        QStringList asked;
        main.setGrownUpGate([&asked](const QString &why) {
            asked << why;
            return true;
        });
        main.Load();
        QApplication::processEvents();
        const QPoint at(40, 30);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), canvasOf(main).mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&canvasOf(main), &press);

        // The session's final word arrives while the program runs, as the
        // toolkit's session code sends it: a quit, straight to the
        // application. Should the window hold on, the program would run on:
        // the guard ends the loop then, so that the test fails rather than hangs.
        QTimer::singleShot(0, qApp, [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
        PromotionWatch promotion;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(20000);
        const int status = QApplication::exec();
        guard.stop();

        EXPECT_EQ(status, 0) << leaving << ": the program did not end with the session";
        EXPECT_FALSE(main.isVisible()) << leaving;
        EXPECT_TRUE(asked.isEmpty()) << leaving << ": a grown-up was asked";
        EXPECT_TRUE(prompts.notices.isEmpty()) << leaving << ": " << qPrintable(prompts.notices.join(u'|'));
        EXPECT_FALSE(promotion.shown) << leaving << ": the promotion screen came up";
        const QImage kept(store.fileOf(main.picture().history().sheet()));
        ASSERT_FALSE(kept.isNull()) << leaving << ": nothing was kept";
        EXPECT_EQ(kept.pixel(at) & 0xFFFFFF, 0u) << leaving << ": the dot is in the kept picture";
    }
}

// Refuses every close: a window that keeps the program running.
struct RefuseClose : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

// Only the close the quit asked for is the program's: should the program run
// on after all (here a window that will not close), the child's own close box
// with leaving off still says no.
TEST(SessionEnd, AQuitThatDoesNotEndTheProgramLeavesTheUsersCloseAsItWas)
{
    KeepingWindow w;
    Main &main = w.main;
    ScriptedPrompts &prompts = w.prompts;
    QStringList problems;
    main.setSettings(settings::Settings::read({}, {{QStringLiteral("leaving"), QStringLiteral("never")}}, &problems));
    main.Load();
    QApplication::processEvents();
    QWidget stubborn;
    RefuseClose refuse;
    stubborn.installEventFilter(&refuse);
    stubborn.show();

    bool closedByQuit = false;
    bool userLeft = true;
    // Inside the event loop, as in the running program; the loop is ended
    // here once the quit has been refused.
    QTimer::singleShot(0, qApp, [&] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        closedByQuit = !main.isVisible();
        main.show();
        userLeft = main.close();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    stubborn.removeEventFilter(&refuse);

    EXPECT_TRUE(closedByQuit) << "the quit did not close the window";
    EXPECT_FALSE(userLeft) << "the close box let the child leave";
    ASSERT_EQ(prompts.notices.size(), 1) << "the close box said nothing";
    EXPECT_TRUE(prompts.notices.first().contains(QStringLiteral("switched off")));
}

} // namespace
