/*
 * Tests the small dialogs and widgets: how the About box closes and how its links react to hover,
 * how the Pause dialog stops and resumes game timers, message box captions and buttons, colour
 * integer conversion, the random number rule and status bar panels. Modal message boxes are
 * answered by a ModalDriver handler set before the call that opens them.
 */
#include "dialogs/AboutForm.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PauseForm.h"
#include "widgets/StatusBar.h"
#include "app/WindowLook.h"
#include "core/ColorValues.h"
#include "core/Random.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"

TEST(AboutBox, ClosesOnEnterEscAndOk)
{
    // A key of 0 stands for clicking the first push button instead of pressing a key.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), 0}) {
        TAbout about;
        about.open();
        ASSERT_TRUE(about.isVisible());
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Korimbo - Névjegy"));
        if (key)
            QTest::keyClick(&about, Qt::Key(key));
        else
            about.findChild<QPushButton *>()->click();
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST(AboutBox, LinksTurnNavyWhileHovered)
{
    TAbout about;
    ASSERT_EQ(about.links().size(), 4);
    // The first of the four links must be the mail link.
    LinkLabel *mail = about.links().front();
    EXPECT_TRUE(mail->target().startsWith("mailto:"));
    EXPECT_TRUE(mail->font().underline());
    EXPECT_EQ(mail->cursor().shape(), Qt::PointingHandCursor);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent delivers the event at once, so the palette can be checked right after.
    QApplication::sendEvent(mail, &enter);
    EXPECT_EQ(mail->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mail, &leave);
    EXPECT_EQ(mail->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// However the Pause dialog closes, the game's running timers run again; a stopped one stays stopped.
TEST(PauseDialog, EveryWayOfClosingResumesTheTimers)
{
    enum Way { Resume, Enter, Escape, CloseBox };
    for (Way way : {Resume, Enter, Escape, CloseBox}) {
        // gravity runs every 1000 ms and idle is never started; this lets the test check that only
        // timers that were running come back.
        QTimer gravity, idle;
        gravity.start(1000);
        TPause pause(QStringLiteral("Potyola"));
        EXPECT_EQ(pause.windowTitle(), QStringLiteral("Korimbo - Potyola - Megállítás"));
        pause.setTimers({&gravity, &idle});
        pause.open();
        // Opening the dialog must stop the running timer.
        EXPECT_FALSE(gravity.isActive());
        switch (way) {
        case Resume: pause.resumeButton()->click(); break;
        case Enter: QTest::keyClick(&pause, Qt::Key_Return); break;
        case Escape: QTest::keyClick(&pause, Qt::Key_Escape); break;
        case CloseBox: pause.close(); break;
        }
        EXPECT_FALSE(pause.isVisible()) << way;
        EXPECT_TRUE(gravity.isActive()) << way;
        // The resumed timer keeps its original interval.
        EXPECT_EQ(gravity.interval(), 1000);
        EXPECT_FALSE(idle.isActive()) << way;
    }
}

// Minimising the dialog is no close: the game stays paused until the dialog really closes. A timer
// registered to resume always runs again even if it stood still when the dialog opened.
TEST(PauseDialog, MinimisingKeepsTheGamePausedAndResumeKindsHold)
{
    QTimer gravity, idle, tick;
    gravity.start(1000);
    TPause pause(QStringLiteral("Fallabda"));
    pause.addTimer(&gravity, TPause::Resume::IfRunning);
    pause.addTimer(&idle, TPause::Resume::IfRunning);
    // IfRunning timers come back only if they ran at open; an Always timer is started on resume
    // even though tick never ran.
    pause.addTimer(&tick, TPause::Resume::Always);
    QList<bool> changes;
    QObject::connect(&pause, &TPause::pausedChanged, [&](bool paused) { changes << paused; });
    pause.open();
    pause.showMinimized();
    // Events are processed so the minimise and restore are really handled before the checks.
    QCoreApplication::processEvents();
    pause.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(gravity.isActive());
    EXPECT_FALSE(tick.isActive());
    EXPECT_TRUE(pause.paused());
    pause.resumeButton()->click();
    EXPECT_TRUE(gravity.isActive());
    EXPECT_FALSE(idle.isActive());
    EXPECT_TRUE(tick.isActive());
    // Exactly one true on open and one false on resume: minimising and restoring emit nothing.
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

TEST(MessageBoxes, HungarianCaptionsAndButtons)
{
    ModalDriver player;
    QStringList texts;
    player.when<QMessageBox>([&](QMessageBox *box) {
        for (QAbstractButton *b : box->buttons())
            texts << b->text();
        // Escape rejects the box, so confirm returns false.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(Msg::confirm(nullptr, QStringLiteral("Biztos?")));
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("Megerősítés")});
    EXPECT_EQ(player.messageTexts(), QStringList{QStringLiteral("Biztos?")});
    // Sorted so the check does not depend on the order the style lays the buttons out.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"&Igen", "&Nem"}));
}

TEST(Colours, IntegersAreBlueGreenRedAndNegativesAreSystemColours)
{
    // Red lives in the low byte: 0x0000FF is red and 0xFF0000 is blue; 0x12,0x34,0x56 packs to
    // 0x563412.
    EXPECT_EQ(colorFromInt(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromInt(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(colorToInt(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(colorFromInt(KColor::BtnFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(KColor::fromName("clNavy"), KColor::Navy);
    // Names match case-insensitively, and a misspelt name gives no value.
    EXPECT_EQ(KColor::fromName("CLRED"), KColor::Red);
    EXPECT_FALSE(KColor::fromName("clRedd").has_value());
}

TEST(RandomNumbers, FollowTheLinearCongruentialRule)
{
    // Each call first advances seed to seed * 134775813 + 1 and then uses the new seed: 0 becomes
    // 1, giving (1 * 100) >> 32 = 0; 1 becomes 134775814, giving 13477581400 >> 32 = 3.
    KRandom r(0);
    // seed 0 -> 1 -> 134775814 -> ...; below(n) is the high half of seed * n.
    EXPECT_EQ(r.below(100), 0);
    EXPECT_EQ(r.seed(), 1u);
    EXPECT_EQ(r.below(100), int((134775814ull * 100) >> 32));
    const std::uint32_t next = 134775814u * 134775813u + 1u;
    EXPECT_EQ(r.below(1000), int((std::uint64_t(next) * 1000) >> 32));
    // Every value from below(7) must fall in 0..6.
    for (int i = 0; i < 1000; ++i) {
        const int v = r.below(7);
        EXPECT_TRUE(v >= 0 && v < 7);
    }
}

TEST(StatusBarPanels, KeepTheirTexts)
{
    StatusBar bar;
    bar.addPanel(40, QStringLiteral("Pont:"));
    // addPanel returns the panel's index, which setPanelText and panelText take.
    const int value = bar.addPanel(70, QStringLiteral("00000000"));
    bar.addPanel(50);
    bar.setPanelText(value, QStringLiteral("00000100"));
    EXPECT_EQ(bar.panelText(value), QStringLiteral("00000100"));
    // The width is the sum of the panel widths: 40 + 70 + 50 = 160.
    EXPECT_EQ(bar.sizeHint().width(), 160);
}

// The Pause dialog is measured when it first appears, not when it is built; shown, it has the
// fixed size the form gives it.
TEST(PauseDialog, ShownAtItsFixedSize)
{
    TPause pause(QStringLiteral("Potyola"));
    pause.open();
    EXPECT_GE(pause.width(), 321);
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(pause.minimumSize(), pause.maximumSize());
    EXPECT_EQ(pause.size(), pause.minimumSize());
    EXPECT_GE(pause.height(), pause.sizeHint().height());
    pause.accept();
}
