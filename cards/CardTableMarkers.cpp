// Markers: the deck's outline pictures shown under the cards where piles go, each in a slot that
// keeps the pixels it covers.
#include "CardTable.h"
#include "CardTableParts.h"

#include "Sprite.h"

namespace {

// First marker slot of each marker kind, and how many slots it has.
constexpr int kFirstSlot[7] = {1, 21, 31, 32, 33, 34, 35};
constexpr int kSlotsOfKind[7] = {20, 10, 1, 1, 1, 1, 1};

} // namespace

int cardtable::markerSlot(TMarkerKind kind, int n)
{
    const int k = int(kind);
    if (k < 0 || k > 6 || n < 1 || n > kSlotsOfKind[k])
        return 0;
    return kFirstSlot[k] + n - 1;
}

using cardtable::markerSlot;

// A dragged card floats over everything: it comes off while the table under it changes, and goes
// back on top afterwards. `change` returns the area it touched.
void TCardTable::underDraggedCard(const std::function<QRect()> &change)
{
    const bool floating = m_drag.drawn;
    QRect area;
    if (floating) {
        area = shadowArea(QPoint(m_drag.card->X, m_drag.card->Y));
        eraseDragged();
    }
    area |= change();
    if (floating)
        drawDragged();
    Flush(area);
}

void TCardTable::ShowMarker(TMarkerKind kind, int x, int y, int n)
{
    const int slot = markerSlot(kind, n);
    if (slot == 0 || m_deck->Marker(slot).shown)
        return;
    underDraggedCard([&] {
        TMarkerSlot &marker = m_deck->Marker(slot);
        const QImage &picture = m_deck->BottomImage(marker.imageIndex);
        marker.under = sprite::grab(m_buffer, QRect(QPoint(x, y), picture.size()));
        sprite::andInto(m_buffer, QPoint(x, y), picture);
        marker.shown = true;
        marker.X = x;
        marker.Y = y;
        return QRect(QPoint(x, y), picture.size());
    });
}

void TCardTable::HideMarker(TMarkerKind kind, int n)
{
    const int slot = markerSlot(kind, n);
    if (slot == 0 || !m_deck->Marker(slot).shown)
        return;
    underDraggedCard([&] {
        TMarkerSlot &marker = m_deck->Marker(slot);
        sprite::copyInto(m_buffer, QPoint(marker.X, marker.Y), marker.under);
        marker.shown = false;
        return QRect(QPoint(marker.X, marker.Y), marker.under.size());
    });
}

void TCardTable::HideAllMarkers(TCardDeck *deck)
{
    TCardDeck &d = deck ? *deck : *m_deck;
    for (int slot = TCardDeck::kMarkerSlots; slot >= 1; --slot) {
        TMarkerSlot &marker = d.Marker(slot);
        if (marker.shown) {
            sprite::copyInto(m_buffer, QPoint(marker.X, marker.Y), marker.under);
            marker.shown = false;
        }
    }
    update();
}
