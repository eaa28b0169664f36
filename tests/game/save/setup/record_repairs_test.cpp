/*
 * Puts faulty or outdated records into the global tables, runs one repair step at a time and
 * checks what was mended and what was left alone. Some repairs also write debug lines to the game
 * log, which LogLines collects. Where a repair draws random values, the tests check ranges and
 * repeat the call instead of expecting one result.
 */
#include "game/save/setup/record_repairs.h"

#include <gmock/gmock.h>

#include "game/data/pilot.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/save/setup/air_repairs.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class RecordRepairs : public GameTest {
 protected:
  RecordRepairs() { AddLand({100, 100}, {110, 110}, kSideAxis); }

  static std::vector<std::u16string> LogLines() {
    std::vector<std::u16string> lines;
    for (const log_s& entry : gLog) {
      // Skips the log entries of other categories, so that the tests can compare the full list of
      // repair lines.
      if (entry.category == LogCategory::Debug) lines.push_back(entry.text);
    }
    return lines;
  }
};

TEST_F(RecordRepairs, TransfersBetweenMapAndReserveArePruned) {
  unit_s& unit = gUnits[AddDivision(kSideAxis, {105, 105})];
  unit.theaterBox = kBoxItaly;
  unit.withTurn = {1, 2, 3, 4, 5};
  // Followed in order, the route runs Italy, map, reserve, reserve, Italy, reserve. Only the step
  // from the map to the reserve is pruned; a move from Italy to the reserve is allowed.
  unit.withDest = {kBoxMap, kBoxAxisReserve, kBoxAxisReserve, kBoxItaly, kBoxAxisReserve};
  gAirGroups[1].theaterBox = kBoxSovietReserve;
  // The destination is left unset, and this move out of the reserve is pruned as well.
  gAirGroups[1].withTurn[0] = 9;

  PruneReserveBoxTransfers();
  // The entry that moves up into the gap is not looked at again.
  EXPECT_THAT(unit.withTurn.items, ElementsAre(1, 3, 4, 5, 0));
  // Turns and destinations move up together, and a zero fills the end.
  EXPECT_THAT(unit.withDest.items, ElementsAre(kBoxMap, kBoxAxisReserve, kBoxItaly, kBoxAxisReserve, 0));
  EXPECT_EQ(gAirGroups[1].withTurn[0], 0);
}

TEST_F(RecordRepairs, SovietUnitsAreUnpreparedOnlyInTheFirstDays) {
  const unit_s& north = gUnits[AddDivision(kSideSoviet, {150, 150})];
  // This unit differs from the first both in its more southern hex and in its NKVD name, and gets
  // a higher morale range.
  unit_s& south = gUnits[AddDivision(kSideSoviet, {150, 180})];
  south.name = "1st NKVD";
  south.sqd[0].dam = 100;
  SetDate(1941, 6, 25);
  SetupEarlySovietUnits();
  // The 25th is already too late, so morale keeps its starting value.
  EXPECT_EQ(north.morale, 70);

  SetDate(1941, 6, 24);
  // Repeating the call tests the random ranges and shows that morale is drawn afresh: if each pass
  // cut the previous result, it would soon fall below 35.
  for (int draw = 0; draw < 30; ++draw) {
    SetupEarlySovietUnits();
    EXPECT_THAT(north.morale, AllOf(Ge(35), Le(53)));
    EXPECT_THAT(south.morale, AllOf(Ge(45), Le(68)));
    EXPECT_THAT(north.sqd[0].exp, AllOf(Ge(30), Le(59)));
    // Elements only move between ready and damaged; the total stays at 400.
    EXPECT_EQ(south.sqd[0].num + south.sqd[0].dam, 400);
    EXPECT_LE(south.sqd[0].dam, 36);
  }
}

