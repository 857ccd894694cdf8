#include "TfrmDemo.h"

#include "components/application/TApplication.h"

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
    return application.Run();
}
