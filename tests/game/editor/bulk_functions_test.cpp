/*
 * Checks the editor's functions that change a whole scenario at once, from rail, factories and
 * supply needs to unit templates, processed weeks and the end turn. They work on the global
 * tables, so each test sets up the date, limits and records there, makes the call and reads the
 * tables back. Upgrades are chains of ids from record to record, and the date set beforehand
 * decides how far along them a factory or unit goes.
 */
#include "game/editor/bulk_functions.h"

#include <gtest/gtest.h>

#include "game/data/hex_map.h"
#include "game/editor/scenario_dates.h"
#include "game/save/save_commands.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class BulkFunctions : public GameTest {
 protected:
  static void EndProduction(ElementId element, int year, int month) {
    gGroundElements[element].last = static_cast<std::int16_t>(year);
    gGroundElements[element].lastMonth = static_cast<std::int16_t>(month);
  }
  static void StartProduction(ElementId element, int year, int month) {
    gGroundElements[element].year = static_cast<std::int16_t>(year);
    gGroundElements[element].month = static_cast<std::uint8_t>(month);
  }
};

TEST_F(BulkFunctions, OffMapRailIsWreckedUpToTheEasternLimitItself) {
  gGame.mapLimits = {.west = 10, .north = 5, .east = 20, .south = 15};
  DamageOffMapRail();
  // West and north belong to the map, east and south do not: column 10 and row 5 stay whole,
  // column 20 and row 15 are wrecked.
  EXPECT_EQ(gHexes(10, 5).railDamage, 0);
  EXPECT_EQ(gHexes(19, 14).railDamage, 0);
  EXPECT_EQ(gHexes(20, 10).railDamage, 100);  // the limit is exclusive
  EXPECT_EQ(gHexes(9, 10).railDamage, 100);
  EXPECT_EQ(gHexes(15, 15).railDamage, 100);
}

// The chain moves on while its next product is available, or while the current one has ended anyway; it stops at
// an upgrade still to come.
TEST_F(BulkFunctions, FactoriesFollowTheirUpgradesUntilOneIsStillToCome) {
  SetDate(1942, 6, 1);
  const ElementId old = AddElement("Old");
  const ElementId current = AddElement("Current");
  const ElementId future = AddElement("Future");
  gGroundElements[old].upgrade = static_cast<std::int16_t>(current);
  gGroundElements[current].upgrade = static_cast<std::int16_t>(future);
  StartProduction(current, 1942, 1);
  gGroundElements[current].buildLimit = 7;
  StartProduction(future, 1943, 1);
  const CityId city = AddCity("Works", {50, 50}, kSideAxis);
  const int slot = AddFactorySlot(city, old, 3);

  // One call takes the factory from old to current, available since January, and stops before
  // future, due in 1943. The size 3 gives way to the build limit 7.
  UpgradeAllFactories();
  EXPECT_EQ(gCities[city].factory[slot], current);
  EXPECT_EQ(gCities[city].fNum[slot], 7);

  // Once the current product has ended, the coming one is taken all the same.
  EndProduction(current, 1942, 5);
  UpgradeAllFactories();
  EXPECT_EQ(gCities[city].factory[slot], future);
  EXPECT_EQ(gCities[city].fNum[slot], 7);  // the new one is not available, so its limit is not set
}

TEST_F(BulkFunctions, AFactoryWhoseProductUpgradesToItselfClosesWhenItEnds) {
  SetDate(1942, 6, 30);
  const ElementId element = AddElement("Last");
  gGroundElements[element].upgrade = static_cast<std::int16_t>(element);
  const CityId city = AddCity("Works", {50, 50}, kSideAxis);
  const int slot = AddFactorySlot(city, element, 3);

  // The date is 30 June, so an end in July leaves the factory running.
  EndProduction(element, 1942, 7);
  UpgradeAllFactories();
  EXPECT_EQ(gCities[city].factory[slot], element);

  EndProduction(element, 1942, 6);  // its last day is today
  UpgradeAllFactories();
  EXPECT_EQ(gCities[city].factory[slot], 0);
  EXPECT_EQ(gCities[city].fNum[slot], 0);
}

