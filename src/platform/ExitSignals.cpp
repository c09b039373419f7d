#include "platform/ExitSignals.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <pthread.h>
#include <unistd.h>
#include <vector>

namespace exitsignals {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCount = int(std::size(kSignals));

// The handler writes the signal's number here and the event loop reads it.
// Both ends are non-blocking: a handler must never wait, and when the pipe
// is full it already holds a signal to act on.
int pipeEnds[2] = {-1, -1};

struct Listener
{
    quint64 id;
    QPointer<QObject> context;
    std::function<void(int)> beforeEnd;
};
std::vector<Listener> listeners;
quint64 lastId = 0;

QPointer<QSocketNotifier> notifier;

// What each signal did before we took it over, to give it back when nobody
// listens any more.
struct sigaction before[kCount];
bool taken[kCount] = {};

// All a signal handler may safely do: write the number down for the loop,
// leaving errno as the interrupted code had it.
void note(int signo)
{
    const int savedErrno = errno;
    const char byte = char(signo);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

// The signal's own course: the program ends by it.
[[noreturn]] void endBy(int signo)
{
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signo, &byDefault, nullptr);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signo);
    pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
    std::raise(signo);
    // Not reached: the signal's default action ends the program.
    std::_Exit(128 + signo);
}

// The first signal noted and not yet acted on, or 0.
int takeNoted()
{
    int first = 0;
    char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1)
        if (!first)
            first = int(byte);
    return first;
}

void heard()
{
    const int signo = takeNoted();
    if (!signo)
        return;
    notifier->setEnabled(false);
    // A listener may let its context go; call the ones alive now, each once.
    const std::vector<Listener> now = listeners;
    for (const Listener &l : now)
        if (l.context)
            l.beforeEnd(signo);
    endBy(signo);
}

void takeOver()
{
    struct sigaction action = {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kCount; ++i) {
        struct sigaction current = {};
        sigaction(kSignals[i], nullptr, &current);
        // Ignored from the start (nohup, a shell's trap ''): the one who
        // started the program wants it to live through this signal.
        if (current.sa_handler == SIG_IGN)
            continue;
        before[i] = current;
        taken[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void giveBack()
{
    for (int i = 0; i < kCount; ++i)
        if (taken[i]) {
            sigaction(kSignals[i], &before[i], nullptr);
            taken[i] = false;
        }
    // A signal that came while the last listener was going is acted on
    // now, as it would have been without us.
    if (const int signo = takeNoted())
        endBy(signo);
}

void forget(quint64 id)
{
    std::erase_if(listeners, [id](const Listener &l) { return l.id == id; });
    if (listeners.empty())
        giveBack();
}

bool openPipe()
{
    if (pipeEnds[0] >= 0)
        return true;
    return ::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) == 0;
}

} // namespace

void install(QObject *context, std::function<void(int)> beforeEnd)
{
    if (!context || !QCoreApplication::instance() || !openPipe())
        return;
    // The notifier belongs to the application, not to whoever listens first,
    // so that listening outlives any one listener.
    if (!notifier) {
        notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { heard(); });
    }
    const quint64 id = ++lastId;
    listeners.push_back({id, context, std::move(beforeEnd)});
    QObject::connect(context, &QObject::destroyed, [id] { forget(id); });
    if (listeners.size() == 1)
        takeOver();
}

} // namespace exitsignals
