// Renders the pack's icons for the desktop's icon theme:
//   make_icons <svg folder> <hicolor folder> [contact sheet.png]
// Every <program>.svg of the source folder becomes the icon "korimbo-<program>" (korimbo.svg, the
// pack's own, stays "korimbo"): PNG files in <hicolor>/<N>x<N>/apps/ at each size a theme looks
// for, and the SVG itself in <hicolor>/scalable/apps/. With a third argument it also draws a
// contact sheet of every icon at 16, 48 and 256 pixels, to look them over.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString iconId(const QString &program)
{
    return program == QLatin1String("korimbo") ? program : QStringLiteral("korimbo-") + program;
}

QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    return image;
}

bool fail(const QString &message)
{
    std::fprintf(stderr, "make_icons: %s\n", qPrintable(message));
    return false;
}

bool writeIcon(const QString &svgFile, const QString &hicolor, const QString &id)
{
    QSvgRenderer svg(svgFile);
    if (!svg.isValid())
        return fail(svgFile + QStringLiteral(" is not a readable SVG picture"));
    for (int size : kSizes) {
        const QString folder = hicolor + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("cannot make ") + folder);
        const QString file = folder + QLatin1Char('/') + id + QStringLiteral(".png");
        if (!render(svg, size).save(file, "PNG"))
            return fail(QStringLiteral("cannot write ") + file);
    }
    const QString scalable = hicolor + QStringLiteral("/scalable/apps");
    const QString copy = scalable + QLatin1Char('/') + id + QStringLiteral(".svg");
    QFile::remove(copy);
    if (!QDir().mkpath(scalable) || !QFile::copy(svgFile, copy))
        return fail(QStringLiteral("cannot write ") + copy);
    return true;
}

// The sheet: every icon at 16 pixels (and the same pixels blown up four times, to judge them),
// at 48 pixels on a checkered ground (so that a transparent corner shows), on white and on black,
// then every icon at 256 pixels, five to a row.
bool writeSheet(const QStringList &svgFiles, const QStringList &ids, const QString &file)
{
    constexpr int kGap = 12;
    constexpr int kColumns = 5;
    const int count = int(svgFiles.size());
    const int smallWidth = kGap + count * (48 + kGap);
    const int bigRows = (count + kColumns - 1) / kColumns;
    const int width = std::max(smallWidth, kGap + kColumns * (256 + kGap));
    const int smallTop = kGap;
    const int bigTop = smallTop + 4 * (64 + kGap) + 20;
    QImage sheet(width, bigTop + bigRows * (256 + 20 + kGap), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xd8, 0xd8, 0xd8));
    QImage checker(16, 16, QImage::Format_RGB32);
    checker.fill(QColor(0xf0, 0xf0, 0xf0));
    {
        QPainter c(&checker);
        c.fillRect(0, 0, 8, 8, QColor(0xc0, 0xc0, 0xc0));
        c.fillRect(8, 8, 8, 8, QColor(0xc0, 0xc0, 0xc0));
    }
    QPainter p(&sheet);
    p.setPen(Qt::black);
    for (int i = 0; i < count; ++i) {
        QSvgRenderer svg(svgFiles[i]);
        const int x = kGap + i * (48 + kGap);
        const QImage tiny = render(svg, 16);
        p.fillRect(QRect(x, smallTop, 16, 16), QBrush(checker));
        p.drawImage(x, smallTop, tiny);
        p.drawImage(QRect(x, smallTop + 20, 64, 64).adjusted(0, 0, -16, -16), tiny.scaled(48, 48));
        const QImage medium = render(svg, 48);
        const QBrush grounds[] = {QBrush(checker), QBrush(Qt::white), QBrush(Qt::black)};
        for (int g = 0; g < 3; ++g) {
            const QRect box(x, smallTop + (g + 1) * (64 + kGap) + 16, 48, 48);
            p.fillRect(box, grounds[g]);
            p.drawImage(box.topLeft(), medium);
        }
        const int bx = kGap + (i % kColumns) * (256 + kGap);
        const int by = bigTop + (i / kColumns) * (256 + 20 + kGap);
        p.drawText(QRect(bx, by, 256, 18), Qt::AlignCenter, ids[i]);
        p.fillRect(QRect(bx, by + 20, 256, 256), QBrush(checker));
        p.drawImage(bx, by + 20, render(svg, 256));
    }
    p.end();
    if (!sheet.save(file, "PNG"))
        return fail(QStringLiteral("cannot write ") + file);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: make_icons <svg folder> <hicolor folder> [contact sheet.png]\n");
        return 2;
    }
    const QDir source(args[1]);
    const QFileInfoList svgs = source.entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (svgs.isEmpty()) {
        fail(args[1] + QStringLiteral(" holds no SVG icon"));
        return 1;
    }
    QStringList files;
    QStringList ids;
    for (const QFileInfo &svg : svgs) {
        const QString id = iconId(svg.completeBaseName());
        if (!writeIcon(svg.filePath(), args[2], id))
            return 1;
        files << svg.filePath();
        ids << id;
    }
    if (args.size() == 4 && !writeSheet(files, ids, args[3]))
        return 1;
    return 0;
}
