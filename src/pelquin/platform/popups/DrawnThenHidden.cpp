/*
 * Stops a pop-up's painting, asks its window for an update and hides the pop-up when that request
 * arrives or the timer runs out, whichever is first. Both ways end in Hide, which acts once, and
 * Stop then undoes the filter, the timer and the painting ban.
 */
#include "DrawnThenHidden_p.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pelquin {

DrawnThenHidden::DrawnThenHidden(QWidget &popup) : m_popup(&popup), m_window(popup.windowHandle())
{
    popup.setUpdatesEnabled(false);
    // Without a native window no update request could arrive, so there is nothing to wait for.
    if (!m_window) {
        Hide();
        return;
    }
    m_window->installEventFilter(this);
    m_longestWait.setSingleShot(true);
    connect(&m_longestWait, &QTimer::timeout, this, &DrawnThenHidden::Hide);
    m_longestWait.start(LongestWaitMs);
    m_window->requestUpdate();
}

DrawnThenHidden::~DrawnThenHidden()
{
    Stop();
}

bool DrawnThenHidden::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        Hide();
        return true; // nothing is drawn of a window on its way out
    }
    return false;
}

void DrawnThenHidden::Hide()
{
    if (m_hidden || !m_popup)
        return;
    // Set before hide(), so that a call made while the pop-up is hiding returns at once.
    m_hidden = true;
    m_popup->hide();
    Stop();
}

// Lets the pop-up draw again, hidden or not.
void DrawnThenHidden::Stop()
{
    m_longestWait.stop();
    if (m_window)
        m_window->removeEventFilter(this);
    // The destructor calls Stop again after Hide; with this null it skips the filter.
    m_window = nullptr;
    if (m_popup)
        m_popup->setUpdatesEnabled(true);
}

} // namespace pelquin
