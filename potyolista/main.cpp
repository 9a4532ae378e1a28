#include "PotyolaRecordMainForm.h"
#include "app/WindowLook.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The embedded browser shares its drawing contexts with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    initKorimboApplication(app);
    TPotyolaRecordMain window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
