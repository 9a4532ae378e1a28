// The background, painted by the table's TTableBackground into a back buffer of the table's size,
// with the markers and cards drawn again over a new one.
#include "CardTable.h"

#include "Sprite.h"

#include <QFileDialog>

void TCardTable::recreateBuffer()
{
    // The same size keeps the memory: a new background is painted over the old one.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_buffer.size() != wanted)
        m_buffer = QImage(wanted, QImage::Format_RGB32);
    m_shadowShown = false;
    m_drag.drawn = false;
}

void TCardTable::applyColor()
{
    recreateBuffer();
    m_background.PaintColour(m_buffer);
    RedrawAll();
    update();
}

void TCardTable::applyBackdrop()
{
    if (m_background.Backdrop.Enabled())
        applyColor();
}

void TCardTable::applyPicture(const QString &fileName)
{
    recreateBuffer();
    // A missing or unreadable picture is no background: the colour stands in.
    if (!m_background.PaintPicture(m_buffer, fileName)) {
        applyColor();
        return;
    }
    RedrawAll();
    update();
}

void TCardTable::SetColor(const QColor &color)
{
    m_background.Color = color;
    applyColor();
}

void TCardTable::SetBackgroundPicture(const QString &fileName)
{
    applyPicture(fileName);
}

void TCardTable::SetStretchBackground(bool stretch)
{
    if (m_background.Stretch == stretch)
        return;
    m_background.Stretch = stretch;
    if (m_background.PictureName() != QLatin1String("None"))
        applyPicture(m_background.PictureName());
}

void TCardTable::RefreshBackground()
{
    if (m_background.PictureName() != QLatin1String("None"))
        applyPicture(m_background.PictureName());
    else
        applyColor();
}

void TCardTable::ChooseBackgroundPicture(const QString &initialFolder)
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Háttérkép"), initialFolder,
                                                      QStringLiteral("Picture Files (*.bmp *.jpg *.BMP *.JPG)"));
    if (!file.isEmpty())
        SetBackgroundPicture(file);
}

void TCardTable::RedrawAll()
{
    for (int slot = 1; slot <= TCardDeck::kMarkerSlots; ++slot) {
        TMarkerSlot &marker = m_deck->Marker(slot);
        if (marker.shown) {
            const QImage &picture = m_deck->BottomImage(marker.imageIndex);
            marker.under = sprite::grab(m_buffer, QRect(QPoint(marker.X, marker.Y), picture.size()));
            sprite::andInto(m_buffer, QPoint(marker.X, marker.Y), picture);
        }
    }
    for (int position = m_deck->Count(); position > m_deck->DealtCount(); --position) {
        TCard *card = m_deck->Cards(position);
        if (card && card->OnTable)
            drawCardAt(card, card->X, card->Y);
    }
    for (TCard *card : m_stack.cards())
        drawCardAt(card, card->X, card->Y);
    if (m_drag.card)
        drawDragged();
}
