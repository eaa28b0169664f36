/*
 * Sets dates and attached units for the passes that create Soviet artillery divisions, merge or
 * request support units and raise ski battalions, then checks what they leave behind. The fixture
 * supplies land, network, pools, a staging city and two headquarters, so within a test mostly the
 * date or the number of units differs. Each test registers the templates it needs, calls a pass
 * and counts units by template. Units made in one loop case are still there in the next, so the
 * date loops compare running totals.
 */
#include "game/ai/forces/soviet_artillery.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Soviet ground on the network round the staging city, with STAVKA and a front of support units.
class SovietArtilleryTest : public GameTest {
 protected:
  SovietArtilleryTest() {
    AddNations();
    AddResourceElements();
    AddCostTables();
    AddLand({100, 100}, {140, 140}, kSideSoviet);
    for (int x = 100; x <= 140; ++x) {
      // Every hex of the block gets 500 in both the supply trace and the AI network grid, so
      // neither grid tells one hex from another.
      for (int y = 100; y <= 140; ++y) gSupplyTrace(x, y) = gAINetworkGrid(x, y) = 500;
    }
    gGame.side = kSideSoviet;
    for (int resource : {kClassManpower, kClassArmaments}) {
      // Manpower and armaments are stocked along with the guns, so an empty pool of these is not
      // what keeps a unit from being made.
      gGroundPools[kNationSovietUnion][ResourceElement(resource)] = 100'000;
    }
    gGroundPools[kNationSovietUnion][gun_] = 100'000;
    city_s& staging = gCities[1484];
    staging.x = 120;
    staging.y = 120;
    staging.player = kSideSoviet;
    stavka_ = AddHq("STAVKA", kSideSoviet, {130, 130}, kHqHighCommand);
    front_ = AddHq("Front", kSideSoviet, {110, 110}, kHqArmyGroup, stavka_);
  }

  ToeId SupportToe(std::string_view suffix) const {
    return AddToe(suffix, kNationSovietUnion, {{gun_, 20}}, kToeTypeArtillery, kToeClassSupport);
  }

  // Counts by exact template, so a unit that is merged away or changes its type drops out of the
  // count.
  int UnitsOf(ToeId toe) const {
    int count = 0;
    for (const UnitId id : UnitIds()) count += gUnits[id].type == toe ? 1 : 0;
    return count;
  }

  // Support units on the map under the front, in supply.
  std::vector<UnitId> Attach(ToeId toe, int count) const {
    std::vector<UnitId> units;
    for (int i = 0; i < count; ++i) {
      // The units stand side by side from column 110, so four of them fill {110, 111} to {113,
      // 111}. They share a headquarters but not a hex.
      units.push_back(AddUnit("1st", toe, {110 + i, 111}, front_));
      gUnits[units.back()].inSupply = 10;
    }
    return units;
  }

  ElementId gun_ = AddElement("Gun", kFieldGunClass, kNationSovietUnion);
  UnitId stavka_ = 0;
  UnitId front_ = 0;
};

TEST_F(SovietArtilleryTest, ArtilleryDivisionsAppearOnlyOnTheFirstTenDaysOfAMonthFromOctober1942) {
  const ToeId division = AddToe("Artillery Division", kNationSovietUnion, {{gun_, 100}}, kToeTypeArtillery);
  struct Case {
    int year, month, day;
    int made;
  };
  int made = 0;
  // Day 10 makes a division and day 11 does not. The expected running total over the four cases is
  // 0, 0, 1, 2.
  for (const Case c : {Case{1942, 9, 5, 0}, Case{1942, 10, 11, 0}, Case{1942, 10, 10, 1}, Case{1942, 10, 1, 1}}) {
    SetDate(c.year, c.month, c.day);
    BuildSovietSupportArtillery();
    made += c.made;
    EXPECT_EQ(UnitsOf(division), made) << c.month << "-" << c.day;
  }
}

TEST_F(SovietArtilleryTest, AnArtilleryFormationStandsReadyToRefitAndFrozen) {
  SetDate(1942, 10, 1);
  const ToeId division = AddToe("Artillery Division", kNationSovietUnion, {{gun_, 100}}, kToeTypeArtillery);
  CreateSovietArtilleryFormation({120, 125});
  ASSERT_EQ(UnitsOf(division), 1);
  for (const UnitId id : UnitIds()) {
    // The fixture's two headquarters are in the unit list too and are passed over here.
    if (gUnits[id].type != division) continue;
    EXPECT_EQ(GetUnitHex(id), (Hex{120, 125}));
    EXPECT_EQ(std::tuple(gUnits[id].frozen, gUnits[id].loaded, AIUnitStatus(id)), std::tuple(1, 0, UnitStatus::Refit));
  }
}

