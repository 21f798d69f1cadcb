// Tiling of a dialog background: the copies cover the client area and the last row and
// column are cut at its edges.
#include "shell/nucleo/ladrilhos.h"

#include <gtest/gtest.h>

namespace {

TEST(LadrilhosFundo, TwoHundredFiftyByHundredTakesSixTilesOfHundredBySixty) {
    const auto l = LadrilhosFundo(250, 100, 100, 60);
    ASSERT_EQ(l.size(), 6u);
    // First row: two whole tiles and one cut to 50 wide.
    EXPECT_EQ(l[0].x, 0);
    EXPECT_EQ(l[2].x, 200);
    EXPECT_EQ(l[2].largura, 50);
    EXPECT_EQ(l[2].altura, 60);
    // Second row starts at 60 and is cut to 40 high.
    EXPECT_EQ(l[3].y, 60);
    EXPECT_EQ(l[3].altura, 40);
    EXPECT_EQ(l[5].largura, 50);
    EXPECT_EQ(l[5].altura, 40);
}

TEST(LadrilhosFundo, EmptyAreaOrBitmapGivesNoTiles) {
    EXPECT_TRUE(LadrilhosFundo(0, 100, 10, 10).empty());
    EXPECT_TRUE(LadrilhosFundo(100, 100, 0, 10).empty());
    EXPECT_EQ(LadrilhosFundo(100, 60, 100, 60).size(), 1u);
}

} // namespace
