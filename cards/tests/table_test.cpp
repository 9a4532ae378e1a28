// The card table driven without a screen: where cards go, what a drag and a drop do, and that the
// back buffer always holds exactly what a fresh table with the same cards would show.
#include "CardTable.h"
#include "DeckFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fixture deck folder, a shown 600 by 450 window, and a table of the same size
// inside it. Most tests end by comparing the table's buffer with that of a ReferenceTable given
// the same cards.
class CardTableTest : public ::testing::Test
{
protected:
    // Declared first, so the folder is constructed before the window and destroyed after it.
    CardsetsProgramFolder folder;
    QWidget window;
    TCardTable *table = nullptr;

    void SetUp() override
    {
        window.resize(600, 450);
        window.show();
        table = newTable(&window);
    }

    // With an interval of 0, moves, turns and drops finish within the call that starts them, so a
    // test can check the result on the next line.
    static TCardTable *newTable(QWidget *parent)
    {
        auto *t = new TCardTable(parent);
        t->SetAnimationFrameInterval(0);
        t->resize(600, 450);
        t->show();
        return t;
    }

    // The deck belongs to the table under test, so each test starts from a fresh deck.
    TCardDeck &deck() { return table->CardDeck(); }
    QSize cardSize() { return QSize(deck().CardWidth(), deck().CardHeight()); }

    // The mouse as a player moves it, sent straight to the table.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // No button is held after a release. For any other event the given button is reported as
        // held, so moves during a drag look held-down.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // Moves name no button of their own, as with real mouse movement.
        QMouseEvent event(type, QPointF(at), table->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(table, &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, at, button); }
    void moveTo(QPoint at) { mouse(QEvent::MouseMove, at); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, at, button); }

    // Deals the next card face up onto the table.
    TCard *dealUp(int x, int y)
    {
        // The face is set before placing so the card is drawn face up from the start, with no turn
        // animation.
        TCard *card = table->DealCard();
        card->FaceUp = true;
        table->PlaceCard(card, x, y);
        return card;
    }
};

// A second table beside the one under test, given the same cards in the same order: the picture
// that the table under test must show.
class ReferenceTable
{
public:
    // The reference table loads its own deck from the same default folder. It is created with the
    // window as parent and is never deleted by this wrapper.
    explicit ReferenceTable(QWidget *parent) : table(new TCardTable(parent))
    {
        table->SetAnimationFrameInterval(0);
        table->resize(600, 450);
        table->show();
    }
    void place(const TCard *like, int x, int y)
    {
        TCard *card = find(like);
        // The face state is copied so the reference draws the card the same way up.
        card->FaceUp = like->FaceUp;
        table->PlaceCard(card, x, y);
    }
    TCard *find(const TCard *like)
    {
        TCardDeck &d = table->CardDeck();
        // Deck positions run from 1 to Count(). A card is matched by suit and value, because the
        // two tables hold different TCard objects.
        for (int i = 1; i <= d.Count(); ++i)
            if (d.Cards(i)->Suit == like->Suit && d.Cards(i)->Value == like->Value)
                return d.Cards(i);
        return nullptr;
    }
    TCardTable *table;
};

TEST_F(CardTableTest, DefaultsAndRefusedValues)
{
    EXPECT_EQ(table->CardSpeed(), 10);
    // The default offset is checked by value only; its effect is traced in
    // DeckPileClimbsByItsOffset.
    EXPECT_EQ(table->PlaceDeckOffset(), 666);
    EXPECT_EQ(table->TurnOverAnimationSpeed(), 3);
    EXPECT_EQ(table->AutoShadeMode(), 1);
    EXPECT_EQ(table->BackgroundPicture(), QStringLiteral("None"));
    EXPECT_EQ(table->MinWidth(), 500);
    EXPECT_EQ(table->MinHeight(), 400);

    table->SetAutoShadeMode(2);
    // 3 is refused, and the last accepted mode, 2, stays.
    table->SetAutoShadeMode(3);
    EXPECT_EQ(table->AutoShadeMode(), 2);
    table->SetCardSpeed(0);
    // Zero and negative speeds are both refused, leaving the default 10.
    table->SetCardSpeed(-4);
    EXPECT_EQ(table->CardSpeed(), 10);
    table->SetPlaceDeckOffset(0);
    EXPECT_EQ(table->PlaceDeckOffset(), 666);
    // -1 is refused, but 0 is accepted for the turn-over speed;
    // TurningWithoutAnimationAndOffTheTable uses it to turn at once.
    table->SetTurnOverAnimationSpeed(-1);
    EXPECT_EQ(table->TurnOverAnimationSpeed(), 3);
    table->SetTurnOverAnimationSpeed(0);
    EXPECT_EQ(table->TurnOverAnimationSpeed(), 0);
}

