// The signals that end the program: whoever listens hears them first, then
// each ends the program by its own course; a signal ignored from the start
// stays ignored; the handler neither waits nor disturbs errno. Each case runs
// in a child process of its own, since a signal it handles ends the process.
#include "platform/Display.h"
#include "platform/ExitSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Runs the event loop for a while, as the program would between two events.
void spin(int ms = 1000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A listener that must never be called: it ends the child in a way no
// expectation below accepts.
void mustNotHear(int)
{
    std::_Exit(3);
}

void says(int signo)
{
    std::fprintf(stderr, "heard %d\n", signo);
}

class ExitSignalsDeathTest : public ::testing::Test
{
protected:
    // The child starts afresh rather than as a fork of a process with the
    // toolkit's threads.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExitSignalsDeathTest, ListeningOutlivesTheFirstListenerAndEndsByTheSignal)
{
    for (const int signo : {SIGTERM, SIGHUP, SIGINT}) {
        EXPECT_EXIT(
            {
                auto *first = new QObject;
                exitsignals::install(first, mustNotHear);
                delete first;
                QObject second;
                exitsignals::install(&second, says);
                std::raise(signo);
                spin();
                std::_Exit(0);
            },
            ::testing::KilledBySignal(signo), "heard " + std::to_string(signo))
            << "signal " << signo;
    }
}

TEST_F(ExitSignalsDeathTest, WithNobodyListeningASignalEndsTheProgramAtOnce)
{
    // After the last listener went, or while it was going.
    for (const bool beforeItWent : {false, true}) {
        EXPECT_EXIT(
            {
                auto *gone = new QObject;
                exitsignals::install(gone, mustNotHear);
                if (beforeItWent)
                    std::raise(SIGTERM); // noted; the loop has not run yet
                delete gone;
                std::raise(SIGTERM);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGTERM), "")
            << (beforeItWent ? "noted before the last listener went" : "after the last listener went");
    }
}

TEST_F(ExitSignalsDeathTest, ASignalIgnoredFromTheStartStaysIgnored)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN); // as nohup leaves it
            auto *first = new QObject;
            exitsignals::install(first, mustNotHear);
            delete first;
            struct sigaction now = {};
            sigaction(SIGHUP, nullptr, &now);
            if (now.sa_handler != SIG_IGN)
                std::_Exit(4); // giving it back made it deadly
            QObject listening;
            exitsignals::install(&listening, says);
            std::raise(SIGHUP);
            spin(300);
            // The others are still heard, and end the program.
            std::raise(SIGTERM);
            spin();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "heard 15");
}

TEST_F(ExitSignalsDeathTest, TheHandlerKeepsErrnoAndNeverWaitsOnAFullPipe)
{
    EXPECT_EXIT(
        {
            QObject listening;
            exitsignals::install(&listening, mustNotHear);
            alarm(30); // a handler stuck on a full pipe ends the child otherwise
            // Far more signals than the pipe holds, none read meanwhile.
            for (int i = 0; i < 100000; ++i) {
                errno = EDOM;
                std::raise(SIGTERM);
                if (errno != EDOM) {
                    std::fprintf(stderr, "errno %d after signal %d\n", errno, i + 1);
                    std::_Exit(1);
                }
            }
            std::fprintf(stderr, "errno kept\n");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "errno kept");
}

TEST(DisplayLost, TheNewestHookRunsOnceAndOneThatWentNever)
{
    int first = 0, second = 0;
    {
        const display::LostHook a([&] { ++first; });
        {
            const display::LostHook b([&] { ++second; });
            display::LostHook::displayLost();
            display::LostHook::displayLost();
        }
        EXPECT_EQ(second, 1);
        EXPECT_EQ(first, 0);
        display::LostHook::displayLost();
        EXPECT_EQ(first, 1) << "the one made before is in force again";
    }
    display::LostHook::displayLost();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
