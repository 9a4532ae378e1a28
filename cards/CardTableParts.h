#pragma once
// What the source files of TCardTable share among themselves; nothing outside the table uses it.
#include "CardTable.h"

namespace cardtable {

// The deck's marker slot that slot n of a kind stands for, or 0 when the kind has no such slot.
int markerSlot(TMarkerKind kind, int n);

// Marks the table busy with an animation for as long as it lives; input waits meanwhile.
class AnimationScope
{
public:
    explicit AnimationScope(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~AnimationScope() { m_flag = m_was; }
    AnimationScope(const AnimationScope &) = delete;
    AnimationScope &operator=(const AnimationScope &) = delete;

private:
    bool &m_flag;
    bool m_was;
};

} // namespace cardtable
