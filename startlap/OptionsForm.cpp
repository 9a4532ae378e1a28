/*
 * Builds the "Korimbo - Opciók" dialog. A 16-item list on the left drives a QStackedWidget of 15
 * pages; the unselectable "Játékok:" heading sits between the two general pages and the game
 * pages, and itemOfPage and pageOfItem translate between list rows and stack indices. Game pages
 * come from makeGamePage and are kept in m_gamePages; a title without a page still gets a page
 * holding just its header, so the stack stays aligned with the list. load fills every control from
 * Settings and keeps the server address entries it finds in the file. done always calls save,
 * which writes the main and update sections and then calls every game page's save.
 */
#include "OptionsForm.h"
#include "OptionsPage.h"

#include "app/Music.h"
#include "app/Settings.h"
#include "app/UpdateServers.h"
#include "app/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// This is the section of the settings file that holds the update options.
const QString kUpdate = QStringLiteral("UpdateOptions");

// The list on the left: item i shows page pageOfItem(i).
const char *const kItems[] = {"Általános", "Frissítés", "Játékok:", "  Amőba", "  Block", "  Dáma", "  Fallabda",
                              "  Képkirakó", "  Kígyó", "  Pasziánsz", "  Puzzle", "  Reversi", "  Sakk",
                              "  Sudoku", "  Potyola", "  Tic Tac Toe"};
// This is the row of "Játékok:" in kItems. Rows before it map to the same page index, and rows
// after it map to one less: item 3 "Amőba" is page 2.
constexpr int kHeadingItem = 2;

// Makes the navy panel with white centred text that serves as the dialog title (16 px) and as each
// page's header (13 px). Auto-fill is needed for the Window colour of the palette to be painted at
// all.
QLabel *titlePanel(const QString &text, int pixelSize, QWidget *parent)
{
    auto *panel = new QLabel(text, parent);
    QFont f = korimboFont();
    f.setPixelSize(pixelSize);
    panel->setFont(f);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(pal);
    return panel;
}
} // namespace

QString defaultDownloadFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

TOptions::TOptions(Settings &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("Korimbo - Opciók"));
    // CustomizeWindowHint limits the frame to the hints given: a title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    Select = new QListWidget(this);
    Select->setObjectName(QStringLiteral("Select"));
    Select->setGeometry(8, 8, 177, 497);
    // Rows are created in kItems order, so a row number is the item index that pageOfItem expects.
    for (int i = 0; i < int(std::size(kItems)); ++i) {
        auto *item = new QListWidgetItem(QString::fromUtf8(kItems[i]), Select);
        if (i == kHeadingItem) {
            // The heading only groups the games: it cannot be chosen.
            item->setFlags(Qt::ItemIsEnabled);
            QFont f = item->font();
            f.setItalic(true);
            item->setFont(f);
        }
    }
    // A row of -1 (no current row) is ignored. Any other row without a page puts the highlight
    // back on the item of the page now shown.
    connect(Select, &QListWidget::currentRowChanged, this, [this](int row) {
        const int page = pageOfItem(row);
        if (page >= 0) {
            PageControl->setCurrentIndex(page);
        } else if (row >= 0) {
            // The heading leaves everything as it was, the highlighted item included.
            const QSignalBlocker block(Select);
            // Signals are blocked here so this setCurrentRow does not run the same slot again.
            Select->setCurrentRow(itemOfPage(PageControl->currentIndex()));
        }
    });

    // The filter lets eventFilter see the arrow keys before the list acts on them.
    Select->installEventFilter(this);

    titlePanel(QStringLiteral("Korimbo - Opciók"), 16, this)->setGeometry(193, 8, 480, 33);
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(193, 47, 480, 458);
    PageControl->setFrameStyle(QFrame::Panel | QFrame::Raised);

    buildGeneralPage();
    buildUpdatePage();
    // Pages are added in list order, so stack index and pageOfItem agree. Trimming drops the
    // two-space indent ("  Kígyó" becomes "Kígyó"), and that trimmed title is the name gamePage
    // searches for.
    for (int i = kHeadingItem + 1; i < int(std::size(kItems)); ++i) {
        const QString title = QString::fromUtf8(kItems[i]).trimmed();
        // The page is created without a parent; addGamePage puts it in the page's layout.
        if (OptionsPage *game = makeGamePage(title, nullptr))
            addGamePage(title, game);
        else
            addPage(title)->addStretch();
    }

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(593, 507, 80, 25);
    okButton->setDefault(true);
    // accept ends in done, which saves every value.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 681, 535);
}

