/*
 * Hands a message to Qt's accessibility layer as a polite announcement event; the choice is made
 * at compile time, so an older Qt leaves an empty body.
 */
#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QString>

namespace pelquin {

void AnnouncePolitely(QObject *source, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(source)
    Q_UNUSED(message)
#endif
}

} // namespace pelquin
