#include "SystemMessageBox_p.h"

namespace pelquin {

// Built for systems whose message boxes are the toolkit's own.
bool ShowSystemMessageBox(const QString &, const QString &, QMessageBox::Icon, QWidget *)
{
    return false;
}

} // namespace pelquin
