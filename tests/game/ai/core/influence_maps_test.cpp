/*
 * Checks how unit strengths are spread over the map as influence for each side. The order matters:
 * units are placed and altered first, ComputeAIUnitStrengths then rates them, and
 * BuildInfluenceMaps spreads those ratings, so a change made after the rating would not show. The
 * last argument of BuildInfluenceMaps chooses whose units spread, and the tests read the result
 * from gAIInfluence by hex and side.
 */
#include "game/ai/core/influence_maps.h"

#include "game/ai/core/area_strength.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet from 120.
class InfluenceMapsTest : public GameTest {
 protected:
  InfluenceMapsTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
    gAIInfluenceMode = 2;
    gAIPosture = 0;
    gGroundTypes[kRifleSquadClass].combatValue = 100;
    axisCorps_ = AddHq("Corps", kSideAxis, {101, 111});
    sovietCorps_ = AddHq("Corps", kSideSoviet, {139, 139});
    AddLeader("General", kNationGermany, axisCorps_, 8);
    AddLeader("General", kNationSovietUnion, sovietCorps_, 8);
  }

  // Each division goes under its own side's corps, so that both sides' units have a leader above
  // them.
  UnitId Division(Side side, Hex hex) { return AddDivision(side, hex, side == kSideAxis ? axisCorps_ : sovietCorps_); }

  static int Influence(Hex hex, Side side) { return gAIInfluence[hex][side]; }

  UnitId axisCorps_ = 0;
  UnitId sovietCorps_ = 0;
};

TEST_F(InfluenceMapsTest, AUnitBearsMostOnItsOwnHexAndLessFartherOut) {
  const UnitId id = Division(kSideAxis, {110, 120});
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(kSideAxis, 0, kBothSides);
  // Its own hex gets the open-ground value once, at factor 1 for posture 0.
  EXPECT_EQ(Influence({110, 120}, kSideAxis), static_cast<std::uint16_t>(gAIUnitTable[id].byTerrainClass[0]));
  EXPECT_GT(Influence({111, 120}, kSideAxis), 0);
  EXPECT_GT(Influence({111, 120}, kSideAxis), Influence({113, 120}, kSideAxis));
  EXPECT_EQ(Influence({110, 120}, kSideSoviet), 0);
}

TEST_F(InfluenceMapsTest, SpentHeadquartersAndWeakUnitsDoNotSpread) {
  const UnitId spent = Division(kSideAxis, {105, 115});
  // With a single move left an Axis division adds nothing, not even to its own hex.
  gUnits[spent].cur = 1;
  AddHq("Army", kSideAxis, {110, 130});
  const UnitId weak = Division(kSideAxis, {115, 125});
  // Filled slots drop to one element and empty ones stay empty, which brings the attack rating
  // below 10.
  for (auto& slot : gUnits[weak].sqd) slot.num = slot.num > 0 ? 1 : 0;
  ComputeAIUnitStrengths();
  ASSERT_LT(gAIUnitTable[weak].attack, 10);
  BuildInfluenceMaps(kSideAxis, 0, kBothSides);
  for (Hex hex : {Hex{105, 115}, Hex{106, 115}, Hex{110, 130}, Hex{115, 125}}) {
    EXPECT_EQ(Influence(hex, kSideAxis), 0) << hex.x << "," << hex.y;
  }
}

TEST_F(InfluenceMapsTest, OneSidedMapsShowTheOtherSidesRealStrength) {
  Division(kSideAxis, {117, 120});
  // A veteran division, so that its hex counts for something at / 200.
  const UnitId soviet = Division(kSideSoviet, {120, 120});
  gUnits[soviet].morale = 100;
  for (auto& slot : gUnits[soviet].sqd) slot.exp = 100;
  ComputeAIUnitStrengths();
  ASSERT_GE(gAIUnitTable[soviet].defence, 200);
  // Only the Axis spreads here. Where it has influence, the Soviet entry is the area strength of
  // the hex times 100 instead of a spread value.
  BuildInfluenceMaps(kSideAxis, 0, kSideAxis);
  int checked = 0;
  for (int x = 100; x <= 140; ++x) {
    for (int y = 110; y <= 140; ++y) {
      if (Influence({x, y}, kSideAxis) == 0) continue;
      EXPECT_EQ(Influence({x, y}, kSideSoviet), static_cast<std::uint16_t>(HexAreaStrength({x, y}) * 100));
      ++checked;
    }
  }
  // Makes sure that more than a handful of hexes were compared, since the loop would also pass if
  // it had skipped them all.
  EXPECT_GT(checked, 6);
  EXPECT_GT(Influence({119, 120}, kSideSoviet), 0);
}

TEST_F(InfluenceMapsTest, TheEnemySpreadsWithItsWholeAllowance) {
  const UnitId enemy = Division(kSideSoviet, {130, 120});
  // An Axis division with one move left does not spread, but an enemy with none still does, so its
  // remaining moves are not what limits it.
  gUnits[enemy].cur = 0;
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(kSideAxis, 0, kSideSoviet);
  EXPECT_GT(Influence({129, 120}, kSideSoviet), 0);
  EXPECT_EQ(Influence({110, 120}, kSideAxis), 0);
}

}  // namespace
}  // namespace qv
