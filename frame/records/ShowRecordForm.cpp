/*
 * Shows and edits a RecordModel in a modal dialog. build lays out either one record with fixed
 * geometry or one group box per level, fills the labels, then hooks the model's change callback so
 * each later change repaints its level; the destructor unhooks it. The per-level buttons change
 * the model through the rename dialog or clearRecord, and sendRecord writes recordPicture into a
 * private temporary folder and mails it. While a mail is under way, m_sending blocks a second send
 * and every way of closing. openWebList starts the viewer and then calls the process-end hook,
 * which all dialogs share.
 */
#include "records/ShowRecordForm.h"

#include "dialogs/MessageBoxes.h"
#include "records/ModifyNameForm.h"
#include "app/PrivateTempFolder.h"
#include "app/Program.h"
#include "records/RecordMail.h"
#include "app/Settings.h"
#include "app/WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kButtonWidth = 145;
constexpr int kButtonHeight = 25;

// The window frame around the client area in the mailed picture: a border on three sides and a
// caption bar on top.
constexpr int kFrameBorder = 5;
constexpr int kCaptionHeight = 22;

// One hook shared by every dialog, built on first use. The default std::_Exit(0) ends the process
// without running destructors or atexit handlers, so nothing the game would store on close gets
// written.
TShowRecord::ProcessEnd &processEnd()
{
    static TShowRecord::ProcessEnd end = [] { std::_Exit(0); };
    return end;
}

// A label for a stored or typed text: shown as it stands, never read as markup.
QLabel *plainTextLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // With plain text, a name such as "<b>x</b>" shows its tags instead of turning bold.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // A focused button does not become the default, so Enter goes to m_close, the one button made
    // default, rather than to whichever button has focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TShowRecord::TShowRecord(RecordModel &model, QWidget *parent)
    : QDialog(parent), m_model(&model), m_mailTimeout(kRecordMailTimeout)
{
    build();
}

// m_ownModel is declared before m_model, so it is built first and m_model takes the pointer it
// holds; swapping the two declarations would leave m_model reading an empty pointer.
TShowRecord::TShowRecord(const RecordConfig &config, QWidget *parent)
    : QDialog(parent), m_ownModel(std::make_unique<RecordModel>(config)), m_model(m_ownModel.get()),
      m_mailTimeout(kRecordMailTimeout)
{
    build();
}

