// The chess board component on the offscreen platform: moves by dragging, hit testing, the
// computer player on its worker (games played to the end, stopping a deep search, closing during
// one), the custom engine's turn rules, and the property rules.
#include "ChessBrd.h"
#include "Fen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kInitial[] = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
constexpr char kKiwipete[] = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

QPoint centreOf(const TChessBrd &board, int square)
{
    return board.squareCorner(square) + QPoint(board.SizeOfSquare() / 2, board.SizeOfSquare() / 2);
}

// Counts the ticks of a 10 ms timer of the window's thread and the longest gap between them: a
// frozen event loop shows as a long gap.
struct LoopWatch
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    int ticks = 0;

    LoopWatch()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start();
    }
};

// Runs the event loop until `done` holds or `ms` have passed; whether it came to hold. (Qt's
// QTRY macros report to Qt's own test runner, not to this one.)
template <class Pred>
bool waitUntil(Pred done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

class ChessBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        board = std::make_unique<TChessBrd>();
        board->SetAnimateMoves(false);
        board->OnLegalMove = [this](Square from, Square to) { legal.push_back({from, to}); };
        board->OnIllegalMove = [this](Square square) { illegal.push_back(square); };
    }

    void showBoard()
    {
        board->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
    }

    void setFen(const char *fen)
    {
        FenPosition position;
        ASSERT_TRUE(parseFen(fen, position));
        board->ResetGame();
        board->SetPosition(QString::fromStdString(chess::boardToString(position.board)));
        board->SetWhiteToMove(position.whiteToMove);
        board->SetCastlingAllowed(position.castling);
        board->SetEnPassant(position.enPassant);
    }

    std::unique_ptr<TChessBrd> board;
    std::vector<std::pair<Square, Square>> legal;
    std::vector<Square> illegal;
};

// ----------------------------------------------------------------------------------------------
// Dragging

struct DragCase
{
    const char *name;
    Square from, via, to;
    bool played;     // OnLegalMove fires and the piece lands on `to`
    bool refused;    // OnIllegalMove fires on `from`
};

TEST_F(ChessBoardTest, DraggingPlaysLegalMovesAndPutsOthersBack)
{
    showBoard();
    board->SetAnimateMoves(true);
    const DragCase cases[] = {
        {"legal pawn step", E2, E3, E4, true, false},
        {"pawn three squares", E2, E3, E5, false, true},
        {"back on its square", G1, F3, G1, false, false},
        {"off the board", B1, C3, None, false, true},
    };
    for (const DragCase &c : cases) {
        SCOPED_TRACE(c.name);
        board->RestartGame();
        legal.clear();
        illegal.clear();
        const QPoint target = c.to == None ? QPoint(2, 2) : centreOf(*board, c.to);
        QTest::mousePress(board.get(), Qt::LeftButton, {}, centreOf(*board, c.from));
        QTest::mouseMove(board.get(), centreOf(*board, c.via));
        QTest::mouseMove(board.get(), target);
        QTest::mouseRelease(board.get(), Qt::LeftButton, {}, target);

        if (c.played) {
            ASSERT_EQ(legal.size(), 1u);
            EXPECT_EQ(legal[0], std::make_pair(c.from, c.to));
            EXPECT_EQ(board->model().pieceAt(c.to), 'P');
            EXPECT_EQ(board->model().pieceAt(c.from), ' ');
            EXPECT_FALSE(board->WhiteToMove());
        } else {
            EXPECT_TRUE(legal.empty());
            EXPECT_EQ(board->Position(), QString::fromLatin1(kInitial));
            EXPECT_TRUE(board->WhiteToMove());
        }
        EXPECT_EQ(illegal, c.refused ? std::vector<Square>{c.from} : std::vector<Square>{});
    }
}

TEST_F(ChessBoardTest, DraggedPieceFollowsThePointerAndItsSquareShowsEmpty)
{
    showBoard();
    QTest::mousePress(board.get(), Qt::LeftButton, {}, centreOf(*board, D2));
    QTest::mouseMove(board.get(), centreOf(*board, D3) + QPoint(5, 0));
    QTest::mouseMove(board.get(), centreOf(*board, D4) + QPoint(-3, 7));
    const QImage shot = board->grab().toImage();
    // The pawn's square shows the bare square colour; the pawn is under the pointer.
    const QImage emptyBoard = [&] {
        TChessBrd bare;
        bare.SetPosition(QString(64, QLatin1Char(' ')));
        return bare.grab().toImage();
    }();
    const QRect from = QRect(board->squareCorner(D2), QSize(40, 40));
    const QRect under = QRect(centreOf(*board, D4) + QPoint(-3, 7) - QPoint(20, 20), QSize(40, 40));
    EXPECT_EQ(shot.copy(from), emptyBoard.copy(from));
    EXPECT_NE(shot.copy(under), emptyBoard.copy(under));
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, centreOf(*board, D4));
    EXPECT_EQ(board->model().pieceAt(D4), 'P');
}

