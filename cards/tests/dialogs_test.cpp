// The deck and back choosers, driven as a player would, and what they do to the deck.
#include "CardBackForm.h"
#include "CardDeckForm.h"
#include "CardTable.h"
#include "DeckFixture.h"
#include "DeckPathForm.h"
#include "ModalDriver.h"
#include "core/Random.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Sends only a left-button press, with no release, at a point 10 pixels inside the card's top-left
// corner so that it lands on the card and not its border. The back chooser tests show that this
// press alone chooses a back and accepts the dialog.
void clickCard(TCardTable *table, const TCard *card)
{
    const QPoint at(card->X + 10, card->Y + 10);
    // Both the local position and the global one mapped through the table are given, as an event
    // from the window system would carry them.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), table->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table, &press);
}

void saveShot(QWidget *w, const char *name)
{
    // With the variable unset or empty nothing is written, so the tests behave the same with or
    // without a screenshot folder.
    const QByteArray folder = qgetenv("KORIMBO_SCREENSHOTS");
    if (!folder.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

TEST(CardDeckFormTest, ListsTheDecksAndPreviewsTheSelectedOne)
{
    // The fixture's folder gets extra decks named in mixed case and one whose name starts with a
    // dot. Then "gamma" is added as a bare folder with no deck files in it.
    CardsetsProgramFolder folder({QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral(".hidden")});
    QDir(folder.cardsets()).mkdir(QStringLiteral("gamma"));
    TCardDeckForm form(folder.cardsets(), QStringLiteral("Standard"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kártyapakli..."));
    // The expected list is sorted without regard to case and leaves out the dotted name. It still
    // lists the bare folder and includes the fixture's own "Standard" deck.
    EXPECT_EQ(TCardDeckForm::deckNames(folder.cardsets()),
              (QStringList{"Alpha", "beta", "gamma", "Standard"}));
    // The name passed to the constructor is the deck in use, and it comes out selected.
    EXPECT_EQ(form.selectedDeck(), QStringLiteral("Standard"));

    // The six and the king of spades, face up.
    const CardStack &shown = form.CardTable->Stack();
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0)->Suit, csSpade);
    EXPECT_EQ(shown.at(0)->Value, cvSix);
    EXPECT_EQ(shown.at(1)->Value, cvKing);
    // The first card's picture is read from (5, 5) below, so the second card lies 105 pixels to
    // the right of it on the same row.
    EXPECT_EQ(QPoint(shown.at(1)->X, shown.at(1)->Y), QPoint(110, 5));
    const QImage &table = form.CardTable->Buffer();
    EXPECT_EQ(middle(table.copy(5, 5, 71, 96)), faceColour(csSpade, cvSix));

    // Another deck: the preview shows its pictures.
    form.ListBox1->setCurrentRow(1);
    // Row 1 of the sorted list is "beta" (Alpha 0, beta 1, gamma 2), and selecting it loads that
    // deck into the preview table.
    EXPECT_EQ(form.CardTable->CardDeck().DeckName(), QStringLiteral("beta"));
    EXPECT_NE(middle(form.CardTable->Buffer().copy(5, 5, 71, 96)), faceColour(csSpade, cvSix));
    // A folder that is no deck: the error is shown, the preview keeps the last deck.
    ModalDriver driver;
    // The answer is queued before "gamma" (row 2) is selected. The error box that this raises is
    // then closed instead of blocking the test.
    driver.answer(QStringLiteral("OK"));
    form.ListBox1->setCurrentRow(2);
    EXPECT_EQ(form.CardTable->CardDeck().DeckName(), QStringLiteral("beta"));
    // Exactly one box opened, and it was the error.
    EXPECT_EQ(driver.titles(), QStringList{QStringLiteral("Hiba")});
    // Shown before the grab so the picture is of the laid-out dialog.
    form.show();
    saveShot(&form, "deck-chooser.png");
}

TEST(CardDeckFormTest, ChoosingAnotherDeckResetsTheBack)
{
    CardsetsProgramFolder folder({QStringLiteral("Other")});
    QWidget owner;
    TCardTable table(&owner);
    TCardDeck &deck = table.CardDeck();
    // A back other than 1 is set first, so the reset to 1 below is visible.
    deck.SetCardBack(3);
    ModalDriver driver;
    // Registered before ChooseDeck, which blocks while the chooser is open; the callback runs once
    // the dialog is up. Row 0 is the only extra deck, and Return accepts the choice.
    driver.when<TCardDeckForm>([](TCardDeckForm *form) {
        form->ListBox1->setCurrentRow(0);   // "Other"
        QTest::keyClick(form->ListBox1, Qt::Key_Return);
    });
    deck.ChooseDeck(&owner);
    EXPECT_EQ(deck.DeckName(), QStringLiteral("Other"));
    EXPECT_EQ(deck.CardBack(), 1);

    // The same deck again: nothing changes, the back stays.
    deck.SetCardBack(2);
    // Button1 closes the chooser with the list untouched, and the back set just before must
    // survive that.
    driver.when<TCardDeckForm>([](TCardDeckForm *form) { form->Button1->click(); });
    deck.ChooseDeck(&owner);
    EXPECT_EQ(deck.CardBack(), 2);
}

TEST(CardBackFormTest, BacksInRowsOfThreeAndAClickChooses)
{
    DeckOptions four;
    four.backs = 4;
    // The empty list adds no decks; the options give the fixture's deck four backs.
    CardsetsProgramFolder folder({}, four);
    TCardBackForm form(folder.cardsets(), QStringLiteral("Standard"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Hátlapok..."));
    TCardTable *table = form.table();
    // Three columns of 71 and two rows of 96 for four backs, plus margins: 3 * 71 + 10 = 223 wide
    // and 2 * 96 + 24 = 216 high.
    EXPECT_EQ(table->size(), QSize(3 * 71 + 10, 2 * 96 + 24));
    for (int back = 1; back <= 4; ++back) {
        const TCard *card = form.cardOfBack(back);
        ASSERT_NE(card, nullptr);
        // For back 4: (4 - 1) % 3 = 0 and (4 - 1) / 3 = 1, so the card lies at (8, 104), the first
        // place of the second row.
        EXPECT_EQ(QPoint(card->X, card->Y), QPoint(8 + (back - 1) % 3 * 71, 8 + (back - 1) / 3 * 96));
        EXPECT_EQ(middle(table->Buffer().copy(card->X, card->Y, 71, 96)), backColour(back)) << back;
    }
    form.show();
    // (8, 104) is back 4's place. Its picture is still there after showing, so showing does not
    // paint over what was drawn at construction.
    EXPECT_EQ(middle(table->Buffer().copy(8, 104, 71, 96)), backColour(4)) << "showing redraws nothing";
    saveShot(&form, "back-chooser.png");
    // One press on a back both records it and accepts the dialog.
    clickCard(table, form.cardOfBack(4));
    EXPECT_EQ(form.chosenBack(), 4);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(CardBackFormTest, ChooseBackAppliesTheClickAndKeepsTheBackOtherwise)
{
    CardsetsProgramFolder folder;
    QWidget owner;
    TCardTable table(&owner);
    TCardDeck &deck = table.CardDeck();
    ModalDriver driver;
    // The fixture's default deck is used, and back 3 is chosen by a press.
    driver.when<TCardBackForm>([](TCardBackForm *form) { clickCard(form->table(), form->cardOfBack(3)); });
    deck.ChooseBack(&owner);
    EXPECT_EQ(deck.CardBack(), 3);
    // Rejecting the chooser leaves the back chosen in the previous round.
    driver.when<TCardBackForm>([](TCardBackForm *form) { form->reject(); });
    deck.ChooseBack(&owner);
    EXPECT_EQ(deck.CardBack(), 3);
}

// A back whose picture cannot be read is not offered: its place stays empty, a line names its
// file, the other backs are chosen as ever, and the deck keeps the back in use.
TEST(CardBackFormTest, ADamagedBackIsLeftOutAndNamed)
{
    // Each case lists the backs whose picture files are spoiled and the exact notice expected.
    // With two damaged backs the file names are joined by a comma and a space, in back order.
    struct Case
    {
        const char *name;
        QList<int> damaged;
        QString notice;
    };
    const Case cases[] = {
        {"one", {2}, QStringLiteral("Ez a hátlap nem választható, mert a képe nem olvasható: Back2.bmp")},
        {"two", {2, 4},
         QStringLiteral("Ezek a hátlapok nem választhatók, mert a képük nem olvasható: Back2.bmp, Back4.bmp")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CardsetsProgramFolder folder;
        // Only the named Back<n>.bmp files of the "Standard" deck are spoiled; the other backs
        // stay readable.
        for (int back : c.damaged)
            spoilPicture(folder.deck(QStringLiteral("Standard")) + QStringLiteral("/Back%1.bmp").arg(back));
        TCardBackForm form(folder.cardsets(), QStringLiteral("Standard"));
        // The unusable backs are reported in the same order as they were spoiled.
        EXPECT_EQ(form.unusableBacks(), c.damaged);
        ASSERT_NE(form.unusableNotice(), nullptr);
        EXPECT_EQ(form.unusableNotice()->text(), c.notice);
        TCardTable *table = form.table();
        for (int back = 1; back <= 4; ++back) {
            const TCard *card = form.cardOfBack(back);
            // A damaged back gets no card, but the readable ones keep their grid places. Back 3,
            // for example, still lies at 8 + 2 * 71 = 150, so a gap is left instead of the backs
            // closing up.
            if (c.damaged.contains(back)) {
                EXPECT_EQ(card, nullptr) << back;
                continue;
            }
            ASSERT_NE(card, nullptr) << back;
            EXPECT_EQ(QPoint(card->X, card->Y), QPoint(8 + (back - 1) % 3 * 71, 8 + (back - 1) / 3 * 96));
            EXPECT_EQ(middle(table->Buffer().copy(card->X, card->Y, 71, 96)), backColour(back)) << back;
        }
        form.show();
        EXPECT_TRUE(form.unusableNotice()->isVisible());
        EXPECT_TRUE(form.rect().contains(form.unusableNotice()->geometry())) << "the line fits in the dialog";
        // The notice lies wholly below the table of backs.
        EXPECT_GT(form.unusableNotice()->y(), table->geometry().bottom());
        saveShot(&form, "back-chooser-damaged.png");
        // Back 3 is readable in both cases, so a press on it still chooses.
        clickCard(table, form.cardOfBack(3));
        EXPECT_EQ(form.chosenBack(), 3);
    }

    // Every back readable: no line.
    CardsetsProgramFolder whole;
    TCardBackForm form(whole.cardsets(), QStringLiteral("Standard"));
    EXPECT_TRUE(form.unusableBacks().isEmpty());
    // With every back readable, no notice label exists at all, rather than an empty or hidden one.
    EXPECT_EQ(form.unusableNotice(), nullptr);
}

TEST(CardBackFormTest, ChooseBackWithADamagedBackKeepsTheBackInUse)
{
    CardsetsProgramFolder folder;
    const QString back2 = folder.deck(QStringLiteral("Standard")) + QStringLiteral("/Back2.bmp");
    spoilPicture(back2);
    QWidget owner;
    TCardTable table(&owner);
    TCardDeck &deck = table.CardDeck();
    // Back 4 is in use before the damaged back is tried.
    deck.SetCardBack(4);

    // The deck refuses the damaged back and keeps the one in use.
    EXPECT_THROW(deck.SetCardBack(2), ECardTableError);
    EXPECT_EQ(deck.CardBack(), 4);
    // The picture stays as well as the number.
    EXPECT_EQ(middle(deck.BackImage()), backColour(4));

    // The chooser opens (the damaged back left out) and a click on another back applies it.
    ModalDriver driver;
    driver.when<TCardBackForm>([](TCardBackForm *form) {
        // The damaged back has no card in the chooser.
        EXPECT_EQ(form->cardOfBack(2), nullptr);
        clickCard(form->table(), form->cardOfBack(3));
    });
    // ChooseBack gives true when a back was chosen and false when the chooser was left.
    EXPECT_TRUE(deck.ChooseBack(&owner));
    EXPECT_EQ(deck.CardBack(), 3);

    // Left without a click: nothing chosen.
    driver.when<TCardBackForm>([](TCardBackForm *form) { form->reject(); });
    EXPECT_FALSE(deck.ChooseBack(&owner));
    EXPECT_EQ(deck.CardBack(), 3);

    // A back spoiled while the chooser is open: the player is told which file, the back in use
    // stays.
    const QString back4 = folder.deck(QStringLiteral("Standard")) + QStringLiteral("/Back4.bmp");
    // The path is captured by value because the callback runs later, inside ChooseBack.
    driver.when<TCardBackForm>([back4](TCardBackForm *form) {
        spoilPicture(back4);
        clickCard(form->table(), form->cardOfBack(4));
    });
    // Queued for the message box that the failed load of the spoiled picture raises.
    driver.answer(QStringLiteral("OK"));
    EXPECT_FALSE(deck.ChooseBack(&owner));
    EXPECT_EQ(deck.CardBack(), 3);
    EXPECT_EQ(middle(deck.BackImage()), backColour(3));
    // The message names the file with the platform's native separators.
    EXPECT_EQ(driver.messageTexts(),
              QStringList{QStringLiteral("A kártyakép nem olvasható: ") + QDir::toNativeSeparators(back4)});
    // No dialog opened beyond the ones the driver was set up for.
    EXPECT_EQ(driver.unexpected, 0);
}

} // namespace

namespace {

// Pictures of the real decks of the program folder, for a person to look at: written only when
// KORIMBO_SCREENSHOTS names a folder.
// The deck chooser, the back chooser and the Cardsets-path dialog each open centred on the window
// that owns them.
TEST(DeckDialogs, CentredOnTheirOwner)
{
    CardsetsProgramFolder folder;
    QWidget owner;
    // The owner is given a known place and is exposed before the dialogs are shown, so its frame
    // geometry is final when they centre on it.
    owner.setGeometry(60, 50, 640, 480);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TCardDeckForm deckChooser(folder.cardsets(), QStringLiteral("Standard"), &owner);
    TCardBackForm backChooser(folder.cardsets(), QStringLiteral("Standard"), &owner);
    TDeckPathForm pathQuestion(&owner);
    for (QDialog *dialog : std::initializer_list<QDialog *>{&deckChooser, &backChooser, &pathQuestion}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        // Frame geometries are compared, so the window decorations of both windows count in the
        // centring.
        EXPECT_EQ(dialog->frameGeometry().center(), owner.frameGeometry().center());
        dialog->hide();
    }
}

TEST(CardScreenshots, RealDecks)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    // The real decks are looked for beside the test binary.
    const QString cardsets = QString::fromLocal8Bit(qgetenv("KORIMBO_TEST_BIN_DIR")) + QStringLiteral("/Cardsets");
    // Both a screenshot folder and a "Standard" deck must exist; otherwise the test is skipped
    // rather than failed.
    if (shots.isEmpty() || !QDir(cardsets + QStringLiteral("/Standard")).exists())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set or the program folder has no decks";

    TCardDeckForm deckForm(cardsets, QStringLiteral("C_1"));
    deckForm.show();
    deckForm.grab().save(shots + QStringLiteral("/real-deck-chooser.png"));
    TCardBackForm backForm(cardsets, QStringLiteral("Standard"));
    backForm.show();
    backForm.grab().save(shots + QStringLiteral("/real-back-chooser.png"));

    QWidget window;
    // With SetAlignClient below, the table takes this window's size.
    window.resize(711, 680);
    window.show();
    TCardTable table(&window, cardsets);
    table.SetAlignClient(true);
    // An interval of 0 lets the moves and turns below finish within each call.
    table.SetAnimationFrameInterval(0);
    table.SetDragAndDrop(true);
    table.SetLiftOffset(true);
    table.SetPlaceDeckOffset(7);
    table.BackDrop().SetChangeRColour(false);
    table.BackDrop().SetChangeGColour(false);
    table.BackDrop().SetChangeBColour(false);
    // Every colour channel is held, so the background is the flat start colour (0, 110, 40).
    table.BackDrop().SetStartR(0);
    table.BackDrop().SetStartG(110);
    table.BackDrop().SetStartB(40);
    table.BackDrop().SetEnabled(true);
    table.show();
    // A fixed seed makes the shuffle, and so the picture, the same on every run.
    globalRandom().setSeed(7);
    table.CardDeck().Shuffle();
    table.PlaceDeck(15, 15);
    TDropPoints points;
    for (int f = 0; f < 4; ++f) {
        // Four markers along the top at x = 321, 423, 525 and 627, in slots 1 to 4, each also a
        // drop point.
        table.ShowMarker(mkBottom02, 321 + 102 * f, 15, f + 1);
        points.append(QPoint(321 + 102 * f, 15));
    }
    // Pile p gets p + 1 cards fanned 20 pixels apart, and only its last card is turned. That deals
    // 1 + 2 + ... + 7 = 28 cards. Each pile's drop point is the place of its last card.
    for (int pile = 0; pile < 7; ++pile) {
        table.ShowMarker(mkBottom01, 15 + 102 * pile, 140, pile + 1);
        for (int i = 0; i <= pile; ++i) {
            TCard *card = table.DealCard();
            table.MoveCard(card, 15 + 102 * pile, 140 + 20 * i);
            if (i == pile)
                table.TurnCard(card);
        }
        points.append(QPoint(15 + 102 * pile, 140 + 20 * pile));
    }
    table.SetDropPoints(points);
    // The last card dealt tops the seventh pile at (627, 260), so the press lands at (647, 280).
    const TCard *last = table.Stack().cards().last();
    const QPoint from(last->X + 20, last->Y + 20);
    auto send = [&](QEvent::Type type, QPoint at) {
        QMouseEvent e(type, QPointF(at), table.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&table, &e);
    };
    send(QEvent::MouseButtonPress, from);
    // The screenshot is taken mid-drag, before any release.
    send(QEvent::MouseMove, QPoint(380, 110));
    window.grab().save(shots + QStringLiteral("/real-table-drag.png"));
    EXPECT_TRUE(table.Dragging());
}

} // namespace