void TShowRecord::build()
{
    setWindowTitle(korimboCaption(config().gameCaption, QStringLiteral("Rekord")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);

    // Sized before either builder runs, because both fill m_levels by index.
    m_levels.resize(levelCount());
    if (levelCount() == 1)
        buildSingleLevel();
    else
        buildLevels();

    // Both builders create m_webList and m_close, so these connections must come after them.
    connect(m_webList, &QPushButton::clicked, this, &TShowRecord::openWebList);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Every label is filled once from the model before the callback is registered. setOnChanged
    // replaces any callback set earlier, so of several dialogs on one model, only the most
    // recently built one repaints.
    for (int i = 0; i < levelCount(); ++i)
        showLevel(i);
    m_model->setOnChanged([this](int level) { showLevel(level); });

    // Both child dialogs are handed the same model this dialog shows.
    m_modifyName = new TModifyName(*m_model, this);
    m_newRecord = new TNewRecord(*m_model, this);
}

TShowRecord::~TShowRecord()
{
    // The model can outlive the dialog when the game window owns it; clearing the callback stops
    // it from calling showLevel on a destroyed dialog.
    m_model->setOnChanged({});
}

// Names and scores are stored or typed texts: they are shown as they stand, never as markup.
void TShowRecord::showLevel(int level)
{
    m_levels[level].name->setText(m_model->name(level));
    m_levels[level].score->setText(m_model->score(level));
}

void TShowRecord::makeLevelButtons(int level, LevelWidgets &w)
{
    w.modify = makeButton(QStringLiteral("Név módosítása"), this);
    w.erase = makeButton(QStringLiteral("Rekord törlése"), this);
    w.send = makeButton(QStringLiteral("Rekord beküldése"), this);
    connect(w.modify, &QPushButton::clicked, this, [this, level] { modifyName(level); });
    connect(w.erase, &QPushButton::clicked, this, [this, level] { deleteRecord(level); });
    connect(w.send, &QPushButton::clicked, this, [this, level] { sendRecord(level); });
}

// One record: the labels on top, the buttons in two centred columns below, "Bezárás" under
// "Internetes rekordlista".
void TShowRecord::buildSingleLevel()
{
    // The picture size minus the drawn frame: a picture of 421×165 leaves 421−2·5 = 411 by
    // 165−(2·5+22) = 133, the same as the fallback.
    const QSize client = config().pictureSize.isValid()
                             ? config().pictureSize - QSize(2 * kFrameBorder, 2 * kFrameBorder + kCaptionHeight)
                             : QSize(411, 133);
    const int w = client.width();
    LevelWidgets &lw = m_levels[0];

    // The score column is 110 wide and 8 from the right edge: with w = 411 it starts at 293, and
    // the name label, 293−16 = 277 wide from x = 8, ends 8 pixels before it.
    const int scoreLeft = w - 8 - 110;
    auto *nameCaption = new QLabel(QStringLiteral("Név:"), this);
    nameCaption->setGeometry(8, 8, 60, 16);
    auto *scoreCaption = new QLabel(config().scoreCaption, this);
    scoreCaption->setGeometry(scoreLeft, 8, 110, 16);
    lw.name = plainTextLabel(this);
    lw.name->setObjectName(QStringLiteral("NameLabel"));
    lw.name->setGeometry(8, 24, scoreLeft - 16, 16);
    lw.score = plainTextLabel(this);
    lw.score->setObjectName(QStringLiteral("ScoreLabel"));
    lw.score->setGeometry(scoreLeft, 24, 110, 16);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(8, 44, w - 16, 2);

    makeLevelButtons(0, lw);
    m_webList = makeButton(QStringLiteral("Internetes rekordlista"), this);
    m_close = makeButton(QStringLiteral("Bezárás"), this);
    m_close->setDefault(true);

    constexpr int gap = 8;
    // Two button columns centred with an 8-pixel gap: with w = 411, left = (411−290−8)/2 = 56 and
    // right = 56+145+8 = 209; rows sit at 50, 78 and 106, so the lowest button ends at 131, inside
    // a height of 133.
    const int left = (w - 2 * kButtonWidth - gap) / 2;
    const int right = left + kButtonWidth + gap;
    const int top = 50;
    const int step = kButtonHeight + 3;
    lw.modify->setGeometry(left, top, kButtonWidth, kButtonHeight);
    lw.erase->setGeometry(right, top, kButtonWidth, kButtonHeight);
    lw.send->setGeometry(left, top + step, kButtonWidth, kButtonHeight);
    m_webList->setGeometry(right, top + step, kButtonWidth, kButtonHeight);
    m_close->setGeometry(right, top + 2 * step, kButtonWidth, kButtonHeight);

    setTabOrder(lw.modify, lw.erase);
    setTabOrder(lw.erase, lw.send);
    setTabOrder(lw.send, m_webList);
    setTabOrder(m_webList, m_close);
    // The size is fixed because the absolute geometry above does not follow a resize.
    setFixedSize(client);
}

// Several levels: one framed block per level with its holder, its score and its three buttons;
// "Internetes rekordlista" and "Bezárás" below the blocks.
void TShowRecord::buildLevels()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    for (int i = 0; i < levelCount(); ++i) {
        LevelWidgets &lw = m_levels[i];
        auto *box = new QGroupBox(config().levels[i].title, this);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(4, 2, 4, 5);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(2);
        grid->addWidget(new QLabel(QStringLiteral("Név:"), box), 0, 0);
        lw.name = plainTextLabel(box);
        lw.name->setObjectName(QStringLiteral("NameLabel"));
        grid->addWidget(lw.name, 0, 1, 1, 2);
        grid->addWidget(new QLabel(config().scoreCaption, box), 1, 0);
        lw.score = plainTextLabel(box);
        lw.score->setObjectName(QStringLiteral("ScoreLabel"));
        grid->addWidget(lw.score, 1, 1, 1, 2);
        grid->setColumnStretch(2, 1);
        makeLevelButtons(i, lw);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(3);
        // makeLevelButtons gives the buttons the dialog as parent; they are moved into the level's
        // box so they belong with its grid.
        for (QPushButton *b : {lw.modify, lw.erase, lw.send}) {
            b->setParent(box);
            b->setFixedHeight(kButtonHeight);
            // Three equal buttons across the block, however wide the game makes the dialog.
            b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            buttons->addWidget(b, 1);
        }
        grid->addLayout(buttons, 2, 0, 1, 3);
        layout->addWidget(box);
    }
    auto *bottom = new QHBoxLayout;
    m_webList = makeButton(QStringLiteral("Internetes rekordlista"), this);
    m_close = makeButton(QStringLiteral("Bezárás"), this);
    m_close->setDefault(true);
    for (QPushButton *b : {m_webList, m_close})
        b->setFixedSize(kButtonWidth, kButtonHeight);
    bottom->addStretch();
    bottom->addWidget(m_webList);
    bottom->addSpacing(8);
    bottom->addWidget(m_close);
    bottom->addStretch();
    layout->addStretch();
    layout->addLayout(bottom);
    // A set picture size wins, otherwise the layout's natural size; expanding it to the layout's
    // minimum keeps a small picture size from squeezing the blocks below what they need.
    const QSize client = config().pictureSize.isValid()
                             ? config().pictureSize - QSize(2 * kFrameBorder, 2 * kFrameBorder + kCaptionHeight)
                             : layout->sizeHint();
    setFixedSize(client.expandedTo(layout->minimumSize()));
}

