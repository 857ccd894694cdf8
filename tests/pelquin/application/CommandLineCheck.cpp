// One application object per process, so each way of taking the command line runs as a process
// of its own: `CommandLineCheck passed` and `CommandLineCheck ignored` (ctest runs both).

#include "pelquin/application/TApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>

#include <cstdio>
#include <cstring>

namespace {

// Returns the exit status for a failure, so main can report and leave in one statement.
int Fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return Fail("usage: CommandLineCheck passed|ignored");
    // Any word other than "passed" runs the ignored case.
    const bool passed = std::strcmp(argv[1], "passed") == 0;
    char program[] = "CommandLineCheck", platform[] = "-platform", offscreen[] = "offscreen",
         style[] = "-style", windows[] = "windows", reverse[] = "-reverse", own[] = "--own";
    // Ends with a null pointer as argv does, which qtArgc leaves out. The strings, the array and
    // the count are declared before the application and so outlive it.
    char *qtArgv[] = {program, platform, offscreen, style, windows, reverse, own, nullptr};
    int qtArgc = 7;
    // Set before the application is made, since Qt reads it then. A -platform option overrides it,
    // so the platform's name tells whether the options were taken.
    qputenv("QT_QPA_PLATFORM", "minimal");
    pelquin::TApplication application(qtArgc, qtArgv,
                                      passed ? pelquin::TApplication::CommandLine::PassedToQt
                                             : pelquin::TApplication::CommandLine::Ignored);
    const bool qtTookItsOptions = QGuiApplication::platformName() == QLatin1String("offscreen") &&
                                  QApplication::style()->name() == QLatin1String("windows") &&
                                  QGuiApplication::isRightToLeft();
    if (passed) {
        if (!qtTookItsOptions)
            return Fail("Qt's options on the command line had no effect");
        // Qt removes the five words it understood, leaving the program's name and --own: 7 - 5 =
        // 2.
        if (qtArgc != 2 || std::strcmp(qtArgv[1], "--own") != 0)
            return Fail("the program's own arguments were not left to it");
    } else {
        // Each option is checked by itself, because qtTookItsOptions is already false when just
        // one of them was missed.
        if (QGuiApplication::platformName() != QLatin1String("minimal") ||
            QGuiApplication::isRightToLeft() ||
            QApplication::style()->name() == QLatin1String("windows"))
            return Fail("an ignored command line changed something");
        if (qtArgc != 7)
            return Fail("an ignored command line was changed");
    }
    return 0;
}