// Pairs merge while more than two of the kind stand on the map; the heavy mortar battalions never.
TEST_F(SovietArtilleryTest, PairsOfSmallUnitsUnderOneHqMergeIntoTheNextSizeUp) {
  SetDate(1942, 6, 1);
  const ToeId rocketBattalion = SupportToe("Light Rocket Battalion");
  const ToeId rocketRegiment = SupportToe("Light Rocket Regiment");
  const ToeId mortarBattalion = SupportToe("Mortar Battalion");
  const ToeId heavyMortars = SupportToe("Heavy Mortar Battalion");
  const ToeId mortarRegiment = SupportToe("Mortar Regiment");
  // Three battalions are one above the limit of two. One pair becomes a regiment, and the
  // battalion left over has no partner, which gives the counts of one and one below.
  Attach(rocketBattalion, 3);
  Attach(heavyMortars, 4);
  // This name is also the ending of "Heavy Mortar Battalion". If the pass took the two kinds for
  // one, it would see five battalions and could form a mortar regiment.
  Attach(mortarBattalion, 1);
  BuildSovietSupportArtillery();
  EXPECT_EQ(UnitsOf(rocketRegiment), 1);
  EXPECT_EQ(UnitsOf(rocketBattalion), 1);
  EXPECT_EQ(UnitsOf(heavyMortars), 4);
  EXPECT_EQ(UnitsOf(mortarRegiment), 0);
  EXPECT_EQ(UnitsOf(mortarBattalion), 1);
}

TEST_F(SovietArtilleryTest, WithOnlyTwoLightRocketBattalionsOnTheMapNoneIsMerged) {
  SetDate(1942, 6, 1);
  const ToeId rocketBattalion = SupportToe("Light Rocket Battalion");
  const ToeId rocketRegiment = SupportToe("Light Rocket Regiment");
  Attach(rocketBattalion, 2);
  BuildSovietSupportArtillery();
  EXPECT_EQ(UnitsOf(rocketRegiment), 0);
  EXPECT_EQ(UnitsOf(rocketBattalion), 2);
}

TEST_F(SovietArtilleryTest, LightRocketBattalionsAreRequestedUntilTheEndOfMarch1943) {
  const ToeId rocketBattalion = SupportToe("Light Rocket Battalion");
  gGroundPools[kNationSovietUnion][810] = 200;
  // The April date, which must add nothing, comes before the March one; in the other order the
  // March battalion would still be counted.
  SetDate(1943, 4, 1);
  BuildSovietSupportArtillery();
  EXPECT_EQ(UnitsOf(rocketBattalion), 0);
  SetDate(1943, 3, 28);
  BuildSovietSupportArtillery();
  EXPECT_EQ(UnitsOf(rocketBattalion), 1);
}

TEST_F(SovietArtilleryTest, SkiBattalionsAreRaisedInWinterAndThroughout1941) {
  const ToeId ski = SupportToe("Ski Battalion");
  struct Case {
    int year, month;
    int raised;
  };
  int total = 0;
  // The raised value is a ceiling, not an exact number: with 20, any growth from 1 to 20 passes,
  // while with 0 the count must not grow. The total carries over, so each case is judged by its
  // own growth.
  for (const Case c : {Case{1942, 3, 0}, Case{1941, 3, 20}, Case{1942, 11, 20}}) {
    SetDate(c.year, c.month, 1);
    BuildSovietSkiBattalions();
    const int now = UnitsOf(ski);
    EXPECT_EQ(now > total, c.raised > 0) << c.year << "-" << c.month;
    EXPECT_LE(now - total, c.raised);
    total = now;
  }
  for (const UnitId id : UnitIds()) {
    if (gUnits[id].type != ski) continue;
    // Morale is held to the range 41 to 60, both ends included, for the battalions of both raising
    // dates.
    EXPECT_GE(gUnits[id].morale, 41);
    EXPECT_LE(gUnits[id].morale, 60);
  }
}

}  // namespace
}  // namespace qv
