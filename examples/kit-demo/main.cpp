#include "TfrmDemo.h"

#include "components/application/TApplication.h"

int main(int, char *argv[])
{
    components::TApplication application(argv[0]);
    application.Initialize();
    try {
        application.CreateForm(frmDemo);
    } catch (const std::exception &error) {
        application.HandleException(error);
        return 1;
    }
    return application.Run();
}
