#pragma once

#include <QPoint>
#include <QRectF>

namespace pelquin {

// The device pixels that a cosmetic pen's line between two whole logical points covers, as a
// rectangle in logical coordinates for QPainter::fillRect(), at the paint device's pixel ratio.
// The grid draws its lines this way: Qt's raster engine fills the rectangle of a line across the
// view in a small part of the time it takes to stroke that line with a cosmetic pen, and a view
// holds a line a row. Only lines along an axis are meant.
QRectF StringGridLineCover(QPoint from, QPoint to, qreal devicePixelRatio);

} // namespace pelquin