TEST_F(CardTableTest, DeckPileClimbsByItsOffset)
{
    struct Case
    {
        int offset;
        QPoint top;
    };
    // With offset 7 the top card lies 7 pixels up and left of the bottom one at (15, 15). With 666
    // it lies exactly on it.
    for (const Case c : {Case{7, {8, 8}}, Case{666, {15, 15}}}) {
        // Each case starts from an emptied table so the earlier pile does not remain.
        table->ResetTable();
        table->SetPlaceDeckOffset(c.offset);
        table->PlaceDeck(15, 15);
        TCard *top = deck().Cards(1);
        TCard *bottom = deck().Cards(52);
        EXPECT_EQ(QPoint(top->X, top->Y), c.top) << c.offset;
        EXPECT_EQ(QPoint(bottom->X, bottom->Y), QPoint(15, 15)) << c.offset;
        EXPECT_TRUE(top->OnTable);
        // A hit on the pile gives a card whose Status is 0, the value the pile's cards carry, and
        // not a card of the stack.
        EXPECT_EQ(table->CardAt(c.top.x() + 1, c.top.y() + 1)->Status, 0);
        EXPECT_TRUE(table->Stack().isEmpty()) << "the pile is not part of the card stack";
    }
}

TEST_F(CardTableTest, DealtPileCardJoinsTheStackAndCanMove)
{
    table->PlaceDeck(15, 15);
    // A card dealt while the pile is out is put on the table and joins the stack.
    TCard *card = table->DealCard();
    ASSERT_TRUE(card->OnTable);
    EXPECT_EQ(table->Stack().count(), 1);
    table->MoveCard(card, 200, 100);
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(200, 100));
    EXPECT_EQ(table->CardAt(201, 101), card);
    // The pile's right and bottom edges count as hits: 15 + 71 is inside, and one pixel further,
    // at 15 + 72, hits nothing.
    EXPECT_EQ(table->CardAt(15 + 71, 15 + 96)->Status, 0) << "pile borders count";
    EXPECT_EQ(table->CardAt(15 + 72, 15), nullptr);
}

TEST_F(CardTableTest, RemovingACardRestoresExactlyWhatLayUnderIt)
{
    ReferenceTable reference(&window);
    // A fanned pile of five over a second card lying across it.
    QList<TCard *> fan;
    // Five cards fanned 18 pixels apart, at y = 50, 68, 86, 104 and 122. The card across them at
    // (130, 90) lies on the middle ones.
    for (int i = 0; i < 5; ++i)
        fan.append(dealUp(100, 50 + 18 * i));
    TCard *across = dealUp(130, 90);
    // A throwaway reference table gives the picture of an empty table. Its wrapper goes away, but
    // the table itself stays under the window, so its buffer can be read.
    const QImage empty = [&] {
        TCardTable *blank = ReferenceTable(&window).table;
        return blank->Buffer();
    }();

    // From the middle of the heap, then the top, then the rest.
    for (TCard *card : {fan[2], across, fan[4], fan[0], fan[1], fan[3]}) {
        // The order removes a card from inside the heap, then the topmost, then the rest. What
        // shows afterwards must not depend on where in the heap a card was.
        table->RemoveCard(card);
        EXPECT_FALSE(card->OnTable);
    }
    EXPECT_TRUE(table->Stack().isEmpty());
    EXPECT_EQ(table->Buffer(), empty);

    // Taking out the middle card gives the same picture as never having placed it.
    table->ResetTable();
    fan.clear();
    for (int i = 0; i < 5; ++i)
        fan.append(dealUp(100, 50 + 18 * i));
    table->RemoveCard(fan[2]);
    for (int i : {0, 1, 3, 4})
        reference.place(fan[i], 100, 50 + 18 * i);
    // Only the four remaining cards are placed on the reference, so no trace of the removed card
    // may show.
    EXPECT_EQ(table->Buffer(), reference.table->Buffer());
}

