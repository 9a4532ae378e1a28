/*
 * Widget tests of TMemoryMain. A fixture builds the window with short pauses, clicks cards and
 * presses keys with QTest events that pass through the application like user input, and fires the
 * Timer's timeout directly instead of waiting a second. The tests check the menus and layout for
 * each size, the growth of the client area, the size lock during a game, the dropped input and
 * deferred close during the turn-back pause, and the win's flashing, message and new board.
 * pairs() reads the dealt faces from the engine, so each test can click matching or differing
 * cards on purpose.
 */
#include "CardPictures.h"
#include "MemoryMainForm.h"
#include "MemoryCard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFolder.h"
#include <map>
#include <memory>

namespace {
class MemoryWindow : public ::testing::Test
{
protected:
    ProgramFolder folder;
    std::unique_ptr<TMemoryMain> win;

    void SetUp() override
    {
        ASSERT_TRUE(folder.placeStandIn("startlap"));
        win = std::make_unique<TMemoryMain>();
        // Short pauses keep each miss and the win's flashes from slowing the tests.
        win->TurnBackMs = 150;
        win->FlashMs = 1;
        win->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { win.reset(); }

    // The click goes to the card widget; during a pause the window's input blocker drops it.
    void click(int card) { QTest::mouseClick(win->Cards[card], Qt::LeftButton); }
    // Emits the timer's signal in place, so TimerTimer() has run by the time tick() returns, with
    // no real second passing.
    void tick() { QMetaObject::invokeMethod(win->Timer, "timeout", Qt::DirectConnection); }

    // The cards of each face, from the deal the window made.
    std::map<int, std::vector<int>> pairs() const
    {
        // std::map orders by face, so begin() is the lowest face dealt.
        std::map<int, std::vector<int>> byFace;
        for (int i = 0; i < win->engine().cardCount(); ++i)
            byFace[win->engine().face(i)].push_back(i);
        return byFace;
    }
    // Two cards of different faces.
    std::pair<int, int> twoDifferent() const
    {
        // The first card of each of the two lowest faces; the first is also
        // byFace.begin()->second[0].
        const auto byFace = pairs();
        return {byFace.begin()->second[0], std::next(byFace.begin())->second[0]};
    }
    int faceUpCount() const
    {
        int up = 0;
        for (TMemoryCard *card : win->Cards)
            up += card->faceUp();
        return up;
    }
    QStringList menuTitles() const
    {
        QStringList titles;
        for (QAction *a : win->menuBar()->actions())
            titles << a->text();
        return titles;
    }
};
} // namespace

TEST_F(MemoryWindow, StartsWithASmallFaceDownBoardThatTakesNoClicks)
{
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Korimbo - Memória"));
    EXPECT_EQ(win->centralWidget()->size(), QSize(565, 457));
    EXPECT_EQ(menuTitles(), (QStringList{"&Játék", "&Tábla mérete", "&Névjegy"}));
    EXPECT_EQ(win->optionsItem(), nullptr);
    EXPECT_EQ(win->NewGameItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(win->EndGameItem->text(), QStringLiteral("Játék vége"));
    EXPECT_EQ(win->EndGameItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(win->ExitItem->text(), QStringLiteral("Kilépés a főmenübe"));
    EXPECT_EQ(win->ExitItem->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    const char *sizeTexts[] = {"Kicsi", "Közepes", "Nagy", "Nagyon nagy"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(win->SizeItems[i]->text(), QString::fromUtf8(sizeTexts[i]));
        EXPECT_EQ(win->SizeItems[i]->shortcut(), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        EXPECT_EQ(win->SizeItems[i]->isChecked(), i == 0);
    }
    ASSERT_EQ(win->Cards.size(), 16);
    // Centred: 4 cards of 32 with gaps of 5 around the middle of the client area.
    EXPECT_EQ(win->Cards[0]->pos(), QPoint(565 / 2 - 74, 457 / 2 - 74));
    // Card 5 is column 1, row 1, one 37-pixel step right and down from card 0 at (208, 154).
    EXPECT_EQ(win->Cards[5]->pos(), QPoint(565 / 2 - 74 + 37, 457 / 2 - 74 + 37));
    for (TMemoryCard *card : win->Cards) {
        EXPECT_EQ(card->size(), QSize(32, 32));
        EXPECT_EQ(card->tag(), win->engine().face(card->index()));
    }
    EXPECT_FALSE(win->TimeCaption->isVisible());
    EXPECT_FALSE(win->StepsLabel->isVisible());

    // The card widget gets the click, but the engine is not running, so nothing turns.
    click(3);
    EXPECT_EQ(faceUpCount(), 0) << "no game runs";
}

TEST_F(MemoryWindow, EverySizeLaysOutItsBoardAndTheWindowGrowsButNeverShrinks)
{
    const struct
    {
        int item;
        int n;
        QSize client;
    } cases[] = {{1, 6, {565, 457}}, {2, 8, {565, 457}}, {3, 12, {565, 555}}, {0, 4, {565, 555}}};
    // The cases run 6, 8, 12 and then back to 4: only 12 grows the client, to 565 x 555, and the 4
    // x 4 board keeps that size.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        win->SizeItems[c.item]->trigger();
        EXPECT_EQ(win->boardSize(), c.n);
        ASSERT_EQ(win->Cards.size(), c.n * c.n);
        EXPECT_EQ(win->centralWidget()->size(), c.client);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(win->SizeItems[i]->isChecked(), i == c.item);
        const int last = c.n * c.n - 1;
        const int w = c.client.width(), h = c.client.height();
        // For the last card of 12 x 12 in 565 x 555: x = 282 + 407 - 222 = 467 and y = 277 + 407 -
        // 222 = 462.
        EXPECT_EQ(win->Cards[last]->pos(), QPoint(w / 2 + (c.n - 1) * 37 - 37 * c.n / 2, h / 2 + (c.n - 1) * 37 - 37 * c.n / 2));
    }
}

TEST_F(MemoryWindow, TheLargestBoardUsesSeventyTwoPicturesExactlyTwice)
{
    win->SizeItems[3]->trigger();
    std::map<int, int> count;
    for (TMemoryCard *card : win->Cards)
        ++count[card->tag()];
    ASSERT_EQ(count.size(), 72u);
    QSet<QByteArray> pictures;
    for (const auto &[tag, n] : count) {
        EXPECT_EQ(n, 2) << tag;
        const QImage face = CardPictures::face(tag);
        EXPECT_EQ(face.size(), QSize(32, 32));
        // The raw pixel bytes serve as set keys, so 72 distinct keys mean no two faces share a
        // picture.
        pictures.insert(QByteArray(reinterpret_cast<const char *>(face.constBits()), int(face.sizeInBytes())));
    }
    EXPECT_EQ(pictures.size(), 72) << "every face is a picture of its own";
    EXPECT_NE(CardPictures::back(), CardPictures::face(0));
}

TEST_F(MemoryWindow, ANewGameShutsTheSizeMenuAndCountsStepsMatchedOrNot)
{
    win->NewGameItem->trigger();
    EXPECT_FALSE(win->NewGameItem->isEnabled());
    EXPECT_TRUE(win->EndGameItem->isEnabled());
    EXPECT_FALSE(win->BoardSizeMenu->isEnabled());
    EXPECT_TRUE(win->AboutItem->isEnabled());
    EXPECT_TRUE(win->TimeCaption->isVisible());
    EXPECT_EQ(win->TimeCaption->text(), QStringLiteral("Idő:"));
    EXPECT_EQ(win->TimeLabel->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(win->StepsCaption->text(), QStringLiteral("Lépések száma:"));
    EXPECT_EQ(win->StepsLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(win->Cards[0]->cursor().shape(), Qt::PointingHandCursor);

    // The size cannot change while the game runs, neither by shortcut nor by the item.
    QTest::keyClick(win.get(), Qt::Key_4, Qt::AltModifier);
    win->SizeItems[2]->trigger();
    EXPECT_EQ(win->Cards.size(), 16);
    EXPECT_TRUE(win->SizeItems[0]->isChecked());

    const auto byFace = pairs();
    // a is the first card of the lowest face, so after the miss the same card is opened again as
    // half of the pair below.
    const auto [a, b] = twoDifferent();
    click(a);
    EXPECT_TRUE(win->Cards[a]->faceUp());
    EXPECT_FALSE(win->Cards[a]->clickable());
    EXPECT_EQ(win->Cards[a]->cursor().shape(), Qt::ArrowCursor);
    click(a); // an open card ignores clicks
    EXPECT_EQ(win->engine().openCount(), 1);
    // click() returns only after the 150 ms pause and turnBack(), so both cards are already face
    // down on the next line.
    click(b); // a miss: turned back after the pause
    EXPECT_FALSE(win->Cards[a]->faceUp());
    EXPECT_FALSE(win->Cards[b]->faceUp());
    const std::vector<int> &same = byFace.begin()->second;
    click(same[0]);
    click(same[1]); // a pair stays open
    EXPECT_TRUE(win->Cards[same[0]]->faceUp());
    EXPECT_TRUE(win->Cards[same[1]]->faceUp());
    // A click on an open card is ignored, so the steps stay at 2: one miss and one pair.
    click(same[0]);
    // The steps label changes only on a tick.
    tick();
    EXPECT_EQ(win->StepsLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(win->engine().pairsFound(), 1);
    EXPECT_EQ(faceUpCount(), 2);
}

TEST_F(MemoryWindow, DuringTheTurnBackTheWindowTakesNoBoardOrMenuInput)
{
    win->TurnBackMs = 400;
    win->NewGameItem->trigger();
    const auto [a, b] = twoDifferent();
    // The lowest index that is neither card of the miss.
    int other = 0;
    while (other == a || other == b)
        ++other;
    bool checked = false;
    // Fires 100 ms into the 400 ms pause, inside the nested loop of blockingPause(), because
    // timers still run there.
    QTimer::singleShot(100, win.get(), [&] {
        checked = true;
        EXPECT_TRUE(win->waiting());
        EXPECT_TRUE(win->Cards[a]->faceUp());
        EXPECT_TRUE(win->Cards[b]->faceUp());
        EXPECT_EQ(win->Cards[other]->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(win->Cards[a]->cursor().shape(), Qt::ArrowCursor);
        // A board click, Ctrl+E to end the game and Alt+X to leave are all sent mid-pause, and
        // each must be dropped.
        click(other);
        QTest::keyClick(win.get(), Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(win.get(), Qt::Key_X, Qt::AltModifier);
        win->update(); // painting goes on
    });
    click(a);
    click(b);
    // Shows that the lambda ran while click(b) was still inside the pause.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(win->waiting());
    EXPECT_FALSE(win->Cards[a]->faceUp());
    EXPECT_FALSE(win->Cards[b]->faceUp());
    // The click and the keys were dropped, not kept for later.
    QCoreApplication::processEvents();
    EXPECT_FALSE(win->Cards[other]->faceUp());
    EXPECT_EQ(win->engine().openCount(), 0);
    EXPECT_TRUE(win->EndGameItem->isEnabled()) << "the game still runs";
    EXPECT_TRUE(win->isVisible());
    // Nothing started within 200 ms, so the Alt+X was not carried out.
    EXPECT_FALSE(folder.started("startlap", 200));
}

TEST_F(MemoryWindow, AClosedWindowWaitsForTheTurnBackThenStartsTheMainMenu)
{
    win->TurnBackMs = 300;
    win->NewGameItem->trigger();
    const auto [a, b] = twoDifferent();
    // The close lands during the 300 ms pause and is deferred until turnBack() has run.
    QTimer::singleShot(50, win.get(), [&] { win->close(); });
    click(a);
    click(b);
    EXPECT_FALSE(win->Cards[a]->faceUp()) << "the pause ended as usual";
    EXPECT_FALSE(win->isVisible());
    // After the pause the close goes through as usual and starts startlap with novercheck, as a
    // plain leave does.
    const auto start = folder.started("startlap");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->args, QStringList{QStringLiteral("novercheck")});
}

TEST_F(MemoryWindow, TheWinIsNoticedAtTheNextTickFlashedAnnouncedAndANewBoardLaidOut)
{
    win->NewGameItem->trigger();
    // One miss first, then all eight pairs: nine steps, the number the message must show.
    const auto [a, b] = twoDifferent();
    click(a);
    click(b);
    for (const auto &[face, cards] : pairs()) {
        click(cards[0]);
        click(cards[1]);
    }
    EXPECT_EQ(win->engine().pairsFound(), 8);
    // CardClick() never looks for the win, so the game is still on here.
    EXPECT_TRUE(win->EndGameItem->isEnabled()) << "noticed only at the timer's tick";

    // Set to answer the win's message box with OK.
    ModalDriver player;
    player.answer(QStringLiteral("OK"));
    // This single tick sees allFound(), flashes eight times at FlashMs 1, shows the message and
    // calls endGame() before returning.
    tick();
    ASSERT_EQ(player.messages().size(), 1);
    EXPECT_EQ(player.messages()[0].title, QStringLiteral("Információ"));
    EXPECT_EQ(player.messages()[0].icon, QMessageBox::Information);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Gratulálok sikerült megtanálnod az összes párt "
                                                  "\\d\\d:\\d\\d:\\d\\d idő alatt 9 lépésből!$"))
                    .match(player.messages()[0].text)
                    .hasMatch())
        << player.messages()[0].text.toStdString();
    // All eight flashes finished, since no close cut them short.
    EXPECT_EQ(win->flashCount(), 8);
    EXPECT_FALSE(win->FlashPanel->isVisible());
    EXPECT_FALSE(win->Timer->isActive());
    EXPECT_FALSE(win->TimeLabel->isVisible());
    EXPECT_TRUE(win->NewGameItem->isEnabled());
    EXPECT_FALSE(win->EndGameItem->isEnabled());
    EXPECT_TRUE(win->BoardSizeMenu->isEnabled());
    EXPECT_EQ(faceUpCount(), 0);
    EXPECT_EQ(win->engine().pairsFound(), 0);
    click(0);
    EXPECT_EQ(faceUpCount(), 0) << "the new board waits for a new game";
}

TEST_F(MemoryWindow, EndGameStopsTheClockAndDealsAgain)
{
    win->SizeItems[1]->trigger();
    win->NewGameItem->trigger();
    click(0);
    // Ctrl+E ends the game; the medium item stays checked, and the new board again has 36 cards.
    QTest::keyClick(win.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(win->Timer->isActive());
    EXPECT_FALSE(win->StepsCaption->isVisible());
    EXPECT_EQ(win->Cards.size(), 36);
    EXPECT_EQ(faceUpCount(), 0);
    EXPECT_TRUE(win->SizeItems[1]->isChecked());
    // With the game over, the size shortcuts work again, and Alt+3 picks the third item, 8 x 8.
    QTest::keyClick(win.get(), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(win->Cards.size(), 64);
}

TEST_F(MemoryWindow, LeavingStartsTheMainMenuWithNovercheck)
{
    // Alt+X is the leave item's shortcut, as the first test checks.
    QTest::keyClick(win.get(), Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(win->isVisible());
    const auto start = folder.started("startlap");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->args, QStringList{QStringLiteral("novercheck")});
}

// The window, every face and the back, for a person to look at: written only when
// KORIMBO_SCREENSHOTS names a folder.
TEST_F(MemoryWindow, Screenshots)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    QDir().mkpath(shots);
    // The 12 x 12 board, so the client has grown to 565 x 555 before the first shot.
    win->SizeItems[3]->trigger();
    win->NewGameItem->trigger();
    QCoreApplication::processEvents();
    win->grab().save(shots + QStringLiteral("/memory-start.png"));
    // Every pair open but the first two, and one more card turned.
    const auto byFace = pairs();
    // Skips the lowest face, leaving the board one pair short of a win.
    for (auto it = std::next(byFace.begin()); it != byFace.end(); ++it) {
        click(it->second[0]);
        click(it->second[1]);
    }
    // One card of the last pair opened, and a tick to show the time and steps.
    click(byFace.begin()->second[0]);
    tick();
    QCoreApplication::processEvents();
    win->grab().save(shots + QStringLiteral("/memory-12x12.png"));
    // The win: the board covered during a flash.
    click(byFace.begin()->second[1]);
    // Longer flashes give the 30 ms grab below time to catch the panel during the first flash,
    // which the next tick starts.
    win->FlashMs = 60;
    QTimer::singleShot(30, win.get(), [&] { win->grab().save(shots + QStringLiteral("/memory-flash.png")); });
    ModalDriver player;
    player.answer(QStringLiteral("OK"));
    tick();

    // All faces in order, enlarged four times, for a close look.
    QImage sheet(12 * 37 * 4, 7 * 37 * 4, QImage::Format_ARGB32);
    // Cells of 37 pixels in 12 columns, enlarged four times: rows 0 to 5 hold the 72 faces in
    // order, and row 6 holds the back.
    sheet.fill(QColor(0xC0, 0xC0, 0xC0));
    {
        QPainter p(&sheet);
        p.scale(4, 4);
        for (int i = 0; i < 72; ++i)
            p.drawImage((i % 12) * 37 + 2, (i / 12) * 37 + 2, CardPictures::face(i));
        p.drawImage(2, 6 * 37 + 2, CardPictures::back());
    }
    sheet.save(shots + QStringLiteral("/memory-faces.png"));
}
