#include "PotyolaRecordMainForm.h"

#include "app/Program.h"
#include "app/Settings.h"
#include "app/UpdateServers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "ProgramFolder.h"
#include "TestWebServer.h"

namespace {
class PotyolistaTest : public ::testing::Test
{
protected:
    ProgramFolder folder;

    void placeStandIns(const QStringList &programs)
    {
        for (const QString &p : programs)
            ASSERT_TRUE(folder.placeStandIn(p)) << p.toStdString();
    }
    // Looks only inside the "&Rekordlisták" top-level menu and matches item text exactly,
    // returning nullptr when no item has that title.
    static QAction *recordItem(TPotyolaRecordMain &w, const QString &title)
    {
        for (QAction *top : w.menuBar()->actions())
            if (top->text() == "&Rekordlisták")
                for (QAction *a : top->menu()->actions())
                    if (a->text() == title)
                        return a;
        return nullptr;
    }
};
} // namespace

TEST_F(PotyolistaTest, ClosingGoesBackToWhereItCameFrom)
{
    struct Case
    {
        QStringList arguments;
        QString quitCaption;
        QString expected;        // the program started on close
        QStringList expectedArgs;
    };
    // With no arguments the window counts as opened from the main menu, so quitting starts
    // startlap with "novercheck". With any first argument it counts as opened from the game, which
    // is started again with no arguments.
    const QList<Case> cases = {
        {{}, "Főmenü", "startlap", {"novercheck"}},
        {{"jatekbol"}, "Vissza a játékba", "potyola", {}},
        {{"barmi"}, "Vissza a játékba", "potyola", {}}, // any word at all means the game
    };
    placeStandIns({"startlap", "potyola"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        TPotyolaRecordMain w(c.arguments);
        EXPECT_EQ(w.windowTitle(), "Korimbo - Potyola Rekordlista");
        EXPECT_EQ(w.QuitMenuItem->text(), c.quitCaption);
        EXPECT_EQ(w.QuitMenuItem->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
        w.QuitMenuItem->trigger();
        const auto start = folder.started(c.expected);
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->args, c.expectedArgs);
        // The program not expected for this case must not have started either.
        const QString other = c.expected == "startlap" ? "potyola" : "startlap";
        EXPECT_FALSE(folder.started(other, 300).has_value());
        // Clears the recorded start so that the next case's check for this program sees only its
        // own start.
        folder.forgetStart(c.expected);
    }
}

TEST_F(PotyolistaTest, AnotherRecordListTakesOverAndNothingElseStarts)
{
    placeStandIns({"startlap", "potyola", "kigyolista", "tomblista"});
    {
        TPotyolaRecordMain fromGame({"jatekbol"});
        ASSERT_NE(recordItem(fromGame, "Kígyó"), nullptr);
        recordItem(fromGame, "Kígyó")->trigger();
        // Handing over to another list changes the window's origin, and the game's argument
        // travels on to the new list.
        EXPECT_EQ(fromGame.origin(), TPotyolaRecordMain::Origin::HandedOver);
        const auto start = folder.started("kigyolista");
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->args, QStringList{"jatekbol"});
    }
    {
        TPotyolaRecordMain fromMenu({});
        recordItem(fromMenu, "Block")->trigger();
        const auto start = folder.started("tomblista");
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->args, QStringList{});
    }
    // Neither handover may start the game or the main menu.
    EXPECT_FALSE(folder.started("potyola", 300).has_value()) << "the game is not started again";
    EXPECT_FALSE(folder.started("startlap", 300).has_value());
}

TEST_F(PotyolistaTest, ThePageOfTheChosenServerIsShown)
{
    TestWebServer web;
    ASSERT_TRUE(web.start()) << web.error().toStdString();
    web.put("harmadik/potyolarecord.htm",
            "<html><head><title>Potyola rekordok</title></head><body><p id='x'>Bence 00012345</p></body></html>");
    Settings s = folder.settings();
    // Server 2 selects the URL stored under key 2; a different URL under key 0 makes the page URL
    // show which key was read.
    s.writeInteger("UpdateOptions", "Server", 2);
    s.writeString("UpdateOptions", UpdateServers::urlKey(0), web.httpUrl("elso/"));
    // This base has no trailing slash, yet the expected page URL below still has the page name
    // joined to it with one.
    s.writeString("UpdateOptions", UpdateServers::urlKey(2), web.httpUrl("harmadik"));

    TPotyolaRecordMain w({});
    // The spy exists before show() so that the started signal emitted after showing is caught.
    QSignalSpy started(&w, &TPotyolaRecordMain::started);
    w.show();
    ASSERT_TRUE(started.wait(10000));
    auto *browser = qobject_cast<QWebEngineView *>(w.RecordWebBrowser);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(w.pageUrl(), QUrl(web.httpUrl("harmadik/potyolarecord.htm")));
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    // Page loading gets a longer wait than the window start, and the first argument of
    // loadFinished must report success.
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(browser->title(), "Potyola rekordok");
    QString text;
    // toPlainText answers through a callback, so the text is polled until that callback has filled
    // it.
    browser->page()->toPlainText([&text](const QString &t) { text = t; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 10000));
    EXPECT_EQ(text.trimmed(), "Bence 00012345");
    // The browser area must come out at exactly 609 by 353 pixels.
    EXPECT_EQ(w.RecordWebBrowser->geometry().size(), QSize(609, 353));
    // Setting KORIMBO_SCREENSHOTS to a folder saves a picture of the window there.
    if (qEnvironmentVariableIsSet("KORIMBO_SCREENSHOTS"))
        w.grab().save(QStringLiteral("%1/potyolista.png").arg(qEnvironmentVariable("KORIMBO_SCREENSHOTS")));
    w.hide();

    // A server out of range asks for no page at all.
    s.writeInteger("UpdateOptions", "Server", 3);
    TPotyolaRecordMain none({});
    QSignalSpy noneStarted(&none, &TPotyolaRecordMain::started);
    none.show();
    ASSERT_TRUE(noneStarted.wait(10000));
    // Index 3 has no URL, so both the window's page URL and the browser's URL stay empty.
    EXPECT_TRUE(none.pageUrl().isEmpty());
    EXPECT_TRUE(qobject_cast<QWebEngineView *>(none.RecordWebBrowser)->url().isEmpty());
    none.hide();
}
