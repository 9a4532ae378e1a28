// Rules of the chess board model: legality, special moves, events and their order, the record.
#include "ChessBoardModel.h"
#include "Fen.h"
#include "Perft.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace chess;

namespace {

// Turns a lower-case two-character name into the model's square: "e4" gives file 'e' - 'a' + 1 = 5
// and rank '4' - '0' = 4, then squareAt(5, 4). The length and case are not checked.
int sq(const char *name) { return squareAt(name[0] - 'a' + 1, name[1] - '0'); }

// A model with every event written into a log.
struct LoggedBoard
{
    ChessBoardModel model;
    std::vector<std::string> log;

    // Every handler is attached here, so each test can compare the whole log against the exact
    // events and their order.
    LoggedBoard()
    {
        // Builds a handler that logs the given name with the two square names, e.g. "legal E2E4";
        // squareName yields upper-case letters.
        auto two = [this](const char *name) {
            return [this, name](Square f, Square t) { log.push_back(std::string(name) + " " + squareName(f) + squareName(t)); };
        };
        model.onLegalMove = two("legal");
        model.onCheck = two("check");
        model.onMate = two("mate");
        model.onStaleMate = two("stalemate");
        model.onCastle = two("castle");
        // Captures also log the taken piece's letter, whose case shows its colour, e.g. "capture
        // B2H8 r".
        model.onCapture = [this](Square f, Square t, char c) {
            log.push_back("capture " + squareName(f) + squareName(t) + " " + std::string(1, c));
        };
        model.onDraw = [this] { log.push_back("draw"); };
        model.onNoMatingMaterial = [this] { log.push_back("material"); };
        model.onThreefoldPosition = [this] { log.push_back("threefold"); };
    }
    // Delegates first so the handlers exist before the position is loaded. A FEN that fails to
    // parse is reported, but loading still goes ahead with whatever p holds.
    explicit LoggedBoard(const char *fen) : LoggedBoard()
    {
        FenPosition p;
        EXPECT_TRUE(parseFen(fen, p)) << fen;
        loadPosition(model, p);
    }
    bool play(const char *from, const char *to) { return model.makeMove(sq(from), sq(to)); }
    // Plays "e2e4 e7e5 ..." and expects each move to be legal.
    void playAll(const std::string &moves)
    {
        // Moves are four characters with one separator, hence the stride of 5. Testing i + 4 <=
        // size accepts the last move without a trailing space: for "e2e4 a7a6" (size 9) i takes 0
        // and 5, then stops at 10. The ASSERT leaves playAll only, not the calling test.
        for (std::size_t i = 0; i + 4 <= moves.size(); i += 5) {
            const std::string m = moves.substr(i, 4);
            ASSERT_TRUE(play(m.substr(0, 2).c_str(), m.substr(2, 2).c_str())) << m;
        }
    }
};

} // namespace

// Squares run from 1 at a8 across each rank to 64 at h1; a file or rank outside 1..8 gives None.
TEST(ChessSquares, ArithmeticFollowsTheBoardNumbering)
{
    EXPECT_EQ(squareAt(1, 8), A8);
    EXPECT_EQ(squareAt(8, 1), H1);
    EXPECT_EQ(squareAt(5, 1), E1);
    EXPECT_EQ(squareAt(0, 1), None);
    EXPECT_EQ(squareAt(1, 9), None);
    EXPECT_EQ(fileOf(E2), 5);
    EXPECT_EQ(rankOf(E2), 2);
    EXPECT_TRUE(isLightSquare(A8));
    EXPECT_TRUE(isLightSquare(H1));
    EXPECT_FALSE(isLightSquare(A1));
    EXPECT_EQ(squareName(E2), "E2");
}

