#pragma once
#include "CardDeck.h"
#include "CardTableModel.h"
#include "TableBackground.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

// The seven kinds of marker a table shows under its cards, named after their pictures in the
// deck folder. A kind owns a run of the deck's marker slots: mkBottom01 slots 1 to 20 (a game's
// usual pile outline), mkBottom02 slots 21 to 30 (its second outline), the next four one slot
// each, and mkShade the last one: the drop highlight the table itself shows while a card is
// dragged, and the place DropOnMarker puts a card.
enum TMarkerKind { mkBottom01, mkBottom02, mkBottom04, mkBottom05, mkBottom06, mkBottom07, mkShade };

// A card table: a background (colour, ramp or picture), markers where piles go, and the cards of
// its deck, dealt, placed, moved and turned with animations and dragged onto drop points. It knows
// no card game: the game says where cards go and hears of clicks and drops through
// OnCardClickEvent and OnCardDropEvent.
//
// Everything is drawn into a back buffer of the table's size; the screen is updated only by
// copying rectangles of it. Every card keeps the pixels it covers, so a card is taken away without
// redrawing anything else. Animations run frame by frame on the spot: the window repaints while
// they run, but mouse and keyboard input waits until they end.
class TCardTable : public QWidget
{
    Q_OBJECT
public:
    // Creates the table's deck (the "Standard" deck of the Cardsets folder). Throws
    // ECardTableError when no deck can be found.
    explicit TCardTable(QWidget *parent = nullptr);
    // A table whose deck comes from a Cardsets folder already found.
    TCardTable(QWidget *parent, const QString &cardsetsDir);
    ~TCardTable() override;

    // --- Properties ---
    TCardDeck &CardDeck() { return *m_deck; }
    const TCardDeck &CardDeck() const { return *m_deck; }
    // Copies another deck into the table's own.
    void SetCardDeck(const TCardDeck &deck);

    QColor Color() const { return m_background.Color; }
    void SetColor(const QColor &color);
    const QString &BackgroundPicture() const { return m_background.PictureName(); }
    void SetBackgroundPicture(const QString &fileName);
    bool StretchBackground() const { return m_background.Stretch; }
    void SetStretchBackground(bool stretch);
    using JpegPerformance = TTableBackground::JpegPerformance;
    JpegPerformance JpegPerformanceMode() const { return m_background.Jpeg; }
    void SetJpegPerformance(JpegPerformance mode) { m_background.Jpeg = mode; }
    TBackdrop &BackDrop() { return m_background.Backdrop; }

    int CardSpeed() const { return m_cardSpeed; }
    void SetCardSpeed(int pixels);
    int PlaceDeckOffset() const { return m_placeDeckOffset; }
    void SetPlaceDeckOffset(int cards);
    bool DragAndDrop() const { return m_dragAndDrop; }
    void SetDragAndDrop(bool on) { m_dragAndDrop = on; }
    bool DragFromDeck() const { return m_dragFromDeck; }
    void SetDragFromDeck(bool on) { m_dragFromDeck = on; }
    bool DragFaceDown() const { return m_dragFaceDown; }
    void SetDragFaceDown(bool on) { m_dragFaceDown = on; }
    bool LiftOffset() const { return m_liftOffset; }
    void SetLiftOffset(bool on) { m_liftOffset = on; }
    int TurnOverAnimationSpeed() const { return m_turnSpeed; }
    void SetTurnOverAnimationSpeed(int pixels);
    bool TurnOverAnimationVertical() const { return m_turnVertical; }
    void SetTurnOverAnimationVertical(bool on) { m_turnVertical = on; }
    bool TurnOverAnimationLift() const { return m_turnLift; }
    void SetTurnOverAnimationLift(bool on) { m_turnLift = on; }
    int AutoShadeMode() const { return m_highlight.mode(); }
    void SetAutoShadeMode(int mode) { m_highlight.setMode(mode); }
    bool SlowMoveRegion() const { return m_slowMoveRegion; }
    void SetSlowMoveRegion(bool on) { m_slowMoveRegion = on; }
    bool RepaintLabels() const { return m_repaintLabels; }
    void SetRepaintLabels(bool on) { m_repaintLabels = on; }
    // Follow the owning window's client area.
    bool AutoResize() const { return m_autoResize; }
    void SetAutoResize(bool on);
    // The owning window cannot be made smaller than this (when the table follows it).
    int MinWidth() const { return m_minSize.width(); }
    int MinHeight() const { return m_minSize.height(); }
    void SetMinWidth(int width);
    void SetMinHeight(int height);
    // Milliseconds between two frames of an animation (ours: the screen shows it smoothly at any
    // machine speed). 0 draws as fast as possible.
    int AnimationFrameInterval() const { return m_frameInterval; }
    void SetAnimationFrameInterval(int ms) { m_frameInterval = std::max(0, ms); }

    // --- Events ---
    std::function<void(TCard *card, Qt::MouseButton button)> OnCardClickEvent;
    // A dragged card was released. Index is the highlighted drop point or -1. The handler ends the
    // drop with exactly one of DropCardAt, DropOnMarker or ReturnDraggedCard.
    std::function<void(TCard *card, int x, int y, int relX, int relY, int index)> OnCardDropEvent;

