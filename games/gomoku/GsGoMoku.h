#pragma once
#include "GoMokuGame.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <functional>

using gomoku::TGsComputerSkill;
using gomoku::TGsGoPlayer;
using gomoku::TGsGoPlayerSequence;
using gomoku::TGsGoStone;

enum TGsBevelStyle { bvNone, bvRaised, bvLowered };
enum TGsBorderStyle { bsNone, bsSingle };

// The gomoku board: 19 x 19 squares with their stones, a margin round them, clicks turned into
// moves, the computer player, the winning five highlighted, and positions saved and loaded as
// one 746-byte record. The rules live in gomoku::GoMokuGame; this widget paints it and passes
// the mouse on.
class TGsGoMoku : public QFrame
{
    Q_OBJECT
public:
    explicit TGsGoMoku(QWidget *parent = nullptr);

    gomoku::GoMokuGame &game() { return m_game; }
    const gomoku::GoMokuGame &game() const { return m_game; }

    // Events.
    std::function<void()> OnChange;
    std::function<void(int x, int y, bool canChange, bool &allowChange, TGsGoStone &stone)> OnClickSquare;
    std::function<void(int x, int y, const QRect &r, TGsGoStone &stone)> OnDrawSquare;
    std::function<void(int x, int y, TGsGoStone stone)> OnMouseOverSquare;
    std::function<void(TGsGoStone winner)> OnEndGame;
    std::function<void(QPainter &painter)> OnPaint;

    // Properties.
    bool AutoForegroundColors() const { return m_autoForeground; }
    void SetAutoForegroundColors(bool on) { m_autoForeground = on; update(); }
    QColor Background() const { return m_background; }
    void SetBackground(const QColor &c) { m_background = c; update(); }
    QColor Backround5InARow() const { return m_fiveColor; }
    void SetBackround5InARow(const QColor &c) { m_fiveColor = c; update(); }
    TGsBevelStyle Bevel() const { return m_bevel; }
    void SetBevel(TGsBevelStyle b);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int w);
    TGsBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TGsBorderStyle s);
    bool ChessBoardStyle() const { return m_chessBoard; }
    void SetChessBoardStyle(bool on) { m_chessBoard = on; update(); }
    TGsComputerSkill ComputerSkill() const { return m_game.ComputerSkill; }
    void SetComputerSkill(TGsComputerSkill s) { m_game.ComputerSkill = s; }
    QColor ForegroundLight() const { return m_light; }
    void SetForegroundLight(const QColor &c) { m_light = c; update(); }
    QColor ForegroundShadow() const { return m_shadow; }
    void SetForegroundShadow(const QColor &c) { m_shadow = c; update(); }
    bool LockUndo() const { return m_game.LockUndo; }
    void SetLockUndo(bool on) { m_game.LockUndo = on; }
    int Margin() const { return m_margin; }
    void SetMargin(int m);
    QColor MarginColor() const { return m_marginColor; }
    void SetMarginColor(const QColor &c) { m_marginColor = c; update(); }
    bool OwnerDraw() const { return m_ownerDraw; }
    void SetOwnerDraw(bool on) { m_ownerDraw = on; update(); }
    TGsGoPlayer Player1() const { return m_game.Player1; }
    void SetPlayer1(TGsGoPlayer p) { m_game.Player1 = p; }
    TGsGoPlayer Player2() const { return m_game.Player2; }
    void SetPlayer2(TGsGoPlayer p) { m_game.Player2 = p; }
    QImage Player1Stone() const { return m_stone1; }
    void SetPlayer1Stone(const QImage &picture);
    QImage Player2Stone() const { return m_stone2; }
    void SetPlayer2Stone(const QImage &picture);
    TGsGoPlayerSequence PlayerSequence() const { return m_game.PlayerSequence; }
    void SetPlayerSequence(TGsGoPlayerSequence s) { m_game.PlayerSequence = s; }
    TGsBevelStyle SquareBevel() const { return m_squareBevel; }
    void SetSquareBevel(TGsBevelStyle b) { m_squareBevel = b; update(); }
    int SquareBevelWidth() const { return m_squareBevelWidth; }
    void SetSquareBevelWidth(int w);
    bool UseCursors() const { return m_useCursors; }
    void SetUseCursors(bool on);

    // Operations.
    void StartNewGame();
    void PlaceStone(int x, int y, TGsGoStone stone);
    void ComputerMove();
    bool CheckFive(bool highlight);
    // Writes the position; false with `error` (Hungarian) when the file cannot be written.
    bool SaveToFile(const QString &fileName, QString *error = nullptr);
    // Reads the first record of the file and places its stones (the players, the side to move and
    // the count stay). False, with `error` and nothing changed, when the file is missing, shorter
    // than a record or damaged.
    bool LoadFromFile(const QString &fileName, QString *error = nullptr);

    // Geometry, for the view and for tests.
    int squareSize() const { return m_squareSize; }
    QRect squareRect(int x, int y) const;   // in widget coordinates
    // The square under a point of the widget; (0, 0) for none.
    QPoint squareAt(const QPoint &pos) const;
    // The colour a square is filled with (highlighted or not).
    QColor squareColor(int x, int y, bool highlighted) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitToSquares();
    void updateCursor(const QPoint &square);
    void drawBevel(QPainter &p, const QRect &r, TGsBevelStyle style, int width, const QColor &light,
                   const QColor &shadow) const;
    void drawStone(QPainter &p, const QRect &r, TGsGoStone stone) const;

    gomoku::GoMokuGame m_game;
    bool m_autoForeground = true;
    QColor m_background;
    QColor m_fiveColor = QColor(255, 0, 0);
    TGsBevelStyle m_bevel = bvNone;
    int m_bevelWidth = 1;
    TGsBorderStyle m_borderStyle = bsSingle;
    bool m_chessBoard = true;
    QColor m_light;
    QColor m_shadow;
    int m_margin = 6;
    QColor m_marginColor;
    bool m_ownerDraw = false;
    QImage m_stone1;
    QImage m_stone2;
    TGsBevelStyle m_squareBevel = bvRaised;
    int m_squareBevelWidth = 1;
    bool m_useCursors = true;
    int m_squareSize = 18;
    QPoint m_pressed;      // the square selected by the left button, (0, 0) for none
    bool m_painting = false;
};
