/*
 * A deck-choosing dialog: it lists the subfolders of a Cardsets folder and previews the selected
 * one on its own small card table, showing the six and king of spades face up. Each change of the
 * list's current row loads that deck into the preview deck. Enter in the list or the OK button
 * accepts, and the caller reads selectedDeck afterwards.
 */
#include "CardDeckForm.h"

#include "CardTable.h"
#include "app/WindowLook.h"
#include "dialogs/MessageBoxes.h"

#include <QCollator>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {

// Enter in the list closes the dialog with OK, as the button does.
class DeckList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (auto *dialog = qobject_cast<QDialog *>(window()))
                dialog->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

} // namespace

QStringList TCardDeckForm::deckNames(const QString &cardsetsDir)
{
    // Hidden entries are listed too, so the only folders dropped are those whose names start with
    // a dot.
    QStringList names = QDir(cardsetsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString &n) { return n.startsWith('.'); }),
                names.end());
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

TCardDeckForm::TCardDeckForm(const QString &cardsetsDir, const QString &deckName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Kártyapakli..."));
    setFont(korimboFont());

    ListBox1 = new DeckList(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(4, 4, 221, 163);
    QFont large = korimboFont();
    large.setPointSize(12);
    ListBox1->setFont(large);
    ListBox1->addItems(deckNames(cardsetsDir));
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setSizeHint(QSize(0, 20));

    CardTable = new TCardTable(this, cardsetsDir);
    CardTable->setObjectName(QStringLiteral("CardTable"));
    CardTable->setGeometry(244, 4, 221, 163);
    CardTable->SetMinWidth(0);
    CardTable->SetMinHeight(0);
    CardTable->SetColor(QColor(192, 192, 192));
    TBackdrop &ramp = CardTable->BackDrop();
    ramp.SetDirection(drLeftRight);
    ramp.SetEnabled(true);
    CardTable->SetPlaceDeckOffset(666);
    CardTable->SetTurnOverAnimationSpeed(3);
    CardTable->SetTurnOverAnimationVertical(true);
    CardTable->RefreshBackground();

    // The six of spades is the 24th card of an unshuffled deck, the king of spades the 52nd.
    TCard *card = nullptr;
    // The deals assume the preview deck is unshuffled and in canonical order. Index 23 gives suit
    // 23 % 4 = 3 (spades) and value 23 / 4 = 5 (six). Index 51 gives suit 3 and value 12 (king).
    for (int i = 0; i < 24; ++i)
        card = CardTable->DealCard();
    CardTable->TurnCard(card);
    CardTable->PlaceCard(card, 5, 5);
    for (int i = 0; i < 28; ++i)
        card = CardTable->DealCard();
    CardTable->TurnCard(card);
    CardTable->PlaceCard(card, 110, 5);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(197, 170, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // If the current deck name is not in the list, no row is current. selectedDeck is then empty
    // and the preview keeps the deck it was created with.
    const auto found = ListBox1->findItems(deckName, Qt::MatchExactly);
    if (!found.isEmpty())
        ListBox1->setCurrentItem(found.first());
    // The signal is connected only after the initial selection, so that selection does not fire
    // it. The explicit call below does the first load.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { showSelectedDeck(); });
    showSelectedDeck();

    setupFixedWindow(this, 469, 198);
}

QString TCardDeckForm::selectedDeck() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    return item ? item->text() : QString();
}

void TCardDeckForm::showSelectedDeck()
{
    const QString name = selectedDeck();
    TCardDeck &preview = CardTable->CardDeck();
    // A name equal to the preview's deck is skipped, so re-selecting the shown deck reads no
    // files.
    if (name.isEmpty() || name == preview.DeckName())
        return;
    // When a picture cannot be read, SetDeckName leaves the preview deck unchanged. The player
    // sees the message, and the table is still redrawn.
    try {
        preview.SetDeckName(name);
    } catch (const ECardTableError &error) {
        Msg::error(this, error.message());
    }
    CardTable->RefreshBackground();
}

void TCardDeckForm::showEvent(QShowEvent *event)
{
    centreOnOwner(this);
    ListBox1->setFocus();
    QDialog::showEvent(event);
}
