#pragma once

#include "pelquin/KitExport.h"

class QObject;
class QString;

namespace pelquin {

/// Has a screen reader say `message` politely, once it has said what it is saying, as news from
/// `source`: where Qt offers announcements (Qt 6.8 on); before, nothing.
PELQUIN_KIT_EXPORT void AnnouncePolitely(QObject *source, const QString &message);

} // namespace pelquin
