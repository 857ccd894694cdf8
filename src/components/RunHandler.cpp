/*
 * Runs a handler and passes a std::exception it throws to the report set, or to qCritical while
 * none is; other exceptions go on to the caller.
 */
#include "RunHandler.h"

#include <QtGlobal>

#include <utility>

namespace components {
namespace {

ErrorReport &CurrentReport()
{
    static ErrorReport report;
    return report;
}

} // namespace

void RunHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        if (const ErrorReport &report = CurrentReport())
            report(error);
        else
            qCritical("%s", error.what());
    }
}

ErrorReport SetErrorReport(ErrorReport report)
{
    return std::exchange(CurrentReport(), std::move(report));
}

} // namespace components
