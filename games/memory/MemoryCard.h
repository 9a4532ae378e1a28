#pragma once
#include <QWidget>

// One card of the memory board: a 32 x 32 picture showing its face or the back. Its tag is the
// number of its face (-1 until the deal gives it one). While it takes clicks it shows the
// pointing-hand cursor and reports a left click through clicked().
class TMemoryCard : public QWidget
{
    Q_OBJECT
public:
    explicit TMemoryCard(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool faceUp() const { return m_faceUp; }
    void setFaceUp(bool up);
    bool clickable() const { return m_clickable; }
    void setClickable(bool on);

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_index;
    int m_tag = -1;
    bool m_faceUp = false;
    bool m_clickable = false;
    bool m_pressed = false;
};
