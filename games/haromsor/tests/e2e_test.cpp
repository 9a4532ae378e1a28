// The real programs on a virtual X display: the main menu's "Tic Tac Toe" button starts the game,
// the person plays two marks against the computer with the mouse, and leaving brings the main
// menu back.
#include "E2eDesktop.h"

#include <QColor>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kGame = QStringLiteral("Korimbo - Tic Tac Toe");
constexpr int kClientHeight = 394;

// The middle of the button of a cell name 11 .. 33 in the window.
QPoint cellMiddle(int name, int menuBar)
{
    const int x[] = {8, 136, 264}, y[] = {8, 128, 248};
    return QPoint(x[name % 10 - 1] + 60, menuBar + y[name / 10 - 1] + 56);
}

// A mark shows as dark pixels in the middle of its button.
int ink(const QImage &shot, QPoint middle)
{
    int dark = 0;
    for (int dy = -16; dy <= 16; ++dy)
        for (int dx = -16; dx <= 16; ++dx)
            dark += shot.pixelColor(middle + QPoint(dx, dy)).lightness() < 100;
    return dark;
}

} // namespace

TEST(HaromsorProgram, FromTheMainMenuTwoMarksAndBack)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("startlap"), QStringLiteral("haromsor")}));
    ASSERT_TRUE(desk.writeCfg("[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n\r\n[HaromsorOptions]\r\nGameMode=0\r\n"
                              "Skill=1\r\nCpuFirst=0\r\n"));

    // "Tic Tac Toe" is the right button of the seventh row.
    const QString game = desk.openFromMainMenu(6, 1, kGame);
    ASSERT_FALSE(game.isEmpty()) << desk.failure();

    const QImage before = desk.grab(game);
    ASSERT_FALSE(before.isNull());
    const int menuBar = before.height() - kClientHeight;
    for (int name : {11, 12, 22, 33})
        ASSERT_EQ(ink(before, cellMiddle(name, menuBar)), 0) << name;

    // The person takes 22 and the computer ("Könnyű") answers on 11; then 33, answered on 12.
    for (int name : {22, 33}) {
        const QPoint p = cellMiddle(name, menuBar);
        desk.click(game, p.x(), p.y());
        QThread::msleep(300);
    }
    const QImage after =
        desk.grabUntil(game, [&](const QImage &shot) { return ink(shot, cellMiddle(12, menuBar)) != 0; }, 5000);
    for (int name : {11, 12, 22, 33})
        EXPECT_GT(ink(after, cellMiddle(name, menuBar)), 20) << name;
    EXPECT_EQ(ink(after, cellMiddle(13, menuBar)), 0);

    EXPECT_TRUE(desk.leaveToMainMenu(game, QStringLiteral("haromsor"))) << desk.failure();
}

// Ticking "Számítógép kezdjen?" ends the program without its close steps and starts it again:
// no main menu comes, and the new game opens with the computer's mark.
TEST(HaromsorProgram, TheComputerStartBoxRestartsTheProgram)
{
    E2eDesktop desk;
    if (const QString why = desk.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(desk.install({QStringLiteral("haromsor")}));
    ASSERT_TRUE(desk.installStandIn(QStringLiteral("startlap")));
    ASSERT_TRUE(desk.writeCfg("[HaromsorOptions]\r\nGameMode=0\r\nSkill=1\r\nCpuFirst=0\r\n"));

    const qint64 first = desk.launch(QStringLiteral("haromsor"));
    ASSERT_NE(first, 0);
    const QString game = desk.waitWindow(kGame);
    ASSERT_FALSE(game.isEmpty());
    // "&Opciók" has no shortcut of its own: its menu letter opens it.
    desk.key(game, QStringLiteral("alt+o"));
    const QString options = desk.waitWindow(kGame + QStringLiteral(" - Opciók"));
    ASSERT_FALSE(options.isEmpty());
    // The box at (14, 230) of the dialog, then "OK" by Enter.
    desk.click(options, 14 + 8, 230 + 9);
    QThread::msleep(200);
    desk.key(options, QStringLiteral("Return"));

    int exitCode = -1;
    EXPECT_TRUE(desk.waitExit(first, 20000, &exitCode));
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(desk.waitRunning(QStringLiteral("haromsor")));
    const QString again = desk.waitWindow(kGame);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(desk.settings().readString(QStringLiteral("HaromsorOptions"), QStringLiteral("CpuFirst"), {}),
              QStringLiteral("1"));
    const QImage shot = desk.grabUntil(
        again, [](const QImage &s) { return ink(s, cellMiddle(11, s.height() - kClientHeight)) != 0; }, 5000);
    const int menuBar = shot.height() - kClientHeight;
    EXPECT_GT(ink(shot, cellMiddle(11, menuBar)), 20) << "the computer opened on 11";
    EXPECT_TRUE(desk.standInRecord(QStringLiteral("startlap"), 500).isEmpty()) << "no main menu";
    desk.stop(QStringLiteral("haromsor"));
}
