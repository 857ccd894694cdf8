#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <functional>
#include <memory>

class QWindow;

namespace components {

// Tells, once, what a window manager on X has put around a top-level window: the frame extents it
// announces on the window (_NET_FRAME_EXTENTS) once it has settled on a frame. Qt itself is not
// told when they arrive, and a manager can pass through a half-built frame before them.
class FrameExtentsWatch : public QAbstractNativeEventFilter
{
public:
    // Null where the display server is not X: there the window system places frames itself.
    static std::unique_ptr<FrameExtentsWatch> Start(const QWindow &window,
                                                    std::function<void(QMargins)> framed);
    ~FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    struct X11;
    FrameExtentsWatch(std::unique_ptr<X11> x11, std::function<void(QMargins)> framed);
    void Check();

    std::unique_ptr<X11> m_x11;
    std::function<void(QMargins)> m_framed;
};

} // namespace components
