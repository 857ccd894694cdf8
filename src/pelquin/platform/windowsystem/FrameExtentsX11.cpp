/*
 * Listens to the X events Qt receives for a change of _NET_FRAME_EXTENTS on one window, reads the
 * property back from the server and passes it on as margins. The watch installs its event filter
 * when made and is then checked once by hand, so a value set before or after that moment is found.
 * The first successful read removes the filter and calls the callback.
 */
#include "DisplayServer_p.h"
#include "FrameExtents_p.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace pelquin {
namespace {

// Waits for the server's answer; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatch(xcb_connection_t *connection, xcb_window_t window,
                      std::function<void(QMargins)> framed)
        : m_connection(connection), m_window(window),
          m_extents(Atom(connection, "_NET_FRAME_EXTENTS")), m_framed(std::move(framed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FrameExtentsWatch() override
    {
        // The application object may already be gone when the watch is destroyed.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->window == m_window && change->atom == m_extents &&
            change->state == XCB_PROPERTY_NEW_VALUE)
            Check();
        // The event is only observed: Qt still has to handle it.
        return false;
    }

    void Check()
    {
        // Told once: the filter goes with the telling, and nothing else asks again.
        if (const std::optional<QMargins> margins = Read()) {
            // Removed before the callback runs, so that a property change handled during the
            // callback cannot tell it a second time.
            QCoreApplication::instance()->removeNativeEventFilter(this);
            m_framed(*margins);
        }
    }

private:
    // Left, right, top and bottom, as the property lists them; nothing until a manager set them.
    std::optional<QMargins> Read() const
    {
        // Offset 0 and length 4 count 32-bit units, so at most four numbers are fetched.
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, false, m_window, m_extents, XCB_ATOM_CARDINAL, 0, 4);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        std::optional<QMargins> margins;
        // Four 32-bit values make 16 bytes; a missing, shorter or differently typed property
        // counts as not set yet.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // QMargins takes left, top, right, bottom, so the middle values change places: a
            // property of 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
            margins = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                               static_cast<int>(value[1]), static_cast<int>(value[3]));
        }
        std::free(reply);
        return margins;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_extents;
    std::function<void(QMargins)> m_framed;
};

} // namespace

std::unique_ptr<QObject> WatchFrameExtents(const QWindow &window,
                                           std::function<void(QMargins)> framed)
{
    // The offscreen platform may hold an X connection too, for its own use: its windows are not
    // X's.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (CurrentDisplayServer() != DisplayServer::X11 || !x11 || !x11->connection())
        return nullptr;
    auto watch = std::make_unique<FrameExtentsWatch>(
        x11->connection(), static_cast<xcb_window_t>(window.winId()), std::move(framed));
    // The callback can run in here, before the caller has the returned watch in hand.
    watch->Check(); // set already, by a manager quicker than this
    return watch;
}

} // namespace pelquin