TEST_F(RecordRepairs, OnlyEstimatesBelowHalfAreRedrawn) {
  unit_s& hidden = gUnits[AddDivision(kSideAxis, {105, 105})];
  unit_s& known = gUnits[AddDivision(kSideAxis, {105, 105})];
  hidden.combatValue0 = known.combatValue0 = 1000;
  hidden.combatValue1 = 3500;
  hidden.detect = 10;
  // Half of 1000 is 500, so 499 is just low enough to be redrawn and 500 is kept.
  hidden.reconValue0 = 499;
  known.reconValue0 = 500;
  RefreshUnitStrengthHistory();
  EXPECT_THAT(hidden.reconValue0, AllOf(Ge(801), Le(1199)));
  // The second estimate is scaled by the whole-number ratio of the true values: 3500 / 1000 = 3.
  // An estimate of 900 would thus give 2700.
  EXPECT_EQ(hidden.reconValue1, hidden.reconValue0 * 3);
  EXPECT_EQ(known.reconValue0, 500);
}

TEST_F(RecordRepairs, RepairsThatShowAreLoggedOnce) {
  const CityId city = AddCity("Riga", {102, 102}, kSideAxis);
  // Fills the city's slot without an entry in gFactories, which is the gap to be repaired.
  AddFactorySlot(city, 7, 3);
  const AirGroupId group = AddAirGroup("I/JG 1", AddAircraft("Fighter"), AddAirBase(city), 12);
  gAirGroups[group].pilotNum = 20;
  // Takes one of the group's 12 pilots away, which leaves 11, and ties him to a group that doesn't
  // exist.
  gPilots[1].group = 99;
  // The second pass stands for a later load; it finds nothing left to mend and logs nothing more.
  for (int load = 0; load < 2; ++load) {
    AddMissingFactories();
    RepairAirGroupPilots();
  }
  EXPECT_THAT(LogLines(), ElementsAre(u"Missing factory in Riga: 7 slot 0",
                                      u"Air group (1) pilot number mismatch. Group num 20 . Pilot num 11. Fixed."));
  EXPECT_EQ(gFactories[0].size, 3);
  // The stray pilot is released without a log line of his own.
  EXPECT_EQ(gPilots[1].group, 0);
}

TEST_F(RecordRepairs, LandUnitLeavesTheWater) {
  AddSea({111, 100}, {112, 110});
  AddCity("Riga", {109, 105}, kSideAxis);
  const UnitId hq = AddHq("Corps", kSideAxis, {108, 105});
  const unit_s& afloat = gUnits[AddDivision(kSideAxis, {111, 105}, hq)];
  unit_s& shipped = gUnits[AddDivision(kSideAxis, {112, 105}, hq)];
  // Being carried by sea is what lets this unit stay on water.
  shipped.loaded = kLoadedSea;
  MoveUnitsOffWaterHexes();
  EXPECT_LE(afloat.x, 110);
  EXPECT_EQ(shipped.x, 112);
  ASSERT_EQ(LogLines().size(), 1u);
  EXPECT_NE(LogLines()[0].find(u"moved from WATER hex (111, 105) to  CLEAR ("), std::u16string::npos);
}

TEST_F(RecordRepairs, AssaultHqsAreAxisArmiesAndSovietFronts) {
  const std::int16_t army = AddHq("Army", kSideAxis, {105, 105}, kHqArmy);
  const std::int16_t front = AddHq("Front", kSideSoviet, {105, 106}, kHqArmyGroup);
  // The pair is in the order Axis, Soviet; here both HQs have the level their side needs.
  gGame.assaultHqs[0] = {army, front};
  // A Soviet front in the Axis place and a negative unit number are both reset to 0.
  gGame.assaultHqs[1] = {front, -5};
  ValidateAiObjectiveHqs();
  EXPECT_EQ(gGame.assaultHqs[0].axis, army);
  EXPECT_EQ(gGame.assaultHqs[0].soviet, front);
  EXPECT_EQ(gGame.assaultHqs[1].axis, 0);
  EXPECT_EQ(gGame.assaultHqs[1].soviet, 0);
}

}  // namespace
}  // namespace qv
