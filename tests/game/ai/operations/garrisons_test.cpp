/*
 * Checks how divisions are sent to garrison hex bands, ferry banks, key cities and empty front
 * points. Each test puts a division a few hexes behind the line, calls one garrison routine and
 * reads the result from the hex where the division ends. The cases come in pairs, one where the
 * division must stay and one where it must move, so a routine that does nothing or moves too
 * freely fails.
 */
#include "game/ai/operations/garrisons.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground on the network up to column 119, Soviet ground from 120, an enemy division at (125, 120).
class AIGarrisonsTest : public GameTest {
 protected:
  AIGarrisonsTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {139, 139}, 2000);
    // The AI's own network grid is filled by hand over the same Axis columns, 100 to 119, that the
    // supply trace covers.
    for (int x = 100; x < 120; ++x) {
      for (int y = 110; y < 140; ++y) gAINetworkGrid(x, y) = 1000;
    }
    gGame.side = kSideAxis;
    gGame.victoryConditionType = VictoryConditionType::ShortScenario;
    gGroundTypes[kRifleSquadClass].combatValue = 100;
    corps_ = AddHq("Corps", kSideAxis, {101, 111});
    AddLeader("General", kNationGermany, corps_, 8);
    const UnitId front = AddHq("Front", kSideSoviet, {139, 139});
    AddLeader("General", kNationSovietUnion, front, 8);
    AddDivision(kSideSoviet, {125, 120}, front);
  }

  UnitId Division(Hex hex) { return AddDivision(kSideAxis, hex, corps_); }

  UnitId corps_ = 0;
};

TEST_F(AIGarrisonsTest, ABandGarrisonsOnlyItsHexesAtTheEnemy) {
  const UnitId id = Division({114, 120});
  ComputeAIUnitStrengths();
  // The second corner of a band is exclusive. Here the width is 118 to 118, and in the next call
  // the height is 120 to 120, so both bands are empty and the division stays.
  GarrisonHexBand({118, 120}, {118, 122}, GarrisonPattern::Whole);
  GarrisonHexBand({118, 120}, {120, 120}, GarrisonPattern::Whole);
  EXPECT_EQ(gUnits[id].hex(), (Hex{114, 120}));
  // Column 118 touches no Soviet hex; column 119 does.
  GarrisonHexBand({118, 120}, {119, 121}, GarrisonPattern::Whole);
  EXPECT_EQ(gUnits[id].hex(), (Hex{114, 120}));
  // Now the band holds (118, 120) and (119, 120), and the second of them borders Soviet ground, so
  // the division goes there.
  GarrisonHexBand({118, 120}, {120, 121}, GarrisonPattern::Whole);
  EXPECT_EQ(gUnits[id].hex(), (Hex{119, 120}));
}

TEST_F(AIGarrisonsTest, TheDiagonalBandLeavesTheHexesWestOfItsLine) {
  const UnitId id = Division({114, 124});
  ComputeAIUnitStrengths();
  // A block of columns 110..119 and rows 120..129: on row 124 the line runs at column 114, so (119, 124) is east
  // of it; on row 129 at column 119, which the band reaches, but row 130 is outside.
  gAINoGoCache(119, 124) = true;
  GarrisonHexBand({110, 120}, {120, 130}, GarrisonPattern::Diagonal);
  // The forbidden hex is passed over even though it lies east of the line, and the division still
  // ends in column 119, the one at the enemy.
  EXPECT_NE(gUnits[id].hex(), (Hex{119, 124}));
  EXPECT_EQ(gUnits[id].hex().x, 119);
}

TEST_F(AIGarrisonsTest, FerryBanksAreGarrisonedOnlyBelowRow120) {
  const UnitId id = Division({114, 120});
  ComputeAIUnitStrengths();
  // A count of 2 means that point 1 is the only one in the list.
  gFrontPointCount = 2;
  gFrontPoints[1].hex = {119, 120};
  gHexes[Hex{119, 120}].terrain = kTerrainFerry;
  GarrisonFerryHexBanks(kSideAxis);
  EXPECT_EQ(gUnits[id].hex(), (Hex{114, 120}));

  // The first ferry is turned back to clear ground and the point moved to row 126, so the second
  // call sees just one ferry, this time at a row number above 120.
  gHexes[Hex{119, 120}].terrain = kTerrainClear;
  gFrontPoints[1].hex = {119, 126};
  gHexes[Hex{119, 126}].terrain = kTerrainFerry;
  GarrisonFerryHexBanks(kSideAxis);
  // The garrison stands beside the ferry hex, not on it, and on the Axis bank, west of column 120.
  EXPECT_EQ(HexGridDistance(gUnits[id].hex(), {119, 126}), 1);
  EXPECT_LT(gUnits[id].hex().x, 120);
  // The count is global, so it is set back to leave no front points behind.
  gFrontPointCount = 0;
}

TEST_F(AIGarrisonsTest, KeyCitiesWithinTheEnemysReachAreHeld) {
  const UnitId id = Division({115, 120});
  const CityId city = AddCity("Key", {119, 120}, kSideAxis);
  // The city is held by the Axis but listed as a Soviet objective, with the Soviet division six
  // columns to its east.
  gGame.objectiveCity[kSideSoviet][0] = static_cast<std::int16_t>(city);
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  ReinforceKeyCities();
  EXPECT_EQ(gUnits[id].hex(), (Hex{115, 120}));
  // Nothing but the victory condition type changes between the two calls, so it alone decides
  // whether the city is reinforced.
  gGame.victoryConditionType = VictoryConditionType::ShortScenario;
  ReinforceKeyCities();
  EXPECT_EQ(gUnits[id].hex(), (Hex{119, 120}));
  // The garrison is locked as well as moved. The line pickers refuse units of this status, so they
  // do not draw it away again.
  EXPECT_EQ(AIUnitStatus(id), UnitStatus::AiLocked);
}

TEST_F(AIGarrisonsTest, AnEmptyFrontPointIsManned) {
  const UnitId id = Division({114, 120});
  gUnits[id].cur = 20;
  gAIMotorizedAllowance = 1;
  FillFrontPointHex({118, 120}, corps_, 0);
  EXPECT_EQ(gUnits[id].hex(), (Hex{118, 120}));
  // A hex that is held already is left as it is.
  const UnitId other = Division({114, 121});
  // The second division gets the same 20 points as the first, so a lack of movement cannot be why
  // it stays.
  gUnits[other].cur = 20;
  FillFrontPointHex({118, 120}, corps_, 0);
  EXPECT_EQ(gUnits[other].hex(), (Hex{114, 121}));
}

}  // namespace
}  // namespace qv
