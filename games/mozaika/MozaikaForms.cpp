/*
 * Builds the puzzle's secondary windows. The elapsed-time tool window refuses to close until
 * allowClose, and the target-picture window tells the main window when the player closes it. The
 * new-game dialog keeps the picture list: every change of the current entry rereads that entry's
 * file into m_preview and, on failure, into m_previewError, and selectEntry and okClicked use both
 * to decide what to report and whether onStart may run. The board-size dialog holds the size index
 * and the fill colour that withFilledGap paints into a player's picture, and the options dialog
 * only gathers controls for its caller.
 */
#include "MozaikaForms.h"

#include "MozaikaSettings.h"
#include "app/Cp1250.h"
#include "app/WindowLook.h"
#include "dialogs/MessageBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kGame = QStringLiteral("Képkirakó");

// A picture file as a picture, or a null image when it is missing or cannot be read.
QImage readPicture(const QString &file)
{
    // Directories and missing paths are rejected before a reader is made for them.
    if (!QFileInfo(file).isFile())
        return {};
    QImageReader reader(file);
    return reader.read();
}
} // namespace

TTimeForm::TTimeForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Idő"));
    TimeLabel = new QLabel(QStringLiteral("0000"), this);
    QFont big = korimboFont();
    big.setPixelSize(20);
    TimeLabel->setFont(big);
    TimeLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(TimeLabel);
    setFixedSize(90, 40);
}

void TTimeForm::closeEvent(QCloseEvent *event)
{
    // Until allowClose, every close request is refused, whether it comes from the player or the
    // window system.
    if (m_closable)
        event->accept();
    else
        event->ignore();
}

TShowImage::TShowImage(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Kirakandó kép"));
    setFixedSize(197, 163);
}

void TShowImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void TShowImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(rect(), palette().color(QPalette::Window));
    else
        p.drawImage(rect(), m_picture);
}

void TShowImage::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Only a close that comes from the window system, such as the player's close button, is
    // reported; hide() or close() called by the program are not.
    if (event->spontaneous())
        emit closedByPlayer();
}

