/*
 * Tests how the computer mans its defence line: the choice of one defender from a hex, and the
 * cases where no unit may be moved. Front points are global and numbered from 1, and
 * gFrontPointCount is one past the last of them, so a count of 1 is an empty list.
 */
#include "game/ai/operations/defence_line.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class DefenceLineTest : public GameTest {
 protected:
  DefenceLineTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gSupplyTrace.fill(2000);
    gGame.side = kSideAxis;
    gGroundTypes[kRifleSquadClass].combatValue = 100;
  }
};

TEST_F(DefenceLineTest, TheBestDefenderServesTheFrontAskedForAndAFrozenUnitNever) {
  const Hex hex{110, 120};
  const UnitId strong = AddDivision(kSideAxis, hex);
  const UnitId weak = AddDivision(kSideAxis, hex);
  gUnits[weak].front = 3;
  // Their values on open ground, as the last rating left them.
  gAIUnitTable[strong].byTerrainClass[0] = 300;
  gAIUnitTable[weak].byTerrainClass[0] = 100;
  EXPECT_EQ(PickBestDefenderInHex(hex, 0), strong);
  // The weaker division wins with 100 against 300 because the front is matched before the values
  // are compared.
  EXPECT_EQ(PickBestDefenderInHex(hex, 3), weak);
  gUnits[strong].frozen = 1;
  SetAIUnitStatus(weak, UnitStatus::AiLocked);
  EXPECT_EQ(PickBestDefenderInHex(hex, 0), 0);
}

TEST_F(DefenceLineTest, AnEmptyListPlacesNothing) {
  const UnitId division = AddDivision(kSideAxis, {110, 120});
  gFrontPointCount = 1;
  BuildDefenseLine();
  EXPECT_EQ(gUnits[division].hex(), (Hex{110, 120}));
  EXPECT_EQ(AIUnitStatus(division), UnitStatus::None);
  EXPECT_EQ(gUnits[division].hqSupply, 1);
}

TEST_F(DefenceLineTest, APointWithoutEnemyInfluenceIsNeverManned) {
  const UnitId corps = AddHq("Corps", kSideAxis, {105, 120});
  // The point borders Soviet ground and has an HQ with a division near by, but no Soviet unit is
  // on the map. Missing enemy influence is therefore what keeps the division at (115, 120).
  gFrontPoints[1].hex = {119, 120};
  gFrontPoints[1].hqs = {corps, corps};
  gFrontPointCount = 2;
  gAINetworkGrid(119, 120) = 1000;
  const UnitId division = AddDivision(kSideAxis, {115, 120}, corps);
  BuildDefenseLine();
  EXPECT_EQ(gUnits[division].hex(), (Hex{115, 120}));
}

}  // namespace
}  // namespace qv
