// The Cardsets folder that the build lays out in the program folder: every deck must load in the
// card table, whose pictures are combined by AND and OR, so the rules of the deck folder format
// are checked picture by picture.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QDir kCardsets(QStringLiteral(CARDSETS_DIR));
constexpr int kW = 71;
constexpr int kH = 96;

QStringList deckNames()
{
    return kCardsets.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList faceFiles()
{
    QStringList files;
    for (int rank = 1; rank <= 13; ++rank)
        for (char suit : {'c', 'd', 'h', 's'})
            files << QStringLiteral("%1%2.bmp").arg(rank, 2, 10, QLatin1Char('0')).arg(QLatin1Char(suit));
    return files << QStringLiteral("01joker.bmp") << QStringLiteral("02joker.bmp");
}

int backCount(const QDir &deck)
{
    int n = 0;
    while (n < 9 && deck.exists(QStringLiteral("Back%1.bmp").arg(n + 1)))
        ++n;
    return n;
}

// A 24-bit Windows bitmap of the given size.
void expectBitmap(const QDir &deck, const QString &file, QSize size)
{
    SCOPED_TRACE((deck.dirName() + QLatin1Char('/') + file).toStdString());
    QFile f(deck.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(30);
    ASSERT_EQ(head.size(), 30);
    EXPECT_EQ(head.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 28), 24);
    EXPECT_EQ(QImage(deck.filePath(file)).size(), size);
}

QImage load(const QDir &deck, const QString &file)
{
    return QImage(deck.filePath(file)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Cardsets, HoldsStandardC1AndFurtherDecksWithAsciiNames)
{
    const QStringList decks = deckNames();
    EXPECT_TRUE(decks.contains(QStringLiteral("Standard")));
    EXPECT_TRUE(decks.contains(QStringLiteral("C_1")));
    EXPECT_GE(decks.size(), 4);
    for (const QString &name : decks) {
        for (QChar c : name)
            EXPECT_LT(c.unicode(), 128) << name.toStdString();
    }
}

TEST(Cardsets, EveryDeckHasEveryFileAtTheOneCardSize)
{
    int strip = -1;
    for (const QString &name : deckNames()) {
        SCOPED_TRACE(name.toStdString());
        const QDir deck(kCardsets.filePath(name));
        for (const QString &file : faceFiles())
            expectBitmap(deck, file, {kW, kH});
        const int backs = backCount(deck);
        EXPECT_GE(backs, 4);
        for (int i = 1; i <= backs; ++i)
            expectBitmap(deck, QStringLiteral("Back%1.bmp").arg(i), {kW, kH});
        for (const char *file : {"CardMask.bmp", "Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp",
                                 "Bottom06.bmp", "Bottom07.bmp", "Shade.bmp"})
            expectBitmap(deck, QString::fromLatin1(file), {kW, kH});
        EXPECT_FALSE(deck.exists(QStringLiteral("Bottom03.bmp")));

        // The strips below and to the right of a lifted card: both as thick as the lift offset.
        const QImage right(deck.filePath(QStringLiteral("Shadow01.bmp")));
        const int s = right.width();
        EXPECT_TRUE(s == 5 || s == 6) << s;
        if (strip < 0)
            strip = s;
        EXPECT_EQ(s, strip) << "every deck lifts its cards by the same offset";
        expectBitmap(deck, QStringLiteral("Shadow00.bmp"), {kW, s});
        expectBitmap(deck, QStringLiteral("Shadow01.bmp"), {s, kH});

        // The turn-over shadow is read only for C_1; any other deck would carry it for nothing.
        if (name == QLatin1String("C_1"))
            expectBitmap(deck, QStringLiteral("Shadow02.bmp"), {kW, kH});
        else
            EXPECT_FALSE(deck.exists(QStringLiteral("Shadow02.bmp")));

        QFile licence(deck.filePath(QStringLiteral("LICENSE.txt")));
        ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
        const QByteArray text = licence.readAll();
        EXPECT_TRUE(text.contains("Copyright:"));
        EXPECT_TRUE(text.contains("License:"));
    }
}

// Drawn as "table AND mask, then OR picture": outside the card shape the mask must be white and
// every card picture black, inside the mask black; otherwise the corners show a fringe.
TEST(Cardsets, CardPicturesAreBlackWhereTheMaskKeepsTheTable)
{
    for (const QString &name : deckNames()) {
        SCOPED_TRACE(name.toStdString());
        const QDir deck(kCardsets.filePath(name));
        const QImage mask = load(deck, QStringLiteral("CardMask.bmp"));
        ASSERT_EQ(mask.size(), QSize(kW, kH));
        EXPECT_EQ(mask.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(mask.pixel(kW - 1, kH - 1), qRgb(255, 255, 255));
        EXPECT_EQ(mask.pixel(kW / 2, kH / 2), qRgb(0, 0, 0));
        EXPECT_EQ(mask.pixel(kW / 2, 0), qRgb(0, 0, 0)); // the card reaches the edge between the corners
        int outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const QRgb m = mask.pixel(x, y);
                ASSERT_TRUE(m == qRgb(0, 0, 0) || m == qRgb(255, 255, 255)) << x << "," << y;
                outside += m == qRgb(255, 255, 255);
            }
        EXPECT_GT(outside, 4); // rounded corners
        EXPECT_LT(outside, 100);

        QStringList cards = faceFiles();
        for (int i = 1; i <= backCount(deck); ++i)
            cards << QStringLiteral("Back%1.bmp").arg(i);
        for (const QString &file : cards) {
            SCOPED_TRACE(file.toStdString());
            const QImage card = load(deck, file);
            ASSERT_EQ(card.size(), mask.size());
            int wrong = 0;
            QSet<QRgb> colours;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (mask.pixel(x, y) == qRgb(255, 255, 255))
                        wrong += card.pixel(x, y) != qRgb(0, 0, 0);
                    else
                        colours.insert(card.pixel(x, y));
                }
            EXPECT_EQ(wrong, 0);
            // real pictures: pips, indices and figures drawn antialiased, never a blank card
            EXPECT_GE(colours.size(), 20);
        }
    }
}

// Markers, the highlight and the shadows are ANDed: white leaves the table unchanged, so they
// must be white outside the card shape and show something inside.
TEST(Cardsets, AndedPicturesAreWhiteOutsideAndDarkerInside)
{
    for (const QString &name : deckNames()) {
        SCOPED_TRACE(name.toStdString());
        const QDir deck(kCardsets.filePath(name));
        const QImage mask = load(deck, QStringLiteral("CardMask.bmp"));
        QStringList files{"Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp",
                          "Bottom06.bmp", "Bottom07.bmp", "Shade.bmp"};
        if (deck.exists(QStringLiteral("Shadow02.bmp")))
            files << QStringLiteral("Shadow02.bmp");
        QSet<QByteArray> distinct;
        for (const QString &file : files) {
            SCOPED_TRACE(file.toStdString());
            const QImage img = load(deck, file);
            int wrong = 0, darker = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (mask.pixel(x, y) == qRgb(255, 255, 255))
                        wrong += img.pixel(x, y) != qRgb(255, 255, 255);
                    else
                        darker += qGray(img.pixel(x, y)) < 200;
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(darker, 100);
            distinct.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
        }
        EXPECT_EQ(distinct.size(), files.size()) << "every marker is a picture of its own";

        // The highlight is a light tint: neither invisible nor hiding the table.
        const QImage shade = load(deck, QStringLiteral("Shade.bmp"));
        const QRgb middle = shade.pixel(kW / 2, kH / 2);
        const double brightness = (qRed(middle) + qGreen(middle) + qBlue(middle)) / 3.0 / 255.0;
        EXPECT_GT(brightness, 0.65);
        EXPECT_LT(brightness, 0.9);

        // Shadow strips: darkest next to the card, fading to white away from it.
        const QImage below = load(deck, QStringLiteral("Shadow00.bmp"));
        const QImage right = load(deck, QStringLiteral("Shadow01.bmp"));
        EXPECT_LT(qGray(below.pixel(kW / 2, 0)), 170);
        EXPECT_GT(qGray(below.pixel(kW / 2, below.height() - 1)), 220);
        EXPECT_LT(qGray(right.pixel(0, kH / 2)), 170);
        EXPECT_GT(qGray(right.pixel(right.width() - 1, kH / 2)), 220);
        for (int y = 0; y + 1 < below.height(); ++y)
            EXPECT_LE(qGray(below.pixel(kW / 2, y)), qGray(below.pixel(kW / 2, y + 1)));
    }
}