bool TShowRecord::offerNewRecord(const QString &newScore, int level)
{
    // No dialog appears unless the score beats the level's record; the level and pending score are
    // handed over before exec so the new-record dialog knows what to store.
    if (!isNewRecord(newScore, level))
        return false;
    m_newRecord->setLevel(level);
    m_newRecord->setPendingScore(newScore);
    return m_newRecord->exec() == QDialog::Accepted;
}

void TShowRecord::loadRecord(const Settings &settings)
{
    // The model has already put the empty score in each damaged level; the box only reports it.
    const QStringList damaged = m_model->load(settings);
    if (damaged.isEmpty())
        return;
    QString text;
    // With one level no level is named; otherwise the damaged levels' names are listed, separated
    // by commas.
    if (levelCount() == 1)
        text = QStringLiteral("A rekord tárolt pontszáma sérült, nem lehet kiolvasni!");
    else
        text = QStringLiteral("A rekord tárolt pontszáma sérült, nem lehet kiolvasni! (%1)")
                   .arg(damaged.join(QStringLiteral(", ")));
    text += QStringLiteral("\nHelyette az üres eredmény (%1) látható, a következő rekord felülírja.")
                .arg(config().emptyScore);
    Msg::error(parentWidget(), text);
}

QLabel *TShowRecord::nameLabel(int level) const
{
    return m_levels.at(level).name;
}

QLabel *TShowRecord::scoreLabel(int level) const
{
    return m_levels.at(level).score;
}

QPushButton *TShowRecord::modifyNameButton(int level) const
{
    return m_levels.at(level).modify;
}

QPushButton *TShowRecord::deleteButton(int level) const
{
    return m_levels.at(level).erase;
}

QPushButton *TShowRecord::sendButton(int level) const
{
    return m_levels.at(level).send;
}

void TShowRecord::setProcessEnd(ProcessEnd end)
{
    // An empty function brings back the default immediate exit rather than leaving openWebList
    // with nothing to call.
    processEnd() = end ? std::move(end) : ProcessEnd([] { std::_Exit(0); });
}

void TShowRecord::modifyName(int level)
{
    // A level holding the empty score has no name to change; otherwise the rename field starts
    // with the current name.
    if (!hasResult(level)) {
        Msg::information(this, RecordText::kCannotRename);
        return;
    }
    m_modifyName->setLevel(level);
    m_modifyName->enterName()->setText(name(level));
    m_modifyName->exec();
}

void TShowRecord::deleteRecord(int level)
{
    // The question comes first, so for a level without a result the player confirms and only then
    // learns there is nothing to delete.
    if (!Msg::confirm(this, RecordText::kAskDelete))
        return;
    if (!hasResult(level)) {
        Msg::information(this, RecordText::kCannotDelete);
        return;
    }
    // Clearing goes through the model, whose callback repaints this level's labels.
    clearRecord(level);
}

