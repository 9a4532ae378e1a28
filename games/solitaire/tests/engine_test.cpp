#include "SolitaireGame.h"
#include <gtest/gtest.h>
TEST(Solitaire, Builds) {}
