#include "platform/ExitSignals.h"

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace exitsignals {
namespace {
int pipeEnds[2] = {-1, -1};

// All a signal handler may safely do: write the number down for the loop.
void note(int signo)
{
    const char byte = char(signo);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
}
} // namespace

void install(QObject *context, std::function<void(int)> beforeEnd)
{
    if (pipeEnds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0)
        return;
    auto *notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, beforeEnd = std::move(beforeEnd)] {
        char byte = 0;
        if (::read(pipeEnds[0], &byte, 1) != 1)
            return;
        notifier->setEnabled(false);
        const int signo = int(byte);
        beforeEnd(signo);
        // Then the signal's own course: the program ends by it.
        std::signal(signo, SIG_DFL);
        std::raise(signo);
    });
    struct sigaction action = {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signo : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signo, &action, nullptr);
}

} // namespace exitsignals
