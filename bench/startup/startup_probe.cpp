// Launched by the start-up benchmark: starts either the program itself (as
// main() does, through the same Program) or a bare maximised QMainWindow, and once the window's
// central widget has been painted for the first time prints
//     <CLOCK_MONOTONIC nanoseconds> <peak resident set in kB> <CPU milliseconds>
// and quits. The benchmark reads the launch time on the same clock.
#include "app/Main.h"
#include "app/Program.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {
// VmHWM of this process image: getrusage's maximum would carry over the
// launching process's peak across exec.
long peakResidentKb()
{
    std::FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb;
}

// Reports just after the first paint of the watched widget has been handled.
class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec ts{};
                clock_gettime(CLOCK_MONOTONIC, &ts);
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("%lld %ld %.3f\n", (long long)ts.tv_sec * 1'000'000'000LL + ts.tv_nsec, peakResidentKb(),
                            double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    QApplication app(argc, argv);
    FirstPaint probe;
    if (bare) {
        QMainWindow window;
        auto *central = new QWidget(&window);
        central->setAutoFillBackground(true);
        window.setCentralWidget(central);
        central->installEventFilter(&probe);
        window.showMaximized();
        return app.exec();
    }
    Program program;
    program.window().centralWidget()->installEventFilter(&probe);
    program.start();
    return app.exec();
}
