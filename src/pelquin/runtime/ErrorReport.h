#pragma once

#include "pelquin/KitExport.h"

#include <exception>
#include <functional>

namespace pelquin {

// Where an error that the program's own code raises in an event handler goes: the error report.

/// Runs a piece of the program's own code called from an event: an error it raises goes to the
/// error report, so it never unwinds through Qt's event loop.
PELQUIN_KIT_EXPORT void RunHandler(const std::function<void()> &handler);

/// Where RunHandler() sends an error that a handler raised.
using ErrorReport = std::function<void(const std::exception &error)>;

/// Installs what RunHandler reports errors to (the application installs its default error report)
/// and returns the one it replaced. With none installed an error is written to the log.
PELQUIN_KIT_EXPORT ErrorReport SetErrorReport(ErrorReport report);

} // namespace pelquin
