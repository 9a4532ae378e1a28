// The yardsticks of the start-up benchmark: the least a Qt Widgets program does to show a window,
// and (with --menu) the least it does to show a main window with a menu bar, which has to measure
// its menu texts, and so load the fonts, before the window can appear. With --hungarian the minimal
// window first loads Qt's Hungarian texts as every program of the pack does, which prices them.
#include "app/KorimboApplication.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool withMenu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    if (argc > 1 && std::strcmp(argv[1], "--hungarian") == 0)
        installQtHungarian(app);
    QMainWindow main;
    QWidget plain;
    QWidget &window = withMenu ? static_cast<QWidget &>(main) : plain;
    if (withMenu) {
        main.menuBar()->addMenu(QStringLiteral("&Játék"))->addAction(QStringLiteral("Kilépés"));
        main.setCentralWidget(new QWidget);
    }
    window.setWindowTitle(withMenu ? QStringLiteral("Minimal main window") : QStringLiteral("Minimal window"));
    window.resize(585, 495);
    window.show();
    return QApplication::exec();
}
