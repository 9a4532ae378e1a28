/*
 * Draws a flat bar of text panels kept in order; addPanel returns the index later passed to
 * setPanelText and panelText.
 */
#include "widgets/StatusBar.h"

#include "app/WindowLook.h"

#include <QPainter>

namespace {
constexpr int kBackground = 14215660; // 0x00BBGGRR
constexpr int kHeight = 19;
} // namespace

StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    setFont(korimboFont());
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int StatusBar::addPanel(int width, const QString &text, Qt::Alignment align)
{
    m_panels.push_back({width, text, align});
    update();
    return int(m_panels.size()) - 1;
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    // Bad indices are ignored, and unchanged text skips a needless repaint.
    if (panel < 0 || panel >= m_panels.size() || m_panels[panel].text == text)
        return;
    m_panels[panel].text = text;
    update();
}

QString StatusBar::panelText(int panel) const
{
    // An index out of range gives an empty string.
    return panel >= 0 && panel < m_panels.size() ? m_panels[panel].text : QString();
}

QSize StatusBar::sizeHint() const
{
    // Stretching panels have width 0, so they add nothing here.
    int width = 0;
    for (const Panel &p : m_panels)
        width += p.width;
    return {width, kHeight};
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colorFromInt(kBackground));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, width(), 0);
    int x = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        const Panel &panel = m_panels[i];
        // A zero width takes what is left: panels of 100 and 0 on a 300-pixel bar give the second
        // 200.
        const int w = panel.width > 0 ? panel.width : width() - x;
        // Text is inset 3 pixels at each side and kept below the top line.
        const QRect r(x + 3, 1, w - 6, height() - 2);
        p.setPen(Qt::black);
        p.drawText(r, int(panel.align | Qt::AlignVCenter), panel.text);
        x += w;
        // A separator ends every panel but the last, on its own last pixel column.
        if (i + 1 < m_panels.size()) {
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            p.drawLine(x - 1, 3, x - 1, height() - 3);
        }
    }
}
