/*
 * Waits for the window manager to publish a window's frame extents and passes them on. Start reads
 * the property at once; if it is not there yet, the watch, installed as a native event filter,
 * reads it again when X reports a new value. The first value read ends the watching, and
 * destroying the object ends it early, so the caller has to hold on to it until then.
 */
#include "FrameExtentsWatch.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace components {
namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists false the atom is made if need be, so it can be compared even before a
    // window manager has used the name.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

struct FrameExtentsWatch::X11
{
    xcb_connection_t *connection;
    xcb_window_t window;
    xcb_atom_t extents;

    // Left, right, top and bottom, as the property lists them; nothing until a manager set them.
    std::optional<QMargins> Read() const
    {
        // The length counts 32-bit units: 4 of them are the 16 bytes checked below. A property not
        // set yet comes back with format 0.
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
        std::optional<QMargins> margins;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3: values 1, 2,
            // 30, 4 become QMargins(1, 30, 2, 4).
            margins = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                               static_cast<int>(value[1]), static_cast<int>(value[3]));
        }
        std::free(reply);
        return margins;
    }
};

std::unique_ptr<FrameExtentsWatch> FrameExtentsWatch::Start(const QWindow &window,
                                                            std::function<void(QMargins)> framed)
{
    // The offscreen platform may hold an X connection too, for its own use: its windows are not X's.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return nullptr;
    xcb_connection_t *connection = x11->connection();
    auto state = std::make_unique<X11>(X11{connection, static_cast<xcb_window_t>(window.winId()),
                                           Atom(connection, "_NET_FRAME_EXTENTS")});
    std::unique_ptr<FrameExtentsWatch> watch(
        new FrameExtentsWatch(std::move(state), std::move(framed)));
    // May call framed before Start returns, when the caller does not have the watch yet.
    watch->Check(); // set already, by a manager quicker than this
    return watch;
}

FrameExtentsWatch::FrameExtentsWatch(std::unique_ptr<X11> x11, std::function<void(QMargins)> framed)
    : m_x11(std::move(x11)), m_framed(std::move(framed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events another client sent and is masked off.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    if (change->window == m_x11->window && change->atom == m_x11->extents &&
        change->state == XCB_PROPERTY_NEW_VALUE)
        Check();
    // Never claimed, so Qt goes on to handle the event as usual.
    return false;
}

void FrameExtentsWatch::Check()
{
    // Told once: the filter goes with the telling, and nothing else asks again.
    if (const std::optional<QMargins> margins = m_x11->Read()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        m_framed(*margins);
    }
}

} // namespace components
