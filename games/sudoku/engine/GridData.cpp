#include "GridData.h"

#include "core/Random.h"

#include <bit>
#include <cassert>

namespace {

struct Unit
{
    std::uint64_t lo = 0, hi = 0;
};

constexpr void addCell(Unit &u, int i)
{
    if (i < 64)
        u.lo |= std::uint64_t(1) << i;
    else
        u.hi |= std::uint64_t(1) << (i - 64);
}

// Cell sets of the columns, rows and boxes (boxes with the column band outer), and of the 20
// cells that share a unit with each cell, the cell itself included.
struct Units
{
    Unit column[9], row[9], box[9], peers[81];
    constexpr Units()
    {
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b) {
                const int i = a * 9 + b;
                addCell(column[a], i);
                addCell(row[b], i);
                addCell(box[a / 3 * 3 + b / 3], i);
            }
        for (int i = 0; i < 81; ++i) {
            const int a = i / 9, b = i % 9, k = a / 3 * 3 + b / 3;
            peers[i].lo = column[a].lo | row[b].lo | box[k].lo;
            peers[i].hi = column[a].hi | row[b].hi | box[k].hi;
        }
    }
};
constexpr Units kUnits;

} // namespace

TGridData::TGridData(std::int32_t &counter, KRandom &random) : StepCounter(counter), m_random(random)
{
    Init(0, 0);
}

TGridData::TGridData(const TGridData &other)
    : StepCounter(other.StepCounter), Depth(other.Depth - 1), StepLimit(other.StepLimit), Cells(other.Cells),
      m_cellDigits(other.m_cellDigits), m_digitCells(other.m_digitCells), m_dead(other.m_dead),
      m_random(other.m_random)
{
}

void TGridData::Init(int depth, int limit)
{
    Depth = depth;
    StepLimit = limit;
    Cells.fill(0);
    resetBits();
}

TGridData::CandidateTable TGridData::Candidates() const
{
    CandidateTable table{};
    for (int i = 0; i < kCells; ++i)
        for (int d = 0; d <= 9; ++d)
            table[i][d] = std::uint8_t((m_cellDigits[i] >> d) & 1u);
    return table;
}

void TGridData::resetBits()
{
    m_dead = false;
    m_cellDigits.fill(kDigitBits);
    for (int d = 1; d <= 9; ++d)
        m_digitCells[d] = {~std::uint64_t(0), (std::uint64_t(1) << 17) - 1};
}

void TGridData::placeBits(int cell, int d)
{
    // The cell is filled and loses every digit, its peers lose d.
    std::uint16_t digits = m_cellDigits[cell] & kDigitBits;
    m_cellDigits[cell] = kFilledBit;
    const std::uint64_t lo = cell < 64 ? std::uint64_t(1) << cell : 0;
    const std::uint64_t hi = cell < 64 ? 0 : std::uint64_t(1) << (cell - 64);
    while (digits) {
        const int e = std::countr_zero(digits);
        digits &= std::uint16_t(digits - 1);
        m_digitCells[e].lo &= ~lo;
        m_digitCells[e].hi &= ~hi;
    }
    const Unit &p = kUnits.peers[cell];
    CellSet &set = m_digitCells[d];
    std::uint64_t l = set.lo & p.lo, h = set.hi & p.hi;
    set.lo &= ~p.lo;
    set.hi &= ~p.hi;
    const std::uint16_t bit = std::uint16_t(1u << d);
    // A peer that had d as a candidate is empty; left with none, it can never be filled.
    while (l) {
        const int i = std::countr_zero(l);
        m_dead |= (m_cellDigits[i] &= std::uint16_t(~bit)) == 0;
        l &= l - 1;
    }
    while (h) {
        const int i = 64 + std::countr_zero(h);
        m_dead |= (m_cellDigits[i] &= std::uint16_t(~bit)) == 0;
        h &= h - 1;
    }
}

void TGridData::Place(int a, int b, int d)
{
    placeBits(index(a, b), d);
}

void TGridData::Put(int a, int b, int d)
{
    Place(a, b, d);
    Cells[index(a, b)] = d;
}

bool TGridData::IsComplete() const
{
    for (int v : Cells)
        if (v == 0)
            return false;
    return true;
}

int TGridData::Givens() const
{
    int n = 0;
    for (int v : Cells)
        n += v != 0;
    return n;
}

int TGridData::CandidateCount(int cell) const
{
    return std::popcount(std::uint16_t(m_cellDigits[cell] & kDigitBits));
}