TEST_F(CardTableTest, MovesAndTurnsLeaveNoTrace)
{
    ReferenceTable reference(&window);
    TCard *under = dealUp(300, 200);
    TCard *moving = dealUp(40, 40);
    // The move ends on the card placed first, so that card must be restored as the moving card and
    // its shadow pass.
    table->MoveCard(moving, 310, 215);   // onto the other card, with its shadow on the way
    table->TurnCard(moving);             // face down, squeezed frames
    table->TurnCard(moving);             // and up again
    table->SetTurnOverAnimationLift(true);
    table->SetLiftOffset(true);
    table->TurnCard(moving);             // lifted, with a growing shadow
    table->TurnCard(moving);

    reference.place(under, 300, 200);
    reference.place(moving, 310, 215);
    EXPECT_EQ(QPoint(moving->X, moving->Y), QPoint(310, 215));
    EXPECT_TRUE(moving->FaceUp);
    // The moved card ends last in the stack, that is, on top.
    EXPECT_EQ(table->Stack().cards().last(), moving);
    // After four turns, two of them lifted, the picture must equal a plain placement, so no shadow
    // or squeezed frame may remain.
    EXPECT_EQ(table->Buffer(), reference.table->Buffer());
}

TEST_F(CardTableTest, TurningWithoutAnimationAndOffTheTable)
{
    TCard *card = table->DealCard();
    // A card not on the table flips its face state without any drawing.
    table->TurnCard(card);
    EXPECT_TRUE(card->FaceUp) << "a card off the table turns without drawing";
    table->SetTurnOverAnimationSpeed(0);
    table->PlaceCard(card, 50, 50);
    // With speed 0 the turn happens at once, and the buffer shows the deck's back where the card
    // lies.
    table->TurnCard(card);
    EXPECT_FALSE(card->FaceUp);
    EXPECT_EQ(middle(table->Buffer().copy(50, 50, 71, 96)), middle(deck().BackImage()));
}

TEST_F(CardTableTest, CardLyingOnAMovedCardStaysOnTop)
{
    TCard *bottom = dealUp(100, 100);
    TCard *top = dealUp(110, 120);
    // The moved card normally goes to the top, but the card lying on it keeps its place above, so
    // the stack order is unchanged.
    table->MoveCard(bottom, 105, 104);   // slides under the card that lies on it
    EXPECT_EQ(table->Stack().cards(), (QList<TCard *>{bottom, top}));
    ReferenceTable reference(&window);
    reference.place(bottom, 105, 104);
    reference.place(top, 110, 120);
    EXPECT_EQ(table->Buffer(), reference.table->Buffer());
}

TEST_F(CardTableTest, DropWithNothingHighlightedGivesMinusOne)
{
    table->SetDragAndDrop(true);
    TCard *card = dealUp(50, 50);
    QList<int> indexes;
    TCard *dropped = nullptr;
    // relX and relY are the pointer's offset in the card at the press: (60, 70) on a card at (50,
    // 50) gives (10, 20). The handler settles the drop itself, without animation.
    table->OnCardDropEvent = [&](TCard *c, int, int, int relX, int relY, int index) {
        dropped = c;
        indexes.append(index);
        EXPECT_EQ(QPoint(relX, relY), QPoint(10, 20));
        table->DropCardAt(300, 300, false);
    };
    press({60, 70});
    EXPECT_TRUE(table->Dragging());
    moveTo({200, 200});
    release({200, 200});
    EXPECT_EQ(dropped, card);
    // With no drop points set, the index passed is -1.
    EXPECT_EQ(indexes, QList<int>{-1});
    EXPECT_FALSE(table->DropPending());
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(300, 300));

    ReferenceTable reference(&window);
    reference.place(card, 300, 300);
    EXPECT_EQ(table->Buffer(), reference.table->Buffer());
}

