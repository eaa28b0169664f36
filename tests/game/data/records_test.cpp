/*
 * Checks the game's record types and global tables: bounds of tables and texts, fixed memory
 * offsets, the index of units by HQ, clearing, and the list of destroyed units. The HQ tests
 * change links through SetUnitHq, CopyUnit and ClearUnit and then walk UnitsUnder, which has to
 * agree with the units at every step.
 */
#include <cstring>
#include <type_traits>
#include <vector>

#include "game/data/clear.h"
#include "game/data/destroyed_units.h"
#include "game/data/hex_art.h"
#include "game/data/map_region.h"
#include "game/data/pilot.h"
#include "game/data/save_version.h"
#include "game/data/weather.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Plain assignment would change a unit's HQ without updating the index, so the types forbid it and
// callers go through SetUnitHq or CopyUnit.
static_assert(!std::is_assignable_v<HqLink&, int> && !std::is_copy_assignable_v<unit_s>);

using RecordsTest = GameTest;

std::vector<UnitId> Under(int hq) {
  std::vector<UnitId> units;
  for (UnitId id : UnitsUnder(hq)) units.push_back(id);
  return units;
}

// Valid sides are 1 and 2. A checked build stops with the caller's file and line; otherwise a bad
// index takes the write elsewhere and reads back 0, and before + after stays 1 + 4.
TEST(CheckedTableTest, BadIndexNeverReachesANeighbour) {
  struct {
    int before = 1;
    SidePair<int> sides{2, 3};
    int after = 4;
  } record;
#ifdef QUORVANE_CHECKED
  EXPECT_DEATH(record.sides[0] = 9, "records_test.cpp:[0-9]+: index 0 is out of range");
  EXPECT_DEATH((gHexes[Hex{3, 400}].city = 9), "records_test.cpp:[0-9]+: index 400 is out of range");
#else
  record.sides[0] = record.sides[3] = 9;
  EXPECT_EQ(record.sides[3], 0);
#endif
  EXPECT_EQ(record.before + record.after, 5);
  EXPECT_EQ(record.sides[kSideSoviet], 3);
  EXPECT_EQ(record.sides.get(3), 0);
}

TEST(FixedTextTest, StaysInsideItsField) {
  FixedText<6> name{};
  name = "Smolensk";
  EXPECT_EQ(name.view(), "Smole");
  // The source lies inside the field being assigned, so the copy has to cope with overlap. It also
  // zeroes the tail, where old letters would otherwise remain.
  name = name.view().substr(2);
  EXPECT_EQ(std::memcmp(name.data(), "ole\0\0", 6), 0);
  // With no terminator left, view still stops at the field's six bytes.
  std::memset(name.data(), 'x', name.size());
  EXPECT_EQ(name.view(), "xxxxxx");
}

TEST_F(RecordsTest, NationWithoutAPoolReadsZero) {
  gGroundPools[kPoolCount - 1][7] = 5;
  gGroundPools[kNationSweden][7] += 100;
  EXPECT_EQ(gGroundPools[kNationSweden][7], 0);
  EXPECT_EQ(gGroundPools[kPoolCount - 1][7], 5);
}

// A member added, removed or resized ahead of these tables would shift them and fail here.
TEST_F(RecordsTest, CostTablesLieWhereFilesHaveThem) {
  const auto offsetOf = [](const auto& cell) {
    return reinterpret_cast<const char*>(&cell) - reinterpret_cast<const char*>(&gWeather);
  };
  EXPECT_EQ(offsetOf(gWeather.riverCost[1][kMoveClassFoot][kCrossingMajorRiver][4]), 3'846'912 + 2 * 114);
  EXPECT_EQ(offsetOf(gWeather.weatherMoveCost[kMoveClassFoot][kGroundHeavyMud][kRoadAverage]), 3'847'176 + 2 * 129);
  EXPECT_EQ(offsetOf(gWeather.terrainCost[kTerrainSwamp][kRoadGood][kMoveClassFoot]), 3'847'943 + 248);
}

