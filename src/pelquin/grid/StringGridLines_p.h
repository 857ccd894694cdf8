#pragma once

#include <QPoint>
#include <QRectF>

namespace pelquin {

// The device pixels that a cosmetic pen's line between two whole logical points covers, as a
// rectangle in logical coordinates for QPainter::fillRect(), at the paint device's pixel ratio.
// The grid draws its lines this way: the raster engine fills a rectangle in one pass, where its
// cosmetic stroker takes a horizontal line a pixel at a time, and a view holds a line a row. Only
// lines along an axis are meant.
QRectF StringGridLineCover(QPoint from, QPoint to, qreal devicePixelRatio);

} // namespace pelquin
