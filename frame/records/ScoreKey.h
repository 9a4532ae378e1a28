#pragma once
#include <string_view>

// The score key shared by every game that keeps a record. It is chosen when the pack is
// configured (KORIMBO_SCORE_KEY) and must be the same as the key that wrote any korimbo.cfg the
// games are to read.
std::string_view scoreKey();
