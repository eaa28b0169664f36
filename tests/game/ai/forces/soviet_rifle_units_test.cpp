/*
 * Checks when, where and at what cost in administrative points the AI raises Soviet rifle
 * divisions and brigades. Some tests run the whole pass, which chooses cities or the reserve box;
 * others call the raising of a single unit for a given hex. Results are read from unit counts, the
 * units in a hex and the points spent, at 9 for a division and 3 for a brigade. Units, cities and
 * points persist through the loops, so cases compare before and after or clear away what an
 * earlier case left.
 */
#include "game/ai/forces/soviet_rifle_units.h"

#include <string_view>
#include <tuple>

#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/side_pools.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

// Soviet ground on the network from column 100 to 160, with an Axis division at its western edge, and the pools
// and boxes of the supply fixture.
class SovietRifleUnitsTest : public SupplyTest {
 protected:
  SovietRifleUnitsTest() { AddWorld(); }

  void AddWorld() {
    gGame.mapLimits = {.west = 1, .north = 1, .east = 200, .south = 200};
    AdjustSupplyPool(kSideSoviet, kPooledLoads);
    AdjustFuelPool(kSideSoviet, kPooledLoads);
    // The squad must exist before the two templates below, since both are built from its id.
    squad_ = AddElement("Squad", kRifleSquadClass, kNationSovietUnion);
    AddLand({60, 100}, {99, 140}, kSideAxis);
    AddLand({100, 100}, {160, 140}, kSideSoviet);
    TraceNetwork({100, 100}, {160, 140}, 500);
    gGame.side = kSideSoviet;
    // The Axis side is set as played by a person and the Soviet side as run by the computer; the
    // test of the first suitable city relies on this.
    gGame.options[kSideAxis].computerRun = 0;
    gGame.options[kSideSoviet].computerRun = 1;
    gGame.options[kSideSoviet].bonusLevel = 100;
    gGame.adminPoints[kSideSoviet] = 100;
    ManpowerPool(kNationSovietUnion) = 100'000;
    gGroundPools[kNationSovietUnion][squad_] = 100'000;
    AddToe("Rifle Division", kNationSovietUnion, {{squad_, 300}});
    brigade_ = AddToe("Rifle Brigade", kNationSovietUnion, {{squad_, 100}});
    AddHq("STAVKA", kSideSoviet, {150, 120}, kHqHighCommand);
    AddDivision(kSideAxis, {99, 120});
  }

  static CityId AddSovietCity(Hex hex) {
    const CityId city = AddCity("Town", hex, kSideSoviet);
    gCities[city].pop = 100;
    return city;
  }

  // Sets only the box and leaves the position alone, so callers create the unit at the empty hex
  // to keep it off the map.
  static UnitId AddToReserveBox(UnitId unit) {
    gUnits[unit].theaterBox = kBoxSovietReserve;
    return unit;
  }

  ElementId squad_ = 0;
  ToeId brigade_ = 0;
};

TEST_F(SovietRifleUnitsTest, WithoutTheHistoricalBuildUpOnlyTheSummerOf1941RaisesOneUnit) {
  struct Case {
    int year, month;
    int raised;
  };
  for (const Case c : {Case{1941, 6, 0}, Case{1941, 8, 1}, Case{1942, 3, 0}}) {
    SetDate(c.year, c.month, 15);
    const int before = CountUnitsWithToeName(kNationSovietUnion, "Rifle Division");
    const int points = gGame.adminPoints.get(kSideSoviet);
    RaiseNewSovietRifleUnits();
    EXPECT_EQ(CountUnitsWithToeName(kNationSovietUnion, "Rifle Division") - before, c.raised) << c.year << c.month;
    // The factor also covers the cases that raise nothing: they must cost 0 points, while August
    // 1941 costs 9.
    EXPECT_EQ(points - gGame.adminPoints.get(kSideSoviet), 9 * c.raised);
  }
}

// From 1943 the side has fewer than 40 rifle brigades, so it raises brigades at 3 points each.
TEST_F(SovietRifleUnitsTest, ALargeManpowerPoolIn1943RaisesEightUnitsInTheReserveBox) {
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  SetDate(1943, 3, 1);
  // Replaces the fixture's 100,000 men with the large pool this case is about.
  ManpowerPool(kNationSovietUnion) = 400'000;
  RaiseNewSovietRifleUnits();
  int inBox = 0;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // All conditions are needed: a live Soviet unit counts only if it is in the reserve box and
    // also has no place on the map.
    if (unit.type > 0 && unit.player == kSideSoviet && unit.theaterBox == kBoxSovietReserve && !IsUnitOnMap(id)) {
      ++inBox;
      EXPECT_EQ(std::tuple(unit.maxTOE, unit.frozen, unit.motorized), std::tuple(65, 0, 0));
    }
  }
  EXPECT_EQ(inBox, 8);
  EXPECT_EQ(CountUnitsWithToeName(kNationSovietUnion, "Rifle Brigade"), 8);
  EXPECT_EQ(gGame.adminPoints.get(kSideSoviet), 100 - 8 * 3);
}

