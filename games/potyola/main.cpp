/*
 * Runs the Potyola game window inside a Qt application that initKorimboApplication sets up first.
 */
#include "PotyolaMainForm.h"
#include "app/WindowLook.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKorimboApplication(app);
    TPotyolaMain window;
    window.show();
    return QApplication::exec();
}