TEST_F(CardTableTest, CardBasedHighlightFollowsTheLastEnteredDropPoint)
{
    table->SetDragAndDrop(true);
    // The card lies at (20, 300), so the press below holds it 5 pixels in from its corner.
    dealUp(20, 300);
    // Two overlapping places; the card enters A, then B, then leaves B.
    const QPoint a(200, 40), b(240, 40);
    // A and B overlap: A spans x 200 to 271 and B spans 240 to 311.
    table->SetDropPoints({a, b});
    // The handler only returns the card, so the final release ends the drag cleanly.
    table->OnCardDropEvent = [&](TCard *, int, int, int, int, int) { table->ReturnDraggedCard(); };
    press({25, 305});
    moveTo({150, 120});   // corner (145, 115): touches A only
    EXPECT_EQ(table->HighlightedDropPoint(), 0);
    // The corner at (227, 115) gives the card a span of 227 to 298, which touches both places.
    moveTo({232, 120});   // now over both: B was entered last
    EXPECT_EQ(table->HighlightedDropPoint(), 1);
    // Marker 35 is the highlight, and it is shown at B's position.
    EXPECT_TRUE(deck().Marker(35).shown);
    EXPECT_EQ(deck().Marker(35).X, b.x());
    moveTo({150, 120});   // left B: A again
    EXPECT_EQ(table->HighlightedDropPoint(), 0);
    moveTo({500, 400});
    EXPECT_EQ(table->HighlightedDropPoint(), -1);
    EXPECT_FALSE(deck().Marker(35).shown);
    release({500, 400});
}

TEST_F(CardTableTest, PointerBasedHighlightAndTheOriginNeverLightUp)
{
    table->SetDragAndDrop(true);
    // Mode 2 lights a place only when the pointer is over it.
    table->SetAutoShadeMode(2);
    TCard *card = dealUp(20, 20);
    table->SetDropPoints({QPoint(20, 20), QPoint(200, 20)});
    int dropIndex = -2;
    table->OnCardDropEvent = [&](TCard *, int, int, int, int, int index) {
        dropIndex = index;
        // The handler drops the card onto drop point 1, which puts it at (200, 20) and takes the
        // highlight away.
        table->DropOnMarker(mkShade, 1, false);
    };
    press({30, 30});
    moveTo({35, 35});
    EXPECT_EQ(table->HighlightedDropPoint(), -1) << "the place the card came from";
    // The card's left edge at 140 reaches B at 200, but the pointer at 150 does not.
    moveTo({150, 30});   // the card overlaps the second place, the pointer does not
    EXPECT_EQ(table->HighlightedDropPoint(), -1);
    moveTo({210, 30});
    EXPECT_EQ(table->HighlightedDropPoint(), 1);
    release({210, 30});
    EXPECT_EQ(dropIndex, 1);
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(200, 20));
    EXPECT_FALSE(deck().Marker(35).shown);
}

TEST_F(CardTableTest, DragStaysOnTheTable)
{
    table->SetDragAndDrop(true);
    TCard *card = dealUp(50, 50);
    table->OnCardDropEvent = [&](TCard *, int, int, int, int, int) { table->ReturnDraggedCard(); };
    press({55, 55});
    // The card's corner is held inside the table: (-305, -305) becomes (0, 0), and (1995, 1995)
    // becomes (600 - 71, 450 - 96) = (529, 354).
    moveTo({-300, -300});
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(0, 0));
    moveTo({2000, 2000});
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(600 - 71, 450 - 96));
    release({2000, 2000});
    // The handler returns the card, so it goes back to where the drag began.
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(50, 50));
}

