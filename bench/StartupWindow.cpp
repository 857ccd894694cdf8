// The program's own start, up to the first paint of its window.
#include "FirstPaint.h"

#include "app/ufrmPelquinMagicMain.h"
#include "components/application/TApplication.h"

int main(int argc, char *argv[])
{
    components::TApplication application(argc, argv,
                                         components::TApplication::CommandLine::Ignored);
    application.Initialize();
    application.MainFormOnTaskBar = true;
    application.CreateForm(frmPelquinMagicMain);
    FirstPaint firstPaint(*frmPelquinMagicMain);
    return application.Run();
}
