// The background: a plain colour, the backdrop's ramp or a picture, stretched or tiled, with the
// markers and cards drawn again over a new one.
#include "CardTable.h"

#include "Sprite.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

void TCardTable::recreateBuffer()
{
    // The same size keeps the memory: a new background is painted over the old one.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_buffer.size() != wanted)
        m_buffer = QImage(wanted, QImage::Format_RGB32);
    m_shadowShown = false;
    m_dragDrawn = false;
}

void TCardTable::applyColor()
{
    recreateBuffer();
    if (m_backdrop.Enabled())
        m_backdrop.Paint(m_buffer);
    else
        m_buffer.fill(m_color);
    m_backgroundPicture = QStringLiteral("None");
    m_picture = QImage();
    RedrawAll();
    update();
}

void TCardTable::applyBackdrop()
{
    if (!m_backdrop.Enabled())
        return;
    m_backgroundPicture = QStringLiteral("None");
    m_picture = QImage();
    recreateBuffer();
    m_backdrop.Paint(m_buffer);
    RedrawAll();
    update();
}

void TCardTable::applyPicture(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String("None") || !QFileInfo::exists(fileName)) {
        applyColor();
        return;
    }
    if (m_picture.isNull() || fileName != m_backgroundPicture) {
        QImageReader reader(fileName);
        if (m_jpegPerformance == JpegPerformance::BestSpeed)
            reader.setQuality(0);
        m_picture = reader.read().convertToFormat(QImage::Format_RGB32);
        // An unreadable picture is no background: the colour stands in, as for a missing file.
        if (m_picture.isNull()) {
            applyColor();
            return;
        }
    }
    recreateBuffer();
    {
        QPainter painter(&m_buffer);
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(m_buffer.rect(), m_picture);
        } else {
            for (int y = 0; y < m_buffer.height(); y += m_picture.height())
                for (int x = 0; x < m_buffer.width(); x += m_picture.width())
                    painter.drawImage(x, y, m_picture);
        }
    }
    m_backgroundPicture = fileName;
    // The picture replaces the ramp; switching it off needs no repaint.
    m_backdrop.SetEnabled(false);
    RedrawAll();
    update();
}

void TCardTable::SetColor(const QColor &color)
{
    m_color = color;
    applyColor();
}

void TCardTable::SetBackgroundPicture(const QString &fileName)
{
    applyPicture(fileName);
}

void TCardTable::SetStretchBackground(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    if (m_backgroundPicture != QLatin1String("None"))
        applyPicture(m_backgroundPicture);
}

void TCardTable::RefreshBackground()
{
    if (m_backgroundPicture != QLatin1String("None"))
        applyPicture(m_backgroundPicture);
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
    if (m_dragCard)
        drawDragged();
}
