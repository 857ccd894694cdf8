// The program's own start, up to the first paint of its window.
#include "FirstPaint.h"

#include "app/ufrmPelquinMagicMain.h"
#include "pelquin/application/TApplication.h"

int main(int argc, char *argv[])
{
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
    application.Initialize();
    application.setMainFormOnTaskBar(true);
    application.CreateForm(frmPelquinMagicMain);
    FirstPaint firstPaint(*frmPelquinMagicMain);
    return application.Run();
}
