/*
 * Checks the setters and counts for equipment records. The main subject is what happens to a value
 * out of range: depending on the field it is ignored, replaced by 0 or held at a limit, and a year
 * of 0 clears a last date along with its month. Some functions work on a record passed in, others
 * look up a table entry by its id.
 */
#include "game/editor/equipment_records.h"

#include <gtest/gtest.h>

#include "game/data/city.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class EquipmentRecords : public GameTest {};

TEST_F(EquipmentRecords, AnElementsLastDatesTakeOnlyYearsOfProduction) {
  ground_s element{};
  element.last = 1943;
  element.lastMonth = 5;
  element.scrapAfterYear = 1944;
  SetElementLastYear(element, 1947);
  SetElementScrapYear(element, 1933);
  EXPECT_EQ(element.last, 1943);
  EXPECT_EQ(element.scrapAfterYear, 1944);
  SetElementLastYear(element, 0);
  SetElementScrapYear(element, 0);
  EXPECT_EQ(element.last, 0);
  EXPECT_EQ(element.lastMonth, 0);
  // Unlike the last year, a scrap year of 0 is stored as 1945.
  EXPECT_EQ(element.scrapAfterYear, 1945);

  const struct {
    int typed;
    int stored;
  } months[] = {{7, 7}, {0, 7}, {13, 0}, {-1, 0}};
  element.lastMonth = 7;
  // The rows run on one element, each from what the one before left: a typed 0 keeps the 7, then
  // 13 clears it to 0.
  for (const auto& c : months) {
    SetElementLastMonth(element, c.typed);
    EXPECT_EQ(element.lastMonth, c.stored) << c.typed;
  }
}

TEST_F(EquipmentRecords, WeeksInProductionRunToTheUpgradesLastDate) {
  ground_s& first = gGroundElements[10];
  first.year = 1943;
  first.month = 3;
  EXPECT_EQ(WeeksInProduction(10), 4);  // start and end in March 1943: one month

  // An element from before the war counts from June 1941, up to its upgrade's last date.
  first.year = 1939;
  first.upgrade = 11;
  gGroundElements[11].last = 1942;
  gGroundElements[11].lastMonth = 6;
  // June 1941 to June 1942 counts as 12 months; times 4.3 that is 51.6, cut to 51 weeks.
  EXPECT_EQ(WeeksInProduction(10), static_cast<int>((6 - 6 + 12) * 4.3));

  // An upgrade that ended before July 1941 leaves nothing.
  gGroundElements[11].last = 1941;
  gGroundElements[11].lastMonth = 6;
  EXPECT_EQ(WeeksInProduction(10), 0);
}

TEST_F(EquipmentRecords, FactorySitesCountThePredecessorsFactoriesToo) {
  gCities[5].factory[0] = 20;
  gCities[6].factory[3] = 20;
  gCities[7].factory[1] = 21;
  gGroundElements[21].upgrade = 20;
  gGroundElements[22].upgrade = 21;
  gCities[8].factory[2] = 22;
  // Cities 5 and 6 make 20 itself, city 7 makes 21 and city 8 makes 22, which reaches 20 through
  // 21: 2 + 1 + 1.
  EXPECT_EQ(CountFactorySites(20), 4);
  // Empty factory slots hold 0 as well, so product 0 must not be matched against them.
  EXPECT_EQ(CountFactorySites(0), 0);
  // A loop of upgrades ends at its depth.
  gGroundElements[20].upgrade = 22;
  // The walk comes round to the same products and counts their factories again, so the total
  // passes 4 but stays finite.
  EXPECT_GT(CountFactorySites(20), 4);
}

