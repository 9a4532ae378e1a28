#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

// A flat picture button with hot-tracking colours: its face is a picture per state, drawn on
// demand and kept. Without a face provider it shows its caption on the state's colour.
class TjanColorButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class State { Normal, Hot, Pressed };
    using FaceProvider = std::function<QPixmap(State state, QSize size)>;

    explicit TjanColorButton(QWidget *parent = nullptr);

    void setFaceProvider(FaceProvider provider);
    void setFace(const QPixmap &face); // one picture for every state; the hot frame marks hovering

    QColor hotColor() const { return m_hotColor; }
    void setHotColor(const QColor &c) { m_hotColor = c; update(); }
    QColor pressedColor() const { return m_pressedColor; }
    void setPressedColor(const QColor &c) { m_pressedColor = c; update(); }
    QColor hotTextColor() const { return m_hotTextColor; }
    void setHotTextColor(const QColor &c) { m_hotTextColor = c; update(); }

    State state() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    FaceProvider m_provider;
    QPixmap m_cache[3];
    QPixmap m_single;
    bool m_hover = false;
    QColor m_hotColor = Qt::yellow;
    QColor m_pressedColor = QColor(0xA9, 0xA9, 0xA9);
    QColor m_hotTextColor = Qt::red;
};
