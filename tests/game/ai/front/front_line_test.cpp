/*
 * Checks the list of front points and the units registered on them, on the ready-made battlefield
 * of the base fixture. The list and the target grid mirror each other: a point stores its hex, and
 * the grid stores the point's number at that hex. Numbering starts at 1, so the count is one more
 * than the number of points and a grid value of 0 can mean no point.
 */
#include "game/ai/front/front_line.h"

#include <set>

#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

// The front picture is global, so it is cleared before a test as well as after it.
class AIFrontLine : public BattlefieldTest {
 protected:
  AIFrontLine() {
    gGame.side = kSideAxis;
    ClearFrontPicture();
    gAINoGoCache.clear();
  }
  ~AIFrontLine() override { ClearFrontPicture(); }
};

TEST_F(AIFrontLine, TheListRunsAlongTheHexesThatFaceTheEnemyEachOnce) {
  BuildFrontPointList();
  ASSERT_GT(gFrontPointCount, 10);
  std::set<std::pair<int, int>> seen;
  for (int position = 1; position < gFrontPointCount; ++position) {
    const Hex hex = gFrontPoints[position].hex;
    EXPECT_FALSE(HexIsWater(hex));
    EXPECT_EQ(HexController(hex), kSideAxis);
    EXPECT_EQ(gAITargetGrid[hex], position) << "each hex knows its own point";
    EXPECT_TRUE(seen.insert({hex.x, hex.y}).second) << "visited twice: " << hex.x << "," << hex.y;
  }
  EXPECT_EQ(gFrontPoints[0].hex, Hex{}) << "point 0 stays empty";
  EXPECT_EQ(gFrontPointCountCopy, gFrontPointCount);
  EXPECT_GT(gFrontContactCount, 0);
}

TEST_F(AIFrontLine, APointKeepsAtMostThreeUnits) {
  const std::vector<UnitId> units = AddDivisions(kSideAxis, kStart, 4);
  gAITargetGrid[kStart] = 1;
  gFrontPoints[1].hex = kStart;
  gFrontPointCount = 2;
  for (UnitId id : units) AddFrontPointUnit(id);
  EXPECT_EQ(gFrontPoints[1].holders[0], units[0]);
  EXPECT_EQ(gFrontPoints[1].holders[2], units[2]);
  // The first leaves: the fourth takes its slot.
  gUnits[units[0]].x -= 1;
  AddFrontPointUnit(units[3]);
  EXPECT_EQ(gFrontPoints[1].holders[0], units[3]);
  EXPECT_TRUE(ClaimFrontPointForUnit(units[1]));
  EXPECT_FALSE(ClaimFrontPointForUnit(units[0])) << "off the point";
}

}  // namespace
}  // namespace qv
