/*
 * Implements the memory rules. deal() lays out a random board, start() and stop() let turns in or
 * keep them out, turn() opens cards two per step, and turnBack() closes a mismatched pair once the
 * caller has shown it. m_openCards and m_openCount track the step in progress, m_waiting holds off
 * further turns until turnBack(), and toText() and fromText() write and read the board as text.
 */
#include "MemoryEngine.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {
bool validSize(int n)
{
    return std::find(std::begin(MemoryEngine::kSizes), std::end(MemoryEngine::kSizes), n)
        != std::end(MemoryEngine::kSizes);
}
} // namespace

MemoryEngine::MemoryEngine()
{
    m_faces.assign(static_cast<std::size_t>(cardCount()), -1);
    m_open.assign(static_cast<std::size_t>(cardCount()), false);
}

void MemoryEngine::deal(int n, KRandom &random)
{
    // Any other n, such as 0, 5 or -4, falls back to 4.
    m_n = validSize(n) ? n : 4;
    const int cards = cardCount();
    m_faces.assign(static_cast<std::size_t>(cards), -1);
    m_open.assign(static_cast<std::size_t>(cards), false);
    std::vector<bool> used(kFaceCount, false);
    // One pair per pass, so 8 of the 72 faces for a 4 x 4 board; the redraw loop always ends,
    // because at most 72 pairs are ever needed.
    for (int pair = 0; pair < cards / 2; ++pair) {
        int face;
        do
            face = random.below(kFaceCount);
        while (used[static_cast<std::size_t>(face)]);
        used[static_cast<std::size_t>(face)] = true;
        for (int copy = 0; copy < 2; ++copy) {
            int pos = random.below(cards);
            // A taken position moves forward to the next free card, wrapping at the end; a free
            // one always exists, since placements never exceed the card count.
            while (m_faces[static_cast<std::size_t>(pos)] != -1)
                pos = (pos + 1) % cards;
            m_faces[static_cast<std::size_t>(pos)] = face;
        }
    }
    // A fresh deal is not running, so turn() refuses every card until start().
    m_openCount = 0;
    m_waiting = false;
    m_running = false;
}

void MemoryEngine::start()
{
    m_steps = 0;
    m_openCount = 0;
    m_pairsFound = 0;
    m_waiting = false;
    m_running = true;
}

void MemoryEngine::stop()
{
    m_running = false;
    m_waiting = false;
    m_openCount = 0;
    m_pairsFound = 0;
}

bool MemoryEngine::clickable(int card) const
{
    return m_running && !m_waiting && card >= 0 && card < cardCount() && !isOpen(card);
}

MemoryEngine::Turn MemoryEngine::turn(int card)
{
    if (!clickable(card))
        return Turn::Ignored;
    m_open[static_cast<std::size_t>(card)] = true;
    m_openCards[m_openCount] = card;
    if (m_openCount == 0) {
        m_openCount = 1;
        return Turn::First;
    }
    m_openCount = 0;
    ++m_steps;
    if (face(m_openCards[0]) == face(m_openCards[1])) {
        ++m_pairsFound;
        return Turn::Pair;
    }
    // Both cards stay open, and clickable() refuses everything until turnBack().
    m_waiting = true;
    return Turn::Miss;
}

void MemoryEngine::turnBack()
{
    // Has no effect after First or Pair, so a stray call cannot close matched cards.
    if (!m_waiting)
        return;
    m_waiting = false;
    for (int card : m_openCards)
        m_open[static_cast<std::size_t>(card)] = false;
}

std::string MemoryEngine::toText() const
{
    std::string out;
    for (int r = 0; r < m_n; ++r) {
        for (int c = 0; c < m_n; ++c) {
            const int card = r * m_n + c;
            if (c)
                out += ' ';
            out += std::to_string(face(card));
            if (isOpen(card))
                out += '*';
        }
        out += '\n';
    }
    return out;
}

bool MemoryEngine::fromText(const std::string &text)
{
    // Everything is parsed into local vectors and checked first; the members change only after
    // every check passes.
    std::istringstream in(text);
    std::vector<int> faces;
    std::vector<bool> open;
    std::string word;
    while (in >> word) {
        bool star = false;
        if (word.back() == '*') {
            star = true;
            word.pop_back();
        }
        // At most two digits and no sign: -7 and x fail here, while 72 passes and fails the range
        // check; a lone star leaves an empty word.
        if (word.empty() || word.size() > 2 || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            return false;
        faces.push_back(std::stoi(word));
        open.push_back(star);
    }
    // The word count picks the size, 16, 36, 64 or 144, and any other count is refused.
    int n = 0;
    for (int size : kSizes)
        if (static_cast<std::size_t>(size * size) == faces.size())
            n = size;
    if (n == 0)
        return false;
    std::vector<int> count(kFaceCount, 0);
    for (int f : faces) {
        if (f < 0 || f >= kFaceCount || ++count[static_cast<std::size_t>(f)] > 2)
            return false;
    }
    if (std::any_of(count.begin(), count.end(), [](int c) { return c == 1; }))
        return false;
    m_n = n;
    m_faces = std::move(faces);
    m_open = std::move(open);
    m_openCount = 0;
    m_waiting = false;
    return true;
}

std::string MemoryEngine::formatTime(long long ms)
{
    // Negative input counts as zero, and hours are not capped: 61000 ms gives 00:01:01, and
    // 360000000 ms gives 100:00:00.
    const long long seconds = std::max(0LL, ms) / 1000;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buffer;
}