// Each call appends one page to the stack, so stack indices follow the order of the addPage calls.
// The returned layout already holds the header panel, and the caller adds the controls and the
// closing stretch.
QVBoxLayout *TOptions::addPage(const QString &title)
{
    auto *page = new QWidget(PageControl);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);
    auto *panel = titlePanel(title, 13, page);
    panel->setFixedHeight(25);
    layout->addWidget(panel);
    layout->addSpacing(4);
    PageControl->addWidget(page);
    return layout;
}

void TOptions::addGamePage(const QString &title, OptionsPage *page)
{
    QVBoxLayout *layout = addPage(title);
    // The object name is the title, which is what gamePage matches on.
    page->setObjectName(title);
    layout->addWidget(page);
    layout->addStretch();
    m_gamePages.append(page);
}

OptionsPage *TOptions::gamePage(const QString &title) const
{
    // This is a linear search by object name; it gives nullptr when no game page has that title.
    for (OptionsPage *page : m_gamePages)
        if (page->objectName() == title)
            return page;
    return nullptr;
}

void TOptions::buildGeneralPage()
{
    QVBoxLayout *page = addPage(QStringLiteral("Általános"));
    altCheckBoxMusic = new QCheckBox(QStringLiteral("Háttérzene"));
    altCheckBoxMusic->setObjectName(QStringLiteral("altCheckBoxMusic"));
    // A click turns the music on or off at once. clicked is not emitted by setChecked, so load
    // does not trigger it.
    connect(altCheckBoxMusic, &QCheckBox::clicked, this, [](bool checked) { ApplyMusic(checked); });
    altSplashScreen = new QCheckBox(QStringLiteral("Indítóképernyő megjelenítése"));
    altSplashScreen->setObjectName(QStringLiteral("altSplashScreen"));
    page->addWidget(altCheckBoxMusic);
    page->addWidget(altSplashScreen);
    page->addStretch();
}

void TOptions::buildUpdatePage()
{
    QVBoxLayout *page = addPage(QStringLiteral("Frissítés"));
    friCheckBoxVersionChecker = new QCheckBox(QStringLiteral("Indításkor újabb verzió keresése az Interneten"));
    friCheckBoxVersionChecker->setObjectName(QStringLiteral("friCheckBoxVersionChecker"));
    page->addWidget(friCheckBoxVersionChecker);
    page->addSpacing(6);

    page->addWidget(new QLabel(QStringLiteral("Letöltéskor a fájlok helyéül ezt a könyvtárat ajánlja fel:")));
    auto *row = new QHBoxLayout;
    friDirEdit = new QLineEdit;
    friDirEdit->setObjectName(QStringLiteral("friDirEdit"));
    // The field is read-only, so only the browse dialog can change the folder.
    friDirEdit->setReadOnly(true);
    friBrowseButton = new QPushButton(QStringLiteral("Tallózás"));
    // With auto-default off, Enter keeps going to OK, the default button, even when Browse has
    // focus.
    friBrowseButton->setAutoDefault(false);
    connect(friBrowseButton, &QPushButton::clicked, this, &TOptions::browseFolder);
    row->addWidget(friDirEdit, 1);
    row->addWidget(friBrowseButton);
    page->addLayout(row);
    page->addSpacing(6);

    page->addWidget(new QLabel(QStringLiteral("Szerver:")));
    friServerComboBox = new QComboBox;
    friServerComboBox->setObjectName(QStringLiteral("friServerComboBox"));
    // These are kCount placeholder items with no text; load gives each one its label.
    for (int i = 0; i < UpdateServers::kCount; ++i)
        friServerComboBox->addItem(QString());
    page->addWidget(friServerComboBox);
    page->addStretch();
}

void TOptions::browseFolder()
{
    const QString current = friDirEdit->text();
    // The dialog starts in the current folder only if that folder exists; otherwise no start
    // folder is given.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Tallózás a mappák között..."), QDir(current).exists() ? current : QString(),
        QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and leaves the field as it was. The chosen path
    // is shown with native separators.
    if (!chosen.isEmpty())
        friDirEdit->setText(QDir::toNativeSeparators(chosen));
}

int TOptions::itemOfPage(int page)
{
    // Pages 0 and 1 keep their index, and later pages move down one row past the heading: page 14
    // is item 15. There is no range check, so -1 gives -1.
    return page <= 1 ? page : page + 1;
}

int TOptions::pageOfItem(int item)
{
    // Negative rows, the heading and rows past the end give -1. For example, item 15 "Tic Tac Toe"
    // is page 14.
    if (item < 0 || item == kHeadingItem || item >= int(std::size(kItems)))
        return -1;
    return item < kHeadingItem ? item : item - 1;
}

int TOptions::currentPage() const
{
    return PageControl->currentIndex();
}

void TOptions::setCurrentPage(int page)
{
    // A stored LastPage outside 0..count-1 falls back to the first page.
    if (page < 0 || page >= PageControl->count())
        page = 0;
    PageControl->setCurrentIndex(page);
    // Moving the list fires currentRowChanged, whose slot sets the same page again.
    Select->setCurrentRow(itemOfPage(page));
}

