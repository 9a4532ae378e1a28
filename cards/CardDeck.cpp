#include "CardDeck.h"

#include "DeckPathForm.h"

#include "app/Cp1250.h"
#include "app/Program.h"
#include "core/BmpHeader.h"
#include "core/Random.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QStringDecoder>

#include <memory>
#include <string_view>
#include <utility>

namespace {

// The pack's data addresses files with either separator ("C:\x\Cardsets" in Config.txt,
// "\Standard" and "/Bottom01.bmp" in the deck's own names): everything becomes "/" here, which
// both Linux and Windows understand.
QString normalisedPath(const QString &path)
{
    QString result = QDir::fromNativeSeparators(path);
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1String(":/")))
        result.chop(1);
    return result;
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// A Cardsets folder is one that holds the default deck.
bool holdsStandardDeck(const QString &cardsetsDir)
{
    return !cardsetsDir.isEmpty() && isFolder(joined(cardsetsDir, QStringLiteral("Standard")));
}

// Where the deck keeps the Cardsets folder: absolute, so that a later change of the working
// folder (the deck chooser makes one) does not move it.
QString fixedCardsetsDir(const QString &path)
{
    return normalisedPath(QFileInfo(normalisedPath(path)).absoluteFilePath());
}

// A deck is a subfolder of the Cardsets folder: a name that would lead anywhere else is no deck.
bool isPlainFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Config.txt is a hand-written one-liner: UTF-8 when it is valid UTF-8, else the Central
// European code page the pack's other text files use.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return Cp1250::decode(bytes);
    return text;
}

QString firstLine(const QString &text)
{
    QString line = text.section(QLatin1Char('\n'), 0, 0);
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    return line.trimmed();
}

const QString kConfigFile = QStringLiteral("Config.txt");

[[noreturn]] void throwUnreadable(const QString &file)
{
    throw ECardTableError(QStringLiteral("A kártyakép nem olvasható: ") + QDir::toNativeSeparators(file));
}

