#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pelquin {

// Where a balloon goes, and which way its stem points.
struct BalloonPlacement
{
    QRect window;   // the whole pop-up, stem included, in screen coordinates
    QPoint stemTip; // where the stem points, in window coordinates
    bool above;     // the body sits above the pointer, the stem pointing down
    bool stemRight; // the stem leaves the body near its right edge
};

// Places a pop-up whose body has the given size so that its stem touches the pointer: below and
// to the right of the pointer where that fits on the screen, flipped above or to the left where
// it does not.
BalloonPlacement PlaceBalloon(QPoint pointer, QSize body, QRect screen, int stemHeight,
                              int stemInset);

} // namespace pelquin
