// board_answer_bench: how fast the board component answers through its worker, and whether the
// window's event loop keeps running meanwhile.
//   board_answer_bench [--runs R] [--depth D] [--positions FILE] [--no-animation]
// For every position of the list: the position is set, the computer plays the side to move at
// depth D (5, the level "Nehéz"), StartThinking, and the time until the board has played the
// move is taken (the slide of the piece included, as the chess window shows it). A 10 ms timer
// of the window's thread records the longest gap between its ticks during each answer. Prints
// the medians over R runs per position, then the median answer and the longest gap of all.
#include "ChessBrd.h"
#include "PositionFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 5;
    int depth = 5;
    bool animate = true;
    std::string positions = CHESSBENCH_POSITIONS;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--depth") && i + 1 < argc)
            depth = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--positions") && i + 1 < argc)
            positions = argv[++i];
        else if (!std::strcmp(argv[i], "--no-animation"))
            animate = false;
        else {
            std::fprintf(stderr, "usage: board_answer_bench [--runs R] [--depth D] [--positions FILE] [--no-animation]\n");
            return 2;
        }
    }
    QApplication app(argc, argv);

    std::vector<PositionRow> rows;
    std::string error;
    if (!readPositionFile(positions, rows, &error)) {
        std::fprintf(stderr, "board_answer_bench: %s\n", error.c_str());
        return 1;
    }

    // The board as the chess window sets it up.
    TChessBrd board;
    board.SetSizeOfSquare(46);
    board.SetSizeOfBorder(25);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(21);
    board.SetCoordFont(font, Qt::white);
    board.SetBoardLines(true);
    board.SetDisplayCoords(kAllCoords);
    board.SetThinkingPriority(QThread::LowestPriority);
    board.SetAnimateMoves(animate);
    board.SetSearchDepth(depth);
    board.show();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    ticker.start();

    bool moved = false;
    QEventLoop loop;
    board.OnLegalMove = [&](Square, Square) {
        moved = true;
        loop.quit();
    };

    std::printf("board answer through the worker, depth %d, %d runs, animation %s\n", depth, runs,
                animate ? "on" : "off");
    std::printf("%-4s %-62s %10s %10s\n", "line", "position", "answer ms", "gap ms");
    std::vector<double> answers;
    double worstGap = 0;
    for (const PositionRow &row : rows) {
        std::vector<double> times, gaps;
        for (int run = 0; run < runs; ++run) {
            board.SetComputerPlaysWhite(false);
            board.SetComputerPlaysBlack(false);
            board.ResetGame();
            board.SetPosition(QString::fromStdString(chess::boardToString(row.position.board)));
            board.SetWhiteToMove(row.position.whiteToMove);
            board.SetCastlingAllowed(row.position.castling);
            board.SetEnPassant(row.position.enPassant);
            app.processEvents(); // the new position painted before the clock runs
            moved = false;
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            const qint64 start = clock.elapsed();
            lastTick = start;
            longestGap = 0;
            if (row.position.whiteToMove)
                board.SetComputerPlaysWhite(true);
            else
                board.SetComputerPlaysBlack(true);
            board.StartThinking();
            if (!moved)
                loop.exec();
            const qint64 end = clock.elapsed();
            longestGap = std::max(longestGap, end - lastTick);
            if (!moved) {
                std::fprintf(stderr, "board_answer_bench: line %d: no move within 30 s\n", row.line);
                return 1;
            }
            times.push_back(double(end - start));
            gaps.push_back(double(longestGap));
        }
        const double answer = median(times);
        const double gap = *std::max_element(gaps.begin(), gaps.end());
        answers.push_back(answer);
        worstGap = std::max(worstGap, gap);
        std::printf("%-4d %-62.62s %10.1f %10.1f\n", row.line, row.fenText.c_str(), answer, gap);
    }
    board.StopThinking();
    const double overall = median(answers);
    std::printf("median answer %.1f ms (target under 200 ms): %s\n", overall, overall < 200 ? "met" : "MISSED");
    std::printf("longest event-loop gap %.1f ms (target under 50 ms): %s\n", worstGap, worstGap < 50 ? "met" : "MISSED");
    return 0;
}
