/*
 * Checks turn resets of movement points, load weights, rail embarkation, supply scaling and
 * splitting, and the handling of off-map units after a load. The fixture lays Axis land around one
 * division, and the tests edit units, their types, yards or the date in the global tables. The
 * rules read those tables and either return a value or write it back, so expectations often look
 * at the unit or city after the call.
 */
#include "game/rules/move/move_points.h"

#include <gtest/gtest.h>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/rules/hex/map_repairs.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/supply/unit_stocks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kHex{100, 200};

class MovePointsTest : public GameTest {
 protected:
  MovePointsTest() {
    AddLand({95, 195}, {105, 205}, kSideAxis);
    id = AddDivision(kSideAxis, kHex);
  }

  unit_s& Unit() const { return gUnits[id]; }
  int PointsAfterReset() const {
    // The reset works out cur and curStrat afresh from the unit's present state, so a test may
    // change one field and call this again.
    ResetMovePointsForTurn(kSideAxis, id);
    return Unit().cur;
  }
  static UnitId AddSupportUnit(UnitId hq) {
    const ToeId toe =
        AddToe("Battalion", kNationGermany, {{AddElement("Gun"), 10}}, kToeTypeArtillery, kToeClassSupport);
    return AddUnit("1st", toe, {}, hq);
  }

  UnitId id = 0;
};

TEST_F(MovePointsTest, SovietMotorizedAllowanceGrowsWithTheWar) {
  const UnitId division = AddUnit("1st", AddToe("Tank Division", kNationSovietUnion), kHex);
  const UnitId brigade = AddUnit("2nd", AddToe("Tank Brigade", kNationSovietUnion), kHex);
  gUnits[division].motorized = gUnits[brigade].motorized = kMotorizedPermanent;
  const struct {
    Date date;
    // 30 June and 1 July are adjacent, so the first two rows pin the day on which the division
    // goes from 25 to 35.
    int allowance;
  } cases[] = {{{1941, 6, 30}, 25}, {{1941, 7, 1}, 35}, {{1943, 1, 1}, 50}};
  for (const auto [date, allowance] : cases) {
    SetDate(date.year, date.month, date.day);
    EXPECT_EQ(BaseMovementAllowance(division), allowance);
    EXPECT_EQ(BaseMovementAllowance(brigade), 35);
  }
}

// On turn 0 supply does not limit the allowance, and a preparation of -1 never spares the unit.
TEST_F(MovePointsTest, FatigueHorsesAndInterdictionCutTheAllowanceAfterTheFirstDay) {
  gGame.turn = 0;
  Unit().fat = 35;
  Unit().comPrep = -1;
  SetDate(1941, 6, 22);
  EXPECT_EQ(PointsAfterReset(), 16);
  SetDate(1941, 6, 29);
  EXPECT_EQ(PointsAfterReset(), 10) << "80 percent of 13";
  // An mtzType of 2 lifts the 80 percent cut and leaves the 13 that fatigue allows.
  gObList[Unit().type].mtzType = 2;
  EXPECT_EQ(PointsAfterReset(), 13);

  // A preparation of 100 spares the unit its fatigue loss, so interdiction is taken from 16.
  Unit().comPrep = 100;
  Unit().interdict = 50 * 71 * 3;
  EXPECT_EQ(PointsAfterReset(), 16 - 3);
  // Twelve shares would leave 4 of 16, but the loss stops at 8, half the allowance.
  Unit().interdict = 50 * 71 * 12;
  EXPECT_EQ(PointsAfterReset(), 8);
}

TEST_F(MovePointsTest, StaticRoutedAndFrozenUnitsAreHeldBack) {
  gGame.unitStatus[id] = UnitStatus::Static;
  EXPECT_EQ(PointsAfterReset(), 2);
  EXPECT_EQ(Unit().curStrat, 200);
  // The states pile up: the unit is now static and routed, and further down frozen as well.
  Unit().routed = 1;
  PointsAfterReset();
  EXPECT_EQ(Unit().curStrat, 0);
  Unit().frozen = 1;
  EXPECT_EQ(PointsAfterReset(), 0);
}

TEST_F(MovePointsTest, WeightIncludesAttachedSupportUnits) {
  AddSupportUnit(id);
  EXPECT_EQ(UnitLoadCost(id), (3000 + 600 + 1000) + (100 + 600 + 1000));
  EXPECT_EQ(UnitLoadCost(id, true), ((3000 + 400) + (100 + 400)) / 2);
}

TEST_F(MovePointsTest, LoadingDrawsOnTheNearestYardsAndPaysForTheFarthest) {
  const CityId near = AddDepot("Near", {101, 200}, kSideAxis);
  const CityId far = AddDepot("Far", {103, 200}, kSideAxis);
  gCities[near].railPoints = 1000;
  // The move costs 75 + 6 = 81, and having exactly that much is not enough. The refusal must draw
  // nothing, or the yard totals below would not hold.
  Unit().curStrat = 81;
  EXPECT_FALSE(EmbarkUnit(id, false));

  Unit().curStrat = 200;
  ASSERT_TRUE(EmbarkUnit(id, false));
  EXPECT_EQ(Unit().curStrat, 200 - 75 - 6);
  EXPECT_EQ(gCities[near].railPoints, 0);
  // The load is 4600: the near yard gives its last 1000 and this one the other 3600.
  EXPECT_EQ(gCities[far].railPoints, 100'000 - 3600);
  EXPECT_EQ(gRailUsage[kHex], 2300);
}

TEST_F(MovePointsTest, BigYardsLoadCheaply) {
  EXPECT_EQ(UnitHexLoadingPercent(id), 100);
  city_s& yard = gCities[AddDepot("Yard", kHex, kSideAxis)];
  yard.railPoints = 80'000;
  EXPECT_EQ(UnitHexLoadingPercent(id), 55);
  yard.railPoints = 200'000;
  EXPECT_EQ(UnitHexLoadingPercent(id), 30);
}

TEST_F(MovePointsTest, ShortageScalesAValueDownToHalf) {
  Unit().ammo = 75'000;
  EXPECT_FLOAT_EQ(ScaleBySupplyShortage(id, 8), 6);
  Unit().motorized = kMotorizedPermanent;
  // One stock run dry still leaves half the value, 4 of 8.
  Unit().fuel = 0;
  EXPECT_FLOAT_EQ(ScaleBySupplyShortage(id, 8), 4);
}

TEST_F(MovePointsTest, SplitLeavesTheRemainderWithTheParent) {
  const UnitId first = AddDivision(kSideAxis, kHex);
  SplitUnitSupplies(id, first, AddDivision(kSideAxis, kHex), 3);
  // Two shares of 33 and the parent's 34 make up 100, so nothing is lost in the division.
  EXPECT_EQ(gUnits[first].truck, 33);
  EXPECT_EQ(Unit().truck, 34);
}

TEST_F(MovePointsTest, LoadShelvesOffMapUnitsThatNothingHolds) {
  const UnitId adrift = AddDivision(kSideAxis, {});
  const UnitId support = AddSupportUnit(0);
  const UnitId taskForce = AddHq("Task Force", kSideAxis, {});
  gUnits[taskForce].hq = kHqNavalTaskForce;
  const UnitId aboard = AddSupportUnit(taskForce);
  ResetOffMapUnitsAfterLoad();
  EXPECT_EQ(Unit().delay, 0);
  EXPECT_EQ(gUnits[adrift].delay, kDelayNoHq);
  EXPECT_EQ(gUnits[support].delay, 0);
  EXPECT_EQ(gUnits[aboard].delay, kDelayNoHq);
}

}  // namespace
}  // namespace qv
