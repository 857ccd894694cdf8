#include "Wine_p.h"

#include <windows.h>

namespace pelquin {

bool RunningUnderWine()
{
    // Wine's own system library exports its version; Windows' does not.
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version");
    }();
    return wine;
}

} // namespace pelquin
