#include "SystemMessageBox_p.h"

#include "pelquin/platform/DisplayServer_p.h"

#include <QString>
#include <QWidget>

#include <vector>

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

// Disables every enabled, visible top-level window of this thread but `owner`, and returns them.
std::vector<HWND> DisableWindowsBesides(HWND owner)
{
    struct Found
    {
        HWND owner;
        std::vector<HWND> windows;
    } found{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto &found = *reinterpret_cast<Found *>(context);
            if (window != found.owner && IsWindowVisible(window) && IsWindowEnabled(window))
                found.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    for (HWND window : found.windows)
        EnableWindow(window, FALSE);
    return found.windows;
}

} // namespace

bool ShowSystemMessageBox(const QString &text, const QString &caption, QMessageBox::Icon icon,
                          QWidget *standAbove)
{
    // Under another platform module (offscreen, minimal) the program's windows are not on the
    // system's desktop: there is nothing for the system's box to disable or stand above.
    if (CurrentDisplayServer() != DisplayServer::Windows)
        return false;
    // Owned by the window it was asked from, the box stays above that window: one without an
    // owner goes wherever the window manager's activation puts it, which can be below the window
    // it disabled, with nothing on the screen left to answer. An owned box disables only its
    // owner, so the program's other windows are disabled here, owner or not, as a task-modal box
    // without an owner would. The box runs its own message loop, which still delivers Qt's timers
    // and paints.
    const HWND owner = standAbove ? reinterpret_cast<HWND>(standAbove->window()->winId()) : nullptr;
    const std::vector<HWND> disabled = DisableWindowsBesides(owner);
    MessageBoxW(owner, reinterpret_cast<LPCWSTR>(text.utf16()),
                reinterpret_cast<LPCWSTR>(caption.utf16()), MB_OK | MB_APPLMODAL | IconStyle(icon));
    for (HWND window : disabled)
        EnableWindow(window, TRUE);
    return true;
}

} // namespace pelquin
