#pragma once
#include <QDialog>
#include <QLabel>

// A label that opens its address through the desktop when clicked: bold and underlined, a hand
// cursor, navy while the mouse is over it and black again when it leaves.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &text, const QString &target, QWidget *parent = nullptr);
    const QString &target() const { return m_target; }
    bool isHot() const { return m_hot; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHot(bool hot);

    QString m_target;
    bool m_hot = false;
};

// The About box "Korimbo - Névjegy": logo, credit line, mail and web links, "OK".
class TAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);
    QList<LinkLabel *> links() const { return m_links; }

private:
    QList<LinkLabel *> m_links;
};

// Shows the About box modally.
void ShowAbout(QWidget *parent);
