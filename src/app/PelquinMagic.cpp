#include "ufrmPelquinMagicMain.h"

#include "components/application/TApplication.h"

#include <QGuiApplication>

int main(int, char *argv[])
{
    components::TApplication application(argv[0]);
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
    return application.Run();
}
