#include "TfrmDemo.h"

#include "components/application/TApplication.h"
#include "components/platform/ProcessEnd.h"

int main(int argc, char *argv[])
{
    components::TApplication application(argc, argv);
    application.Initialize();
    try {
        application.CreateForm(frmDemo);
    } catch (const std::exception &error) {
        application.HandleException(error);
        return 1;
    }
    const int exitCode = application.Run();
    components::EndAtOnceOnWayland(exitCode);
    return exitCode;
}
