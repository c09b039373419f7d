#include "platform/Display.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#if __has_include(<xcb/xcb.h>) && defined(QD_HAVE_XCB)
#include <xcb/xcb.h>
#define QD_WATCH_XCB 1
#endif

namespace display {
namespace {

// One message of the toolkit's, with copies of what its context points to.
struct Held
{
    QtMsgType type;
    QByteArray category, file, function, text;
    int line;
};

QList<Held> *held = nullptr;
QtMessageHandler previous = nullptr;

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The toolkit is about to abort for want of a display (the only
        // fatal error it has while starting): end cleanly instead.
        explainMissing("the display could not be opened");
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    held->append({type, context.category, context.file, context.function, text.toUtf8(), context.line});
}

void passOn(const QList<Held> &messages)
{
    for (const Held &m : messages) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        if (previous)
            previous(m.type, context, QString::fromUtf8(m.text));
    }
}

LostHook *lostHook = nullptr;

// Whether the connection to the display is broken for good. On X11 the
// toolkit then warns and calls exit() from the GUI thread's event loop,
// so a message of ours is the last moment the program can act.
bool connectionBroken()
{
#ifdef QD_WATCH_XCB
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    return c && xcb_connection_has_error(c);
#else
    return false;
#endif
}

// Keeps an eye out for the message that tells of a broken connection, and
// passes every message on. Its wording is the toolkit's business; the
// connection's state is what counts. The hook runs first: whoever handles
// messages after us may end the program.
void watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (lostHook && app && QThread::currentThread() == app->thread() && connectionBroken())
        LostHook::displayLost();
    if (previous)
        previous(type, context, text);
}

} // namespace

LostHook::LostHook(std::function<void()> beforeEnd)
    : beforeEnd_(std::move(beforeEnd)), previous_(lostHook)
{
    lostHook = this;
}

LostHook::~LostHook()
{
    // Usually the newest goes first; any other leaves the chain as well.
    LostHook **link = &lostHook;
    while (*link && *link != this)
        link = &(*link)->previous_;
    if (*link)
        *link = previous_;
}

void LostHook::displayLost()
{
    if (!lostHook || lostHook->ran_)
        return;
    lostHook->ran_ = true;
    lostHook->beforeEnd_();
}

bool named()
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

void explainMissing(const char *why)
{
    const char *x11 = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "quorveldraw needs a graphical desktop: %s%s%s%s; run it from a desktop session "
                 "(or under Xvfb with DISPLAY set).\n",
                 why, x11 && *x11 ? " (DISPLAY=" : "", x11 && *x11 ? x11 : "", x11 && *x11 ? ")" : "");
}

std::unique_ptr<QApplication> open(int &argc, char **argv)
{
    if (!named()) {
        explainMissing("no display is set");
        std::exit(kNoDisplayStatus);
    }
    QList<Held> messages;
    held = &messages;
    previous = qInstallMessageHandler(holdBack);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(watch);
    held = nullptr;
    passOn(messages);
    return app;
}

} // namespace display
