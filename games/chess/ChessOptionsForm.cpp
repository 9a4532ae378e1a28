#include "ChessOptionsForm.h"

#include "ChessSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QButtonGroup *radioGroup(QWidget *parent, const QString &title, const QStringList &items, QRect place)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(place);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 4, 8, 4);
    layout->setSpacing(2);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        layout->addWidget(radio);
        group->addButton(radio, i);
    }
    return group;
}

QPushButton *button(QWidget *parent, const QString &text, QRect place)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setupOptionsDialog(this, QStringLiteral("Sakk"), 393);

    const QStringList players{QStringLiteral("Személy"), QStringLiteral("Számítógép")};
    WhiteGroup = radioGroup(this, QStringLiteral("Fehér játékos"), players, QRect(8, 48, 125, 64));
    BlackGroup = radioGroup(this, QStringLiteral("Fekete játékos"), players, QRect(142, 48, 125, 64));
    SkillGroup = radioGroup(this, QStringLiteral("Nehézségi szint"), {QStringLiteral("Könnyű"), QStringLiteral("Nehéz")},
                            QRect(276, 48, 125, 64));

    BoardLinesCheckBox = new QCheckBox(QStringLiteral("Tábla vonalak"), this);
    BoardLinesCheckBox->setGeometry(12, 122, 180, 19);
    CoordinatesCheckBox = new QCheckBox(QStringLiteral("Koordináták"), this);
    CoordinatesCheckBox->setGeometry(12, 144, 180, 19);
    WhiteOnTopCheckBox = new QCheckBox(QStringLiteral("Tábla megfordítva"), this);
    WhiteOnTopCheckBox->setGeometry(12, 166, 180, 19);
    MovesCheckBox = new QCheckBox(QStringLiteral("Lépések mutatása"), this);
    MovesCheckBox->setGeometry(12, 188, 180, 19);

    auto *setsLabel = new QLabel(QStringLiteral("Figurakészlet:"), this);
    setsLabel->setGeometry(12, 214, 180, 16);
    PieceSetList = new QListWidget(this);
    PieceSetList->setObjectName(QStringLiteral("PieceSetList"));
    for (int i = 0; i < ChessSettings::kPieceSetCount; ++i)
        PieceSetList->addItem(ChessSettings::pieceSetName(i));
    PieceSetList->setGeometry(12, 232, 180, 120);
    setsLabel->setBuddy(PieceSetList);

    BorderColorButton = button(this, QStringLiteral("Keret színe"), QRect(210, 122, 191, 25));
    BorderFontColorButton = button(this, QStringLiteral("Keret betűszíne"), QRect(210, 153, 191, 25));
    LightColorButton = button(this, QStringLiteral("Világos mező színe"), QRect(210, 184, 191, 25));
    DarkColorButton = button(this, QStringLiteral("Sötét mező színe"), QRect(210, 215, 191, 25));
    LinesColorButton = button(this, QStringLiteral("Tábla vonalak színe"), QRect(210, 246, 191, 25));

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    OkButton->setGeometry(167, 364, 75, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setupFixedWindow(this, 409, 397);
}

void TOptions::done(int result)
{
    emit closed();
    QDialog::done(result);
}