// Early in the war against a player, a side short of rifle divisions tries one city and raises nothing in the box:
// the first city in order that lies 10 to 24 hexes from the enemy.
TEST_F(SovietRifleUnitsTest, OnlyTheFirstCityTenToTwentyFourHexesFromTheEnemyGetsANewUnit) {
  gGame.victoryConditionType = VictoryConditionType::Campaign;
  SetDate(1942, 3, 1);
  struct Case {
    int x;
    bool raised;
  };
  int row = 104;
  // The enemy in the same row is at column 99, so the cities lie 9, 15 and 25 hexes away: too
  // near, in range and too far. When the first city is refused, the second one at column 116 must
  // get the unit instead.
  for (const Case c : {Case{108, false}, Case{114, true}, Case{124, false}}) {
    row += 4;
    AddDivision(kSideAxis, {99, row});
    const CityId city = AddSovietCity({c.x, row});
    const CityId next = AddSovietCity({116, row + 2});
    RaiseNewSovietRifleUnits();
    EXPECT_EQ(ListSideUnitsInHex({c.x, row}, kSideSoviet), c.raised ? 1 : 0) << c.x;
    EXPECT_EQ(ListSideUnitsInHex({116, row + 2}, kSideSoviet), c.raised ? 0 : 1) << c.x;
    EXPECT_EQ(gCities[city].depot, c.raised ? 1 : 0);
    // Both cities change sides after the case. Otherwise these earlier cities would come first in
    // order and could take the unit of the next case.
    gCities[city].player = gCities[next].player = kSideAxis;
  }
  // Every call raises one brigade, whichever of the two cities gets it, so three calls cost 9
  // points and leave 91.
  EXPECT_EQ(gGame.adminPoints.get(kSideSoviet), 100 - 3 * 3);
}

TEST_F(SovietRifleUnitsTest, WithoutAdminPointsAWornUnitIsStillBroughtBackToTheCity) {
  SetDate(1942, 3, 1);
  gGame.adminPoints[kSideSoviet] = 5;
  gGroundPools[kNationSovietUnion][squad_] = 0;
  const UnitId worn = AddDivision(kSideSoviet, {130, 110});
  gUnits[worn].sqd[0].num = 10;
  // The fit division is far closer to the city than the worn one, so a choice by distance alone
  // would bring the wrong unit.
  const UnitId fit = AddDivision(kSideSoviet, {121, 120});
  // The result is 0 because nothing new was raised, even though the call moved the worn division
  // into the city.
  EXPECT_EQ(RaiseSovietRifleUnit({120, 120}, true), 0);
  EXPECT_EQ(GetUnitHex(worn), (Hex{120, 120}));
  EXPECT_EQ(GetUnitHex(fit), (Hex{121, 120}));
  EXPECT_EQ(gUnits[worn].maxTOE, 65);
  EXPECT_EQ(ListSideUnitsInHex({120, 120}, kSideSoviet), 1);
}

// The south-west below row 108 is closed to new rifle brigades; a rifle division may still be raised there.
TEST_F(SovietRifleUnitsTest, NoRifleBrigadeIsPlacedInAClosedArea) {
  // The strip reaches south of row 140, where the fixture's Soviet land ends.
  AddLand({70, 141}, {90, 150}, kSideSoviet);
  struct Case {
    Date date;
    Hex hex;
    std::string_view kind;
    bool raised;
  };
  // The month decides the kind: a brigade in September 1941, a division in August. The second case
  // keeps the date of the first and changes only the place, so the refusal comes from the closed
  // area.
  for (const Case c :
       {Case{{1941, 9, 15}, {80, 145}, "Rifle Brigade", false}, Case{{1941, 9, 15}, {120, 120}, "Rifle Brigade", true},
        Case{{1941, 8, 15}, {80, 146}, "Rifle Division", true}}) {
    SetDate(c.date.year, c.date.month, c.date.day);
    const int before = CountUnitsWithToeName(kNationSovietUnion, c.kind);
    const int points = gGame.adminPoints.get(kSideSoviet);
    RaiseSovietRifleUnit(c.hex, true);
    EXPECT_EQ(ListSideUnitsInHex(c.hex, kSideSoviet), c.raised ? 1 : 0) << c.hex.x;
    EXPECT_EQ(CountUnitsWithToeName(kNationSovietUnion, c.kind) - before, c.raised ? 1 : 0) << c.hex.x;
    if (!c.raised) {
      // A refused brigade must not be paid for.
      EXPECT_EQ(gGame.adminPoints.get(kSideSoviet), points);
    }
    // A worn new unit would otherwise be called back in place of the next one.
    for (const UnitId id : UnitIds()) gUnits[id].frozen = 1;
  }
}

TEST_F(SovietRifleUnitsTest, From1943NoRifleDivisionIsRaisedOnceTwoHundredExist) {
  SetDate(1943, 2, 1);
  // Forty brigades are enough for the side to turn to divisions. With 199 of those in place, the
  // first call makes the 200th and the second is refused.
  for (int i = 0; i < 40; ++i) AddToReserveBox(AddUnit("1st", brigade_, {}));
  for (int i = 0; i < 199; ++i) AddToReserveBox(AddDivision(kSideSoviet, {}));
  EXPECT_GT(RaiseSovietRifleUnit({}, false), 0);
  EXPECT_EQ(CountUnitsWithToeName(kNationSovietUnion, "Rifle Division"), 200);
  EXPECT_EQ(RaiseSovietRifleUnit({}, false), 0);
  // Only the one division raised is paid for, which leaves 91 points.
  EXPECT_EQ(gGame.adminPoints.get(kSideSoviet), 100 - 9);
}

}  // namespace
}  // namespace qv