void TOptions::load(bool musicAvailable)
{
    altSplashScreen->setChecked(m_settings.readBool(kMainOptionsSection, QStringLiteral("Splash"), false));
    altCheckBoxMusic->setEnabled(musicAvailable);
    // Without music the box stays unchecked even if the file says Music is on.
    altCheckBoxMusic->setChecked(musicAvailable && m_settings.readBool(kMainOptionsSection, QStringLiteral("Music"), false));
    setCurrentPage(m_settings.readInteger(kMainOptionsSection, QStringLiteral("LastPage"), 0));

    friCheckBoxVersionChecker->setChecked(m_settings.readBool(kUpdate, QStringLiteral("AutoVersionCheck"), false));
    friDirEdit->setText(m_settings.readString(kUpdate, QStringLiteral("DefaultDir"), defaultDownloadFolder()));
    // Cleared first so that a second load does not append duplicates; entry i belongs to server i.
    m_serverUrls.clear();
    for (int i = 0; i < UpdateServers::kCount; ++i) {
        const QString key = UpdateServers::urlKey(i);
        // An address goes back to the file only when the file had one: the built-in addresses stay
        // built in, so a pack that ships new ones reaches them.
        m_serverUrls << (m_settings.valueExists(kUpdate, key) ? std::optional(m_settings.readRaw(kUpdate, key, {}))
                                                               : std::nullopt);
        // Each entry names its server's host, so the player sees where the files come from.
        const QUrl url = UpdateServers::baseUrl(m_settings, i);
        // For example, server index 0 with a valid address is labelled "1. szerver (<host>)".
        friServerComboBox->setItemText(i, QStringLiteral("%1. szerver (%2)")
                                              .arg(i + 1)
                                              .arg(url.isValid() ? url.host() : QStringLiteral("hibás cím")));
    }
    const int server = m_settings.readInteger(kUpdate, QStringLiteral("Server"), 0);
    // A stored index outside the list leaves no server chosen, and save then writes -1.
    friServerComboBox->setCurrentIndex(server >= 0 && server < friServerComboBox->count() ? server : -1);

    for (OptionsPage *page : m_gamePages)
        page->load(m_settings);
}

void TOptions::save()
{
    // One close is one action: a file that refuses the keys is reported once, not once per key.
    // Each section goes to the file in one rewrite.
    SettingsReportScope report;
    // FirstRun is always written as false. LastPage records the page shown, so the next load opens
    // the dialog there.
    SectionWriter(kMainOptionsSection)
        .writeBool(QStringLiteral("FirstRun"), false)
        .writeBool(QStringLiteral("Splash"), altSplashScreen->isChecked())
        .writeBool(QStringLiteral("Music"), altCheckBoxMusic->isChecked())
        .writeInteger(QStringLiteral("LastPage"), currentPage())
        .commit(m_settings);

    SectionWriter update(kUpdate);
    update.writeBool(QStringLiteral("AutoVersionCheck"), friCheckBoxVersionChecker->isChecked())
        .writeString(QStringLiteral("DefaultDir"), friDirEdit->text())
        .writeInteger(QStringLiteral("Server"), friServerComboBox->currentIndex());
    // Only the addresses that were in the file are written back, byte for byte as read.
    for (int i = 0; i < m_serverUrls.size(); ++i)
        if (m_serverUrls[i])
            update.writeRaw(UpdateServers::urlKey(i), *m_serverUrls[i]);
    update.commit(m_settings);

    // The game pages save while report is still alive, in the order of the list.
    for (OptionsPage *page : m_gamePages)
        page->save(m_settings);
}

bool TOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Select && event->type() == QEvent::KeyPress) {
        // Without this the heading would put the selection back, and the keyboard could never
        // get past it to the games.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int row = Select->currentRow();
        // Down on row 1 jumps to row 3, and Up on row 3 jumps to row 1. Returning true keeps the
        // list from handling the key itself.
        if (key == Qt::Key_Down && row == kHeadingItem - 1) {
            Select->setCurrentRow(kHeadingItem + 1);
            return true;
        }
        if (key == Qt::Key_Up && row == kHeadingItem + 1) {
            Select->setCurrentRow(kHeadingItem - 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TOptions::showEvent(QShowEvent *event)
{
    // Each time the dialog is shown, the highlight is matched to the page shown and the list gets
    // focus.
    Select->setCurrentRow(itemOfPage(currentPage()));
    Select->setFocus();
    centreOnDesktop(this);
    QDialog::showEvent(event);
}

void TOptions::done(int result)
{
    // "OK", Enter, Esc and the close box all end here: every key is written every time.
    save();
    QDialog::done(result);
}
