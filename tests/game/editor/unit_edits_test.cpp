/*
 * Tests the editor commands that change a whole selection of units at once: TOE limit, detection,
 * supplies, move points and static status. Each takes an array of unit ids and writes to the
 * global records. Resupply and movement read their amounts from global settings that outlive a
 * test, so the fixture resets these before and after.
 */
#include "game/editor/unit_edits.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace qv {
namespace {

class UnitEdits : public GameTest {
 protected:
  UnitEdits() {
    AddNations();
    AddLand({40, 40}, {60, 60}, kSideAxis);
    gResupplySettings = {};
    gMovePointSettings = {};
  }
  ~UnitEdits() override {
    gResupplySettings = {};
    gMovePointSettings = {};
  }
};

TEST_F(UnitEdits, MaxToeIsHeldToFiftyUnlessAFort) {
  const ToeId infantry = AddToe("Infantry Division", kNationGermany);
  const ToeId fort = AddToe("Fortified Region", kNationGermany);
  gObList[fort].type = kToeTypeFort;
  const UnitId unit = AddUnit("1st", infantry, {50, 50});
  const UnitId fortUnit = AddUnit("2nd", fort, {51, 50});
  const UnitId units[] = {unit, fortUnit};
  // Infantry is held between 50 and 100, while a fort may go lower: 30 becomes 50 for one and
  // stays 30 for the other. Both 150 and -1 give 100, so a negative value does not go to the lower
  // limit.
  const struct {
    int typed;
    int unit;
    int fort;
  } cases[] = {{30, 50, 30}, {75, 75, 75}, {150, 100, 100}, {-1, 100, 100}};
  for (const auto& c : cases) {
    SetUnitMaxToe(units, c.typed);
    EXPECT_EQ(gUnits[unit].maxTOE, c.unit) << c.typed;
    EXPECT_EQ(gUnits[fortUnit].maxTOE, c.fort) << c.typed;
  }
}

TEST_F(UnitEdits, DetectionLevelZeroHidesTheUnits) {
  const UnitId unit = AddDivision(kSideAxis, {50, 50});
  const UnitId units[] = {unit};
  SetUnitDetectionLevel(units, 0);
  EXPECT_EQ(gUnits[unit].detect, 0);
  EXPECT_EQ(gUnits[unit].hidden, 1);
  // The hidden flag follows the level both ways, so raising the level must also clear it.
  SetUnitDetectionLevel(units, 7);
  EXPECT_EQ(gUnits[unit].detect, 7);
  EXPECT_EQ(gUnits[unit].hidden, 0);
}

TEST_F(UnitEdits, ResupplyLeavesAStoreWithoutASettingAlone) {
  const UnitId unit = AddDivision(kSideAxis, {50, 50});
  gUnits[unit].ammo = 1234;
  gUnits[unit].routed = 1;
  // The settings are percentages of the unit's needs: 50 fills half, 0 empties the store and -1
  // leaves it as it is. Resupply also ends a rout.
  gResupplySettings = {.supply = 50, .ammo = -1, .fuel = 100, .vehicles = 0};
  const UnitId units[] = {unit};
  ResupplyUnits(units);
  EXPECT_EQ(gUnits[unit].ammo, 1234);
  EXPECT_EQ(gUnits[unit].sup, gUnits[unit].sNeed / 2);
  EXPECT_EQ(gUnits[unit].fuel, gUnits[unit].fNeed);
  EXPECT_EQ(gUnits[unit].truck, 0);
  EXPECT_EQ(gUnits[unit].routed, 0);
}

TEST_F(UnitEdits, MovePointsFollowTheKindOfUnit) {
  const UnitId infantry = AddDivision(kSideAxis, {50, 50});
  gUnits[infantry].motorized = 0;
  // A unit at {0, 0} is off the map. It may be in the selection, but gets neither move points nor
  // the static status.
  const UnitId offMap = AddDivision(kSideAxis, {0, 0});
  const UnitId units[] = {infantry, offMap};
  gMovePointSettings.nonMotorized = 3;
  SetUnitMovePoints(units);
  EXPECT_EQ(gUnits[infantry].cur, 3);
  EXPECT_EQ(gUnits[infantry].move, 3);
  EXPECT_EQ(gUnits[offMap].cur, 0);
  EXPECT_EQ(gUnits[offMap].moved, 0);

  MakeUnitsStatic(units);
  EXPECT_EQ(gGame.unitStatus[infantry], UnitStatus::Static);
  EXPECT_EQ(gGame.unitStatus[offMap], UnitStatus::None);
  // The setting is still 3, but a static unit gets only 1 point.
  SetUnitMovePoints(units);
  EXPECT_EQ(gUnits[infantry].cur, 1);
}

}  // namespace
}  // namespace qv
