#pragma once
#include <QColor>
#include <QDialog>
#include <QPushButton>
#include <QVector>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QButtonGroup;
class Settings;
class OptionsPage;
class TCardTable;

// A colour button of an options page: it opens the colour dialog on its colour and keeps the
// colour chosen there (a cancelled dialog keeps the old one).
class ColourChoice : public QPushButton
{
    Q_OBJECT
public:
    ColourChoice(const QString &text, QWidget *parent = nullptr);
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour) { m_colour = colour; }

private:
    QColor m_colour;
};

// The options dialog "Korimbo - Opciók": one page per subject, chosen from the list on the left
// (the pages have no tabs). The main menu loads every value into it when it starts; the dialog
// writes every value back, changed or not, whenever it closes.
class TOptions : public QDialog
{
    Q_OBJECT
public:
    TOptions(Settings &settings, QWidget *parent = nullptr);

    // Loads every control from the settings file; without music.dat the music box is
    // unchecked and disabled.
    void load(bool musicAvailable);

    int currentPage() const;
    void setCurrentPage(int page);
    // The list item of a page and the page of a list item (-1 for the "Játékok:" heading).
    static int itemOfPage(int page);
    static int pageOfItem(int item);

    QListWidget *Select = nullptr;
    QStackedWidget *PageControl = nullptr;
    QPushButton *okButton = nullptr;
    // "Általános"
    QCheckBox *altCheckBoxMusic = nullptr;
    QCheckBox *altSplashScreen = nullptr;
    // "Frissítés"
    QCheckBox *friCheckBoxVersionChecker = nullptr;
    QLineEdit *friDirEdit = nullptr;
    QPushButton *friBrowseButton = nullptr;
    QComboBox *friServerComboBox = nullptr;
    // "Pasziánsz": the deck and back of the solitaire's cards, chosen on a hidden card table
    // (none when no deck can be found: then the buttons are disabled and pasMessage says why).
    TCardTable *pasCardTable = nullptr;
    QPushButton *pasDeckButton = nullptr;
    QPushButton *pasBackButton = nullptr;
    QLabel *pasMessage = nullptr;
    // "Sakk": the chess program's options; the colours chosen wait in the buttons until the close.
    QButtonGroup *sakWhiteGroup = nullptr;
    QButtonGroup *sakBlackGroup = nullptr;
    QButtonGroup *sakSkillGroup = nullptr;
    QCheckBox *sakBoardLinesCheckBox = nullptr;
    QCheckBox *sakCoordinatesCheckBox = nullptr;
    QCheckBox *sakWhiteOnTopCheckBox = nullptr;
    QCheckBox *sakMovesCheckBox = nullptr;
    QListWidget *sakCustomPieceCheckBox = nullptr;
    ColourChoice *sakBorderColor = nullptr;
    ColourChoice *sakBorderFontColor = nullptr;
    ColourChoice *sakLightColor = nullptr;
    ColourChoice *sakDarkColor = nullptr;
    ColourChoice *sakLinesColor = nullptr;

    static constexpr int kPageCount = 15;

    // A game's page by its list title ("Kígyó"); none while the game has no page.
    OptionsPage *gamePage(const QString &title) const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *addPage(const QString &title);
    void buildGeneralPage();
    void buildUpdatePage();
    void buildSolitairePage();
    void buildChessPage();
    void addGamePage(const QString &title, OptionsPage *page);
    void browseFolder();
    void save();

    Settings &m_settings;
    QVector<OptionsPage *> m_gamePages;
    // The update servers' addresses are not edited here but written back as they were read.
    QVector<QByteArray> m_serverUrls;
};

// The folder offered for downloads when none is set: the drive root on Windows, the home folder
// elsewhere.
QString defaultDownloadFolder();