// ----------------------------------------------------------------------------------------------
// Hit testing

TEST_F(ChessBoardTest, SquareAtMirrorsWithWhiteOnTop)
{
    // Border 24, squares of 40: the squares cover 24..343 both ways.
    struct Case
    {
        QPoint point;
        Square normal, whiteOnTop;
    } cases[] = {
        {{24, 24}, A8, H1},     {{63, 63}, A8, H1},   {{64, 24}, B8, G1},   {{343, 343}, H1, A8},
        {{100, 200}, B4, G5},   {{343, 24}, H8, A1},  {{24, 343}, A1, H8},  {{23, 100}, None, None},
        {{100, 23}, None, None}, {{344, 100}, None, None}, {{100, 344}, None, None}, {{-5, -5}, None, None},
    };
    for (const Case &c : cases) {
        board->SetWhiteOnTop(false);
        EXPECT_EQ(board->squareAt(c.point), c.normal) << c.point.x() << "," << c.point.y();
        board->SetWhiteOnTop(true);
        EXPECT_EQ(board->squareAt(c.point), c.whiteOnTop) << c.point.x() << "," << c.point.y();
    }
    for (bool top : {false, true}) {
        board->SetWhiteOnTop(top);
        for (int s = 1; s <= 64; ++s)
            EXPECT_EQ(board->squareAt(board->squareCorner(s) + QPoint(39, 39)), s);
    }
}

TEST_F(ChessBoardTest, ResizingByTheCornerKeepsTheBoardSquareAndInBounds)
{
    showBoard();
    board->SetResizable(true);
    board->SetResizeMaxSize(500);
    struct Case
    {
        QPoint to;
        int side; // 8 squares and two borders of 24
    } cases[] = {{{450, 420}, 448}, {{700, 300}, 496}, {{20, 30}, 96}};
    for (const Case &c : cases) {
        const QPoint corner(board->width() - 3, board->height() - 3);
        QTest::mousePress(board.get(), Qt::LeftButton, {}, corner);
        QTest::mouseMove(board.get(), c.to);
        QTest::mouseRelease(board.get(), Qt::LeftButton, {}, c.to);
        EXPECT_EQ(board->size(), QSize(c.side, c.side)) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(board->SizeOfSquare(), (c.side - 48) / 8);
    }
    // Not resizable: a press in the corner is an ordinary press on H1.
    board->SetResizable(false);
    const QSize before = board->size();
    QTest::mousePress(board.get(), Qt::LeftButton, {}, QPoint(before.width() - 30, before.height() - 30));
    QTest::mouseMove(board.get(), QPoint(600, 600));
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, QPoint(600, 600));
    EXPECT_EQ(board->size(), before);
}

// ----------------------------------------------------------------------------------------------
// Check given by the rook of a castling

