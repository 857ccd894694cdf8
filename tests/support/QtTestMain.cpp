// One application object for the whole test executable: the kit's, created the way the program
// creates it, or for a part below it Qt's own. Any warning Qt prints during a test fails that
// test: it nearly always means a broken binding.

#ifdef PELQUIN_TEST_MAIN_TAPPLICATION
#include "pelquin/application/TApplication.h"
#else
#include <QApplication>
#endif

#include <gtest/gtest.h>

#include <QString>

#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

namespace {

std::vector<QString> &Warnings()
{
    static std::vector<QString> warnings;
    return warnings;
}

void RecordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // Qt ends the process after a fatal message: it is said now or never.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "Qt fatal: %s\n", qUtf8Printable(message));
    // Window requests the offscreen module cannot honour, and says so at each one, although a
    // window on a display server makes them (raising and shaping a pop-up, a dialog's size hints,
    // a pop-up list's keyboard grab). Window opacity is not among them: the kit asks the platform
    // module before setting it.
    for (const char *request :
         {"raise()", "setting window masks", "propagateSizeHints()", "grabbing the keyboard"})
        if (message == QLatin1String("This plugin does not support ") + QLatin1String(request))
            return;
    Warnings().push_back(message);
}

class FailOnWarnings : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override { Warnings().clear(); }
    void OnTestEnd(const testing::TestInfo &) override
    {
        for (const QString &warning : Warnings())
            ADD_FAILURE() << "Qt warned: " << warning.toStdString();
        Warnings().clear();
    }
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Offscreen unless the caller picked a platform, and no session bus for the accessibility
    // bridge to wait for. Set here rather than by ctest, whose test discovery passes a test only
    // the first variable of an environment list.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // --screen-ratio=R: every window at that device pixel ratio, through Qt's own scale factor.
    const std::string_view ratioOption = "--screen-ratio=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(ratioOption))
            qputenv("QT_SCALE_FACTOR", argv[i] + ratioOption.size());
#ifdef PELQUIN_TEST_MAIN_TAPPLICATION
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
#else
    QApplication application(argc, argv);
#endif
    qInstallMessageHandler(RecordWarnings);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnWarnings);
    return RUN_ALL_TESTS();
}
