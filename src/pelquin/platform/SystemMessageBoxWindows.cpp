#include "SystemMessageBox_p.h"

#include "DisplayServer_p.h"

#include <QString>

#include <windows.h>

namespace pelquin {
namespace {

UINT IconStyle(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return MB_ICONINFORMATION;
    case QMessageBox::Warning:
        return MB_ICONWARNING;
    case QMessageBox::Critical:
        return MB_ICONERROR;
    case QMessageBox::Question:
        return MB_ICONQUESTION;
    case QMessageBox::NoIcon:
        break;
    }
    return 0;
}

} // namespace

bool ShowSystemMessageBox(const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    // Under another platform module (offscreen, minimal) the program's windows are not on the
    // system's desktop: there is nothing for the system's box to disable or stand above.
    if (CurrentDisplayServer() != DisplayServer::Windows)
        return false;
    // Task-modal with no owner: every top-level window of this thread is disabled while the box
    // runs its own message loop, which still delivers Qt's timers and paint events.
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()),
                reinterpret_cast<LPCWSTR>(caption.utf16()), MB_OK | MB_TASKMODAL | IconStyle(icon));
    return true;
}

} // namespace pelquin