TEST_F(ChessBoardTest, CastlingThatChecksOrMatesIsSeenAfterTheRookHasMoved)
{
    struct Case
    {
        const char *name;
        const char *fen;
        Square from, to;
        int checks, mates, staleMates, draws;
    };
    const Case cases[] = {
        // The rook lands on f1 below the king on f8; e8 and g8 are its own rooks, e7 and g7 its
        // pawns, f7 is covered by the bishop on c4.
        {"castling mate", "4rkr1/4p1p1/8/8/2B5/8/8/4K2R w K - 0 1", E1, G1, 1, 1, 0, 0},
        {"king side check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", E1, G1, 1, 0, 0, 0},
        {"queen side check", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", E1, C1, 1, 0, 0, 0},
        {"black castling check", "4k2r/8/8/8/8/8/8/5K2 b k - 0 1", E8, G8, 1, 0, 0, 0},
        {"castling without check", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", E1, G1, 0, 0, 0, 0},
    };
    int checks = 0, mates = 0, staleMates = 0, draws = 0;
    board->OnCheck = [&](Square, Square) { ++checks; };
    board->OnMate = [&](Square, Square) { ++mates; };
    board->OnStaleMate = [&](Square, Square) { ++staleMates; };
    board->OnDraw = [&] { ++draws; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setFen(c.fen);
        checks = mates = staleMates = draws = 0;
        ASSERT_TRUE(board->UserMove(c.from, c.to));
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(mates, c.mates);
        EXPECT_EQ(staleMates, c.staleMates);
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(board->GameOver(), c.mates > 0);
    }
}

// ----------------------------------------------------------------------------------------------
// The built-in engine

TEST_F(ChessBoardTest, ComputerPlaysBothSidesToTheEndWithoutFreezingTheWindow)
{
    showBoard();
    board->SetAnimateMoves(true);
    board->SetSearchDepth(2);
    int ends = 0;
    bool noMaterial = false;
    board->OnMate = [&](Square, Square) { ++ends; };
    board->OnDraw = [&] { ++ends; };
    board->OnNoMatingMaterial = [&] { noMaterial = true; };
    constexpr int kMoveCap = 300;
    LoopWatch watch;
    board->SetComputerPlaysWhite(true);
    board->SetComputerPlaysBlack(true);
    QElapsedTimer clock;
    clock.start();
    while (ends == 0 && legal.size() < kMoveCap && clock.elapsed() < 120000)
        QTest::qWait(20);
    ASSERT_TRUE(ends >= 1 || legal.size() >= kMoveCap) << legal.size() << " moves";
    // The window kept running its timers all along (a loose freeze check).
    EXPECT_GT(watch.ticks, 10);
    EXPECT_LT(watch.longestGap, 2000);
    if (ends >= 1) {
        const std::size_t played = legal.size();
        const bool moveLeft = board->model().sideToMoveHasMove();
        QTest::qWait(300);
        if (moveLeft) {
            // Too little material: the board goes on accepting moves, and the engine answers.
            EXPECT_TRUE(noMaterial);
            EXPECT_GT(legal.size(), played);
        } else {
            // Mate, stalemate or a repetition: nothing more is played.
            EXPECT_EQ(legal.size(), played);
            EXPECT_FALSE(board->Thinking());
            EXPECT_TRUE(board->GameOver());
        }
    }
    board->StopThinking();
    // A new game: the engine, told to start, opens it again.
    legal.clear();
    board->RestartGame();
    board->StartThinking();
    QTRY_VERIFY_WITH_TIMEOUT(!legal.empty(), 10000);
    board->StopThinking();
}

TEST_F(ChessBoardTest, ComputerWithoutALegalMovePlaysNothing)
{
    // White is mated on the board it is given (no move of the board's led there).
    setFen("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
    board->SetComputerPlaysWhite(true);
    QTest::qWait(300);
    EXPECT_TRUE(legal.empty());
    EXPECT_FALSE(board->Thinking());
    // The user's move for white is refused as well; the position stays.
    EXPECT_FALSE(board->UserMove(E2, E4));
    EXPECT_EQ(board->model().pieceAt(E2), 'P');
}

TEST_F(ChessBoardTest, ComputerGoesOnAnsweringAfterADrawByMaterial)
{
    // King and bishop against a bare king: every move is a draw by material, yet the board
    // accepts the moves, and so the computer answers them.
    setFen("4k3/8/8/8/8/8/8/2B1K3 w - - 0 1");
    int draws = 0;
    board->OnDraw = [&] { ++draws; };
    board->SetComputerPlaysBlack(true);
    for (auto [from, to] : {std::pair{C1, D2}, std::pair{D2, E3}}) {
        ASSERT_TRUE(board->UserMove(from, to));
        ASSERT_TRUE(waitUntil([&] { return board->WhiteToMove(); }, 5000)) << "black answered";
    }
    EXPECT_EQ(legal.size(), 4u);
    EXPECT_EQ(draws, 4);
    board->StopThinking();
}

TEST_F(ChessBoardTest, StoppingHaltsTheCustomEngineBeforeWaitingForTheWorker)
{
    // The built-in engine searches deep for black; then the owner switches to a custom engine
    // and stops. The pass taken back while the stop waits must not let the custom engine play.
    showBoard();
    setFen(kKiwipete);
    board->SetSearchDepth(8);
    board->SetComputerPlaysBlack(true);
    ASSERT_TRUE(board->UserMove(A2, A3));
    ASSERT_TRUE(waitUntil([&] { return board->Thinking(); }, 5000));
    int asked = 0;
    board->OnCalculateMove = [&](int &from, int &to) {
        ++asked;
        from = A8;
        to = B8;
    };
    const QString before = board->Position();
    board->SetCustomEngine(true);
    board->StopThinking();
    EXPECT_TRUE(board->HaltEngine());
    EXPECT_FALSE(board->Thinking());
    QTest::qWait(50);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(board->Position(), before);
    EXPECT_FALSE(board->WhiteToMove());
}

TEST_F(ChessBoardTest, StopThinkingAbandonsADeepSearchQuickly)
{
    showBoard();
    setFen(kKiwipete);
    board->SetSearchDepth(8);
    LoopWatch watch;
    board->SetComputerPlaysWhite(true);
    QTRY_VERIFY_WITH_TIMEOUT(board->Thinking(), 5000);
    QTest::qWait(200);
    ASSERT_TRUE(board->Thinking()) << "the depth-8 search ended by itself";
    // While the engine thinks, a drop is refused even for a legal move.
    QTest::mousePress(board.get(), Qt::LeftButton, {}, centreOf(*board, A2));
    QTest::mouseMove(board.get(), centreOf(*board, A3));
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, centreOf(*board, A3));
    EXPECT_EQ(illegal, std::vector<Square>{A2});
    EXPECT_EQ(board->model().pieceAt(A2), 'P');
    QElapsedTimer clock;
    clock.start();
    board->StopThinking();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(board->Thinking());
    EXPECT_TRUE(board->HaltEngine());
    QTest::qWait(100);
    EXPECT_TRUE(legal.empty()) << "an abandoned search plays nothing";
    EXPECT_GT(watch.ticks, 5);
}

TEST_F(ChessBoardTest, ClosingDuringASearchJoinsTheWorker)
{
    setFen(kKiwipete);
    board->SetSearchDepth(8);
    board->SetComputerPlaysWhite(true);
    QTRY_VERIFY_WITH_TIMEOUT(board->Thinking(), 5000);
    board.reset();
    QTest::qWait(50); // a pass handed back after the board went must not run
}

// ----------------------------------------------------------------------------------------------
// The custom engine

TEST_F(ChessBoardTest, CustomEngineNeverOpensTheGameButAnswersUserMoves)
{
    showBoard();
    int asked = 0;
    board->OnCalculateMove = [&](int &from, int &to) {
        ++asked;
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 0);
        from = board->WhiteToMove() ? G1 : E7;
        to = board->WhiteToMove() ? F3 : E5;
    };
    board->SetCustomEngine(true);
    board->SetComputerPlaysWhite(true);
    QTest::qWait(700); // past the half-second check
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(legal.empty());

    board->SetComputerPlaysWhite(false);
    board->SetComputerPlaysBlack(true);
    EXPECT_TRUE(board->UserMove(E2, E4));
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(legal.size(), 2u);
    EXPECT_EQ(legal[1], std::make_pair(E7, E5));

    // A refused answer is reported, not played.
    std::vector<std::pair<Square, Square>> failed;
    board->OnCalculationFailed = [&](Square from, Square to) { failed.push_back({from, to}); };
    board->OnCalculateMove = [&](int &from, int &to) {
        from = A7;
        to = A3;
    };
    EXPECT_TRUE(board->UserMove(D2, D4));
    EXPECT_EQ(failed, (std::vector<std::pair<Square, Square>>{{A7, A3}}));
    EXPECT_EQ(board->model().pieceAt(A7), 'p');
}

// ----------------------------------------------------------------------------------------------
// Properties

TEST_F(ChessBoardTest, Defaults)
{
    EXPECT_EQ(board->size(), QSize(368, 368));
    EXPECT_EQ(board->SearchDepth(), 1);
    EXPECT_EQ(board->SizeOfSquare(), 40);
    EXPECT_EQ(board->SizeOfBorder(), 24);
    EXPECT_EQ(board->Position(), QString::fromLatin1(kInitial));
    EXPECT_EQ(board->CastlingAllowed(), kAllCastling);
    EXPECT_EQ(board->EnPassant(), None);
    EXPECT_EQ(board->SquareColorDark(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(board->SquareColorLight(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(board->ResizeMinSize(), 100);
    EXPECT_EQ(board->ResizeMaxSize(), 1000);
    EXPECT_EQ(board->pieceCellSize(), 40);
    EXPECT_FALSE(board->Thinking());
    EXPECT_EQ(TChessBrd::Version(), QStringLiteral("3.0"));
}

TEST_F(ChessBoardTest, PropertyWriteRules)
{
    for (auto [in, out] : std::vector<std::pair<int, int>>{{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {8, 8}, {9, 8}, {100, 8}}) {
        board->SetSearchDepth(in);
        EXPECT_EQ(board->SearchDepth(), out) << in;
    }

    // En passant: only squares of the sixth and third ranks; None and others leave it.
    for (auto [in, out] : std::vector<std::pair<int, int>>{
             {E3, E3}, {None, E3}, {E4, E3}, {0, E3}, {65, E3}, {C6, C6}, {H6, H6}, {A3, A3}}) {
        board->SetEnPassant(in);
        EXPECT_EQ(board->EnPassant(), out) << in;
    }

    for (const char *name : {"NewGame", "newgame", "INIT", "init"}) {
        board->SetPosition(QStringLiteral("k"));
        EXPECT_EQ(board->Position(), QStringLiteral("k") + QString(63, QLatin1Char(' ')));
        board->SetPosition(QString::fromLatin1(name));
        EXPECT_EQ(board->Position(), QString::fromLatin1(kInitial)) << name;
    }
    // Unknown letters (and characters the board cannot hold) keep their square empty.
    board->SetPosition(QStringLiteral("kxé") + QString(60, QLatin1Char(' ')) + QStringLiteral("K"));
    EXPECT_EQ(board->Position(), QStringLiteral("k") + QString(62, QLatin1Char(' ')) + QStringLiteral("K"));

    board->SetResizeMaxSize(300);
    board->SetResizeMinSize(500);
    EXPECT_EQ(board->ResizeMinSize(), 300);
    board->SetResizeMaxSize(200);
    EXPECT_EQ(board->ResizeMaxSize(), 300);

    board->SetSizeOfSquare(46);
    board->SetSizeOfBorder(25);
    EXPECT_EQ(board->size(), QSize(418, 418));
}

// A set whose white pawn is red, opaque only in the upper half of its cell.
QImage halfPawnSet(int cell)
{
    QImage set(6 * cell, 4 * cell, QImage::Format_RGB32);
    set.fill(Qt::white);
    QPainter painter(&set);
    painter.fillRect(0, 0, cell, cell, Qt::red);
    painter.fillRect(0, cell, cell, cell / 2, Qt::black);
    return set;
}

TEST_F(ChessBoardTest, CustomPieceSetShapeAndMask)
{
    board->SetCustomPieceSet(halfPawnSet(32));
    EXPECT_EQ(board->pieceCellSize(), 32);
    board->SetCustomPieceSet(QImage(200, 160, QImage::Format_RGB32)); // not 3 : 2
    EXPECT_EQ(board->pieceCellSize(), 32);
    board->SetCustomPieceSet(QImage(3, 2, QImage::Format_RGB32)); // 3 : 2 but no cell
    EXPECT_EQ(board->pieceCellSize(), 32);

    // Drawn unscaled, centred by trunc((40 - 32) / 2) = 4, see-through where the mask is white.
    const QImage shot = board->grab().toImage();
    const QPoint corner = board->squareCorner(E2);
    EXPECT_EQ(QColor(shot.pixel(corner + QPoint(4, 4))), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(corner + QPoint(35, 19))), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(corner + QPoint(3, 4))), board->SquareColorLight());
    EXPECT_EQ(QColor(shot.pixel(corner + QPoint(10, 20))), board->SquareColorLight());

    board->SetCustomPieceSet(QImage());
    EXPECT_TRUE(board->CustomPieceSet().isNull());
    EXPECT_EQ(board->pieceCellSize(), 40);
}

// Pictures to look at: KORIMBO_SCREENSHOTS names a folder.
TEST_F(ChessBoardTest, Screenshots)
{
    const QString shots = qEnvironmentVariable("KORIMBO_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "KORIMBO_SCREENSHOTS is not set";
    board->SetSizeOfSquare(46);
    board->SetSizeOfBorder(25);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(21);
    board->SetCoordFont(font, Qt::white);
    board->SetBoardLines(true);
    board->SetDisplayCoords(kAllCoords);
    showBoard();
    ASSERT_EQ(board->size(), QSize(418, 418));
    QDir().mkpath(shots);
    EXPECT_TRUE(board->grab().save(shots + QStringLiteral("/chess_board.png")));
    setFen("r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R w KQkq - 1 5");
    board->SetWhiteOnTop(true);
    EXPECT_TRUE(board->grab().save(shots + QStringLiteral("/chess_board_white_on_top.png")));
    EXPECT_TRUE(TChessBrd::builtinPieceSet().save(shots + QStringLiteral("/chess_pieces.png")));
}

} // namespace
