// The application object every program builds: its safety net under the event handlers and Qt's
// own dialogs in Hungarian.
#include "app/KorimboApplication.h"
#include "dialogs/MessageBoxes.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ModalDriver.h"

#include <stdexcept>

namespace {
// A widget whose click handler fails on its first clicks and counts the ones that get through.
class FailingWidget : public QWidget
{
public:
    int failures = 0; // clicks still to fail
    bool failWithStdException = true;
    int handled = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        if (failures > 0) {
            --failures;
            if (failWithStdException)
                throw std::runtime_error("A kártya hátlapja sérült: Back2.bmp");
            throw 42;
        }
        ++handled;
    }
};

// Qt's button texts of a dialog, once it is up.
QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        texts << b->text();
    return texts;
}

void saveShot(QWidget *dialog, const QString &name)
{
    const QString shots = QString::fromLocal8Bit(qgetenv("KORIMBO_SCREENSHOTS"));
    if (!shots.isEmpty())
        dialog->grab().save(QDir(shots).filePath(name));
}
} // namespace

TEST(SafetyNet, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn)
{
    ASSERT_NE(qobject_cast<KorimboApplication *>(QCoreApplication::instance()), nullptr);
    struct Case
    {
        bool stdException;
        QString message;
    };
    for (const Case &c : {Case{true, QStringLiteral("A kártya hátlapja sérült: Back2.bmp")},
                          Case{false, QStringLiteral("Váratlan hiba történt.")}}) {
        FailingWidget widget;
        widget.resize(100, 100);
        widget.show();
        widget.failures = 1;
        widget.failWithStdException = c.stdException;

        ModalDriver player;
        player.answer(QStringLiteral("OK"));
        QTest::mouseClick(&widget, Qt::LeftButton);
        ASSERT_TRUE(player.waitUntilDone());
        ASSERT_EQ(player.messages().size(), 1);
        EXPECT_EQ(player.messages().front().title, Msg::kError);
        EXPECT_EQ(player.messages().front().text, c.message);

        // The next click is handled as if nothing had happened.
        QTest::mouseClick(&widget, Qt::LeftButton);
        EXPECT_EQ(widget.handled, 1);
    }
}

TEST(SafetyNet, AnErrorRaisedWhileTheBoxIsOpenAddsNoSecondBox)
{
    FailingWidget widget;
    widget.resize(100, 100);
    widget.show();
    widget.failures = 2;
    ModalDriver player;
    player.when<QMessageBox>([&widget](QWidget *box) {
        // The failing handler runs again under the open box.
        QTest::mouseClick(&widget, Qt::LeftButton);
        ModalDriver::click(QStringLiteral("OK"))(box);
    });
    QTest::mouseClick(&widget, Qt::LeftButton);
    ASSERT_TRUE(player.waitUntilDone());
    EXPECT_EQ(player.messages().size(), 1);
    EXPECT_EQ(player.unexpected, 0);
}

// Qt's file, colour and folder dialogs and the edit fields' menu speak Hungarian once the
// translation is in (the programs install it at start; see scripts/packages.txt for its package).
TEST(QtHungarian, QtsOwnDialogsSpeakHungarian)
{
    ASSERT_TRUE(installQtHungarian(*QCoreApplication::instance()))
        << "qtbase_hu.qm not found in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();

    QStringList fileButtons;
    QFileDialog files(nullptr, QStringLiteral("Korimbo - Dáma - Megnyitás..."), QDir::tempPath(),
                      QStringLiteral("Korimbo - Dáma Fájlok (*.kbd)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    QTimer::singleShot(0, &files, [&] {
        fileButtons = buttonTexts(&files);
        saveShot(&files, QStringLiteral("qt_file_dialog.png"));
        files.reject();
    });
    files.exec();
    EXPECT_TRUE(fileButtons.contains(QStringLiteral("Mégse"))) << fileButtons.join('|').toStdString();

    QStringList colourButtons;
    QColorDialog colours(Qt::red);
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QTimer::singleShot(0, &colours, [&] {
        colourButtons = buttonTexts(&colours);
        saveShot(&colours, QStringLiteral("qt_colour_dialog.png"));
        colours.reject();
    });
    colours.exec();
    EXPECT_TRUE(colourButtons.contains(QStringLiteral("Mégse"))) << colourButtons.join('|').toStdString();
    EXPECT_FALSE(colourButtons.contains(QStringLiteral("Cancel")));

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            items << a->text();
    EXPECT_FALSE(items.filter(QStringLiteral("Beillesztés")).isEmpty()) << items.join('|').toStdString();
}

TEST(DesktopEntry, EveryProgramNamesItsOwnEntry)
{
    const struct {
        const char *program;
        const char *id;
    } cases[] = {
        {"korimbo", "korimbo"},           {"startlap", "korimbo"},          {"potyolista", "korimbo"},
        {"potyola", "korimbo-potyola"},   {"brikett", "korimbo-brikett"},   {"snake", "korimbo-snake"},
        {"block", "korimbo-block"},       {"sudoku", "korimbo-sudoku"},     {"puzzle", "korimbo-puzzle"},
        {"solitaire", "korimbo-solitaire"}, {"mozaika", "korimbo-mozaika"}, {"memory", "korimbo-memory"},
        {"chess", "korimbo-chess"},       {"checkers", "korimbo-checkers"}, {"reversi", "korimbo-reversi"},
        {"gomoku", "korimbo-gomoku"},     {"haromsor", "korimbo-haromsor"},
        // An installed name with the pack's prefix, and a Windows file name's case.
        {"korimbo-chess", "korimbo-chess"}, {"Sudoku", "korimbo-sudoku"},
        // Nothing of the pack's games: the pack's own entry.
        {"korimbo-startlap", "korimbo"},  {"chessbench", "korimbo"},        {"", "korimbo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KorimboApplication::desktopFileId(QString::fromUtf8(c.program)), QString::fromUtf8(c.id))
            << c.program;
    // This test program is none of the games: it carries the pack's entry, for Wayland and X11.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("korimbo"));
    EXPECT_EQ(qgetenv("RESOURCE_NAME"), QByteArray("korimbo"));
}
