// The searches read and write the grid through its unchecked calls in their inner loops; those must answer as the
// checked ones do.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "game/rules/move/search_grid.h"

namespace qv {
namespace {

TEST(SearchGridTest, OnGridCallsAgreeWithTheCheckedOnesThroughClears) {
  std::mt19937 random(7);
  const auto draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<Hex> hexes;
  for (int i = 0; i < 200; ++i) hexes.push_back({draw(40), draw(40)});

  SearchGrid grid;
  grid.MakeCells();
  for (int round = 0; round < 20; ++round) {
    // Some rounds start from a blank budget other than 0, as a flood's does; equal budgets are frequent.
    const int blank = round % 3 == 0 ? 5 : 0;
    grid.Clear(blank);
    std::map<std::pair<int, int>, int> written;  // since the clear
    for (int i = 0; i < 300; ++i) {
      const Hex hex = hexes[static_cast<std::size_t>(draw(200))];
      const int budget = draw(8);
      if (draw(2) == 0) {
        grid.SetBudget(hex, budget);
      } else {
        grid.SetBudgetOnGrid(hex, budget);
      }
      written[{hex.x, hex.y}] = budget;
    }
    for (Hex hex : hexes) {
      const auto found = written.find({hex.x, hex.y});
      const int expected = found == written.end() ? blank : found->second;
      EXPECT_EQ(grid.Budget(hex), expected) << hex.x << "," << hex.y;
      EXPECT_EQ(grid.BudgetOnGrid(hex), expected) << hex.x << "," << hex.y;
    }
  }
}

}  // namespace
}  // namespace qv
