#pragma once

#include <QMessageBox>

class QString;
class QWidget;

namespace pelquin {

// Shows the system's own message box where the program's windows are on a desktop that has one
// (Windows): `text`, `caption`, `icon` and a single OK, owned by the window of `standAbove` where
// one is given, every window of the program disabled until it is closed. Returns false, having
// shown nothing, anywhere else.
bool ShowSystemMessageBox(const QString &text, const QString &caption, QMessageBox::Icon icon,
                          QWidget *standAbove);

} // namespace pelquin
