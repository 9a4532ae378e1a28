/*
 * Builds the About dialog from top to bottom in one vertical layout. It also provides LinkLabel, a
 * label that changes colour on mouse hover and emits clicked on a left release inside it. Each
 * link's click opens its target through QDesktopServices. The dialog keeps its links in m_links in
 * the order shown: the mail link first, then the web addresses.
 */
#include "dialogs/AboutForm.h"

#include "widgets/Logo.h"
#include "app/Sites.h"
#include "app/WindowLook.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

LinkLabel::LinkLabel(const QString &text, const QString &target, QWidget *parent)
    : QLabel(text, parent), m_target(target)
{
    QFont f = korimboFont();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    // Called in the constructor so the label starts black whatever text colour the inherited
    // palette holds.
    setHot(false);
    // The lambda captures this, and the label is also the connection's context object, so the
    // connection ends with the label.
    connect(this, &LinkLabel::clicked, this, [this] { QDesktopServices::openUrl(QUrl(m_target)); });
}

void LinkLabel::setHot(bool hot)
{
    m_hot = hot;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, hot ? QColor(0x00, 0x00, 0x80) : QColor(Qt::black));
    // Editing a copy and setting it back makes the label repaint in the new colour.
    setPalette(pal);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setHot(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setHot(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the button outside the label cancels the click; the event is still passed on to
    // QLabel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

TAbout::TAbout(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Korimbo - Névjegy"));
    // With CustomizeWindowHint, only the title and close hints are kept, so there are no minimise
    // or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(3);
    auto *logo = new QLabel(this);
    logo->setPixmap(korimboLogo());
    logo->setFixedSize(327, 105);
    layout->addWidget(logo);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Készítette: ") + QString::fromUtf8(Sites::kMakerName), this));
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("E-mail:"), this));
    const QString mail = QString::fromUtf8(Sites::kMakerMail);
    m_links << new LinkLabel(mail, QStringLiteral("mailto:") + mail, this);
    layout->addWidget(m_links.back());
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Web:"), this));
    for (const char *web : Sites::kWebLink) {
        m_links << new LinkLabel(QString::fromUtf8(web), QString::fromUtf8(web), this);
        layout->addWidget(m_links.back());
    }
    layout->addSpacing(8);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFixedWidth(90);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The width 343 is the 327-pixel logo plus the 8-pixel margins on each side. The height comes
    // from the layout's hint after every widget is added, so it follows the number of links.
    setFixedSize(343, sizeHint().height());
}

void ShowAbout(QWidget *parent)
{
    TAbout about(parent);
    // The box is centred on the desktop rather than on the parent. exec blocks until OK or close,
    // and the dialog is destroyed on return.
    centreOnDesktop(&about);
    about.exec();
}
