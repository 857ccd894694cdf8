/*
 * Catches what a handler throws as std::exception and hands it to the installed report, or to Qt's
 * critical log.
 */
#include "ErrorReport.h"

#include "pelquin/core/Replaceable_p.h"

#include <QtGlobal>

#include <utility>

namespace pelquin {
namespace {

using ErrorReports = pelquin::Replaceable<struct ErrorReportSeam, ErrorReport>;

} // namespace

void RunHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        // An empty std::function tests false, and calling it would throw std::bad_function_call.
        if (const ErrorReport &report = ErrorReports::Current())
            report(error);
        else
            qCritical("%s", error.what());
    }
}

ErrorReport SetErrorReport(ErrorReport report)
{
    return ErrorReports::Replace(std::move(report));
}

} // namespace pelquin
