/*
 * Starts the record-list viewer, handing its main window every command-line argument after the
 * program name.
 */
#include "PotyolaRecordMainForm.h"
#include "app/KorimboApplication.h"
#include "app/WindowLook.h"

int main(int argc, char **argv)
{
    KorimboApplication app(argc, argv);
    initKorimboApplication(app);
    TPotyolaRecordMain window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
