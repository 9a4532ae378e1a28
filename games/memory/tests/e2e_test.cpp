// The real programs on a virtual X display: the main menu's "Memória" button starts the memory
// game, a new game turns a few cards, and leaving brings the main menu back.
#include "E2eDesktop.h"

#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const QString kMemory = QStringLiteral("Korimbo - Memória");
constexpr int kClientHeight = 457;

// The small board in the middle of the 565 x 457 client area: card (c, r) at
// (208 + 37c, 154 + 37r), 32 pixels square.
QPoint cardCentre(int c, int r, int menuBar)
{
    return QPoint(208 + 37 * c + 16, menuBar + 154 + 37 * r + 16);
}

QImage cardOf(const QImage &shot, int c, int r)
{
    const int menuBar = shot.height() - kClientHeight;
    return shot.copy(208 + 37 * c, menuBar + 154 + 37 * r, 32, 32);
}

// Waits until the card's picture differs from `before` (or the time is up).
QImage waitChange(E2eDesktop &desk, const QString &window, int c, int r, const QImage &before)
{
    const QImage shot =
        desk.grabUntil(window, [&](const QImage &s) { return cardOf(s, c, r) != before; }, 3000);
    return cardOf(shot, c, r);
}
} // namespace

TEST(MemoryProgram, FromTheMainMenuAFewCardsAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("memory")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n"));

    // "Memória" is the left button of the fourth row.
    const QString game = desk.openFromMainMenu(3, 0, kMemory);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage shot = desk.grab(game);
    ASSERT_FALSE(shot.isNull());
    const int menuBar = shot.height() - kClientHeight;
    const QImage back = cardOf(shot, 0, 0);

    // Before a game the cards take no clicks.
    QPoint p = cardCentre(0, 0, menuBar);
    desk.click(game, p.x(), p.y());
    QThread::msleep(400);
    EXPECT_EQ(cardOf(desk.grab(game), 0, 0), back);

    desk.key(game, QStringLiteral("ctrl+n"));
    QThread::msleep(300);
    desk.click(game, p.x(), p.y());
    const QImage face = waitChange(desk, game, 0, 0, back);
    EXPECT_NE(face, back) << "the first card shows its face";

    if (const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS")); !shots.isEmpty())
        desk.grab(game).save(shots + QStringLiteral("/memory-program.png"));

    // The second card ends the step: a pair stays open, two different faces are shown for half a
    // second and turn back. Either way the step is over well within two seconds.
    p = cardCentre(1, 0, menuBar);
    desk.click(game, p.x(), p.y());
    QThread::msleep(2000);
    const QImage later = desk.grab(game);
    const QImage first = cardOf(later, 0, 0);
    const QImage second = cardOf(later, 1, 0);
    const bool pair = first == face && second == face;
    const bool miss = first == back && second == back;
    EXPECT_TRUE(pair || miss) << "the step ended as a pair or turned back";

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("memory"))) << desk.failure();
}
