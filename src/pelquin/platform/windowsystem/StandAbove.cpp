/*
 * Puts an event filter on a window that sets its transient parent again at each Show event, using
 * whatever native window the widget below has at that moment.
 */
#include "StandAbove_p.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace pelquin {
namespace {

class TransientParentOnShow : public QObject
{
public:
    // As a child of the window, the filter is deleted with it.
    TransientParentOnShow(QWidget &window, QWidget *below) : QObject(&window), m_below(below) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_below)
            if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
                window->setTransientParent(m_below->window()->windowHandle());
        return false;
    }

private:
    // Becomes null when that widget is destroyed, after which shows change nothing.
    QPointer<QWidget> m_below;
};

} // namespace

void StandAbove(QWidget &window, QWidget *below)
{
    if (below)
        window.installEventFilter(new TransientParentOnShow(window, below));
}

} // namespace pelquin
