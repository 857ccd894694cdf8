/*
 * Picks a side of the pointer for each axis, pushes the resulting rectangle back onto the screen,
 * then measures the stem tip from that final corner.
 */
#include "BalloonPlacement_p.h"

#include <algorithm>

namespace pelquin {

BalloonPlacement PlaceBalloon(QPoint pointer, QSize body, QRect screen, int stemHeight,
                              int stemInset)
{
    const int width = body.width();
    const int height = body.height() + stemHeight;
    const bool above = pointer.y() + height > screen.bottom() + 1;
    // QRect::right() is the last column inside, hence the + 1. On a screen spanning 0 to 1919,
    // pointer 1800, inset 20 and width 200 reach 1980, so it flips.
    const bool stemRight = pointer.x() - stemInset + width > screen.right() + 1;

    const int tipX = stemRight ? width - stemInset : stemInset;
    const int tipY = above ? height : 0;
    int left = pointer.x() - tipX;
    int top = pointer.y() - tipY;
    // A pop-up wider or taller than the room left still starts on the screen.
    left = std::max(screen.left(), std::min(left, screen.right() + 1 - width));
    top = std::max(screen.top(), std::min(top, screen.bottom() + 1 - height));

    return {QRect(left, top, width, height), pointer - QPoint(left, top), above, stemRight};
}

} // namespace pelquin
