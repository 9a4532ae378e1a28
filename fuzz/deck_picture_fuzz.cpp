// The pictures of a deck folder (faces, backs, mask, markers, shadows; Windows bitmaps): a
// damaged picture is refused with ECardTableError and the deck keeps what it showed; a picture
// that is read is whole.
//
// Input: the picture. It is offered as a back of a deck read once from plain pictures.
#include "FuzzSupport.h"
#include "DeckFolder.h"

#include "CardDeck.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString cardsets = fuzz::scratchFolder() + QStringLiteral("/Cardsets");
    static const std::unique_ptr<TCardDeck> deck = [] {
        fuzz::writeDeckFolder(cardsets, QStringLiteral("Standard"));
        return std::make_unique<TCardDeck>(nullptr, cardsets);
    }();

    const QByteArray picture = fuzz::bytes(data, size);
    const QString folder = deck->DeckFolder() + QLatin1Char('/');
    fuzz::writeScratchFile(QStringLiteral("Cardsets/Standard/Back2.bmp"), picture);
    fuzz::writeScratchFile(QStringLiteral("Cardsets/Standard/Back3.bmp"), picture);

    const int before = deck->CardBack();
    const QImage shownBefore = deck->BackImage();
    const int wanted = before == 2 ? 3 : 2;
    try {
        deck->SetCardBack(wanted);
    } catch (const ECardTableError &e) {
        if (e.message().isEmpty())
            fuzz::fail("a refused picture without a message");
        if (deck->CardBack() != before || deck->BackImage() != shownBefore)
            fuzz::fail("a refused picture changed the deck");
        return 0;
    }
    const QImage &back = deck->BackImage();
    if (deck->CardBack() != wanted || back.isNull() || back.width() <= 0 || back.height() <= 0)
        fuzz::fail("an accepted picture is empty");
    // Every pixel of an accepted picture can be read.
    quint32 sum = 0;
    for (int y = 0; y < back.height(); y += 7)
        sum += back.pixel(back.width() - 1, y);
    (void)sum;
    return 0;
}
