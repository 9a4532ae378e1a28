/*
 * Tests the game-file helpers and the dialogs that ask for files and colours. writeGameFile must
 * replace a file wholly or fail and leave it untouched. readGameFile gives nothing when the file
 * is missing or larger than the limit. The file and colour dialogs must open with what the request
 * or caller passes in. A ModalDriver answers each modal dialog as it appears, using the handler
 * set by when<T>() before the call that opens it.
 */
#include "dialogs/GameFiles.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "ModalDriver.h"

namespace {

// A missing file reads as a marker rather than as empty bytes, so it can never match an expected
// empty content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT_TRUE here only returns from this helper, not from the calling test.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(GameFiles, AFailedSaveLeavesTheOldSavedGameAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kbs"));
    put(path, "the old saved game");
    {
        // The 8-byte limit lies far below the 4096-byte payload, so the write fails partway; the
        // limit holds only inside this block.
        FileSizeLimit fullDisk(8);
        EXPECT_FALSE(writeGameFile(path, QByteArray(4096, 'x')));
    }
    EXPECT_EQ(contents(path), QByteArray("the old saved game"));
    // Only the original file may remain, so any file the failed write made beside it must be gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.kbs")}) << "no leftover";

    EXPECT_TRUE(writeGameFile(path, "new"));
    EXPECT_EQ(contents(path), QByteArray("new"));
    // A folder that does not exist must make the write return false.
    EXPECT_FALSE(writeGameFile(dir.filePath(QStringLiteral("no/such/folder/game.kbs")), "new"));
}

TEST(GameFiles, ReadingStopsAtTheLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.kbd"));
    put(path, QByteArray(100, 'a'));
    EXPECT_EQ(readGameFile(path, 100), QByteArray(100, 'a'));
    // With 100 bytes on disk and a limit of 99, the result is nullopt, not a shortened read.
    EXPECT_EQ(readGameFile(path, 99), std::nullopt);
    EXPECT_EQ(readGameFile(dir.filePath(QStringLiteral("missing.kbd")), 100), std::nullopt);
}

TEST(GameFiles, TheDialogsAskWithTheGamesCaptionAndSuffix)
{
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("old.kbr")), "x");
    const GameFileDialog request{QStringLiteral("Korimbo - Reversi - Mentés"), QStringLiteral("Korimbo - Reversi fájlok (*.kbr)"),
                              dir.path(), QStringLiteral("kbr"), QStringLiteral("game")};
    ModalDriver player;
    player.when<QFileDialog>([](QFileDialog *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Korimbo - Reversi - Mentés"));
        EXPECT_EQ(d->findChild<QLineEdit *>()->text(), QStringLiteral("game"));
        QMetaObject::invokeMethod(d, "accept");
    });
    // The name field shows "game", and accepting it gives game.kbr in the folder, so the request's
    // suffix is added to the typed name.
    EXPECT_EQ(askFileToSave(nullptr, request), dir.filePath(QStringLiteral("game.kbr")));

    player.when<QFileDialog>(ModalDriver::reject());
    // A rejected dialog yields an empty path.
    EXPECT_EQ(askFileToOpen(nullptr, request), QString());
    EXPECT_EQ(player.unexpected, 0);
}

TEST(GameFiles, TheColourDialogOpensOnTheCurrentColour)
{
    ModalDriver player;
    player.when<QColorDialog>([](QColorDialog *d) {
        EXPECT_EQ(d->currentColor(), QColor(10, 20, 30));
        d->setCurrentColor(QColor(40, 50, 60));
        d->accept();
    });
    QColor chosen;
    // The callback receives the colour chosen in the dialog.
    chooseColour(nullptr, QColor(10, 20, 30), [&](const QColor &c) { chosen = c; });
    EXPECT_EQ(chosen, QColor(40, 50, 60));

    player.when<QColorDialog>(ModalDriver::reject());
    chooseColour(nullptr, Qt::red, [&](const QColor &c) { chosen = c; });
    // Cancelling leaves chosen at 40,50,60, so no other colour reached the callback.
    EXPECT_EQ(chosen, QColor(40, 50, 60)) << "a cancelled dialog changes nothing";
}
