#include "ufrmPelquinMagicMain.h"

#include "pelquin/application/TApplication.h"
#include "pelquin/platform/ProcessEnd.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // The program reads no command line: not even Qt's own options change it.
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
    // On Wayland a window carries no icon or name of its own: a desktop takes them from the
    // desktop entry whose id is the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELQUIN_APP_ID));
    application.Initialize();
    application.setMainFormOnTaskBar(true);
    try {
        application.CreateForm(frmPelquinMagicMain);
    } catch (const std::exception &error) {
        application.HandleException(error);
        return 1;
    }
    const int exitCode = application.Run();
    // The program keeps nothing that its forms would write when they are destroyed.
    pelquin::EndAtOnceOnWayland(exitCode);
    return exitCode;
}
