// The main() of the engine tests: GoogleTest alone, so that a rules library is tested without Qt.
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
