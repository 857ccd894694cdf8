#pragma once

#include "pelquin/KitExport.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace pelquin {

/// A message box with a single OK button that keeps the whole program waiting until it is closed.
/// It has no owner window, so it stands on its own and is centred on the screen; the display
/// server keeps it above `standAbove`, the window it was asked from, where one is given. On
/// Windows it is the system's own message box.
PELQUIN_KIT_EXPORT void ShowMessageBox(const QString &text, const QString &caption,
                                       QMessageBox::Icon icon, QWidget *standAbove);

} // namespace pelquin
