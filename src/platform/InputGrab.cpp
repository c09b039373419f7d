#include "platform/InputGrab.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#if __has_include(<xcb/xcb.h>) && defined(QD_HAVE_XCB)
#include <xcb/xcb.h>
#define QD_USE_XCB 1
#endif

namespace inputgrab {

#ifdef QD_USE_XCB
namespace {
xcb_connection_t *connection()
{
    // The offscreen and Wayland platforms have no X connection to grab on.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
} // namespace
#endif

bool available()
{
#ifdef QD_USE_XCB
    return connection() != nullptr;
#else
    return false;
#endif
}

bool take(QWidget *window)
{
#ifdef QD_USE_XCB
    xcb_connection_t *c = connection();
    if (!c || !window || !window->isVisible())
        return false;
    const auto id = xcb_window_t(window->winId());
    // Owner events: whatever happens over the program's own windows reaches
    // them as it always does (the toolkit's input selections included);
    // keys and clicks meant for anyone else, the window manager's bindings
    // among them, come to the program and go no further. No events are
    // asked for beyond that: there is nothing else on a full screen.
    auto *keyboard = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 1, id, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool keys = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(keyboard);
    if (!keys)
        return false;
    auto *pointer = xcb_grab_pointer_reply(c,
                                           xcb_grab_pointer(c, 1, id, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                            XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
                                           nullptr);
    const bool mouse = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(pointer);
    if (!mouse) {
        // Half a hold is no hold: a window manager's click bindings would
        // still work. Let the keyboard go and try both again later.
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
        return false;
    }
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

void release()
{
#ifdef QD_USE_XCB
    if (xcb_connection_t *c = connection()) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
#endif
}

} // namespace inputgrab