TEST(ChessPositionWrite, KeepsPieceLettersAndKnowsTheNewGameWords)
{
    ChessBoardModel m;
    // The board is blanked before each word, so a match with the initial placement proves the word
    // itself set it; the four spellings show the words are matched without regard to case.
    for (const char *word : {"NewGame", "newgame", "INIT", "Init"}) {
        m.setPosition(std::string(64, ' '));
        m.setPosition(word);
        EXPECT_EQ(m.position(), kInitialPosition) << word;
    }

    // Other characters become empty squares; a short value leaves the rest empty.
    m.setPosition("rxk1Q.Z");
    // 'x', '1', '.' and 'Z' all become spaces, and the 57 squares past the seven given characters
    // stay empty.
    EXPECT_EQ(m.position(), "r k Q" + std::string(59, ' '));
    // A NUL ends the value.
    m.setPosition(std::string("KQ\0kq", 5));
    // The length argument keeps the NUL inside the std::string, so the model, not the constructor,
    // is what stops at it.
    EXPECT_EQ(m.position(), "KQ" + std::string(62, ' '));

    // Side to move, move number, rights and en passant stay.
    LoggedBoard b;
    b.playAll("e2e4");
    // After 1. e2e4 it is black's turn with e3 as the en-passant square; "init" replaces only the
    // pieces.
    b.model.setPosition("init");
    EXPECT_FALSE(b.model.whiteToMove());
    EXPECT_EQ(b.model.enPassant(), E3);
    EXPECT_EQ(b.model.currentMove(), 1);
}

TEST(ChessPositionWrite, EnPassantTakesOnlyThirdAndSixthRankSquares)
{
    ChessBoardModel m;
    m.setEnPassant(E3);
    EXPECT_EQ(m.enPassant(), E3);
    // 0 and 65 lie off the board, E4 is on the fourth rank, and A8 and H1 are on the last and
    // first ranks; each leaves the earlier E3 in place.
    for (int ignored : {0, -1, 65, int(E4), int(A8), int(H1)}) {
        m.setEnPassant(ignored);
        EXPECT_EQ(m.enPassant(), E3) << ignored;
    }
    m.setEnPassant(D6);
    EXPECT_EQ(m.enPassant(), D6);
}

TEST(ChessLegality, BasicRefusals)
{
    ChessBoardModel m;
    // 0 and 65 fall outside 1..64.
    EXPECT_FALSE(m.isLegalMove(0, E4));
    EXPECT_FALSE(m.isLegalMove(E2, 65));
    EXPECT_FALSE(m.isLegalMove(E7, E5)) << "black piece on white's turn";
    EXPECT_FALSE(m.isLegalMove(E4, E5)) << "empty square";
    EXPECT_FALSE(m.isLegalMove(A1, A2)) << "own piece on the target";
    EXPECT_FALSE(m.isLegalMove(E2, E5));
    EXPECT_FALSE(m.isLegalMove(F1, C4)) << "bishop through a pawn";
    EXPECT_TRUE(m.isLegalMove(E2, E4));
    EXPECT_TRUE(m.isLegalMove(G1, F3));
    // The knight's path is fine, but its own pawn stands on e2.
    EXPECT_FALSE(m.isLegalMove(G1, E2));
    EXPECT_FALSE(m.makeMove(E2, E5));
    // A refused makeMove leaves the placement untouched.
    EXPECT_EQ(m.position(), kInitialPosition);
}

