#pragma once

#include <QPoint>

class QEnterEvent;

namespace pelquin {

// Where the pointer is over a control it has entered. Some platforms (Wayland) update the
// cursor's position on motion only: a pointer that jumped onto a control, or a window opened
// under it, has only its Enter event to tell where it is.
class PointerTracker
{
public:
    // Notes where the pointer came into the control, from its Enter event.
    void Entered(const QEnterEvent &event);
    // The cursor's position once it has moved since the pointer came in, else where it came in.
    QPoint Position() const;

private:
    QPoint m_enteredAt;     // where the pointer came into the control
    QPoint m_cursorAtEntry; // where the cursor was said to be then
};

} // namespace pelquin
