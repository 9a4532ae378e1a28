/*
 * Builds the puzzle options dialog: a sunken heading, a group with one radio button per level
 * name, and an OK button that accepts. The buttons' ids in SkillGroup are the level numbers, so
 * level() and setLevel() map directly between the checked button and a PuzzleSettings level. The
 * dialog opens on the level stored in the settings.
 */
#include "PuzzleOptionsForm.h"

#include "PuzzleSettings.h"
#include "app/WindowLook.h"
#include "dialogs/OptionsDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace puzzle {

TOptions::TOptions(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(korimboCaption(QStringLiteral("Puzzle"), QStringLiteral("Opciók")));
    auto *heading = new QLabel(QStringLiteral("Korimbo- Puzzle - Opciók"), this);
    QFont big = korimboFont();
    big.setPointSize(12);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameShape(QFrame::Panel);
    heading->setFrameShadow(QFrame::Sunken);
    heading->setMinimumHeight(33);

    auto *group = new QGroupBox(QStringLiteral("Nehézségi szint"), this);
    auto *groupLayout = new QVBoxLayout(group);
    SkillGroup = new QButtonGroup(this);
    // Each button gets its index in levelNames() as its id, so the checked id is the level number
    // itself.
    const QStringList names = PuzzleSettings::levelNames();
    for (int i = 0; i < names.size(); ++i) {
        auto *b = new QRadioButton(names[i], group);
        SkillGroup->addButton(b, i);
        groupLayout->addWidget(b);
    }
    setLevel(PuzzleSettings::Options().level);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(group);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setupFixedWindow(this, 260, 210);
}

int TOptions::level() const
{
    // QButtonGroup::checkedId gives -1 while no button is checked, which is where the header's -1
    // comes from.
    return SkillGroup->checkedId();
}

void TOptions::setLevel(int level)
{
    chooseInGroup(SkillGroup, level);
}

QRadioButton *TOptions::levelButton(int level) const
{
    // QButtonGroup::button returns null for an id no button has, so an out-of-range level gives a
    // null pointer here.
    return qobject_cast<QRadioButton *>(SkillGroup->button(level));
}

} // namespace puzzle