TEST(ChessLegality, CastlingNeedsRightRookEmptySquaresAndNoAttack)
{
    struct Case
    {
        const char *fen;
        const char *from, *to;
        bool legal;
        const char *why;
    };
    // Queen-side castling is refused for an attack on e1, d1 or c1 but not on b1, which the king
    // never crosses; the "rook missing" case shows a held right alone is not enough.
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1", true, "free king side"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "c1", true, "free queen side"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", "e1", "g1", false, "right gone"},
        {"4k3/8/8/8/8/8/8/4KB1R w K - 0 1", "e1", "g1", false, "bishop on f1"},
        {"4k3/8/8/8/8/8/8/R2QK3 w Q - 0 1", "e1", "c1", false, "queen on d1"},
        {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1", "c1", false, "knight on b1"},
        {"4kr2/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false, "f1 attacked"},
        {"4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false, "g1 attacked"},
        {"4r1k1/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false, "in check"},
        {"1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", true, "b1 may be attacked"},
        {"3rk3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", false, "d1 attacked"},
        {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "e1", "g1", false, "rook missing, right held"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8", "c8", true, "black queen side"},
        {"4k2r/8/8/8/8/8/8/4K1R1 b k - 0 1", "e8", "g8", false, "g8 attacked"},
    };
    // Each case gets a fresh board, so no rights or events carry over.
    for (const Case &c : cases) {
        LoggedBoard b(c.fen);
        EXPECT_EQ(b.model.isLegalMove(sq(c.from), sq(c.to)), c.legal) << c.why;
    }
}

TEST(ChessMakeMove, CastlingMovesTheRookAndDropsTheRights)
{
    LoggedBoard b("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // Moving the king drops both white rights; the log shows the castle event follows the
    // legal-move event.
    ASSERT_TRUE(b.play("e1", "g1"));
    EXPECT_EQ(b.model.pieceAt(G1), 'K');
    EXPECT_EQ(b.model.pieceAt(F1), 'R');
    EXPECT_EQ(b.model.pieceAt(H1), ' ');
    EXPECT_EQ(b.model.castlingAllowed(), BlackKingSide | BlackQueenSide);
    EXPECT_EQ(b.log, (std::vector<std::string>{"legal E1G1", "castle E1G1"}));
    // The rook leaving a8 removes black's queen-side right; the king-side one stays.
    ASSERT_TRUE(b.play("a8", "b8"));
    EXPECT_EQ(b.model.castlingAllowed(), BlackKingSide);
}

TEST(ChessMakeMove, CaptureOnACornerDropsThatCornersRight)
{
    // Without this, a rook reaching h8 later would castle with a right that belonged to another.
    LoggedBoard b("r3k2r/8/8/8/8/8/1B6/4K3 w kq - 0 1");
    // The bishop travels the long diagonal b2 to h8 and takes the rook there, which clears black's
    // king-side right.
    ASSERT_TRUE(b.play("b2", "h8"));
    EXPECT_EQ(b.model.castlingAllowed(), BlackQueenSide);
    EXPECT_EQ(b.log, (std::vector<std::string>{"legal B2H8", "capture B2H8 r"}));
}

TEST(ChessMakeMove, EnPassant)
{
    LoggedBoard b;
    // The double step d7d5 sets d6 as the square behind the pawn.
    b.playAll("e2e4 a7a6 e4e5 d7d5");
    EXPECT_EQ(b.model.enPassant(), D6);
    b.log.clear();
    ASSERT_TRUE(b.play("e5", "d6"));
    EXPECT_EQ(b.model.pieceAt(D5), ' ');
    EXPECT_EQ(b.model.pieceAt(D6), 'P');
    EXPECT_EQ(b.model.enPassant(), None);
    EXPECT_EQ(b.log, (std::vector<std::string>{"legal E5D6", "capture E5D6 p"}));

    // The right lasts one move only.
    LoggedBoard late;
    late.playAll("e2e4 a7a6 e4e5 d7d5 h2h3 h7h6");
    // h2h3 and h7h6 come between, so the chance to take on d6 has lapsed.
    EXPECT_FALSE(late.model.isLegalMove(E5, D6));
}

TEST(ChessMakeMove, EnPassantKingSafetySeesTheTakenPawnLeave)
{
    // Taking en passant would open the fifth rank to the rook: refused.
    LoggedBoard pinned("8/8/8/KPp4r/8/8/8/7k w - c6 0 1");
    EXPECT_FALSE(pinned.model.isLegalMove(B5, C6));
    EXPECT_TRUE(pinned.model.isLegalMove(B5, B6));
    // Taking the pawn that gives check is allowed.
    LoggedBoard check("4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 1");
    EXPECT_TRUE(check.model.isLegalMove(E5, D6));
    EXPECT_FALSE(check.model.isLegalMove(E5, E6));
    // A discovered check through the removed pawn is announced.
    LoggedBoard discovered("8/8/8/RPp4k/8/8/8/K7 w - c6 0 1");
    ASSERT_TRUE(discovered.play("b5", "c6"));
    EXPECT_EQ(discovered.log[2], "check B5C6");
}

TEST(ChessMakeMove, PromotionUsesThePromotionLetterAHandlerMayChange)
{
    LoggedBoard b("8/4P3/8/8/8/8/k3p3/7K w - - 0 1");
    // The stored letter is lower case; a white promotion puts it on the board in upper case.
    EXPECT_EQ(b.model.promotionPiece(), 'q');
    ASSERT_TRUE(b.play("e7", "e8"));
    EXPECT_EQ(b.model.pieceAt(E8), 'Q');

    LoggedBoard h("8/4P3/8/8/8/8/k3p3/7K w - - 0 1");
    int calls = 0;
    // The handler rewrites the piece only on its first call; on the second it leaves the letter as
    // passed, which is the 'n' the model kept.
    h.model.onPromotion = [&](Square, Square, char &piece) {
        if (calls++ == 0) {
            EXPECT_EQ(piece, 'q');
            piece = 'n';
        }
    };
    ASSERT_TRUE(h.play("e7", "e8"));
    EXPECT_EQ(h.model.pieceAt(E8), 'N');
    // Black's promotion later keeps the letter the handler chose, in lower case on rank 1.
    ASSERT_TRUE(h.play("e2", "e1"));
    EXPECT_EQ(h.model.pieceAt(E1), 'n');
    EXPECT_EQ(h.model.promotionPiece(), 'n');
    EXPECT_EQ(calls, 2);
}

TEST(ChessMakeMove, MateFiresCheckThenMate)
{
    LoggedBoard b;
    // This is the fastest mate; its last move fires legal, check and mate in that order.
    b.playAll("f2f3 e7e5 g2g4");
    b.log.clear();
    ASSERT_TRUE(b.play("d8", "h4"));
    EXPECT_EQ(b.log, (std::vector<std::string>{"legal D8H4", "check D8H4", "mate D8H4"}));
    EXPECT_TRUE(b.model.gameOver());
    // The board keeps accepting moves after a mate only when one is legal: none is.
    EXPECT_FALSE(b.model.sideToMoveHasMove());
}

TEST(ChessMakeMove, StalemateFiresStaleMateThenDraw)
{
    // Qf7 covers g8 and g7 while the king on g6 covers g7 and h7, so black on h8 has no move and
    // is not in check.
    LoggedBoard b("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1");
    ASSERT_TRUE(b.play("f1", "f7"));
    EXPECT_EQ(b.log, (std::vector<std::string>{"legal F1F7", "stalemate F1F7", "draw"}));
    EXPECT_TRUE(b.model.gameOver());
    // A further move clears the flag.
    b.model.setWhiteToMove(true);
    ASSERT_TRUE(b.play("f7", "f6"));
    EXPECT_FALSE(b.model.gameOver());
}

TEST(ChessMakeMove, MatingMaterialTable)
{
    struct Case
    {
        const char *fen;
        bool draw;
    };
    const Case cases[] = {
        {"4kn2/8/8/8/8/8/8/4KB2 w - - 0 1", true},   // bishop against knight
        {"4k3/8/8/8/8/8/8/3NKN2 w - - 0 1", true},   // two knights
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},     // bare kings
        {"4k3/8/8/8/8/8/8/3NKB2 w - - 0 1", false},  // bishop and knight mate
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", false},   // a pawn
        {"4kn2/8/8/8/8/8/3P4/4KB2 w - - 0 1", false}, // a pawn beside the bishop
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false},   // a rook
    };
    // Each case plays the same king step, e1 to e2, so the only difference in the log is whether
    // the material check fires; when it does it comes before the draw event.
    for (const Case &c : cases) {
        LoggedBoard b(c.fen);
        ASSERT_TRUE(b.play("e1", "e2")) << c.fen;
        const std::vector<std::string> drawn{"legal E1E2", "material", "draw"};
        const std::vector<std::string> playing{"legal E1E2"};
        EXPECT_EQ(b.log, c.draw ? drawn : playing) << c.fen;
    }
}

TEST(ChessMakeMove, ThreefoldRepetitionEndsAllMoves)
{
    LoggedBoard b;
    // The knights go out and back twice; the starting placement has so far occurred twice,
    // counting the initial one.
    b.playAll("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1");
    EXPECT_EQ(std::count(b.log.begin(), b.log.end(), "threefold"), 0);
    b.log.clear();
    // Black's return brings the starting placement a third time, which fires threefold and then
    // draw.
    ASSERT_TRUE(b.play("f6", "g8"));
    EXPECT_EQ(b.log, (std::vector<std::string>{"legal F6G8", "threefold", "draw"}));
    EXPECT_TRUE(b.model.repetitionReached());
    // After the repetition both the legality check and makeMove refuse every move until resetGame.
    EXPECT_FALSE(b.model.isLegalMove(E2, E4));
    EXPECT_FALSE(b.model.makeMove(G1, F3));
    // A new game starts over.
    b.model.resetGame();
    EXPECT_TRUE(b.model.isLegalMove(E2, E4));
}

TEST(ChessRecord, MoveListLines)
{
    LoggedBoard b;
    std::vector<std::string> lines;
    b.model.getMoveList(lines);
    EXPECT_TRUE(lines.empty());
    b.playAll("e2e4");
    b.model.getMoveList(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"1. E2-E4"}));
    lines.clear();
    b.playAll("e7e5 g1f3");
    b.model.getMoveList(lines);
    // A black move gets its own line, indented by 14 spaces, and the move number counts full
    // moves.
    EXPECT_EQ(lines, (std::vector<std::string>{"1. E2-E4", std::string(14, ' ') + "E7-E5", "2. G1-F3"}));
    EXPECT_EQ(b.model.currentMove(), 2);
    // A BoardString is indexed by square - 1, so the changes mark e4 and clear e2.
    BoardString afterE4 = initialBoard();
    afterE4[E4 - 1] = 'P';
    afterE4[E2 - 1] = ' ';
    // moveInfo(1, 1) is black's first move: it was played from E7 on the placement left by 1.
    // E2-E4.
    EXPECT_EQ(b.model.moveInfo(1, 1).position, afterE4);
    EXPECT_EQ(b.model.moveInfo(1, 1).from, E7);
}

