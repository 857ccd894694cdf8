#include "ProcessEnd.h"

#include "pelquin/platform/DisplayServer_p.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace pelquin {

void EndAtOnceOnWayland(int exitCode)
{
    if (CurrentDisplayServer() != DisplayServer::Wayland)
        return;
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitized build looks for leaks at exit, which std::_Exit skips: it looks now, while
    // everything Qt still holds is reachable. A leak ends the process as it would at exit.
    __lsan_do_leak_check();
#endif
    std::_Exit(exitCode);
}

} // namespace pelquin
