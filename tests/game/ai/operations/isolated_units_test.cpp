#include "game/ai/operations/isolated_units.h"

#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A pocket of Axis ground amid Soviet ground, with two divisions at its centre.
class IsolatedUnitsTest : public GameTest {
 protected:
  IsolatedUnitsTest() {
    AddCostTables();
    AddLand({100, 100}, {140, 140}, kSideSoviet);
    gSupplyTrace.fill(2000);
    gGame.side = kSideAxis;
  }

  void MakePocket(Hex northWest, Hex southEast) {
    AddLand(northWest, southEast, kSideAxis);
    first = AddDivision(kSideAxis, centre);
    second = AddDivision(kSideAxis, centre);
  }

  const Hex centre{120, 120};
  UnitId first = 0;
  UnitId second = 0;
};

TEST_F(IsolatedUnitsTest, TheBreakoutStartsFromAPocketHexNextToTheEnemy) {
  MakePocket({119, 119}, {121, 121});
  const Hex from = FindPocketBreakoutHex(first);
  EXPECT_EQ(HexController(from), kSideAxis);
  EXPECT_TRUE(HexAdjacentToEnemyHex(from, kSideAxis));
}

TEST_F(IsolatedUnitsTest, OnlyAPocketOfMoreThanSevenHexesHasItsPerimeterManned) {
  MakePocket({119, 119}, {121, 121});
  FindPocketBreakoutHex(first);
  // Both go to the edge of the pocket, next to the enemy, and are held there.
  for (UnitId unit : {first, second}) {
    EXPECT_TRUE(HexAdjacentToEnemyHex(gUnits[unit].hex(), kSideAxis)) << unit;
    EXPECT_EQ(gUnits[unit].cur, 0) << unit;
  }
  EXPECT_NE(gUnits[first].hex(), gUnits[second].hex());
}

TEST_F(IsolatedUnitsTest, ASmallPocketIsLeftAsItIs) {
  MakePocket({120, 120}, {121, 121});
  FindPocketBreakoutHex(first);
  EXPECT_EQ(gUnits[first].hex(), centre);
  EXPECT_EQ(gUnits[second].hex(), centre);
}

}  // namespace
}  // namespace qv
