#pragma once

#include <QMargins>

#include <functional>
#include <memory>

class QObject;
class QWindow;

namespace pelquin {

// Tells `framed`, once, what a window manager on X has put around a top-level window: the frame
// extents it announces on the window (_NET_FRAME_EXTENTS) once it has settled on a frame. Qt
// itself is not told when they arrive, and a manager can pass through a half-built frame before
// them. The watch lasts as long as the object returned; null where the display server is not X,
// or where the kit was built without libxcb.
std::unique_ptr<QObject> WatchFrameExtents(const QWindow &window,
                                           std::function<void(QMargins)> framed);

} // namespace pelquin
