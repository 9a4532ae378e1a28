#pragma once
#include <QDialog>
#include <QPushButton>
#include <QVector>

#include "OptionsPage.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class Settings;

// The main menu's own section of korimbo.cfg, read by the main menu and written by its options.
inline const QString kMainOptionsSection = QStringLiteral("MainOptions");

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

    static constexpr int kPageCount = 15;

    // A game's page by its list title ("Kígyó"); none while the game has no page.
    OptionsPage *gamePage(const QString &title) const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    // The arrow keys step over the "Játékok:" heading, which cannot be chosen.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *addPage(const QString &title);
    void buildGeneralPage();
    void buildUpdatePage();
    void addGamePage(const QString &title, OptionsPage *page);
    void browseFolder();
    void save();

    Settings &m_settings;
    QVector<OptionsPage *> m_gamePages;
    // The update servers' addresses are not edited here but written back as they were read.
    QVector<std::optional<QByteArray>> m_serverUrls; // as read; none where the file has no address
};

// The folder offered for downloads when none is set: the drive root on Windows, the home folder
// elsewhere.
QString defaultDownloadFolder();
