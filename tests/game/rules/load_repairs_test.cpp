/*
 * Checks the repairs and defaults applied to map and game settings, and the battle site filter
 * with its summary mode. Several tests call the same function again on the state it has just
 * changed, so the order of their steps matters.
 */
#include "engine/hex_grid.h"
#include "game/rules/hex/map_repairs.h"
#include "game/state/battle_site_filter.h"
#include "game/state/map_layers.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using LoadRepairsTest = GameTest;

TEST_F(LoadRepairsTest, RiversReachTheOtherBank) {
  gHexes(10, 11).majorRiver = 1 << kDirectionSouthEast;
  gHexes(10, 0).minorRiver = 1 << kDirectionNorthWest;  // leads off the grid
  RepairHexsideBits();
  // The river is copied to the neighbour under the opposite direction, south-east becoming
  // north-west, and the side it came from keeps its bit.
  EXPECT_EQ(gHexes(11, 12).majorRiver, 1 << kDirectionNorthWest);
  EXPECT_EQ(gHexes(11, 12).minorRiver, 0);
  EXPECT_EQ(gHexes(10, 11).majorRiver, 1 << kDirectionSouthEast);
}

TEST_F(LoadRepairsTest, VictorySettingsAreFilledOnlyWhereEmpty) {
  ApplyStrategicSettingDefaults();
  EXPECT_EQ(gGame.victoryLevelThresholds[0], 0);
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  gGame.lastTurn = 99;
  ApplyStrategicSettingDefaults();
  EXPECT_EQ(gGame.victoryLevelThresholds[0], -1500);

  gGame.victoryConditionType = VictoryConditionType::AirBattle;
  // The threshold set in the campaign step is no longer empty, so the change of type leaves it at
  // -1500 and only fills in other settings.
  ApplyStrategicSettingDefaults();
  EXPECT_EQ(gGame.victoryLevelThresholds[0], -1500);
  EXPECT_EQ(gGame.bombingCategoryWeights[5], 100);
  EXPECT_TRUE(gGame.strategicSwitches[12]);
  EXPECT_FALSE(gGame.strategicSwitches[13]);
}

TEST_F(LoadRepairsTest, BattleSiteFilterIsSummedUp) {
  using enum BattleSiteFilterMode;
  // One bit for each kind: 6 to 11 and 13 to 17 are air kinds. Kind 12 lies between them but
  // belongs to the ground group.
  constexpr std::uint32_t kAirKinds = 0x3EFC0;
  const std::pair<std::uint32_t, BattleSiteFilterMode> kCases[] = {
      {~kAirKinds, Ground}, {kAirKinds, Air}, {0, Custom}, {kAirKinds | 1, Custom}, {~0U, All}};
  for (const auto& [kinds, mode] : kCases) {
    for (int kind = 0; kind < 32; ++kind) gGame.battleSiteFilter[kSideAxis][kind] = (kinds >> kind & 1) != 0;
    RecomputeBattleSiteFilterMode();
    EXPECT_EQ(gBattleSiteFilterMode, mode) << kinds;
  }
}

TEST_F(LoadRepairsTest, AGroupCountsAsShownOnlyWithEveryOneOfItsKinds) {
  gGame.side = kSideAxis;
  gGame.battleSiteFilter[kSideAxis].fill(true);
  gGame.battleSiteFilter[kSideSoviet].fill(false);
  EXPECT_TRUE(AllAirBattleKindsShown());
  EXPECT_TRUE(AllGroundBattleKindsShown());

  // Neither kind has a switch of its own on the panel.
  gGame.battleSiteFilter[kSideAxis][17] = false;
  EXPECT_FALSE(AllAirBattleKindsShown());
  EXPECT_TRUE(AllGroundBattleKindsShown());
  gGame.battleSiteFilter[kSideAxis][20] = false;
  EXPECT_FALSE(AllGroundBattleKindsShown());

  // The group is incomplete because kind 17 is off, so the first toggle fills it. Only a complete
  // group is switched off, which the second toggle does.
  ToggleBattleSiteGroup(/*air=*/true);
  EXPECT_TRUE(AllAirBattleKindsShown());
  ToggleBattleSiteGroup(/*air=*/true);
  EXPECT_FALSE(gGame.battleSiteFilter[kSideAxis][6]);
  EXPECT_TRUE(gGame.battleSiteFilter[kSideAxis][12]);
  EXPECT_FALSE(gGame.battleSiteFilter[kSideSoviet][6]);
}

}  // namespace
}  // namespace qv
