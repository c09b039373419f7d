#pragma once
// What both start-up probes report, once the watched widget has been painted
// for the first time:
//     <CLOCK_MONOTONIC nanoseconds> <peak resident set in kB> <CPU milliseconds> <menu bar's font>
// after which the probe quits. The benchmark reads the launch time on the
// same clock. The menu bar's font is its family and size as the system
// resolved them ("-" for a window without one): the window with words is an
// anchor for the program only while both set their words in the same font.
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QMenuBar>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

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
            const auto *widget = qobject_cast<QWidget *>(watched);
            const QMenuBar *bar = widget ? widget->window()->findChild<QMenuBar *>() : nullptr;
            QTimer::singleShot(0, [bar] {
                timespec ts{};
                clock_gettime(CLOCK_MONOTONIC, &ts);
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                const long peak = peakResidentKb();
                // Asked once everything is measured: the font is loaded by
                // then, and its family is only read.
                QByteArray font = "-";
                if (bar && !bar->actions().isEmpty()) {
                    const QFontInfo info(bar->font());
                    font = info.family().toUtf8() + ' ' + QByteArray::number(info.pointSizeF());
                }
                std::printf("%lld %ld %.3f %s\n", (long long)ts.tv_sec * 1'000'000'000LL + ts.tv_nsec, peak,
                            double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, font.constData());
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
