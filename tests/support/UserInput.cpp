/*
 * Sends the double-click through the top-level window, so Qt picks the receiver.
 */
#include "UserInput.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void DoubleClick(QWidget *widget, QPoint at)
{
    // QPoint(0, 0) is null too, so it means the centre.
    const QPoint local = at.isNull() ? widget->rect().center() : at;
    QWindow *window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), local);
    QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
}