    // --- Operations ---
    TCard *DealCard(TCardDeck *deck = nullptr);
    void PlaceDeck(int x, int y, TCardDeck *deck = nullptr);
    void PlaceCard(TCard *card, int x, int y);
    void RemoveCard(TCard *card);
    void MoveCard(TCard *card, int x, int y);
    void TurnCard(TCard *card);
    TCard *CardAt(int x, int y) const;
    void ClearTable(TCardDeck *deck = nullptr);
    void ResetTable();
    void SetDraggableCards(const TCardList &cards) { m_draggable = cards; }
    void SetDropPoints(const TDropPoints &points) { m_highlight.setPoints(points); }
    // Slot n (from 1) of a kind; a slot the kind does not have is ignored.
    void ShowMarker(TMarkerKind kind, int x, int y, int n);
    void HideMarker(TMarkerKind kind, int n);
    void HideAllMarkers(TCardDeck *deck = nullptr);
    void DropCardAt(int x, int y, bool animate);
    void DropOnMarker(TMarkerKind kind, int n, bool animate);
    void ReturnDraggedCard();
    void RefreshBackground();
    void ChooseBackgroundPicture(const QString &initialFolder);
    void ShowTable();

    // --- What tests and games may look at ---
    const QImage &Buffer() const { return m_buffer; }
    const CardStack &Stack() const { return m_stack; }
    bool Dragging() const { return m_drag.dragging; }
    bool DropPending() const { return m_drag.dropPending; }
    TCard *DraggedCard() const { return m_drag.card; }
    int HighlightedDropPoint() const { return m_highlight.highlighted(); }
    // The lift offset: the width of the deck's right-hand shadow strip.
    int Lift() const;
    // Makes the table align to the whole client area of its parent.
    void SetAlignClient(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // CardTable.cpp: screen updates and the drawing primitives.
    QSize cardSize() const;
    QRect shadowArea(QPoint corner) const;
    void Flush(const QRect &area);
    void animationFrame();
    void repaintLabels();

    // Drawing on the back buffer (CardTable.cpp; the change under a dragged card in
    // CardTableMarkers.cpp).
    void drawCardAt(TCard *card, int x, int y);
    void drawSqueezed(TCard *card, bool faceUp, int inset, bool vertical);
    void eraseCard(TCard *card);
    void drawShadow(QPoint corner);
    void eraseShadow();
    void eraseHeap(const QList<TCard *> &above);
    void redrawHeap(const QList<TCard *> &above);
    QRect heapArea(const QList<TCard *> &cards) const;
    QList<TCard *> cardsOf(const QList<int> &indexes) const;
    QList<TCard *> cardsOn(const TCard *card) const;
    void eraseDragged();
    void underDraggedCard(const std::function<QRect()> &change);
    void drawDragged();

    // Background (CardTableBackground.cpp).
    void recreateBuffer();
    void applyColor();
    void applyPicture(const QString &fileName);
    void applyBackdrop();
    void RedrawAll();

    // Turning (CardTableTurn.cpp).
    void flatTurn(TCard *card);
    bool liftedTurn(TCard *card);
    void squeezeFrames(TCard *card, int speed, const QList<TCard *> &above,
                       const std::function<QRect(int)> &beforeCard);

    // Dragging (CardTableDrag.cpp).
    bool startDrag(TCard *card, QPoint pointer);
    void updateHighlight(QPoint pointer);
    void finishDrop();
    void putDraggedOnTable();

    // Size (CardTableSize.cpp).
    void followOwner();

    std::unique_ptr<TCardDeck> m_deck;
    QImage m_buffer;
    CardStack m_stack;
    bool m_updates = true;
    bool m_animating = false;
    bool m_shadowShown = false;

    TTableBackground m_background;

    int m_cardSpeed = 10;
    int m_placeDeckOffset = 666;
    bool m_dragAndDrop = false;
    bool m_dragFromDeck = false;
    bool m_dragFaceDown = false;
    bool m_liftOffset = false;
    int m_turnSpeed = 3;
    bool m_turnVertical = true;
    bool m_turnLift = false;
    bool m_slowMoveRegion = false;
    bool m_repaintLabels = false;
    bool m_autoResize = false;
    bool m_alignClient = false;
    QSize m_minSize{500, 400};
    int m_frameInterval = 4;
    qint64 m_lastFrame = 0;

    TCardList m_draggable;
    DropHighlight m_highlight;

    // A card picked up with the mouse: idle, dragging, then a drop pending until the game answers.
    struct DragState
    {
        bool dragging = false;
        bool dropPending = false;
        bool drawn = false;        // the card and its shadow are on the buffer
        TCard *card = nullptr;
        QPoint origin;             // where the card lay before the drag
        int originIndex = -1;      // stack index the card came from; -1: from the deck pile
        QPoint grab;               // the pointer minus the card's corner
        QCursor savedCursor;
    };
    DragState m_drag;
};
