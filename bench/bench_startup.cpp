// Start-up at 1920x1080, under Xvfb with a window manager: the real program
// against a bare maximised QMainWindow with a menu bar of the program's three
// menus, File, Edit and Help, in a program linking Qt Widgets alone (see
// startup/). The fonts a first frame with words needs are the least any such
// window costs, so that window is the anchor: on the same screen, under the
// same window manager, in the same language and with its words in the same
// font as the program's menu bar (both probes say which; a difference is
// reported and fails the figures), started the same way and measured in
// turns with the program.
//   startup_vs_window_with_words           median launch to first paint, program over window
//   startup_peak_rss_vs_window_with_words  median peak resident set at first paint, likewise
// The line before the figures also gives the bare window without words.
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
        // English, whatever the desktop speaks: the window's words are the
        // program's English menus.
        for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
            env_.remove(QString::fromLatin1(name));
        env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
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
    QByteArray menuFont; // family and points, "-" without a menu bar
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
    double cpuMs = 0;
    int fontAt = 0;
    const QByteArray out = probe.readAllStandardOutput().trimmed();
    if (std::sscanf(out.constData(), "%lld %ld %lf %n", &paintedNs, &rssKb, &cpuMs, &fontAt) != 3 || fontAt == 0)
        return std::nullopt;
    return Launch{double(paintedNs - start) / 1e6, double(rssKb) / 1024.0, out.mid(fontAt)};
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
    double time = 99;
    double rss = 99;
};

// Turns of one launch of each window: enough for medians that two runs
// agree on a busy machine. Which of the program and the window with words
// goes first alternates from turn to turn, so that neither is always the
// one started just after the other has ended.
constexpr int kTurns = 31;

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
        QByteArray programFont, wordsFont;
        const auto take = [&](Probe which) {
            const std::optional<Launch> l = launch(display, which);
            if (!l)
                return;
            if (which == Probe::Program) {
                program.push_back(l->ms);
                rss.push_back(l->rssMb);
                programFont = l->menuFont;
            } else if (which == Probe::Words) {
                words.push_back(l->ms);
                wordsRss.push_back(l->rssMb);
                wordsFont = l->menuFont;
            } else {
                bare.push_back(l->ms);
                bareRss.push_back(l->rssMb);
            }
        };
        // One launch each to warm the file cache, then turn about.
        for (const Probe probe : {Probe::Bare, Probe::Words, Probe::Program})
            launch(display, probe);
        for (int i = 0; i < kTurns; ++i) {
            take(Probe::Bare);
            take(i % 2 ? Probe::Program : Probe::Words);
            take(i % 2 ? Probe::Words : Probe::Program);
        }
        if (program.empty() || bare.empty() || words.empty())
            return s;
        std::printf("start-up at 1920x1080: program %.1f ms, %.1f MB; window with words %.1f ms, %.1f MB; "
                    "bare window %.1f ms, %.1f MB (medians of %d)\n",
                    medianOf(program), medianOf(rss), medianOf(words), medianOf(wordsRss), medianOf(bare),
                    medianOf(bareRss), kTurns);
        if (programFont != wordsFont) {
            std::printf("start-up: the program's menus are in %s, the window's words in %s: no anchor\n",
                        programFont.constData(), wordsFont.constData());
            return s;
        }
        s.time = medianOf(program) / medianOf(words);
        s.rss = medianOf(rss) / medianOf(wordsRss);
        return s;
    }();
    return result;
}

const ratios::Registrar startupTime("startup_vs_window_with_words", ratios::Goal::AtMost, 1.05,
                                    [] { return startup().time; });
const ratios::Registrar startupRss("startup_peak_rss_vs_window_with_words", ratios::Goal::AtMost, 1.05,
                                   [] { return startup().rss; });


} // namespace
