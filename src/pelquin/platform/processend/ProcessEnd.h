#pragma once

#include "pelquin/KitExport.h"

namespace pelquin {

/// On Wayland, ends the process at once with `exitCode`, leaving the forms, the application object
/// and the connection to the compositor for the system to reclaim; elsewhere it returns, and the
/// program ends as usual. Call it once the event loop has returned and nothing is left to write.
///
/// Qt's Wayland client stops its two event threads when the application object is destroyed, and
/// can deadlock there: stopped while the main thread has just prepared a read for it, the first
/// thread ends with that read still prepared, and the second waits for it for ever. What is left
/// is a process without a window that never ends. A busy machine makes it likelier.
PELQUIN_KIT_EXPORT void EndAtOnceOnWayland(int exitCode);

} // namespace pelquin
