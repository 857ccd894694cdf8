#include "FrameExtents_p.h"

#include <QObject>

namespace pelquin {

// Built where libxcb is not found: no X window manager's frame is ever announced.
std::unique_ptr<QObject> WatchFrameExtents(const QWindow &, std::function<void(QMargins)>)
{
    return nullptr;
}

} // namespace pelquin
