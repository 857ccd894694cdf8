// The program's own start, up to the first paint of its window.
#include "FirstPaint.h"

#include "app/ufrmPelquinMagicMain.h"
#include "components/application/TApplication.h"

int main(int, char *argv[])
{
    components::TApplication application(argv[0]);
    application.Initialize();
    application.MainFormOnTaskBar = true;
    application.CreateForm(frmPelquinMagicMain);
    FirstPaint firstPaint(*frmPelquinMagicMain);
    return application.Run();
}
