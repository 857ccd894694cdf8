#include "MessageBox.h"

#include "pelquin/platform/StandAbove_p.h"
#include "pelquin/platform/SystemMessageBox_p.h"

namespace pelquin {

void ShowMessageBox(const QString &text, const QString &caption, QMessageBox::Icon icon,
                    QWidget *standAbove)
{
    if (ShowSystemMessageBox(text, caption, icon, standAbove))
        return;
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The box has no owner and blocks the whole program; it still needs a window to stand above,
    // or a click on the program's window could bury it where nothing answers any more.
    StandAbove(box, standAbove);
    box.exec();
}

} // namespace pelquin