TNewGame::TNewGame(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(korimboCaption(kGame, QStringLiteral("Új játék")));
    ListBox = new QListWidget(this);
    Preview = new QLabel(this);
    Preview->setFixedSize(137, 137);
    Preview->setFrameShape(QFrame::Panel);
    Preview->setFrameShadow(QFrame::Sunken);
    AddButton = new QPushButton(QStringLiteral("Egyéni kép hozzáadása..."), this);
    DeleteButton = new QPushButton(QStringLiteral("A kijelölt egyéni kép törlése a listából"), this);
    DeleteAllButton = new QPushButton(QStringLiteral("Az összes egyéni kép törlése a listából"), this);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Mégse"), this);
    OkButton->setDefault(true);

    auto *right = new QVBoxLayout;
    right->addWidget(Preview, 0, Qt::AlignHCenter);
    right->addStretch();
    right->addWidget(OkButton);
    right->addWidget(CancelButton);
    auto *top = new QHBoxLayout;
    top->addWidget(ListBox, 1);
    top->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(AddButton);
    layout->addWidget(DeleteButton);
    layout->addWidget(DeleteAllButton);
    setupFixedWindow(this, 420, 300);

    // Default picker: several existing BMP files at once; a cancelled dialog gives an empty list,
    // which addPictures treats as nothing to add.
    chooseFiles = [](QWidget *parent) {
        QFileDialog dialog(parent, korimboCaption(kGame, QStringLiteral("Egyéni kép tallózása...")));
        dialog.setNameFilter(QStringLiteral("Bitképek (*.bmp)"));
        dialog.setDefaultSuffix(QStringLiteral("bmp"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };

    // The preview shows the current entry however it became current (a click, the arrow keys,
    // the program), so OK always starts the picture the player sees. A click on an entry whose
    // file cannot be read also says so at once.
    connect(ListBox, &QListWidget::currentRowChanged, this, [this] { previewCurrent(); });
    // currentRowChanged does not fire on a click on the row that is already current, so the click
    // itself rereads and reports through selectEntry.
    connect(ListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        selectEntry(ListBox->row(item), true);
    });
    connect(AddButton, &QPushButton::clicked, this, &TNewGame::addPictures);
    connect(DeleteButton, &QPushButton::clicked, this, &TNewGame::deleteSelected);
    connect(DeleteAllButton, &QPushButton::clicked, this, &TNewGame::deleteAllCustom);
    connect(OkButton, &QPushButton::clicked, this, &TNewGame::okClicked);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList TNewGame::images() const
{
    QStringList list;
    for (int i = 0; i < ListBox->count(); ++i)
        list << ListBox->item(i)->text();
    return list;
}

void TNewGame::setImages(const QStringList &images)
{
    ListBox->clear();
    ListBox->addItems(images);
    // After the list is replaced, the old preview and its error no longer belong to any entry.
    showPreview({});
}

QString TNewGame::selectedFile() const
{
    const int row = ListBox->currentRow();
    // The entry's text and its row are resolved to a file by MozaikaSettings::imageFile; no
    // selection gives an empty name.
    return row < 0 ? QString() : MozaikaSettings::imageFile(ListBox->item(row)->text(), row);
}

void TNewGame::showPreview(const QImage &picture)
{
    m_preview = picture;
    // Each preview starts without an error; previewCurrent sets one again only when the read
    // fails.
    m_previewError.clear();
    if (picture.isNull())
        Preview->clear();
    else
        Preview->setPixmap(QPixmap::fromImage(picture.scaled(Preview->size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation)));
}

void TNewGame::previewCurrent()
{
    const QString file = selectedFile();
    if (file.isEmpty()) {
        showPreview({});
        return;
    }
    const QImage picture = readPicture(file);
    showPreview(picture);
    // The message is only stored here: selectEntry and okClicked decide whether the player sees
    // it.
    if (picture.isNull())
        m_previewError = QStringLiteral("A kép nem tölthető be, mert a fájl hiányzik vagy sérült:\n%1\n"
                                        "Válassz másik képet!")
                             .arg(QDir::toNativeSeparators(file));
}

bool TNewGame::selectEntry(int row, bool reportFailure)
{
    // Any out-of-range row becomes -1, which clears the selection, so the signal leaves an empty
    // preview; for example selectEntry(0, ...) on an empty list selects nothing.
    if (row < 0 || row >= ListBox->count())
        row = -1;
    // A change of the current row previews through the list's signal; the same row again is read
    // again, as its file may have changed meanwhile.
    if (ListBox->currentRow() == row)
        previewCurrent();
    else
        ListBox->setCurrentRow(row);
    if (reportFailure && !m_previewError.isEmpty())
        Msg::warning(this, m_previewError);
    // The result depends only on the preview, with or without reporting.
    return !m_preview.isNull();
}

void TNewGame::addPictures()
{
    // With no picker set, nothing is added and no message appears.
    const QStringList files = chooseFiles ? chooseFiles(this) : QStringList();
    QStringList unreadable;
    QStringList unstorable;
    int added = 0;
    for (const QString &file : files) {
        const QString entry = QDir::toNativeSeparators(file);
        // The list is kept in the settings file, whose text is Windows-1250: a path with any other
        // character would come back with '?' in its place at the next start and be lost.
        if (!Cp1250::canHold(entry)) {
            unstorable << entry;
            continue;
        }
        // Each file is read once here, so an entry never enters the list unless it could be read
        // at that moment.
        if (readPicture(file).isNull()) {
            unreadable << entry;
            continue;
        }
        ListBox->addItem(entry);
        ++added;
    }
    if (added > 0)
        selectEntry(ListBox->count() - 1, false);
    if (!unreadable.isEmpty())
        Msg::warning(this, QStringLiteral("Ez a kép nem olvasható be, ezért nem került a listába:\n%1")
                               .arg(unreadable.join(QLatin1Char('\n'))));
    if (!unstorable.isEmpty())
        Msg::warning(this, QStringLiteral("Ennek a képnek az elérési útjában olyan betű van, amelyet a beállítások "
                                          "nem tudnak megőrizni, ezért nem került a listába:\n%1\n"
                                          "Nevezd át a fájlt vagy a mappáját, vagy másold a képet egy másik mappába!")
                               .arg(unstorable.join(QLatin1Char('\n'))));
}

void TNewGame::deleteSelected()
{
    if (!Msg::confirm(this, QStringLiteral("Biztosan törölni szeretnéd a kijelölt egyéni képet a listából?")))
        return;
    const int row = ListBox->currentRow();
    if (row < 0) {
        Msg::information(this, QStringLiteral("Nincs kép kiválasztva!"));
        return;
    }
    // Built-in entries stay in the list.
    if (MozaikaSettings::isBuiltIn(ListBox->item(row)->text())) {
        Msg::information(this, QStringLiteral("A kiválasztott képet nem lehet törölni a listából, mert nem egyéni kép!"));
        return;
    }
    // takeItem hands the item over to the caller, so it is deleted here; the first entry is then
    // selected, or none when the list is now empty.
    delete ListBox->takeItem(row);
    selectEntry(0, false);
}

void TNewGame::deleteAllCustom()
{
    if (!Msg::confirm(this, QStringLiteral("Biztosan törölni szeretnéd az összes egyéni képet a listából?")))
        return;
    bool selectedGone = false;
    // Rows are walked from the end so that removing one does not shift rows still to be visited.
    for (int row = ListBox->count() - 1; row >= 0; --row) {
        if (MozaikaSettings::isBuiltIn(ListBox->item(row)->text()))
            continue;
        // The current row is compared before the take, because removal moves the current row.
        selectedGone = selectedGone || row == ListBox->currentRow();
        delete ListBox->takeItem(row);
    }
    if (selectedGone)
        selectEntry(0, false);
}

void TNewGame::okClicked()
{
    // A null preview covers both no selection and an unreadable file; the stored error tells the
    // two apart.
    if (m_preview.isNull()) {
        if (!m_previewError.isEmpty())
            Msg::warning(this, m_previewError);
        else
            Msg::information(this, QStringLiteral("Előbb válassz ki, vagy tallózz egy képet!"));
        return;
    }
    // The dialog closes only when onStart reports a started game; with no onStart set it stays
    // open.
    if (onStart && onStart(ListBox->currentRow(), selectedFile()))
        accept();
}

TBoardSize::TBoardSize(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(korimboCaption(kGame, QStringLiteral("Tábla mérete")));
    SizeList = new QListWidget(this);
    // Row index 0 is 3x3, so the caller adds 3 to the index to get n.
    SizeList->addItems({QStringLiteral("3x3"), QStringLiteral("4x4"), QStringLiteral("5x5")});
    SizeList->setCurrentRow(0);
    FillColorButton = new QPushButton(QStringLiteral("Kitöltőszín"), this);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Mégse"), this);
    OkButton->setDefault(true);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FillColorButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(SizeList);
    layout->addLayout(buttons);
    setupFixedWindow(this, 250, 110);
    connect(FillColorButton, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(m_fill, this);
        if (c.isValid())
            m_fill = c;
    });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TBoardSize::sizeIndex() const
{
    return SizeList->currentRow();
}

void TBoardSize::setSizeIndex(int index)
{
    // Any index outside the three rows falls back to 3x3.
    SizeList->setCurrentRow(index >= 0 && index < 3 ? index : 0);
}

QImage TBoardSize::withFilledGap(const QImage &picture, int n, const QColor &fill)
{
    // The painting goes onto a converted copy, a format QPainter can draw on, so indexed bitmaps
    // work too and the caller's image is left unchanged.
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&copy);
    // Example: width 301 and n = 3 give 301 / 3 = 100, so left = 201 and the fill covers columns
    // 201 to 300.
    const int left = copy.width() - copy.width() / n;
    const int top = copy.height() - copy.height() / n;
    p.fillRect(QRect(left, top, copy.width() - left, copy.height() - top), fill);
    return copy;
}

mozaika::TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(korimboCaption(kGame, QStringLiteral("Opciók")));
    ShowImageCheckBox = new QCheckBox(QStringLiteral("Kirakandó kép mutatása új ablakban, kis méretben"), this);
    ShowGridCheckBox = new QCheckBox(QStringLiteral("Határoló vonalak"), this);
    GridColorButton = new QPushButton(QStringLiteral("Határoló vonalak színe"), this);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ShowImageCheckBox);
    layout->addWidget(ShowGridCheckBox);
    layout->addWidget(GridColorButton, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addWidget(OkButton, 0, Qt::AlignRight);
    setupFixedWindow(this, 340, 140);
    // OK only accepts; the caller reads the check boxes after exec.
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}
