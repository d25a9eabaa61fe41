#include "windowactivation.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(lcActivation, "movra.activation")

namespace {

// Source indication of EWMH requests: from an application.
constexpr uint32_t fromApplication = 1;

template <typename T>
using XcbReply = std::unique_ptr<T, void (*)(void *)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The manager acts on client messages sent to the root window.
void sendToManager(xcb_connection_t *connection, const xcb_screen_t *screen, xcb_window_t window,
                   xcb_atom_t type, uint32_t first, uint32_t second)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

}

void WindowActivation::bringToCurrentWorkspace(QWindow *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // A connection of our own: Qt's is not public, and the manager takes the
    // requests from whoever sends them.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> connection(xcb_connect(nullptr, nullptr),
                                                                                     xcb_disconnect);
    const xcb_screen_t *screen = xcb_connection_has_error(connection.get())
                                     ? nullptr
                                     : xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    if (!screen) {
        qCWarning(lcActivation) << "bringToCurrentWorkspace: no connection to the X server";
        return;
    }
    const auto id = xcb_window_t(window->winId());

    // Managers refuse to activate a window of another workspace for an
    // application (they would switch workspaces under the user): the window
    // comes to the workspace in view first.
    const XcbReply<xcb_get_property_reply_t> current(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, screen->root,
                                                atom(connection.get(), "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        std::free);
    if (current && xcb_get_property_value_length(current.get()) == 4) {
        const uint32_t desktop = *static_cast<const uint32_t *>(xcb_get_property_value(current.get()));
        sendToManager(connection.get(), screen, id, atom(connection.get(), "_NET_WM_DESKTOP"), desktop,
                      fromApplication);
    }
    sendToManager(connection.get(), screen, id, atom(connection.get(), "_NET_ACTIVE_WINDOW"), fromApplication,
                  XCB_CURRENT_TIME);
    xcb_flush(connection.get());
    qCInfo(lcActivation) << "bringToCurrentWorkspace: asked the window manager";
}
