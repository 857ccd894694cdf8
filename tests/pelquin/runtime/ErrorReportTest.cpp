/*
 * Checks where RunHandler sends an exception that a handler throws: to the installed ErrorReport,
 * or to Qt's critical log when there is none. Each test installs its report through a scoped
 * object, so that the choice ends with the scope.
 */
#include "support/ScopedSource.h"

#include "pelquin/core/Exception.h"
#include "pelquin/runtime/ErrorReport.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using pelquin::ErrorReport;
using pelquin::RunHandler;
using pelquin::SetErrorReport;
using ScopedErrorReport = ScopedSource<ErrorReport, SetErrorReport>;

TEST(RunHandler, anErrorGoesToTheReportInstalledAndNoFurther)
{
    std::vector<std::string> reported;
    bool ranToTheEnd = false;
    {
        const ScopedErrorReport report(
            [&](const std::exception &error) { reported.emplace_back(error.what()); });
        RunHandler([] { throw pelquin::Exception("Disk full"); });
        RunHandler([&] { ranToTheEnd = true; });
    }
    EXPECT_EQ(reported, std::vector<std::string>{"Disk full"});
    EXPECT_TRUE(ranToTheEnd);
}

// Qt takes a plain function pointer as message handler, so the lambda below cannot capture a local
// list and writes to this static one.
QStringList &Logged()
{
    static QStringList logged;
    return logged;
}

TEST(RunHandler, withNoReportInstalledAnErrorIsLogged)
{
    const ScopedErrorReport none{ErrorReport{}};
    Logged().clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtCriticalMsg)
                Logged() << text;
        });
    RunHandler([] { throw pelquin::Exception("Disk full"); });
    // Put back before the check, so that later messages reach the handler that was there before.
    qInstallMessageHandler(previous);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Disk full")});
}

} // namespace