TEST(ChessRecord, GameGoesOnPastTheRecordedMoves)
{
    // Kings walking to and fro; two white pawns put at new places before every move keep the
    // placement from repeating.
    ChessBoardModel m;
    m.setPosition(std::string(4, ' ') + "k" + std::string(55, ' ') + "K");
    int drawEvents = 0;
    m.onThreefoldPosition = [&] { ++drawEvents; };
    // Twenty full moves past the length of the record.
    const int halfMoves = 2 * (ChessBoardModel::kRecordMoves + 20);
    for (int i = 0; i < halfMoves; ++i) {
        BoardString b = m.board();
        std::replace(b.begin(), b.end(), 'P', ' ');
        // Squares A6 onward for 32 places cover ranks 6 down to 3. The pair (i % 32, i / 32 % 32)
        // differs for every i below 1024, so no placement repeats and threefold can never fire.
        b[A6 - 1 + (i % 32)] = 'P';
        b[A6 - 1 + (i / 32) % 32] = 'P';
        // setPosition keeps the side to move and the move number, so rewriting the pawns does not
        // disturb the game.
        m.setPosition(boardToString(b));
        const bool white = m.whiteToMove();
        const int home = white ? E1 : E8, aside = white ? D1 : D8;
        // Each king shuttles between its home square and the square to its left, starting from
        // whichever of the two it occupies.
        const int from = m.pieceAt(home) == (white ? 'K' : 'k') ? home : aside;
        ASSERT_TRUE(m.makeMove(from, from == home ? aside : home)) << "half-move " << i;
    }
    EXPECT_EQ(drawEvents, 0);
    // Each full move of two half-moves advances the count by one from the start of 1.
    EXPECT_EQ(m.currentMove(), ChessBoardModel::kRecordMoves + 21);
    std::vector<std::string> lines;
    m.getMoveList(lines);
    // Only kRecordMoves moves are listed, two lines each, yet the loop above succeeded well past
    // them; the second-last line is white's 256th move.
    ASSERT_EQ(lines.size(), std::size_t(2 * ChessBoardModel::kRecordMoves));
    EXPECT_EQ(lines.front().substr(0, 3), "1. ");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 5), "256. ");
}