TEST_F(RecordsTest, UnitsUnderFollowsEveryChangeInIdOrder) {
  for (UnitId id : {30, 10, 20}) SetUnitHq(id, 5);
  SetUnitHq(40, LocationOfCity(12));
  EXPECT_EQ(Under(5), (std::vector{10, 20, 30}));

  // Unit 15 takes over HQ 5 from unit 30, and unit 20 leaves HQ 5 for the city of unit 40.
  CopyUnit(15, 30);
  CopyUnit(20, 40);
  ClearUnit(10);
  EXPECT_EQ(Under(5), (std::vector{15, 30}));
  EXPECT_EQ(Under(LocationOfCity(12)), (std::vector{20, 40}));

  RebuildHqIndex();
  EXPECT_EQ(Under(5), (std::vector{15, 30}));
  // Slot 0 is not counted, nor are units 15, 20, 30 and 40, which have an HQ.
  EXPECT_EQ(Under(0).size(), kUnitSlots - 1u - 4u);
}

TEST_F(RecordsTest, UnitsUnderSeesWhatAScanWouldWhileUnitsAreReassigned) {
  for (UnitId id : {10, 20, 30, 40}) SetUnitHq(id, 5);
  SetUnitHq(15, 6);
  std::vector<UnitId> visited;
  for (UnitId id : UnitsUnder(5)) {
    visited.push_back(id);
    // Unit 10 now stands before 15 under HQ 6, yet the walk must go on under HQ 5 to 20. There 30
    // is cleared, 35 joins ahead and is visited, and 3 joins behind and is missed.
    SetUnitHq(id, 6);
    if (id != 20) continue;
    ClearUnit(30);
    SetUnitHq(35, 5);
    SetUnitHq(3, 5);
  }
  EXPECT_EQ(visited, (std::vector{10, 20, 35, 40}));
}

TEST_F(RecordsTest, ClearingEmptiesTheGameButKeepsArtAndNames) {
  const UnitId hq = AddHq("1st Corps", kSideAxis, {10, 10});
  AddDivision(kSideAxis, {10, 10}, hq);
  AddAirGroup("I./JG 1", AddAircraft("Fighter"), AddAirBase(AddCity("Riga", {11, 10}, kSideAxis)));
  gMapRegions.resize(3);
  gSaveVersion = 1134;
  gHexArt(10, 10).townArtIdx = 4;
  gPilotNames[1].name = "Meier";

  ClearGameData();

  EXPECT_TRUE(gObList.empty() && gMapRegions.empty() && UnitsUnder(hq).empty());
  EXPECT_EQ(gUnits[hq].type + gHexes(10, 10).firstUnit + gCities.count + gAirGroups[1].base + gPlanes[1].group, 0);
  EXPECT_EQ(gSaveVersion + gGame.turn, 0);
  EXPECT_EQ(gHexArt(10, 10).townArtIdx, 4);
  EXPECT_EQ(gPilotNames[1].name, "Meier");
  EXPECT_EQ(gAirTypes[1].toeSize[0][kAirSizeGroup], 40);
}

TEST_F(RecordsTest, DestroyedUnitIsListedOnceATurn) {
  const UnitId unit = AddDivision(kSideSoviet, {10, 12});
  RecordDestroyedUnit(unit, kDestroyedDisbanded);
  // The same unit in the same turn adds no entry, and the first reason stays.
  RecordDestroyedUnit(unit, kDestroyedEliminated);
  EXPECT_EQ(gDunits[0].unit, unit);
  EXPECT_EQ(gDunits[0].y, 12);
  EXPECT_EQ(gDunits[0].reason, kDestroyedDisbanded);
  EXPECT_EQ(gDunits[1].type, 0);

  ++gGame.turn;
  RecordDestroyedUnit(unit, kDestroyedEliminated);
  EXPECT_EQ(gDunits[1].turn, 51);
}

TEST_F(RecordsTest, FullDestroyedListStartsAfresh) {
  const UnitId unit = AddDivision(kSideSoviet, {10, 12});
  // Type 0 marks a free entry, so this leaves none, and the next record empties the list and takes
  // entry 0.
  for (dunit_s& entry : gDunits) entry.type = 1;
  RecordDestroyedUnit(unit, kDestroyedEliminated);
  EXPECT_EQ(gDunits[0].unit, unit);
  EXPECT_EQ(gDunits[1].type, 0);
}

}  // namespace
}  // namespace qv