TEST_F(BulkFunctions, AnUpgradeLoopEndsTheChain) {
  const ElementId a = AddElement("A");
  const ElementId b = AddElement("B");
  gGroundElements[a].upgrade = static_cast<std::int16_t>(b);
  gGroundElements[b].upgrade = static_cast<std::int16_t>(a);
  const CityId city = AddCity("Works", {50, 50}, kSideAxis);
  const int slot = AddFactorySlot(city, a, 3);
  UpgradeAllFactories();
  // What counts is that the call returns; either product of the loop may be the last.
  EXPECT_TRUE(gCities[city].factory[slot] == a || gCities[city].factory[slot] == b);
}

TEST_F(BulkFunctions, CitySupplyCountsAnIdleAircraftFactoryButNoIdleElementFactory) {
  SetDate(1942, 6, 1);
  AddNations();
  const AircraftId plane = AddAircraft("Fighter");
  gAircraft[plane].year = 1940;
  gAircraft[plane].month = 1;
  gAircraft[plane].buildLimit = 10;
  gAircraft[plane].expRate = 4;
  gAircraft[plane].buildCost = 100;
  const ElementId gun = AddElement("Gun", kFieldGunClass);
  gGroundElements[gun].buildLimit = 10;
  gGroundElements[gun].expRate = 4;
  const CityId city = AddCity("Works", {50, 50}, kSideAxis);
  AddFactorySlot(city, -plane, 0);
  // The gun has the same expansion rate and a factory of size 0 too; as the need comes to exactly
  // 20, it adds nothing.
  AddFactorySlot(city, gun, 0);

  SetAllCitySupplyRequirements();
  // The aircraft's expansion rate alone: 4 x 100 / 20.
  EXPECT_EQ(gCities[city].supplyReq, 20);
  EXPECT_GE(gCities[city].supplyStore, 20);
}

TEST_F(BulkFunctions, AnOccupiedCityNeedsSupplyOnlyForItsPort) {
  AddNations();
  AddResourceElements();
  const CityId city = AddCity("Port", {50, 50}, kSideSoviet);
  // The city's nation differs from the side that holds it, which makes it occupied; the side is
  // changed to match further down.
  gCities[city].nat = kNationGermany;
  AddFactorySlot(city, ResourceElement(kClassPort), 2);
  AddFactorySlot(city, ResourceElement(kClassHeavyIndustry), 3);
  AddFactorySlot(city, ResourceElement(kClassManpower), 4);

  SetAllCitySupplyRequirements();
  // Two port points ask for 2000 each of supply and fuel; heavy industry and manpower add nothing
  // under occupation.
  EXPECT_EQ(gCities[city].supplyReq, 2000);
  EXPECT_EQ(gCities[city].fuelReq, 2000);
  EXPECT_EQ(gCities[city].resourceReq, 0);

  gCities[city].player = kSideAxis;
  SetAllCitySupplyRequirements();
  EXPECT_EQ(gCities[city].supplyReq, 2000 + 400);
  EXPECT_EQ(gCities[city].resourceReq, 1500);
}

TEST_F(BulkFunctions, UnitObsStopAtTheFirstTemplateStillToCome) {
  SetDate(1942, 6, 1);
  const ToeId first = AddToe("First", kNationGermany);
  const ToeId second = AddToe("Second", kNationGermany);
  const ToeId third = AddToe("Third", kNationGermany);
  const ToeId fourth = AddToe("Fourth", kNationGermany);
  gObList[first].upgrade = static_cast<std::int16_t>(second);
  gObList[second].upgrade = static_cast<std::int16_t>(third);
  gObList[third].upgrade = static_cast<std::int16_t>(fourth);
  gObList[third].firstYear = 1942;
  // Due in July, a month after the set date. It bars the way to fourth too, though no date is set
  // for that one here.
  gObList[third].firstMonth = 7;
  const UnitId unit = AddUnit("1st", first, {50, 50});
  const UnitId arriving = AddUnit("2nd", first, {0, 0});
  // A unit that is still to arrive keeps its template, even with an upgrade available.
  gUnits[arriving].delay = 3;

  UpdateAllUnitObs();
  EXPECT_EQ(gUnits[unit].type, second);
  EXPECT_EQ(gUnits[arriving].type, first);
}

