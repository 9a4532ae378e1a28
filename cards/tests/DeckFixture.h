#pragma once
#include "CardDeck.h"
#include "ProgramFolder.h"

#include <QColor>
#include <QString>
#include <QStringList>

// Deck folders for the card tests, written as BMP files in the layout the pack reads. Every
// picture has a colour of its own, so a test can tell by one pixel which file a picture came
// from: a face is a solid colour inside a rounded card shape (black outside), the mask is black
// inside and white outside, the backs are their own colours, the markers and Shade light tints,
// the shadow strips greys.
struct DeckOptions
{
    int width = 71;
    int height = 96;
    int backs = 4;          // Back1.bmp .. Back<backs>.bmp
    bool shadow02 = false;  // also write Shadow02.bmp
    int lift = 5;           // height of Shadow00.bmp and width of Shadow01.bmp
    int tint = 0;           // shifts every colour, so two decks differ in every picture
};

// Writes <cardsetsDir>/<name> with every file of a deck folder.
void writeDeckFolder(const QString &cardsetsDir, const QString &name, const DeckOptions &options = {});

// The colours the pictures are filled with (the middle pixel of each picture shows them).
QRgb faceColour(TCardSuit suit, int value, int tint = 0);   // jokers: value 0 or 1 for 01/02joker
QRgb backColour(int back, int tint = 0);
QRgb markerColour(int index, int tint = 0);                  // BottomImages order; 6 is Shade
QRgb shadow02Colour(int tint = 0);
// The colour in the middle of a picture.
QRgb middle(const QImage &image);
// The face file a card of that suit and value reads ("05h.bmp", "01joker.bmp").
QString faceFileName(TCardSuit suit, int value);

// Cuts a picture of a deck folder to half its length, as a broken copy leaves it: the deck cannot
// read it any more.
void spoilPicture(const QString &file);

// A program folder of the test's own (see ProgramFolder.h) with Cardsets/Standard and any
// further decks in it, so that a new TCardDeck finds its Cardsets folder there.
class CardsetsProgramFolder : public ProgramFolder
{
public:
    explicit CardsetsProgramFolder(const QStringList &moreDecks = {}, const DeckOptions &options = {});
    QString cardsets() const { return filePath(QStringLiteral("Cardsets")); }
    QString deck(const QString &name) const { return cardsets() + QLatin1Char('/') + name; }
};
