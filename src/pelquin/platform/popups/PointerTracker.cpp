/*
 * Compares the cursor's position with the one read at entry; while the two are equal, the Enter
 * event's own position is the answer.
 */
#include "PointerTracker_p.h"

#include <QCursor>
#include <QEnterEvent>

namespace pelquin {

void PointerTracker::Entered(const QEnterEvent &event)
{
    m_enteredAt = event.globalPosition().toPoint();
    m_cursorAtEntry = QCursor::pos();
}

QPoint PointerTracker::Position() const
{
    const QPoint cursor = QCursor::pos();
    return cursor != m_cursorAtEntry ? cursor : m_enteredAt;
}

} // namespace pelquin