TEST_F(CardTableTest, ReturnedCardGoesBackToItsPlace)
{
    table->SetDragAndDrop(true);
    table->SetLiftOffset(true);
    table->SetDragFromDeck(true);
    table->OnCardDropEvent = [&](TCard *, int, int, int, int, int) { table->ReturnDraggedCard(); };

    // From the middle of a fanned pile: back between its neighbours.
    QList<TCard *> fan;
    for (int i = 0; i < 3; ++i)
        fan.append(dealUp(300, 50 + 20 * i));
    // Only the middle card may be dragged.
    table->SetDraggableCards({fan[1]});
    // (305, 75) hits the middle card, at y = 70, in the strip the next card, at y = 90, leaves
    // uncovered.
    press({305, 75});
    EXPECT_TRUE(table->Dragging());
    moveTo({100, 300});
    release({100, 300});
    // The stack order is restored, so the card is back between its neighbours.
    EXPECT_EQ(table->Stack().cards(), fan);
    ReferenceTable reference(&window);
    for (int i = 0; i < 3; ++i)
        reference.place(fan[i], 300, 50 + 20 * i);
    EXPECT_EQ(table->Buffer(), reference.table->Buffer());

    // From the deck pile: it is the next card of the deck again.
    table->SetDraggableCards({});
    table->PlaceDeck(15, 15);
    // The next card is read before the press and compared with the dragged one.
    TCard *next = deck().Cards(deck().DealtCount() + 1);
    const int dealt = deck().DealtCount();
    press({20, 20});
    EXPECT_EQ(table->DraggedCard(), next);
    moveTo({200, 300});
    release({200, 300});
    EXPECT_EQ(deck().DealtCount(), dealt);
    // Back on the pile, the card has Status 0 again, and it is not counted as dealt.
    EXPECT_EQ(next->Status, 0);
    EXPECT_EQ(QPoint(next->X, next->Y), QPoint(15, 15));
    EXPECT_EQ(table->DealCard(), next);
}

TEST_F(CardTableTest, ClickEventsAndRefusedPresses)
{
    table->SetDragAndDrop(true);
    TCard *a = dealUp(50, 50);
    TCard *b = dealUp(200, 50);
    TCard *down = table->DealCard();
    // Placed without setting its face, and so lying face down as the comment on the press below
    // has it.
    table->PlaceCard(down, 350, 50);
    // Only card a may be dragged, which is why the left press on b is ignored.
    table->SetDraggableCards({a});
    QList<QPair<TCard *, Qt::MouseButton>> clicks;
    table->OnCardClickEvent = [&](TCard *c, Qt::MouseButton button) { clicks.append({c, button}); };
    table->OnCardDropEvent = [&](TCard *, int, int, int, int, int) { table->ReturnDraggedCard(); };

    press({10, 10});                        // no card
    press({210, 60});                       // b may not be dragged: ignored entirely
    press({210, 60}, Qt::RightButton);      // but a right press is a click
    press({360, 60});                       // face down: a click, no drag
    EXPECT_FALSE(table->Dragging());
    press({60, 60});                        // a: the drag starts, then the click
    EXPECT_TRUE(table->Dragging());
    release({60, 60}, Qt::RightButton);     // a right release does not end it
    EXPECT_TRUE(table->Dragging());
    release({60, 60});
    EXPECT_FALSE(table->Dragging());
    // No click is recorded for the empty spot or for the ignored left press on b. The press on a
    // gives its click after the drag has begun.
    const QList<QPair<TCard *, Qt::MouseButton>> expected{
        {b, Qt::RightButton}, {down, Qt::LeftButton}, {a, Qt::LeftButton}};
    EXPECT_EQ(clicks, expected);
}