// The decks' own pictures are uncompressed 24- or 32-bit bitmaps: read here straight into the
// table's pixel format, which spares every program with cards the search for image plugins that
// Qt's reader makes on first use. Anything else (a null result) goes to Qt's reader. The length of
// the data has been checked by the caller.
QImage decodePlainBitmap(const QByteArray &bytes)
{
    const Bmp::Header h = Bmp::readHeader(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!h.hasInfo || h.compression != 0 || h.planes != 1)
        return {};
    const int bits = int(h.bitCount);
    const qint32 width = h.width;
    const qint32 rawHeight = h.rawHeight;
    const qint32 height = qint32(h.height());
    if ((bits != 24 && bits != 32) || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return {};
    const qint64 stride = h.stride();
    const qint64 offset = h.dataOffset;
    if (offset + stride * height > bytes.size())
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const int step = bits / 8;
    for (int row = 0; row < height; ++row) {
        // Rows are stored bottom-up unless the height is negative.
        const int fileRow = rawHeight < 0 ? row : height - 1 - row;
        const auto *in = reinterpret_cast<const uchar *>(bytes.constData() + offset + stride * fileRow);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int x = 0; x < width; ++x, in += step)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

// A Windows bitmap read whole or not at all. Qt's reader fills the rows it could not read from a
// cut-off file without complaint, so the size the header promises is checked first.
QImage loadPicture(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throwUnreadable(file);
    const QByteArray bytes = f.read(f.size());
    f.close();
    const Bmp::Header h = Bmp::readHeader(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (bytes.size() < 26 || !h.signature)
        throwUnreadable(file);
    if (h.hasInfo) {
        // Uncompressed rows (plain or with bit-field masks) have a known length; compressed
        // pictures are left to the reader.
        if ((h.compression == 0 || h.compression == 3) && h.width > 0 && h.bitCount > 0 && h.bitCount <= 32) {
            // Compared by division: a header may promise rows whose total length overflows.
            const qint64 stride = h.stride();
            const qint64 rowBytes = bytes.size() - qint64(h.dataOffset);
            if (rowBytes < 0 || h.height() > rowBytes / stride)
                throwUnreadable(file);
        }
    }
    if (QImage plain = decodePlainBitmap(bytes); !plain.isNull())
        return plain;
    QImage image;
    if (!image.loadFromData(bytes, "BMP") || image.isNull())
        throwUnreadable(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage blankLike(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QString backFile(int number)
{
    return QStringLiteral("Back%1.bmp").arg(number);
}

QString faceFile(const TCard &card)
{
    if (card.Suit == csJoker)
        return card.Value % 2 == 0 ? QStringLiteral("01joker.bmp") : QStringLiteral("02joker.bmp");
    static const char suitLetters[] = {'c', 'd', 'h', 's'};
    return QStringLiteral("%1%2.bmp").arg(int(card.Value) + 1, 2, 10, QLatin1Char('0')).arg(QLatin1Char(suitLetters[card.Suit]));
}

// The marker pictures in the order of BottomImages; the last one is the drop highlight.
const char *const kMarkerFiles[TCardDeck::kMarkerPictures] = {
    "Bottom01.bmp", "Bottom02.bmp", "Bottom04.bmp", "Bottom05.bmp", "Bottom06.bmp", "Bottom07.bmp", "Shade.bmp",
};

// Which marker picture each of the 35 slots shows.
int markerKind(int slot)
{
    if (slot <= 20)
        return 0;
    if (slot <= 30)
        return 1;
    return slot - 29;   // 31 .. 35 -> 2 .. 6
}

// The card at a position of a freshly created deck of `count` cards: rank by rank, the four
// suits within a rank, pack after pack, and the jokers last.
void setCanonical(TCard &card, int index, int count)
{
    const int jokers = count % 52;
    const int firstJoker = count - jokers;
    if (index >= firstJoker) {
        card.Suit = csJoker;
        card.Value = TCardValue(index - firstJoker);
    } else {
        const int inPack = index % 52;
        card.Suit = TCardSuit(inPack % 4);
        card.Value = TCardValue(inPack / 4);
    }
}

bool acceptedCount(int count)
{
    return count >= 52 && count <= TCardDeck::kMaxCards && count % 52 <= 4;
}

TCardDeck::PathQuestion &pathQuestion()
{
    static TCardDeck::PathQuestion question;
    return question;
}

std::optional<QString> askWithDialog()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    TDeckPathForm form(QApplication::activeWindow());
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.Edit1->text();
}

} // namespace

// Everything LoadImages reads, gathered before any of it replaces what the deck shows, so that a
// deck folder with a bad file leaves the deck as it was.
struct TCardDeck::Pictures
{
    QHash<QString, QImage> faces;   // by file name: two packs share their files
    std::array<QImage, kMarkerPictures> bottoms;
    QImage back;
    QImage mask;
    QImage shadowBottom;
    QImage shadowRight;
    QImage liftShadow;
};

void TCard::AssignCard(const TCard &other)
{
    if (this == &other)
        return;
    FaceUp = other.FaceUp;
    Suit = other.Suit;
    Value = other.Value;
    Under = other.Under.copy();
    X = other.X;
    Y = other.Y;
    Status = other.Status;
    OnTable = other.OnTable;
    Face = other.Face.copy();
    Deck = other.Deck;
}

int PointValue(const TCard &card)
{
    return card.Value >= cvTen ? 10 : int(card.Value) + 1;
}

TCardDeck::TCardDeck(TCardTable *table) : TCardDeck(table, FindCardsetsDir())
{
}

TCardDeck::TCardDeck(TCardTable *table, const QString &cardsetsDir) : m_table(table)
{
    m_cardsetsDir = normalisedPath(QDir(cardsetsDir).absolutePath());
    m_deckName = QStringLiteral("Standard");
    m_backCount = CountBacks();
    m_count = 52;
    try {
        LoadImages();
    } catch (...) {
        freeCards();
        throw;
    }
    m_dealtCount = 0;
    m_faceUpDefault = false;
}

TCardDeck::~TCardDeck()
{
    freeCards();
}

void TCardDeck::freeCards()
{
    for (TCard *&card : m_cards) {
        delete card;
        card = nullptr;
    }
}

void TCardDeck::setPathQuestion(PathQuestion question)
{
    pathQuestion() = std::move(question);
}

QString TCardDeck::FindCardsetsDir(AskForPath ask)
{
    // 1. Beside the programs.
    const QString besideProgram = normalisedPath(joined(normalisedPath(programFolder()), QStringLiteral("Cardsets")));
    if (holdsStandardDeck(besideProgram))
        return fixedCardsetsDir(besideProgram);

    // 2. The path remembered in Config.txt of the working folder.
    QFile config(QDir::current().filePath(kConfigFile));
    if (config.open(QIODevice::ReadOnly)) {
        const QString line = normalisedPath(firstLine(decodeText(config.readAll())));
        if (holdsStandardDeck(line))
            return fixedCardsetsDir(line);
    }

    // 3. A Cardsets folder in one of the folders of PATH (only its first 1000 characters count).
    const QString path = qEnvironmentVariable("PATH").left(1000);
    for (const QString &entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QString candidate = joined(normalisedPath(entry), QStringLiteral("Cardsets"));
        if (holdsStandardDeck(candidate))
            return fixedCardsetsDir(candidate);
    }

    // 4. Ask the player.
    if (ask == AskForPath::No)
        throw ECardTableError(QString::fromLatin1(kCardsetsNotFound));
    const std::optional<QString> answer = pathQuestion() ? pathQuestion()() : askWithDialog();
    if (answer) {
        const QString typed = answer->trimmed();
        const QString folder = normalisedPath(typed);
        if (holdsStandardDeck(folder)) {
            // Remembered for the next start (rule 2 finds it); a folder that cannot be written
            // only costs the question next time.
            QFile out(QDir::current().filePath(kConfigFile));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(typed.toUtf8() + "\r\n");
            return fixedCardsetsDir(folder);
        }
    }
    throw ECardTableError(QString::fromLatin1(kCardsetsNotFound));
}

QString TCardDeck::DeckFolder() const
{
    return joined(m_cardsetsDir, m_deckName);
}

int TCardDeck::countBacksIn(const QString &folder)
{
    int count = 0;
    while (count < 9 && QFileInfo(joined(folder, backFile(count + 1))).isFile())
        ++count;
    if (count == 0)
        throw ECardTableError(QString::fromLatin1(kNoCardBacks));
    return count;
}

int TCardDeck::CountBacks() const
{
    return countBacksIn(DeckFolder());
}

void TCardDeck::SetDeckName(const TDeckName &name)
{
    if (name == m_deckName || !isPlainFolderName(name))
        return;
    const QString folder = joined(m_cardsetsDir, name);
    if (!isFolder(folder))
        return;
    const int backCount = countBacksIn(folder);
    std::array<std::unique_ptr<TCard>, kMaxCards> fresh;
    const Pictures pictures = readPictures(folder, name, m_count, fresh, 1);
    m_deckName = name;
    m_backCount = backCount;
    commit(pictures, fresh, 1);
}

void TCardDeck::SetCardBack(TCardBack back)
{
    if (back < 1 || back > m_backCount || back == m_cardBack)
        return;
    m_backImage = loadPicture(joined(DeckFolder(), backFile(back)));
    m_cardBack = back;
}

void TCardDeck::LoadImages()
{
    std::array<std::unique_ptr<TCard>, kMaxCards> fresh;
    const Pictures pictures = readPictures(DeckFolder(), m_deckName, m_count, fresh, 1);
    commit(pictures, fresh, 1);
}

// Creates the cards the deck lacks (into `fresh`) and reads every picture of the folder, the
// given back among them. Throws ECardTableError and changes nothing of the deck.
TCardDeck::Pictures TCardDeck::readPictures(const QString &folder, const QString &deckName, int count,
                                            std::array<std::unique_ptr<TCard>, kMaxCards> &fresh, int back) const
{
    Pictures pictures;
    for (int i = 0; i < count; ++i) {
        const TCard *card = m_cards[i];
        if (!card) {
            fresh[i] = std::make_unique<TCard>();
            setCanonical(*fresh[i], i, count);
            fresh[i]->Deck = const_cast<TCardDeck *>(this);
            card = fresh[i].get();
        }
        const QString name = faceFile(*card);
        if (!pictures.faces.contains(name))
            pictures.faces.insert(name, loadPicture(joined(folder, name)));
    }
    for (int i = 0; i < kMarkerPictures; ++i)
        pictures.bottoms[i] = loadPicture(joined(folder, QString::fromLatin1(kMarkerFiles[i])));
    pictures.back = loadPicture(joined(folder, backFile(back)));
    pictures.mask = loadPicture(joined(folder, QStringLiteral("CardMask.bmp")));
    pictures.shadowBottom = loadPicture(joined(folder, QStringLiteral("Shadow00.bmp")));
    pictures.shadowRight = loadPicture(joined(folder, QStringLiteral("Shadow01.bmp")));
    // Only these two decks bring a shadow of their own for a card turning over while lifted.
    if (deckName == QLatin1String("C_1") || deckName == QLatin1String("C_2"))
        pictures.liftShadow = loadPicture(joined(folder, QStringLiteral("Shadow02.bmp")));
    else
        pictures.liftShadow = pictures.bottoms[kMarkerPictures - 1].copy();
    return pictures;
}

// Puts what readPictures gathered in place. Nothing here can fail on a file.
void TCardDeck::commit(const Pictures &pictures, std::array<std::unique_ptr<TCard>, kMaxCards> &fresh, int back)
{
    for (int i = 0; i < m_count; ++i) {
        if (fresh[i])
            m_cards[i] = fresh[i].release();
        m_cards[i]->Face = pictures.faces.value(faceFile(*m_cards[i]));
    }
    m_bottomImages = pictures.bottoms;
    for (int slot = 1; slot <= kMarkerSlots; ++slot) {
        TMarkerSlot &marker = m_markers[slot - 1];
        marker.imageIndex = markerKind(slot);
        marker.under = blankLike(m_bottomImages[marker.imageIndex]);
    }
    m_backImage = pictures.back;
    m_cardBack = back;
    m_maskImage = pictures.mask;
    m_shadowBottom = pictures.shadowBottom;
    m_shadowRight = pictures.shadowRight;
    m_liftShadow = pictures.liftShadow;
    m_underShadowBottom = blankLike(m_shadowBottom);
    m_underShadowRight = blankLike(m_shadowRight);
    m_cardWidth = m_backImage.width();
    m_cardHeight = m_backImage.height();
}

void TCardDeck::SetCardCount(int count)
{
    if (!acceptedCount(count))
        return;
    // A new set of cards: the old ones stay until every picture of the new set has been read.
    const int back = m_cardBack;
    std::array<TCard *, kMaxCards> old = m_cards;
    m_cards.fill(nullptr);
    std::array<std::unique_ptr<TCard>, kMaxCards> fresh;
    Pictures pictures;
    try {
        pictures = readPictures(DeckFolder(), m_deckName, count, fresh, back);
    } catch (...) {
        m_cards = old;
        throw;
    }
    for (TCard *card : old)
        delete card;
    m_count = count;
    m_dealtCount = 0;
    commit(pictures, fresh, back);
    if (m_faceUpDefault)
        for (int i = 0; i < m_count; ++i)
            m_cards[i]->FaceUp = true;
}

void TCardDeck::SetFaceUpDefault(bool faceUp)
{
    if (faceUp == m_faceUpDefault)
        return;
    m_faceUpDefault = faceUp;
    for (int i = m_dealtCount; i < m_count; ++i)
        m_cards[i]->FaceUp = faceUp;
}

void TCardDeck::Shuffle()
{
    const int remaining = m_count - m_dealtCount;
    for (int i = m_dealtCount; i < m_count; ++i) {
        // Any undealt position but the last one.
        const int j = m_dealtCount + globalRandom().below(remaining - 1);
        std::swap(m_cards[i], m_cards[j]);
        for (TCard *card : {m_cards[i], m_cards[j]}) {
            card->Status = 0;
            card->FaceUp = m_faceUpDefault;
            card->OnTable = false;
        }
    }
}

TCard *TCardDeck::NextCard()
{
    if (m_dealtCount >= m_count)
        return nullptr;
    TCard *card = m_cards[m_dealtCount++];
    card->Status = 1;
    return card;
}

void TCardDeck::ResetDeck()
{
    m_dealtCount = 0;
    for (int i = 0; i < m_count; ++i) {
        m_cards[i]->FaceUp = m_faceUpDefault;
        m_cards[i]->Status = 0;
        m_cards[i]->OnTable = false;
    }
}

void TCardDeck::ReturnCards(const TCardList &list, int lastIndex)
{
    // Each returned card goes to the bottom, behind the cards still in the deck and the ones
    // returned before it; from an empty deck the list itself becomes the deck, first card on top.
    const int last = qMin(lastIndex, int(list.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        TCard *card = list[k];
        if (!card)
            break;
        if (card->Status != 1)
            continue;
        int position = -1;
        for (int i = 0; i < m_dealtCount; ++i)
            if (m_cards[i] == card) {
                position = i;
                break;
            }
        if (position < 0)
            continue;   // not one of this deck's dealt cards
        for (int i = position; i < m_count - 1; ++i)
            m_cards[i] = m_cards[i + 1];
        m_cards[m_count - 1] = card;
        card->Status = 0;
        card->FaceUp = m_faceUpDefault;
        --m_dealtCount;
    }
}

void TCardDeck::UndealLast()
{
    if (m_dealtCount == 0)
        return;
    m_cards[--m_dealtCount]->Status = 0;
}

void TCardDeck::Assign(const TCardDeck &source)
{
    if (this == &source)
        return;
    // The same number of card objects as the source, each a copy of the source's card at that
    // position, but owned by this deck.
    for (int i = 0; i < kMaxCards; ++i) {
        if (i < source.m_count) {
            if (!m_cards[i])
                m_cards[i] = new TCard;
            m_cards[i]->AssignCard(*source.m_cards[i]);
            m_cards[i]->Deck = this;
        } else {
            delete m_cards[i];
            m_cards[i] = nullptr;
        }
    }
    m_count = source.m_count;
    m_dealtCount = source.m_dealtCount;
    m_deckName = source.m_deckName;
    m_backCount = source.m_backCount;
    m_cardBack = source.m_cardBack;
    m_cardWidth = source.m_cardWidth;
    m_cardHeight = source.m_cardHeight;
    m_cardsetsDir = source.m_cardsetsDir;
    m_faceUpDefault = source.m_faceUpDefault;
    m_backImage = source.m_backImage;
    m_maskImage = source.m_maskImage;
    m_bottomImages = source.m_bottomImages;
    m_markers = source.m_markers;
    m_shadowBottom = source.m_shadowBottom;
    m_shadowRight = source.m_shadowRight;
    m_liftShadow = source.m_liftShadow;
    m_underShadowBottom = source.m_underShadowBottom.copy();
    m_underShadowRight = source.m_underShadowRight.copy();
    m_shadowBottomPlace = source.m_shadowBottomPlace;
    m_shadowRightPlace = source.m_shadowRightPlace;
}
