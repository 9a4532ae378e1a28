#include "StartlapForm.h"
#include "app/KorimboApplication.h"
#include "app/WindowLook.h"

int main(int argc, char **argv)
{
    // With the splash switched off there is nothing to show: hand over to the main menu
    // without opening the display.
    if (TStartlap::handOverAtOnce())
        return 0;
    KorimboApplication app(argc, argv);
    initKorimboApplication(app);
    TStartlap splash;
    if (splash.start())
        return 0; // the splash is switched off: the main menu is already on its way
    return QApplication::exec();
}
