// Start-up: launch to the window mapped and first painted, under Xvfb with a
// window manager, for the real program and for a bare maximised QMainWindow
// in a program linking Qt Widgets alone, started the same way in the same
// run (see startup/), and the program's peak resident memory at 1920x1080.
//   startup_vs_qtwidgets_only  median launch-to-first-paint, program over bare window
//   startup_peak_rss_mb        median peak resident set of the program, in MB
// The line before the figures also gives the bare window with a menu bar of
// three words: the least any window that shows a word costs, which is most
// of the distance between the program and the bare window.
#include "Ratios.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// A private X screen with a window manager for as long as it lives.
class Display
{
public:
    explicit Display(const QString &geometry)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || wm.isEmpty())
            return;
        // -displayfd: the server picks a free display and writes its number.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), geometry, QStringLiteral("-dpi"), QStringLiteral("96"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains('\n'); ++i) {
            server_.waitForReadyRead(100);
            out += server_.readAllStandardOutput();
        }
        if (!out.contains('\n'))
            return;
        name_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("DISPLAY"), name_);
        // The probe is the real window, which keeps pictures: a home of its
        // own, so nothing lands among the user's.
        const QDir home(home_.path());
        env_.insert(QStringLiteral("HOME"), home.path());
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home.filePath(QString::fromLatin1(name).toLower());
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env_.insert(QString::fromLatin1(name), folder);
        }
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        wm_.setProcessEnvironment(env_);
        wm_.start(wm, {});
        // Ready once the window manager has announced itself on the root window.
        for (int i = 0; i < 100; ++i) {
            QProcess check;
            check.setProcessEnvironment(env_);
            check.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            check.waitForFinished(2000);
            if (check.readAllStandardOutput().contains("window id")) {
                ready_ = true;
                break;
            }
            QThread::msleep(50);
        }
    }

    ~Display()
    {
        for (QProcess *p : {&wm_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(2000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    bool ready() const { return ready_; }
    const QProcessEnvironment &environment() const { return env_; }

private:
    QTemporaryDir home_;
    QProcess server_, wm_;
    QString name_;
    QProcessEnvironment env_;
    bool ready_ = false;
};

struct Launch
{
    double ms = 0;
    double rssMb = 0;
};

enum class Probe { Bare, Words, Program };

std::optional<Launch> launch(const Display &display, Probe which)
{
    QProcess probe;
    probe.setProcessEnvironment(display.environment());
    const std::int64_t start = monotonicNs();
    if (which == Probe::Program)
        probe.start(QStringLiteral(QD_STARTUP_PROBE), QStringList{});
    else
        probe.start(QStringLiteral(QD_BARE_PROBE),
                    which == Probe::Words ? QStringList{QStringLiteral("--words")} : QStringList{});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        return std::nullopt;
    long long paintedNs = 0;
    long rssKb = 0;
    if (std::sscanf(probe.readAllStandardOutput().constData(), "%lld %ld", &paintedNs, &rssKb) != 2)
        return std::nullopt;
    return Launch{double(paintedNs - start) / 1e6, double(rssKb) / 1024.0};
}

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Startup
{
    double ratio = 99;
    double rssMb = 999;
};

const Startup &startup()
{
    static const Startup result = [] {
        Startup s;
        Display display(QStringLiteral("1920x1080x24"));
        if (!display.ready()) {
            std::printf("start-up: no Xvfb and openbox to run under\n");
            return s;
        }
        std::vector<double> program, bare, words, rss, bareRss, wordsRss;
        // One launch each to warm the file cache, then turn about.
        for (const Probe probe : {Probe::Bare, Probe::Words, Probe::Program})
            launch(display, probe);
        for (int i = 0; i < 15; ++i) {
            if (auto b = launch(display, Probe::Bare)) {
                bare.push_back(b->ms);
                bareRss.push_back(b->rssMb);
            }
            if (auto w = launch(display, Probe::Words)) {
                words.push_back(w->ms);
                wordsRss.push_back(w->rssMb);
            }
            if (auto p = launch(display, Probe::Program)) {
                program.push_back(p->ms);
                rss.push_back(p->rssMb);
            }
        }
        if (program.empty() || bare.empty() || words.empty())
            return s;
        std::printf("start-up at 1920x1080: program %.1f ms, %.1f MB; bare window %.1f ms, %.1f MB; "
                    "bare window with three words %.1f ms, %.1f MB (medians); the program is %.2f times the window with "
                    "words\n",
                    medianOf(program), medianOf(rss), medianOf(bare), medianOf(bareRss), medianOf(words),
                    medianOf(wordsRss), medianOf(program) / medianOf(words));
        s.ratio = medianOf(program) / medianOf(bare);
        s.rssMb = medianOf(rss);
        return s;
    }();
    return result;
}

const ratios::Registrar startupRatio("startup_vs_qtwidgets_only", ratios::Goal::AtMost, 1.2,
                                     [] { return startup().ratio; });
const ratios::Registrar startupRss("startup_peak_rss_mb", ratios::Goal::AtMost, 40, [] { return startup().rssMb; });


} // namespace
