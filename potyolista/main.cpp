#include "PotyolaRecordMainForm.h"
#include "app/WindowLook.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKorimboApplication(app);
    TPotyolaRecordMain window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