TEST_F(CardTableTest, DropWithoutAHandlerReturnsTheCard)
{
    table->SetDragAndDrop(true);
    TCard *card = dealUp(50, 50);
    // No drop handler is set on this table.
    press({60, 60});
    moveTo({300, 300});
    release({300, 300});
    EXPECT_FALSE(table->DropPending());
    EXPECT_TRUE(card->OnTable);
    // Without a handler, the card is returned to its starting place.
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(50, 50));
}

TEST_F(CardTableTest, AnimatedDropWithLiftLandsExactly)
{
    table->SetDragAndDrop(true);
    table->SetLiftOffset(true);
    TCard *card = dealUp(50, 50);
    // This time the handler asks for an animated drop, where earlier tests pass false.
    table->OnCardDropEvent = [&](TCard *, int, int, int, int, int) { table->DropCardAt(400, 300, true); };
    press({60, 60});
    moveTo({250, 250});
    release({250, 250});
    ReferenceTable reference(&window);
    reference.place(card, 400, 300);
    EXPECT_EQ(QPoint(card->X, card->Y), QPoint(400, 300));
    // The buffer match shows that the lifted animation leaves no shadow or frame behind.
    EXPECT_EQ(table->Buffer(), reference.table->Buffer());
}

TEST_F(CardTableTest, MarkersComeAndGoUnderTheCards)
{
    const QImage before = table->Buffer();
    // Each marker is shown with a kind, a position and a slot.
    table->ShowMarker(mkBottom01, 20, 20, 1);
    table->ShowMarker(mkBottom02, 120, 20, 10);
    table->ShowMarker(mkBottom07, 220, 20, 1);
    table->ShowMarker(mkBottom01, 20, 20, 21);   // no such slot: nothing
    // Kind 01 slot 1 is marker 1, kind 02 slot 10 is marker 30, and kind 07 slot 1 is marker 34.
    // Slot 21 of kind 01 gives no marker.
    EXPECT_TRUE(deck().Marker(1).shown);
    EXPECT_TRUE(deck().Marker(30).shown);
    EXPECT_TRUE(deck().Marker(34).shown);
    // The marker is drawn as the grey background combined bitwise with its colour.
    EXPECT_EQ(middle(table->Buffer().copy(20, 20, 71, 96)), qRgb(192, 192, 192) & markerColour(0));

    // A new background keeps them.
    table->SetColor(QColor(0, 128, 0));
    // The markers are drawn again over the new colour, combined with it in the same way.
    EXPECT_EQ(middle(table->Buffer().copy(220, 20, 71, 96)), qRgb(0, 128, 0) & markerColour(5));
    // The grey is restored so the final buffer can match the picture taken at the start.
    table->SetColor(QColor(192, 192, 192));
    table->HideMarker(mkBottom02, 10);
    EXPECT_FALSE(deck().Marker(30).shown);
    table->HideAllMarkers();
    // With every marker hidden, the buffer is exactly the one taken before any were shown.
    EXPECT_EQ(table->Buffer(), before);
}

TEST_F(CardTableTest, ClearingTheTableGivesTheDeckBack)
{
    table->PlaceDeck(15, 15);
    for (int i = 0; i < 3; ++i)
        dealUp(100 + 80 * i, 200);
    // Clearing removes the pile and the dealt cards, and it returns every card to the deck
    // undealt.
    table->ClearTable();
    EXPECT_TRUE(table->Stack().isEmpty());
    EXPECT_EQ(deck().DealtCount(), 0);
    for (int i = 1; i <= deck().Count(); ++i)
        EXPECT_FALSE(deck().Cards(i)->OnTable);
    EXPECT_EQ(table->Buffer(), ReferenceTable(&window).table->Buffer());
}