TEST_F(BulkFunctions, ProcessingAWeekMovesTheStartAndKeepsPendingRenamesAhead) {
  SetDate(1942, 6, 8);
  gGame.turn = 1;
  // One week lies between this date and the start on the 8th, so one turn is processed and 20
  // becomes 19.
  gGame.processFrom = {.year = 1942, .month = 6, .day = 1, .side = kSideAxis};
  const ToeId toe = AddToe("Inf", kNationGermany);
  const UnitId unit = AddUnit("1st", toe, {0, 0});
  gUnits[unit].withTurn[0] = 20;
  gUnits[unit].withTurn[4] = 20;  // the fifth is not counted down
  const UnitId rename = AddUnit("1st Guards", toe, {0, 0});
  // This record exists to rename another unit. Its delay of 0 is raised to 1 by the processing, so
  // the rename is still to come when the scenario starts, and its first withTurn entry is cleared.
  gUnits[rename].renameUnit = unit;
  gUnits[rename].delay = 0;
  gUnits[rename].withTurn[0] = 9;

  ProcessTurnsFromDate();
  // Date and turn stand at the scenario's start again; what moved is processFrom, which now equals
  // that date, so there is nothing left to offer.
  EXPECT_EQ(GetCurrentDate(), (Date{1942, 6, 8}));
  EXPECT_EQ(gGame.turn, 1);
  EXPECT_EQ(gGame.processFrom.day, 8);
  EXPECT_EQ(gUnits[unit].withTurn[0], 19);
  EXPECT_EQ(gUnits[unit].withTurn[4], 20);
  EXPECT_EQ(gUnits[rename].delay, 1);
  EXPECT_EQ(gUnits[rename].withTurn[0], 0);
  EXPECT_FALSE(OffersProcessTurns());
}

TEST_F(BulkFunctions, AnEndTurnThatWouldFallAfterTheWarIsLowered) {
  SetDate(1945, 11, 1);
  gGame.lastTurn = 20;
  const Date end = LowerEndTurnBefore1946(gGame);
  // 1 November 1945 plus 8 weeks is 27 December; a ninth would reach 1946.
  EXPECT_EQ(gGame.lastTurn, 9);
  EXPECT_EQ(end, (Date{1945, 12, 27}));

  // The war's first week is counted from the 19th of June.
  SetDate(1941, 6, 22);
  gGame.lastTurn = 2;
  // Turn 2 is one week after the 19th, the 26th; counted from the 22nd it would be the 29th.
  EXPECT_EQ(LowerEndTurnBefore1946(gGame), (Date{1941, 6, 26}));
}

TEST_F(BulkFunctions, RemovingOffMapUnitsSwitchesOffTheirAirGroups) {
  gGame.mapLimits = {.west = 10, .north = 5, .east = 100, .south = 100};
  // Column 200 lies beyond the eastern limit of 100, so the air base in this city is off the map.
  const CityId city = AddCity("Far", {200, 50}, kSideAxis);
  const UnitId base = AddAirBase(city);
  const AircraftId plane = AddAircraft("Fighter");
  const AirGroupId group = AddAirGroup("JG 1", plane, base);
  AddLand({40, 40}, {60, 60}, kSideAxis);
  const UnitId onMap = AddDivision(kSideAxis, {50, 50});

  RemoveOffMapUnits();
  EXPECT_EQ(gUnits[base].delay, 250);
  // An air group goes by its base: both get the delay 250.
  EXPECT_EQ(gAirGroups[group].delay, 250);
  EXPECT_EQ(gUnits[onMap].delay, 0);
}

TEST_F(BulkFunctions, ARecordedScriptIsEnabledOnlyWhenItsFileWasRead) {
  const TempGameFolder folder;
  // Nothing has been saved in the temporary folder yet, so there is no file to read.
  LoadRecordedScript();
  EXPECT_EQ(gGame.recordedScriptState, ScriptState::None);

  gGame.turn = 1;
  SaveScriptRecord();
  LoadRecordedScript();
  EXPECT_EQ(gGame.recordedScriptState, ScriptState::Loaded);
}

}  // namespace
}  // namespace qv