TEST_F(EquipmentRecords, AnEmptiedSubstituteClosesTheList) {
  groundType_s& type = gGroundTypes[5];
  type.substitutes = {7, 8, 9, 0, 0, 0, 0, 0};
  // Clearing entry 1 pulls the 9 up, so that no 0 stands between two substitutes.
  SetGroundTypeSubstitute(5, 1, 0);
  EXPECT_EQ(type.substitutes[0], 7);
  EXPECT_EQ(type.substitutes[1], 9);
  EXPECT_EQ(type.substitutes[2], 0);
  // Itself, or a class beyond the table, is not stored; a negative value only closes the gap.
  SetGroundTypeSubstitute(5, 0, 5);
  SetGroundTypeSubstitute(5, 0, 120);
  EXPECT_EQ(type.substitutes[0], 7);
  SetGroundTypeSubstitute(5, 0, -3);
  EXPECT_EQ(type.substitutes[0], 9);
  EXPECT_EQ(type.substitutes[1], 0);
}

TEST_F(EquipmentRecords, AircraftFiguresKeepTheirRanges) {
  aircraft_s aircraft{};
  aircraft.lastYear = 1943;
  aircraft.lastMonth = 4;
  SetAircraftLastDate(aircraft, 1947, 2);
  EXPECT_EQ(aircraft.lastYear, 1943);
  // Year and month are taken or refused as a pair: month 13 keeps 1944 out too.
  SetAircraftLastDate(aircraft, 1944, 13);
  EXPECT_EQ(aircraft.lastYear, 1943);
  SetAircraftLastDate(aircraft, 0, 5);
  EXPECT_EQ(aircraft.lastYear, 0);
  EXPECT_EQ(aircraft.lastMonth, 0);

  aircraft.maxSpeed = 350;
  EXPECT_EQ(ClampedAltitudeSpeed(aircraft, 400), 350);
  // A negative speed gives the maximum, not 0.
  EXPECT_EQ(ClampedAltitudeSpeed(aircraft, -1), 350);
  EXPECT_EQ(ClampedAltitudeSpeed(aircraft, 300), 300);

  // 600 km/h is stored as 372 mph and shown as 598 km/h.
  EXPECT_EQ(KmhToMph(600), 372);
  EXPECT_EQ(MphToKmh(372), 598);
  EXPECT_EQ(MetresToFeet(1000), 3280);
  // Each step drops its fraction: 1000 lb becomes 453 kg, and 453 kg becomes 998 lb.
  EXPECT_EQ(KilogramsToPounds(PoundsToKilograms(1000)), 998);
}

TEST_F(EquipmentRecords, ALoadOutsDateNeedsAYearAndAMonth) {
  int16_t year = 1942;
  int16_t month = 3;
  SetWeaponSetDate(year, month, 1943, 13);
  EXPECT_EQ(year, 1942);
  // Both arguments are written through references, again as a pair, and a year of 0 empties the
  // month with it.
  SetWeaponSetDate(year, month, 1943, 6);
  EXPECT_EQ(year, 1943);
  EXPECT_EQ(month, 6);
  SetWeaponSetDate(year, month, 0, 6);
  EXPECT_EQ(year, 0);
  EXPECT_EQ(month, 0);
}

TEST_F(EquipmentRecords, AProfilesDatedRowsFollowEachOther) {
  airType_s profile{};
  EXPECT_EQ(ShownAirProfileRows(profile), 0);
  SetAirProfilePlanes(profile, 0, 1, 36);
  SetAirProfilePlanes(profile, 0, 2, 512);
  EXPECT_EQ(profile.toeSize[0][1], 36);
  EXPECT_EQ(profile.toeSize[0][2], 0);
  // The one stored count is enough to show a row, though it has no date yet; the refused 512 left
  // its field at 0.
  EXPECT_EQ(ShownAirProfileRows(profile), 1);

  EXPECT_TRUE(SetAirProfileRowDate(profile, 1, 1942, 5));
  EXPECT_TRUE(SetAirProfileRowDate(profile, 2, 1942, 6));
  // Not later than the row above: dropped.
  EXPECT_FALSE(SetAirProfileRowDate(profile, 3, 1942, 6));
  EXPECT_FALSE(SetAirProfileRowDate(profile, 3, 1947, 1));
  EXPECT_EQ(profile.toeYear[3], 0);
  EXPECT_EQ(profile.toeMonth[2], 6);
}

}  // namespace
}  // namespace qv
