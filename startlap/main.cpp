/*
 * Starts the main menu: sets up the application, shows the window and runs the event loop until it
 * ends.
 */
#include "StartlapMainForm.h"
#include "app/KorimboApplication.h"
#include "app/WindowLook.h"

int main(int argc, char **argv)
{
    KorimboApplication app(argc, argv);
    initKorimboApplication(app);
    TStartlapMain window;
    window.show();
    return QApplication::exec();
}