bool TGridData::HasContradiction() const
{
    for (int i = 0; i < kCells; ++i)
        if (m_cellDigits[i] == 0) // neither filled nor any digit possible
            return true;
    return false;
}

bool TGridData::Propagate()
{
    if (StepCounter > StepLimit)
        return false;
    ++StepCounter;
    while (PropagationPass()) {
        // A trial copy that can no longer be completed is thrown away, so its remaining passes
        // would change nothing anyone sees.
        if (m_trial && m_dead)
            return false;
    }
    return IsComplete();
}

bool TGridData::PropagationPass()
{
    bool placed = false;

    // Naked singles: a cell with one possible digit.
    for (int i = 0; i < kCells; ++i) {
        const std::uint16_t digits = m_cellDigits[i] & kDigitBits;
        if (digits != 0 && (digits & (digits - 1)) == 0) {
            Put(i / 9, i % 9, std::countr_zero(digits));
            placed = true;
        }
    }

    // Hidden singles: a digit with one possible cell in a column, a row or a box. Each
    // placement changes the table at once, so later tests see it.
    const auto single = [this](int d, const Unit &u) {
        const std::uint64_t lo = m_digitCells[d].lo & u.lo, hi = m_digitCells[d].hi & u.hi;
        if (std::popcount(lo) + std::popcount(hi) != 1)
            return false;
        const int i = lo ? std::countr_zero(lo) : 64 + std::countr_zero(hi);
        Put(i / 9, i % 9, d);
        return true;
    };
    for (int d = 1; d <= 9; ++d) {
        for (int a = 0; a < 9; ++a)
            placed |= single(d, kUnits.column[a]);
        for (int b = 0; b < 9; ++b)
            placed |= single(d, kUnits.row[b]);
        for (int k = 0; k < 9; ++k)
            placed |= single(d, kUnits.box[k]);
    }
    return placed;
}

void TGridData::CopyFrom(const TGridData &other)
{
    Cells = other.Cells;
    m_cellDigits = other.m_cellDigits;
    m_digitCells = other.m_digitCells;
    m_dead = other.m_dead;
}

bool TGridData::Solve()
{
    if (Propagate())
        return true;
    if (Depth <= 0)
        return false;
    if (HasContradiction())
        return false;

    // First round: every single guess followed by singles only.
    for (int i = 0; i < kCells; ++i)
        for (int d = 1; d <= 9; ++d) {
            if (!IsCandidate(i, d))
                continue;
            TGridData copy(*this);
            copy.m_trial = true;
            copy.Put(i / 9, i % 9, d);
            if (copy.Propagate()) {
                CopyFrom(copy);
                return true;
            }
            if (StepCounter > StepLimit)
                return false;
        }

    // Second round: every guess searched one level deeper.
    for (int i = 0; i < kCells; ++i)
        for (int d = 1; d <= 9; ++d) {
            if (!IsCandidate(i, d))
                continue;
            TGridData copy(*this);
            copy.Put(i / 9, i % 9, d);
            if (copy.Solve()) {
                CopyFrom(copy);
                return true;
            }
        }
    return false;
}

void TGridData::RebuildCandidates()
{
    resetBits();
    for (int i = 0; i < kCells; ++i)
        if (Cells[i] != 0)
            Place(i / 9, i % 9, Cells[i]);
}

void TGridData::Seed()
{
    StepCounter = 0;
    Init(kGenerateDepth, kGenerateStepLimit);
    for (int n = 0; n < kSeedTries; ++n) {
        const int a = m_random.below(9);
        const int b = m_random.below(9);
        const int d = m_random.below(9) + 1;
        if (IsCandidate(index(a, b), d))
            Put(a, b, d);
    }
}

void TGridData::Generate(int attempts)
{
    // More attempts than cells could never find an untried cell.
    assert(attempts <= kCells);
    if (attempts > kCells)
        attempts = kCells;

    SeedRounds = 0;
    do {
        Seed();
        ++SeedRounds;
    } while (!Solve());

    std::array<bool, kCells> tried{};
    for (int n = 0; n < attempts; ++n) {
        int a, b;
        do {
            a = m_random.below(9);
            b = m_random.below(9);
        } while (tried[index(a, b)]);
        const int i = index(a, b);
        tried[i] = true;
        const int digit = Cells[i];
        Cells[i] = 0;
        RebuildCandidates();
        StepCounter = 0;
        TGridData copy(*this);
        copy.Depth = 0;
        copy.m_trial = true;
        if (!copy.Propagate())
            Put(a, b, digit);
    }
}
