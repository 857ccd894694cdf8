#include "ufrmPelquinMagicMain.h"

#include "components/application/TApplication.h"
#include "components/platform/ProcessEnd.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // The program reads no command line: not even Qt's own options change it.
    components::TApplication application(argc, argv,
                                         components::TApplication::CommandLine::Ignored);
    // On Wayland a window carries no icon or name of its own: a desktop takes them from the
    // desktop entry whose id is the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELQUIN_APP_ID));
    application.Initialize();
    application.MainFormOnTaskBar = true;
    try {
        application.CreateForm(frmPelquinMagicMain);
    } catch (const std::exception &error) {
        application.HandleException(error);
        return 1;
    }
    const int exitCode = application.Run();
    // The program keeps nothing that its forms would write when they are destroyed.
    components::EndAtOnceOnWayland(exitCode);
    return exitCode;
}
