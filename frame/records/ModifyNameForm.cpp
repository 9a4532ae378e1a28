/*
 * Builds the rename dialog and its new-record variant on one hand-placed layout. OK runs okClick,
 * which asks the virtual takeName whether to accept. TModifyName's version refuses the reserved
 * name, the holder's current name and an empty text. TNewRecord's version skips the same-name test
 * and stores the pending score in place of the old one. Both write through RecordModel::setRecord
 * on m_level, which the caller sets before showing the dialog.
 */
#include "records/ModifyNameForm.h"

#include "dialogs/MessageBoxes.h"
#include "records/RecordModel.h"
#include "app/WindowLook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
// A message box without icon under the title "Korimbo", as the new-record dialog shows
// its second refusal.
void plainMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korimbo"), text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

constexpr int kClientWidth = 364;
constexpr int kClientHeight = 87;
} // namespace

TModifyName::TModifyName(RecordModel &record, QWidget *parent)
    : TModifyName(record, QStringLiteral("Név Módosítása"), QStringLiteral("Új név:"), parent)
{
}

TModifyName::TModifyName(RecordModel &record, const QString &dialogName, const QString &prompt, QWidget *parent)
    : QDialog(parent), m_record(record)
{
    setWindowTitle(korimboCaption(record.config().gameCaption, dialogName));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);

    m_prompt = new QLabel(prompt, this);
    m_prompt->setGeometry(8, 8, kClientWidth - 16, 16);

    m_enterName = new QLineEdit(this);
    m_enterName->setObjectName(QStringLiteral("EnterName"));
    m_enterName->setGeometry(8, 25, kClientWidth - 16, 22);

    // Two buttons centred under the edit box.
    constexpr int bw = 81, bh = 25, gap = 8;
    // (364 - 2*81 - 8) / 2 = 97, so OK spans 97..178 and Mégse spans 186..267, leaving 97 pixels
    // on each side.
    const int left = (kClientWidth - 2 * bw - gap) / 2;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setGeometry(left, 55, bw, bh);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Mégse"), this);
    m_cancel->setGeometry(left + bw + gap, 55, bw, bh);
    // Only OK may be the default button, so Enter in the edit box always goes through okClick.
    m_cancel->setAutoDefault(false);

    connect(m_ok, &QPushButton::clicked, this, &TModifyName::okClick);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The buttons end at 55 + 25 = 80, leaving a 7-pixel margin inside the 87-pixel height.
    setFixedSize(kClientWidth, kClientHeight);
}

void TModifyName::okClick()
{
    if (takeName(m_enterName->text()))
        accept();
}

bool TModifyName::takeName(const QString &text)
{
    // m_level must index config().levels: the lookup runs before any test, so every path needs a
    // valid level.
    const RecordLevel &level = m_record.config().levels.at(m_level);
    // The tests run in order, reserved name, then current name, then empty. So an empty text while
    // the holder's name is empty gets the same-name message, not kNoName.
    if (text == RecordText::kNoResultName) {
        Msg::information(this, RecordText::kReservedName);
        return false;
    }
    if (text == m_record.name(m_level)) {
        Msg::information(this, level.sameNameMessage);
        return false;
    }
    if (text.isEmpty()) {
        Msg::information(this, RecordText::kNoName);
        return false;
    }
    // Only the name changes; the level's score is passed back as it was.
    m_record.setRecord(m_level, text, m_record.score(m_level));
    return true;
}

void TModifyName::showEvent(QShowEvent *event)
{
    centreOnDesktop(this);
    // Focus and select-all on each show let typing replace the previous text, which stays in the
    // box between showings.
    m_enterName->setFocus();
    m_enterName->selectAll();
    QDialog::showEvent(event);
}

TNewRecord::TNewRecord(RecordModel &record, QWidget *parent)
    : TModifyName(record, QStringLiteral("Új Rekord"), QStringLiteral("Név:"), parent)
{
}

bool TNewRecord::takeName(const QString &text)
{
    if (text == RecordText::kNoResultName) {
        Msg::information(this, RecordText::kReservedName);
        // A configured count above 1 adds a second, icon-less box with the same text.
        if (m_record.config().reservedNameMessages > 1)
            plainMessage(this, RecordText::kReservedName);
        return false;
    }
    if (text.isEmpty()) {
        Msg::information(this, RecordText::kNoName);
        return false;
    }
    // There is no same-name test here, so the current holder's name is accepted; the score is
    // whatever setPendingScore last stored.
    m_record.setRecord(m_level, text, m_score);
    return true;
}
