/*
 * Drives the editor's pick lists: placing an air base at a location, making a rename entry,
 * filtering units for air bases and air HQs, and searching the picker's rows. The tests share one
 * small Axis setup of a corps HQ, two cities and an air base, and change the global records
 * directly before each call. Units and locations share one range of row numbers, in which a city's
 * row is kCityLocationBase plus its id.
 */
#include "game/editor/hq_picks.h"

#include <gtest/gtest.h>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class HqPicks : public GameTest {
 protected:
  HqPicks() {
    AddNations();
    AddLand({40, 40}, {60, 60}, kSideAxis);
    corps = AddHq("XXXIX Corps", kSideAxis, {50, 50});
    minsk = AddCity("Minsk", {45, 45}, kSideAxis);
    orsha = AddCity("Orsha", {46, 46}, kSideAxis);
    base = AddAirBase(minsk, corps);
  }

  UnitId corps = 0;
  CityId minsk = 0;
  CityId orsha = 0;
  UnitId base = 0;
};

TEST_F(HqPicks, AnAirBaseTakesOverALocationOnlyWhenNoBaseStandsThere) {
  gCities[minsk].abUnit = static_cast<int16_t>(base);
  gUnits[base].atCity = static_cast<int16_t>(minsk);
  // A base's place is kept twice, in the unit's atCity and in the city's abUnit. The newcomer gets
  // its atCity in both rounds, but abUnit passes to it only once the base named there has its
  // atCity elsewhere.
  const UnitId second = AddAirBase(orsha, corps);
  PlaceUnitAtLocation(second, minsk);
  EXPECT_EQ(gCities[minsk].abUnit, base);
  EXPECT_EQ(gUnits[second].atCity, minsk);
  EXPECT_EQ(gUnits[second].x, 0);

  gUnits[base].atCity = static_cast<int16_t>(orsha);  // it has moved away
  PlaceUnitAtLocation(second, minsk);
  EXPECT_EQ(gCities[minsk].abUnit, second);
}

TEST_F(HqPicks, ARenameEntryTakesTheKindOfItsUnit) {
  const UnitId entry = AddDivision(kSideAxis, {51, 51});
  // The HQ's own 3 must not be copied: the entry ends with motorized 1, while hq and type do come
  // from the HQ.
  gUnits[corps].motorized = 3;
  gUnits[entry].type = 0;
  gUnits[entry].renameValid = 9;
  MakeRenameEntry(entry, corps, false);
  EXPECT_EQ(gUnits[entry].renameUnit, corps);
  EXPECT_EQ(gUnits[entry].delay, 2);
  EXPECT_EQ(gUnits[entry].motorized, 1);
  EXPECT_EQ(gUnits[entry].hq, gUnits[corps].hq);
  EXPECT_EQ(gUnits[entry].type, gUnits[corps].type);
  EXPECT_EQ(gUnits[entry].renameValid, 9);  // a row click leaves it
  MakeRenameEntry(entry, corps, true);
  EXPECT_EQ(gUnits[entry].renameValid, 0);
}

TEST_F(HqPicks, TheAirGroupsEditorPicksOnlyTheKindItAsksFor) {
  const AirGroupId group = AddAirGroup("JG 51", AddAircraft("Bf 109F"), base);
  // 0 means no base and may be picked. A city's row must be told apart from a unit id and refused.
  EXPECT_TRUE(FitsAirBasePick(0));
  EXPECT_TRUE(FitsAirBasePick(base));
  EXPECT_FALSE(FitsAirBasePick(corps));
  EXPECT_FALSE(FitsAirBasePick(kCityLocationBase + minsk));

  gUnits[corps].airHq = 0;
  EXPECT_FALSE(FitsAirHqPick(corps, group, true));
  gAirGroups[group].type = 4;  // an air HQ group: a row click takes any unit, PICK still needs an air HQ
  EXPECT_TRUE(FitsAirHqPick(corps, group, true));
  EXPECT_FALSE(FitsAirHqPick(corps, group, false));

  // Taking the base away also drops the planned transfer, so a group without a base has no move
  // pending.
  gAirGroups[group].transferTo = 7;
  SetAirGroupBase(group, 0);
  EXPECT_EQ(gAirGroups[group].base, 0);
  EXPECT_EQ(gAirGroups[group].transferTo, 0);
  EXPECT_EQ(gAirGroups[group].prim, 0);
}

TEST_F(HqPicks, TheSearchGoesOnToTheLocationsAndWrapsToTheUnits) {
  // The search begins behind the given row and ignores case, so "xxxix" finds "XXXIX Corps".
  EXPECT_EQ(FindNextHqPickerRow(0, u"orsha"), kCityLocationBase + orsha);
  EXPECT_EQ(FindNextHqPickerRow(kCityLocationBase + orsha, u"xxxix"), corps);
  EXPECT_EQ(FindNextHqPickerRow(corps, u"xxxix"), corps);  // the only hit comes round again
  EXPECT_EQ(FindNextHqPickerRow(0, u"nowhere"), std::nullopt);
  EXPECT_EQ(FindNextHqPickerRow(0, u""), std::nullopt);
}

}  // namespace
}  // namespace qv