TEST_F(CardTableTest, BackgroundRampPictureAndFallback)
{
    // The grey ramp, left to right and bottom to top.
    table->BackDrop().SetEnabled(true);
    // The default ramp runs from black at the left edge to white at the right.
    EXPECT_EQ(table->Buffer().pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_EQ(table->Buffer().pixel(599, 10), qRgb(255, 255, 255));
    table->BackDrop().SetDirection(drDownUp);
    // drDownUp turns the ramp so it runs from black at the bottom to white at the top.
    EXPECT_EQ(table->Buffer().pixel(10, 449), qRgb(0, 0, 0));
    EXPECT_EQ(table->Buffer().pixel(10, 0), qRgb(255, 255, 255));
    // No channel changing: a flat start colour.
    table->BackDrop().SetChangeRColour(false);
    table->BackDrop().SetChangeGColour(false);
    table->BackDrop().SetChangeBColour(false);
    table->BackDrop().SetStartG(100);
    // With no channel changing, every pixel is the start colour. R and B are 0 and G has just been
    // set to 100.
    EXPECT_EQ(table->Buffer().pixel(300, 200), qRgb(0, 100, 0));

    // Pictures: a 50 x 40 tile of two halves, as BMP and JPEG, tiled and stretched.
    QTemporaryDir dir;
    // The tile is red for x below 25 and blue from 25 to 49.
    QImage tile(50, 40, QImage::Format_RGB32);
    tile.fill(qRgb(200, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 25; x < 50; ++x)
            tile.setPixel(x, y, qRgb(0, 0, 200));
    const QString bmp = dir.filePath("tile.bmp");
    const QString jpg = dir.filePath("tile.JPG");
    ASSERT_TRUE(tile.save(bmp));
    ASSERT_TRUE(tile.save(jpg, "JPG", 100));
    TCard *card = dealUp(60, 60);
    table->SetBackgroundPicture(bmp);
    EXPECT_EQ(table->BackgroundPicture(), bmp);
    // Setting a picture switches the ramp off.
    EXPECT_FALSE(table->BackDrop().Enabled());
    // Tiled from (0, 0): x = 55 falls at 55 - 50 = 5 in the tile, which is red. x = 80 falls at
    // 30, which is blue.
    EXPECT_EQ(table->Buffer().pixel(55, 5), qRgb(200, 0, 0)) << "tiled from the corner";
    EXPECT_EQ(table->Buffer().pixel(80, 5), qRgb(0, 0, 200));
    EXPECT_EQ(middle(table->Buffer().copy(60, 60, 71, 96)), middle(card->Face)) << "cards drawn again";
    table->SetStretchBackground(true);
    // Stretched over 600 pixels, the red half covers x 0 to 299, so 100 is red and 500 is blue.
    EXPECT_EQ(table->Buffer().pixel(100, 5), qRgb(200, 0, 0)) << "stretched: the left half is red";
    EXPECT_EQ(table->Buffer().pixel(500, 5), qRgb(0, 0, 200));
    table->SetBackgroundPicture(jpg);
    // JPEG is lossy, so only a strong blue is required and not the exact colour.
    EXPECT_GT(qBlue(table->Buffer().pixel(500, 5)), 150);

    // Missing or broken pictures: the colour, silently.
    const QString broken = dir.filePath("broken.bmp");
    // The file starts like a BMP but holds no readable picture.
    ASSERT_TRUE(writeWholeFile(broken, "BM not really"));
    for (const QString &name : {dir.filePath("missing.bmp"), broken}) {
        table->SetBackgroundPicture(name);
        // A missing or unreadable picture is dropped without a message, and the name reads "None"
        // again.
        EXPECT_EQ(table->BackgroundPicture(), QStringLiteral("None"));
        EXPECT_EQ(table->Buffer().pixel(5, 5), table->Color().rgb());
    }
}

TEST_F(CardTableTest, FollowsItsOwnerWhenAskedAndKeepsTheMinimum)
{
    table->SetAlignClient(true);
    window.resize(700, 500);
    // With SetAlignClient the table and its buffer take the owner's new size.
    EXPECT_EQ(table->size(), QSize(700, 500));
    EXPECT_EQ(table->Buffer().size(), QSize(700, 500));
    // The table's minimum of 500 by 400 is set on its owner, so the owner cannot be made smaller.
    EXPECT_EQ(window.minimumSize(), QSize(500, 400));
    window.resize(300, 300);
    EXPECT_EQ(window.size(), QSize(500, 400));
}

} // namespace
