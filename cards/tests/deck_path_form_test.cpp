/*
 * Tests the dialog that asks for the Cardsets folder: its title, size, buttons and labels, that
 * Return in the edit box accepts it and that Cancel rejects it. It also tests that a TCardDeck
 * which finds no Cardsets folder shows the dialog once and uses the typed path. The second test
 * drives the modal dialog through ModalDriver. It keeps the search away from real folders with an
 * empty working folder, a PATH that names no existing folder and an empty program folder.
 */
#include "CardDeck.h"
#include "DeckFixture.h"
#include "DeckPathForm.h"
#include "ModalDriver.h"

#include "app/WindowLook.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DeckPathFormTest, EnterTakesTheTextAndCancelRefuses)
{
    TDeckPathForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("CardTable Configuration."));
    EXPECT_EQ(form.size(), QSize(340, 175));
    // Neither a close button nor a minimize button may be in the title bar.
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
    QStringList labels;
    for (QLabel *label : form.findChildren<QLabel *>())
        labels << label->text() + (label->font().italic() ? QStringLiteral(" (italic)") : QString());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Enter the path of the Cardsets directory:"),
                                   QStringLiteral("Eg: C:\\Cardsets (italic)")}));
    EXPECT_EQ(form.OkButton->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form.CancelButton->text(), QStringLiteral("Cancel"));

    // Enter in the edit box is Ok.
    form.show();
    // The form must be exposed before keys are sent to its edit box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::keyClicks(form.Edit1, QStringLiteral("/srv/Cardsets"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("/srv/Cardsets"));

    // The same form object is shown again, and this time Cancel closes it.
    form.show();
    QTest::mouseClick(form.CancelButton, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());

    // A look at it: KORIMBO_SCREENSHOTS names a folder for the picture.
    if (const QString shots = qEnvironmentVariable("KORIMBO_SCREENSHOTS"); !shots.isEmpty()) {
        // The screenshot is taken only when the variable names a folder, with a sample path typed
        // in.
        form.Edit1->setText(QStringLiteral("D:\\Jatekok\\Cardsets"));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(form.grab().save(QDir(shots).filePath(QStringLiteral("deck_path_form.png"))));
        form.hide();
    }
}

// Without a Cardsets folder anywhere the deck asks with this dialog; the typed folder is used.
TEST(DeckPathFormTest, TheDeckAsksWithTheDialog)
{
    const QString oldCwd = QDir::currentPath();
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir cwd;
    QDir::setCurrent(cwd.path());
    // With the working folder empty and PATH naming no real folder, neither place can offer a
    // Cardsets folder.
    qputenv("PATH", "/nonexistent-korimbo-folder");
    ProgramFolder program;   // no Cardsets beside the programs
    QTemporaryDir elsewhere;
    // The only Standard deck lies outside every place the search looks, so the deck can reach it
    // only through the dialog.
    writeDeckFolder(elsewhere.path() + QStringLiteral("/Cardsets"), QStringLiteral("Standard"));

    ModalDriver player;
    player.when<TDeckPathForm>(ModalDriver::type(elsewhere.path() + QStringLiteral("/Cardsets")));
    {
        TCardDeck deck;
        EXPECT_EQ(QFileInfo(deck.CardsetsDir()).canonicalFilePath(),
                  QFileInfo(elsewhere.path() + QStringLiteral("/Cardsets")).canonicalFilePath());
        EXPECT_EQ(deck.Count(), 52);
    }
    // Exactly one dialog was shown, and it carried the form's title.
    EXPECT_EQ(player.titles(), QStringList{QStringLiteral("CardTable Configuration.")});

    // Cancel: no deck.
    QFile::remove(cwd.filePath(QStringLiteral("Config.txt")));
    // The accepted path had been kept in Config.txt of the working folder, which is why that file
    // was removed above. Left in place, it would let this deck find the path without showing the
    // dialog.
    player.when<TDeckPathForm>(ModalDriver::click(QStringLiteral("Cancel")));
    try {
        TCardDeck deck;
        ADD_FAILURE() << "no error";
    } catch (const ECardTableError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cardsets directory not found."));
    }
    EXPECT_EQ(player.unexpected, 0);

    QDir::setCurrent(oldCwd);
    qputenv("PATH", oldPath);
}

} // namespace
