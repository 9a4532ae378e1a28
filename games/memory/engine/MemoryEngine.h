#pragma once
#include "core/Random.h"

#include <string>
#include <vector>

// The memory game's rules: a square board of n x n face-down cards in pairs, two cards turned
// per step, pairs that match stay open. The window turns mismatched cards back after its pause
// by calling turnBack(); the engine never waits.
class MemoryEngine
{
public:
    // Enough different faces for the largest board (12 x 12 = 72 pairs).
    static constexpr int kFaceCount = 72;
    static constexpr int kSizes[] = {4, 6, 8, 12};

    enum class Turn {
        Ignored,  // no game, an open card, a card off the board, or a step still waiting
        First,    // the first card of a step
        Pair,     // the second card matched the first: both stay open
        Miss,     // the second card differs: both wait to be turned back
    };

    MemoryEngine();

    // A new face-down board of n x n cards (n one of kSizes; any other n gives 4). Faces are drawn
    // from all kFaceCount, never twice for one board; each goes to two positions, each chosen at
    // random and moved forward (wrapping) to the next free card.
    void deal(int n, KRandom &random);

    // A game starts on the dealt board: the counters go to zero and the cards take clicks.
    void start();
    // The game ends: the cards take no clicks; a new deal follows in the window.
    void stop();
    bool running() const { return m_running; }

    Turn turn(int card);
    // After a Miss: both cards of the step face down again and take clicks.
    void turnBack();
    // A Miss whose cards are still open.
    bool waitingForTurnBack() const { return m_waiting; }

    int boardSize() const { return m_n; }
    int cardCount() const { return m_n * m_n; }
    int pairCount() const { return cardCount() / 2; }
    // The face number of a card (0 .. kFaceCount - 1).
    int face(int card) const { return m_faces[static_cast<std::size_t>(card)]; }
    bool isOpen(int card) const { return m_open[static_cast<std::size_t>(card)]; }
    // A card that a click turns: a game runs, the card is face down, no turn-back is due.
    bool clickable(int card) const;
    int steps() const { return m_steps; }
    int pairsFound() const { return m_pairsFound; }
    int openCount() const { return m_openCount; }
    bool allFound() const { return m_pairsFound == pairCount(); }

    // The board as rows of face numbers, an open card marked with '*' after its number:
    // "3 3* ...\n". fromText() takes the same form (a square of 4, 6, 8 or 12 rows, every face
    // 0 .. kFaceCount - 1 there exactly twice), starts a fresh step and leaves the counters and
    // the running state alone; false, with nothing changed, for anything else.
    std::string toText() const;
    bool fromText(const std::string &text);

    // Elapsed milliseconds as hh:mm:ss, each part at least two digits.
    static std::string formatTime(long long ms);

private:
    int m_n = 4;
    std::vector<int> m_faces;
    std::vector<bool> m_open;
    int m_openCards[2] = {-1, -1};
    int m_openCount = 0;
    int m_steps = 0;
    int m_pairsFound = 0;
    bool m_running = false;
    bool m_waiting = false;
};
