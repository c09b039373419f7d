#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if __has_include(<xcb/xcb.h>) && defined(QD_HAVE_XCB)
#include <xcb/xcb.h>
#define QD_USE_XCB 1
#endif

namespace windowmanager {

#ifdef QD_USE_XCB
namespace {
// The window-manager hints that say which functions a window offers.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kFuncAll = 1u << 0;
constexpr std::uint32_t kFuncMaximise = 1u << 4;

struct MotifHints
{
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}
} // namespace
#endif

void declareMaximisable(QWidget *window)
{
#ifdef QD_USE_XCB
    // Only a real X11 connection takes these hints; the offscreen platform
    // answers the same question with no connection at all.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t hintsAtom = atom(c, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE)
        return;

    // Keep the decorations the toolkit asked for (a close box only) and add
    // just the maximise function.
    MotifHints hints;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, hintsAtom, hintsAtom, 0, 5), nullptr);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof hints))
        std::memcpy(&hints, xcb_get_property_value(reply), sizeof hints);
    std::free(reply);
    if (hints.flags & kHintsFunctions) {
        // With "all" set the listed functions are the ones taken away.
        if (hints.functions & kFuncAll)
            hints.functions &= ~kFuncMaximise;
        else
            hints.functions |= kFuncMaximise;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32, 5, &hints);
    xcb_flush(c);
#else
    Q_UNUSED(window);
#endif
}

bool managerRunning()
{
#ifdef QD_USE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return true;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    // The root names a window of the manager's, which names itself back:
    // a name left behind by a manager that has gone names a window no more.
    auto named = [&](xcb_window_t on) -> xcb_window_t {
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, on, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t w = XCB_WINDOW_NONE;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof w))
            std::memcpy(&w, xcb_get_property_value(reply), sizeof w);
        std::free(reply);
        return w;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t manager = named(root);
    return manager != XCB_WINDOW_NONE && named(manager) == manager;
#else
    return true;
#endif
}

bool seesPlacement()
{
    // The offscreen platform places windows itself, as an X server does, and
    // reports their geometry faithfully.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
}

QRect workArea(const QWidget *window)
{
    const QScreen *s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

bool covers(const QRect &frame, const QRect &client, const QRect &workArea)
{
    if (!frame.adjusted(-1, -1, 1, 1).contains(workArea) || !workArea.adjusted(-1, -1, 1, 1).contains(client))
        return false;
    const int border = std::max({client.left() - frame.left(), frame.right() - client.right(),
                                 frame.bottom() - client.bottom()});
    return frame.top() >= workArea.top() - border - 1;
}

QRect clientToFill(const QRect &workArea, const QMargins &frameMargins)
{
    return workArea.marginsRemoved(frameMargins);
}

} // namespace windowmanager
