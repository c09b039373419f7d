#include "platform/Display.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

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

} // namespace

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
    qInstallMessageHandler(previous);
    held = nullptr;
    passOn(messages);
    return app;
}

} // namespace display
