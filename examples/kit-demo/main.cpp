#include "TfrmDemo.h"

#include "pelquin/application/TApplication.h"
#include "pelquin/platform/ProcessEnd.h"

int main(int argc, char *argv[])
{
    pelquin::TApplication application(argc, argv);
    application.Initialize();
    try {
        application.CreateForm(frmDemo);
    } catch (const std::exception &error) {
        application.HandleException(error);
        return 1;
    }
    const int exitCode = application.Run();
    pelquin::EndAtOnceOnWayland(exitCode);
    return exitCode;
}
