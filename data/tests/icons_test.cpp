// The desktop icons make_icons draws into the build's hicolor theme folder: every program's icon
// at every size a theme looks for, each a real picture, and the SVG beside them; a broken source
// picture stops the generator instead of leaving an empty icon.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The eight square sizes every icon must exist at, each as "<size>x<size>/apps/<id>.png" under the
// theme folder.
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Splits the comma-separated ICON_PROGRAMS list and prefixes each name with "korimbo-", except
// "korimbo" itself, which stays bare: "chess,korimbo" gives "korimbo-chess" and "korimbo".
QStringList iconIds()
{
    QStringList ids;
    for (const QString &program : QStringLiteral(ICON_PROGRAMS).split(QLatin1Char(',')))
        ids << (program == QLatin1String("korimbo") ? program : QStringLiteral("korimbo-") + program);
    return ids;
}

QByteArray readAll(const QString &file)
{
    QFile f(file);
    // An unopenable file reads as an empty array, so a missing file and an empty one look the same
    // to the callers.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(DesktopIcons, EveryIconAtEverySizeIsAPicture)
{
    const QString hicolor = QStringLiteral(ICONS_DIR);
    const QStringList ids = iconIds();
    // The count is checked first, so a shortened program list fails here instead of passing with
    // fewer icons checked.
    ASSERT_EQ(ids.size(), 15);
    for (const QString &id : ids) {
        for (int size : kSizes) {
            const QString file = hicolor + QStringLiteral("/%1x%1/apps/").arg(size) + id + QStringLiteral(".png");
            const QImage image(file);
            // A null image would make the size and pixel checks meaningless, so a missing or
            // unreadable file ends the test here.
            ASSERT_FALSE(image.isNull()) << qPrintable(file);
            EXPECT_EQ(image.size(), QSize(size, size)) << qPrintable(file);
            // Something is drawn, and not one flat colour: the picture shows.
            int opaque = 0;
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Alpha above 200 counts as opaque, and more than half the pixels must be: at
                    // 16 px, more than 128 of 256.
                    if (qAlpha(pixel) > 200)
                        ++opaque;
                    // The whole QRgb goes into the set, alpha included, so at least three values
                    // rule out a flat fill or a bare two-tone shape.
                    colours.insert(pixel);
                }
            EXPECT_GT(opaque, size * size / 2) << qPrintable(file);
            EXPECT_GE(colours.size(), 3) << qPrintable(file);
        }
        // Undoes the mapping of iconIds(): the "korimbo-" prefix is cut off to find the source
        // SVG's name.
        const QString program = id == QLatin1String("korimbo") ? id : id.mid(int(qstrlen("korimbo-")));
        const QByteArray svg = readAll(hicolor + QStringLiteral("/scalable/apps/") + id + QStringLiteral(".svg"));
        // Checked before the equality, because two missing files both read as empty and would
        // compare equal.
        EXPECT_FALSE(svg.isEmpty()) << qPrintable(id);
        EXPECT_EQ(svg, readAll(QStringLiteral(ICONS_SOURCE_DIR "/") + program + QStringLiteral(".svg")))
            << qPrintable(id);
    }
}

TEST(DesktopIcons, ABrokenSourcePictureStopsTheGenerator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("svg"));
    ASSERT_TRUE(QDir().mkpath(source));
    QFile broken(source + QStringLiteral("/chess.svg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The rect element is never closed, so this SVG cannot be parsed.
    broken.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><rect");
    broken.close();
    QProcess run;
    // The generator takes the source folder and the output theme folder as its two arguments.
    run.start(QStringLiteral(MAKE_ICONS), {source, dir.filePath(QStringLiteral("hicolor"))});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 1 tells an orderly refusal apart from a crash or a timeout.
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_TRUE(run.readAllStandardError().contains("chess.svg"));
    // The refused picture must leave no PNG behind for its program.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("hicolor/48x48/apps/korimbo-chess.png"))));
}
