// Saves the picture of one X window as a PNG: grab_window <window id> <file>. The end-to-end
// harness runs it on its virtual display to see what a program shows.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    bool ok = false;
    const WId id = WId(QByteArray(argv[1]).toULongLong(&ok, 0));
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!ok || !screen)
        return 2;
    const QImage image = screen->grabWindow(id).toImage();
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
