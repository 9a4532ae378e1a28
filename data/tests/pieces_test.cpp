// The chess piece sets the build draws: the seven of the Pieces folder and the board's built-in
// one. The board cuts each cell of a set out by its mask and draws it centred on a square, so
// the layout, the masks and the pictures under them are checked cell by cell.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct SetFile {
    QString path;
    int cell;
};

std::vector<SetFile> allSets()
{
    const QDir pieces(QStringLiteral(PIECES_DIR));
    std::vector<SetFile> sets{{QStringLiteral(BUILTIN_PIECES), 40}};
    for (int i = 1; i <= 7; ++i)
        sets.push_back({pieces.filePath(QStringLiteral("Keszlet%1.bmp").arg(i)), i == 2 ? 32 : i == 3 ? 36 : 40});
    return sets;
}

QImage load(const SetFile &set)
{
    return QImage(set.path).convertToFormat(QImage::Format_RGB32);
}

int luminance(QRgb c)
{
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}

} // namespace

TEST(PieceSets, EverySetIsA24BitBitmapOfSixByFourCells)
{
    for (const SetFile &set : allSets()) {
        SCOPED_TRACE(set.path.toStdString());
        QFile f(set.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(30);
        ASSERT_EQ(head.size(), 30);
        EXPECT_EQ(head.left(2), "BM");
        EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 28), 24);
        const QImage img(set.path);
        EXPECT_EQ(img.size(), QSize(6 * set.cell, 4 * set.cell));
        EXPECT_EQ(img.width() * 2, img.height() * 3);
    }
}

// Each mask is pure black and white, covers a fair part of its cell without reaching the cell's
// edge (there it would have lost part of its shape), and the picture above it is white
// outside the mask and shows both a light and a dark tone inside (body and outline).
TEST(PieceSets, MasksCutOutEveryPieceAndThePicturesFillThem)
{
    for (const SetFile &set : allSets()) {
        const QImage img = load(set);
        ASSERT_FALSE(img.isNull()) << set.path.toStdString();
        const int c = set.cell;
        for (int kind = 0; kind < 6; ++kind) {
            for (int black = 0; black < 2; ++black) {
                SCOPED_TRACE(QStringLiteral("%1, column %2, %3").arg(set.path).arg(kind).arg(black ? "black" : "white").toStdString());
                const int px = kind * c, py = 2 * black * c, my = py + c;
                int opaque = 0, onEdge = 0, light = 0, dark = 0, notMaskColour = 0, paintedOutside = 0;
                for (int y = 0; y < c; ++y)
                    for (int x = 0; x < c; ++x) {
                        const QRgb m = img.pixel(px + x, my + y) & 0xffffff;
                        const QRgb p = img.pixel(px + x, py + y) & 0xffffff;
                        if (m != 0 && m != 0xffffff) {
                            ++notMaskColour;
                            continue;
                        }
                        if (m == 0xffffff) {
                            paintedOutside += p != 0xffffff;
                            continue;
                        }
                        ++opaque;
                        onEdge += x == 0 || y == 0 || x == c - 1 || y == c - 1;
                        const int l = luminance(p);
                        light += l >= 170;
                        dark += l <= 90;
                    }
                EXPECT_EQ(notMaskColour, 0);
                EXPECT_EQ(paintedOutside, 0);
                EXPECT_EQ(onEdge, 0);
                EXPECT_GT(opaque, c * c / 8);
                EXPECT_LT(opaque, c * c * 3 / 4);
                EXPECT_GT(light, opaque / 20);
                EXPECT_GT(dark, opaque / 20);
            }
        }
    }
}

TEST(PieceSets, NoTwoSetsLookAlike)
{
    const std::vector<SetFile> sets = allSets();
    for (size_t i = 0; i < sets.size(); ++i)
        for (size_t j = i + 1; j < sets.size(); ++j) {
            if (sets[i].cell != sets[j].cell)
                continue; // different cell sizes: different pictures by construction
            const QImage a = load(sets[i]), b = load(sets[j]);
            ASSERT_EQ(a.size(), b.size());
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60;
                }
            EXPECT_GT(differing, a.width() * a.height() / 20) << sets[i].path.toStdString() << " vs " << sets[j].path.toStdString();
        }
}
