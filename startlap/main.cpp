#include "StartlapMainForm.h"
#include "app/WindowLook.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKorimboApplication(app);
    TStartlapMain window;
    window.show();
    return QApplication::exec();
}
