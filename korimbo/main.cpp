#include "StartlapForm.h"
#include "WindowLook.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKorimboApplication(app);
    TStartlap splash;
    if (splash.start())
        return 0; // the splash is switched off: the main menu is already on its way
    return QApplication::exec();
}
