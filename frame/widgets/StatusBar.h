#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

// A status bar of fixed-width flat text panels along the bottom of a game window.
class StatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Adds a panel; a width of 0 stretches the panel over the rest of the bar.
    int addPanel(int width, const QString &text = QString(), Qt::Alignment align = Qt::AlignLeft);
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    int panelCount() const { return int(m_panels.size()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Panel
    {
        int width;
        QString text;
        Qt::Alignment align;
    };
    QVector<Panel> m_panels;
};
