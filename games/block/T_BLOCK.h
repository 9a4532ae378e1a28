#pragma once
#include "BlockEngine.h"

#include <QWidget>

class TBLOCK;

// The small preview window of the next piece: a tool window with a close box only, black, the
// three colours of the next piece side by side (top to bottom of the piece = left to right).
class TBlockPreview : public QWidget
{
    Q_OBJECT
public:
    explicit TBlockPreview(TBLOCK *owner);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBLOCK *m_owner;
};

// The block board: paints the well, the falling piece and the preview window of an engine it
// owns, and passes the window's calls on to the engine. It holds no rule.
class TBLOCK : public QWidget
{
    Q_OBJECT
public:
    enum TBlockType { btRound, btSquare, btButton, btBeveled };
    Q_ENUM(TBlockType)

    static const QString kInvalidValue; // "Invalid property value..."

    explicit TBLOCK(QWidget *parent = nullptr, block::BlockEngine::Chooser chooser = {});
    ~TBLOCK() override;

    block::BlockEngine &engine() { return m_engine; }
    const block::BlockEngine &engine() const { return m_engine; }

    // The operations.
    void NewGame();
    int StepDown();
    bool MoveLeft();
    bool MoveRight();
    int Drop();
    void RotateColors();

    // The properties.
    int NumberOfPieces() const { return m_engine.numberOfPieces(); }
    int LastDeletedPieces() const { return m_engine.lastDeletedPieces(); }
    int NumberOfColors() const { return m_engine.numberOfColors(); }
    // A count outside 5..14 is refused with kInvalidValue and the old count kept.
    void setNumberOfColors(int n);
    bool ShowBorderColor() const { return m_showBorder; }
    void setShowBorderColor(bool on);
    bool ShowFillColor() const { return m_showFill; }
    void setShowFillColor(bool on);
    bool ShowNextpiece() const { return m_showNext; }
    void setShowNextpiece(bool on);
    void setSquareDimension(int edge);
    int PreviewSize() const { return m_previewSize; }
    void setPreviewSize(int size);
    QString PreviewCaption() const { return m_previewCaption; }
    void setPreviewCaption(const QString &caption);
    TBlockType BlockType() const { return m_blockType; }
    void setBlockType(TBlockType type);

    TBlockPreview *previewWindow() const { return m_preview; }

    // One block of a colour (table index) in a rectangle, in the block style.
    void paintBlock(QPainter &p, const QRect &r, int colour) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    block::BlockEngine m_engine;
    TBlockPreview *m_preview;
    bool m_showBorder = false;
    bool m_showFill = true;
    bool m_showNext = false;
    int m_previewSize = 20;
    QString m_previewCaption;
    TBlockType m_blockType = btRound;
};