QImage TShowRecord::recordPicture()
{
    // Polishing first makes grab render the dialog with its style applied even before it has been
    // shown.
    ensurePolished();
    const QPixmap clientPixmap = grab();
    // Device-independent size keeps the frame arithmetic in logical pixels: on a screen with a
    // device pixel ratio of 2, a 822×266 grab counts as 411×133.
    const QSize client = clientPixmap.deviceIndependentSize().toSize();
    const QSize framed(client.width() + 2 * kFrameBorder, client.height() + 2 * kFrameBorder + kCaptionHeight);

    // The window as the desktop draws it: a raised border, the caption bar with the title and a
    // close box, the client area inside.
    QImage window(framed, QImage::Format_RGB32);
    // A two-pixel raised edge: light outer and white inner lines on the top and left, dark outer
    // and grey inner lines on the bottom and right.
    window.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&window);
    const QRect outer(0, 0, framed.width(), framed.height());
    p.setPen(QColor(0xDF, 0xDF, 0xDF));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(1, 1, outer.right() - 1, 1);
    p.drawLine(1, 1, 1, outer.bottom() - 1);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(1, outer.bottom() - 1, outer.right() - 1, outer.bottom() - 1);
    p.drawLine(outer.right() - 1, 1, outer.right() - 1, outer.bottom() - 1);

    // The caption runs one pixel into the border on each side and is 20 high: for a 421-wide
    // window it starts at x = 4 and is 413 wide.
    const QRect caption(kFrameBorder - 1, kFrameBorder - 1, framed.width() - 2 * kFrameBorder + 2, kCaptionHeight - 2);
    QLinearGradient g(caption.topLeft(), caption.topRight());
    g.setColorAt(0, QColor(0x00, 0x00, 0x80));
    g.setColorAt(1, QColor(0x10, 0x84, 0xD0));
    p.fillRect(caption, g);
    QFont captionFont = korimboFont();
    p.setFont(captionFont);
    p.setPen(Qt::white);
    // The title keeps 28 pixels clear on the right for the close box.
    p.drawText(caption.adjusted(6, 0, -28, 0), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
    // The close box.
    const QRect box(caption.right() - 19, caption.top() + 2, 17, caption.height() - 4);
    p.fillRect(box, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(Qt::white);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    p.setPen(QPen(Qt::black, 1.6));
    // Only the cross is antialiased; the hint is turned off again before the client area is drawn.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(box).center();
    p.drawLine(c + QPointF(-3.5, -3), c + QPointF(3.5, 4));
    p.drawLine(c + QPointF(-3.5, 4), c + QPointF(3.5, -3));
    p.setRenderHint(QPainter::Antialiasing, false);

    // drawPixmap fits the pixmap into this logical-size rectangle, so a high-density grab is
    // scaled down to match the frame.
    p.drawPixmap(QRect(QPoint(kFrameBorder, kFrameBorder + kCaptionHeight), client), clientPixmap);
    p.end();

    // The game's picture size, taken from the window's top-left corner.
    const QSize size = config().pictureSize.isValid() ? config().pictureSize : framed;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter q(&picture);
    q.drawImage(0, 0, window);
    q.end();
    return picture;
}

void TShowRecord::sendRecord(int level)
{
    // m_sending keeps a second send from starting while one is still under way.
    if (m_sending)
        return;
    if (!hasResult(level)) {
        Msg::information(this, RecordText::kCannotSend);
        return;
    }
    const RecordLevel &lv = config().levels.at(level);

    // The picture goes into a folder of its own inside the temporary folder, so no other user of
    // that folder can put a file or link in its place. The folder and the picture go when this
    // function returns, however it returns.
    const std::unique_ptr<QTemporaryDir> folder = makePrivateTempFolder(QStringLiteral("record"));
    // Without a folder there is no path, written stays false, and the player sees the error below.
    const QString picturePath = folder ? folder->filePath(lv.attachmentName) : QString();
    bool written = false;
    if (folder) {
        QImageWriter writer(picturePath, "jpeg");
        written = writer.write(recordPicture());
    }
    if (!written) {
        Msg::error(this, QStringLiteral("A rekord képét nem lehet elmenteni az ideiglenes mappába!"));
        return;
    }

    RecordMailMessage message;
    message.subject = config().mailSubject;
    // The level's name goes into the mail only when the game has more than one level.
    message.bodyLines = recordMailBodyLines(config().mailSubject, name(level), score(level),
                                            levelCount() > 1 ? lv.name : QString(), lv.mailClosingLine);
    message.attachmentPath = picturePath;
    message.attachmentName = lv.attachmentName;
    const RecordMailServer server = RecordMailServer::fromSettings(Settings());

    // The flag makes closeEvent and reject refuse to close for the whole send, and it is cleared
    // and the cursor restored before any error box is shown.
    m_sending = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool sent = sendRecordMail(server, message, m_mailTimeout);
    QApplication::restoreOverrideCursor();
    m_sending = false;
    if (!sent)
        Msg::error(this, RecordText::kSendFailed);
}

void TShowRecord::openWebList()
{
    // The process-end hook runs straight after the viewer starts, so the game's close steps and
    // its save are skipped.
    StartSibling(config().viewerProgram, QString::fromLatin1(kWordFromGame));
    processEnd()();
}

void TShowRecord::showEvent(QShowEvent *event)
{
    // The dialog is centred before the base class handles the show.
    centreOnDesktop(this);
    QDialog::showEvent(event);
}

void TShowRecord::closeEvent(QCloseEvent *event)
{
    // A title-bar close during a send is ignored, so the dialog cannot vanish under an active
    // mail.
    if (m_sending) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TShowRecord::reject()
{
    // reject covers Esc and "Bezárás"; during a send it does nothing.
    if (!m_sending)
        QDialog::reject();
}
