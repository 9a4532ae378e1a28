// The shared test support itself: a driver that answers what it was told, closes the rest and
// never lets a dialog hang a test; a program folder the pack is pointed at and let go of.
#include "ModalDriver.h"
#include "ProgramFolder.h"

#include "app/Program.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
// A dialog that will not close: Esc and reject are refused.
class Stubborn : public QDialog
{
public:
    Stubborn() { setWindowTitle(QStringLiteral("Makacs")); }
    // Refusing reject() means both Esc and the driver's Esc-like closing leave the dialog open, so
    // only the driver's timeout handling ends exec().
    void reject() override {}
};
} // namespace

TEST(ModalDriverTest, AnswersByTypeAndTitleAndClosesTheRest)
{
    ModalDriver player;
    // Each prepared answer goes to the first window it matches: the message box takes the "&Nem"
    // answer and the "Név" dialog takes the typing one.
    player.answer(QStringLiteral("&Nem"));
    player.whenTitle(QStringLiteral("Név"), ModalDriver::type(QStringLiteral("Ödön")));

    QMessageBox box(QMessageBox::Question, QStringLiteral("Megerősítés"), QStringLiteral("Biztos?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Renaming the buttons lets the answer find "&Nem" by its text, and clicking it still makes
    // exec() return QMessageBox::No.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Igen"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nem"));
    EXPECT_EQ(box.exec(), int(QMessageBox::No));

    QDialog named;
    named.setWindowTitle(QStringLiteral("Név"));
    auto *edit = new QLineEdit(QStringLiteral("régi"), &named);
    // The Return that type() presses after the text fires returnPressed, which accepts the dialog.
    QObject::connect(edit, &QLineEdit::returnPressed, &named, &QDialog::accept);
    EXPECT_EQ(named.exec(), int(QDialog::Accepted));
    EXPECT_EQ(edit->text(), QStringLiteral("Ödön"));

    QDialog other; // nothing prepared: closed as Esc would
    other.setWindowTitle(QStringLiteral("Más"));
    // No handler is left for this dialog, so the driver rejects it and counts one unexpected
    // window.
    EXPECT_EQ(other.exec(), int(QDialog::Rejected));

    EXPECT_EQ(player.titles(), (QStringList{"Megerősítés", "Név", "Más"}));
    EXPECT_EQ(player.messageTexts(), QStringList{"Biztos?"});
    // The edit's text is recorded before the action runs, so the old text "régi" is listed rather
    // than the typed "Ödön".
    EXPECT_EQ(player.editTexts(), QStringList{"régi"});
    EXPECT_EQ(player.unexpected, 1);
    EXPECT_EQ(player.pending(), 0);
}

TEST(ModalDriverTest, ADialogThatStaysOpenFailsTheTestInsteadOfHangingIt)
{
    // EXPECT_NONFATAL_FAILURE checks that the block adds a failure whose message contains "stayed
    // open"; the 300 ms timeout keeps the test short.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver player(300);
            Stubborn stubborn;
            stubborn.exec();
        },
        "stayed open");
}

TEST(ProgramFolderTest, PointsThePackAtItselfAndKeepsTheCodePage)
{
    QString path;
    {
        ProgramFolder folder;
        path = folder.path();
        // Building the folder points programFolder() at it; the paths are compared in canonical
        // form, so symbolic links in the temporary path do not matter.
        EXPECT_EQ(QDir(programFolder()).canonicalPath(), QDir(path).canonicalPath());
        ASSERT_TRUE(folder.writeCfgText(QStringLiteral("[PotyolaRecord]\r\nName=Őrző Ödön\r\n")));
        // On disk the name is stored in Windows-1250, and Settings decodes it back to the same
        // text.
        EXPECT_TRUE(folder.readCfg().contains("Name=\xD5rz\xF5 \xD6\x64\xF6n"));
        EXPECT_EQ(folder.settings().readString("PotyolaRecord", "Name", QString()), QStringLiteral("Őrző Ödön"));

        ASSERT_TRUE(folder.placeStandIn("startlap.exe"));
        // A wait of 0 ms checks once, and no record exists before StartSibling runs.
        EXPECT_FALSE(folder.started("startlap", 0));
        StartSibling("startlap.exe", kWordNoVersionCheck);
        const auto start = folder.started("startlap");
        ASSERT_TRUE(start);
        EXPECT_EQ(start->args, QStringList{"novercheck"});
        // Forgetting the start deletes the record, so the next check finds none.
        folder.forgetStart("startlap");
        EXPECT_FALSE(folder.started("startlap", 0));
    }
    // Once the object is gone its folder is deleted and programFolder() no longer names it.
    EXPECT_FALSE(QDir(path).exists());
    EXPECT_NE(QDir(programFolder()).canonicalPath(), QDir(path).canonicalPath());
}
