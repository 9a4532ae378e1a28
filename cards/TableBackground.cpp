/*
 * Paints what lies under the table's cards. TBackdrop's setters store a changed value and call
 * RefreshEvent, and Paint draws 256 colour bands across or down the picture. TTableBackground
 * fills a buffer with the ramp or the plain colour, or paints a picture stretched or tiled,
 * switching the ramp off when it does. The decoded picture and its file name are cached, so the
 * same file is read only once.
 */
#include "TableBackground.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

void TBackdrop::setChange(int channel, bool on)
{
    // An unchanged value causes no refresh.
    if (m_change[channel] == on)
        return;
    m_change[channel] = on;
    refresh();
}

void TBackdrop::setStart(int channel, int value)
{
    // The value is clamped before the comparison, so setting 300 while 255 is stored causes no
    // refresh.
    value = std::clamp(value, 0, 255);
    if (m_start[channel] == value)
        return;
    m_start[channel] = value;
    refresh();
}

void TBackdrop::SetDirection(TFillDirection direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    refresh();
}

void TBackdrop::SetEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    // Switching off does not repaint.
    if (on)
        refresh();
}

void TBackdrop::Paint(QImage &picture) const
{
    // No channel changing: one flat colour, filled at once.
    if (!m_change[0] && !m_change[1] && !m_change[2]) {
        picture.fill(QColor(m_start[0], m_start[1], m_start[2]));
        return;
    }
    const bool across = m_direction == drLeftRight || m_direction == drRightLeft;
    const int span = across ? picture.width() : picture.height();
    // Band width per step: 800 pixels give 3.125, and thickness lround(3.625) = 4, so neighbouring
    // bands overlap and leave no gaps.
    const double band = double(span) / 256.0;
    const int thickness = int(std::lround(band + 0.5));
    QPainter painter(&picture);
    for (int i = 0; i <= 255; ++i) {
        const QColor colour(m_change[0] ? i : m_start[0], m_change[1] ? i : m_start[1], m_change[2] ? i : m_start[2]);
        const bool forward = m_direction == drLeftRight || m_direction == drUpDown;
        // Reverse directions put value 255 at offset 0.
        const int offset = int(std::lround((forward ? i : 255 - i) * band));
        const QRect r = across ? QRect(offset, 0, thickness, picture.height())
                               : QRect(0, offset, picture.width(), thickness);
        painter.fillRect(r, colour);
    }
}

// ----------------------------------------------------------------------------------------------
// TTableBackground

void TTableBackground::PaintColour(QImage &buffer)
{
    if (Backdrop.Enabled())
        Backdrop.Paint(buffer);
    else
        buffer.fill(Color);
    // Dropping the cache makes the next PaintPicture read its file again, even when the name is
    // the same.
    m_pictureName = QStringLiteral("None");
    m_picture = QImage();
}

bool TTableBackground::PaintPicture(QImage &buffer, const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String("None") || !QFileInfo::exists(fileName))
        return false;
    // The file is read only when nothing is cached or the name differs.
    if (m_picture.isNull() || fileName != m_pictureName) {
        QImageReader reader(fileName);
        // Quality 0 asks the reader for its fastest decoding.
        if (Jpeg == JpegPerformance::BestSpeed)
            reader.setQuality(0);
        QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
        // An unreadable file leaves both the buffer and the cached picture as they were.
        if (picture.isNull())
            return false;
        m_picture = std::move(picture);
    }
    {
        QPainter painter(&buffer);
        if (Stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(buffer.rect(), m_picture);
        } else {
            // Tiles from (0, 0), with the last row and column cut off at the buffer's edge; the
            // picture is known to be non-empty here, so the steps are positive.
            for (int y = 0; y < buffer.height(); y += m_picture.height())
                for (int x = 0; x < buffer.width(); x += m_picture.width())
                    painter.drawImage(x, y, m_picture);
        }
    }
    m_pictureName = fileName;
    // The picture replaces the ramp; switching it off needs no repaint.
    Backdrop.SetEnabled(false);
    return true;
}
