#include "StringGridLines_p.h"

#include <algorithm>
#include <cmath>

namespace pelquin {

// A cosmetic line through a logical point takes the device pixel that holds the point's device
// position, however the ratio rounds.
QRectF StringGridLineCover(QPoint from, QPoint to, qreal devicePixelRatio)
{
    const auto device = [devicePixelRatio](int logical) {
        return std::floor(logical * devicePixelRatio);
    };
    const qreal left = device(std::min(from.x(), to.x()));
    const qreal top = device(std::min(from.y(), to.y()));
    const qreal right = device(std::max(from.x(), to.x())) + 1;
    const qreal bottom = device(std::max(from.y(), to.y())) + 1;
    return {left / devicePixelRatio, top / devicePixelRatio, (right - left) / devicePixelRatio,
            (bottom - top) / devicePixelRatio};
}

} // namespace pelquin
