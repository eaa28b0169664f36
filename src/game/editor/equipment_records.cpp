/*
 * Applies typed values to ground element, class, aircraft and air profile records, and derives the
 * figures shown beside them. The setters test a value before writing it straight into the record,
 * and of these only SetAirProfileRowDate reports whether it stored anything. The counting
 * functions read the global element and city tables afresh on each call, so they need no refresh
 * after an edit.
 */
#include "game/editor/equipment_records.h"

#include <algorithm>

#include "game/data/city.h"

namespace qv {

namespace {

constexpr int kFirstProductionYear = 1934;
constexpr int kLastProductionYear = 1945;
constexpr int kFactorySiteDepth = 20;
constexpr int kSubstitutes = 8;

bool IsProductionYear(int year) { return year >= kFirstProductionYear && year <= kLastProductionYear; }
bool IsMonth(int month) { return month >= 1 && month <= 12; }

// A later year, or the same year and a later month.
bool IsAfter(int year, int month, int otherYear, int otherMonth) {
  return year > otherYear || (year == otherYear && month > otherMonth);
}

}  // namespace

void SetElementLastYear(ground_s& element, int year) {
  if (year == 0) {
    element.last = element.lastMonth = 0;
  } else if (IsProductionYear(year)) {
    element.last = static_cast<int16_t>(year);
  }
}

void SetElementScrapYear(ground_s& element, int year) {
  if (year == 0) {
    element.scrapAfterYear = kLastProductionYear;
  } else if (IsProductionYear(year)) {
    element.scrapAfterYear = static_cast<int16_t>(year);
  }
}

void SetElementLastMonth(ground_s& element, int month) {
  if (IsMonth(month)) {
    element.lastMonth = static_cast<int16_t>(month);
  } else if (month != 0) {
    element.lastMonth = 0;
  }
}

int WeeksInProduction(int element) {
  const ground_s& record = gGroundElements.get(std::max(element, 0));
  const int id = std::max(element, 0);
  const int upgrade = std::max<int>(record.upgrade, 0);
  const ground_s& successor = gGroundElements.get(upgrade);
  // The successor's year and month fall back separately on the element's own date when they are
  // unset.
  const int endYear = successor.last >= 1 ? successor.last : record.year;
  const int endMonth = successor.lastMonth >= 1 ? successor.lastMonth : record.month;
  const bool endedBeforeJuly1941 = endYear < 1941 || (endYear == 1941 && endMonth < 7);
  if (upgrade >= 1 && upgrade != id && endedBeforeJuly1941) return 0;
  int startYear = record.year;
  int startMonth = record.month;
  if (startYear < 1941) {
    startYear = 1941;
    startMonth = 6;
  }
  // For a start in June 1941 and an end in March 1943, months is 24 and the result is (3 - 6 + 24)
  // * 4.3 = 90.3, cut to 90 weeks.
  const int months = std::max((endYear - startYear) * 12, 1);
  return static_cast<int>((endMonth - startMonth + months) * 4.3);
}

int CountFactorySites(int element, int depth) {
  if (element < 1) return 0;
  int sites = 0;
  for (CityId city = 1; city < kCitySlots; ++city) {
    sites += static_cast<int>(std::ranges::count(gCities[city].factory, element));
  }
  // At the depth limit only the element's own entries count. The limit also ends the recursion
  // when upgrades form a loop.
  if (depth >= kFactorySiteDepth) return sites;
  // Predecessors are found backwards, as the elements whose upgrade is this one. If element 3
  // upgrades to 5, with two factory entries for 3 and one for 5, the answer for 5 is 3.
  for (int j = 1; j < kGroundElementSlots; ++j) {
    if (j != element && gGroundElements[j].upgrade == element) sites += CountFactorySites(j, depth + 1);
  }
  return sites;
}

void SetGroundTypeSubstitute(int type, int k, int substitute) {
  Array<int32_t, kSubstitutes>& entries = gGroundTypes[type].substitutes;
  if (substitute > kGroundTypeSlots - 1 || substitute == type) return;
  if (substitute >= 0) entries[k] = substitute;
  // The list is read as packed from the front, so clearing k = 1 in {4, 7, 9, 0, ...} gives {4, 9,
  // 0, ...}. The test on k comes first because entry 7 has no next entry to look at.
  if (substitute < 1 && k < kSubstitutes - 1 && entries[k + 1] > 0) {
    std::shift_left(entries.begin() + k, entries.end(), 1);
    entries[kSubstitutes - 1] = 0;
  }
}

int CountElementsOfType(int type) {
  if (type < 1) return 0;
  int count = 0;
  for (int id = 0; id < kGroundElementSlots; ++id) count += gGroundElements[id].type == type ? 1 : 0;
  return count;
}

void SetAircraftLastDate(aircraft_s& aircraft, int year, int month) {
  if (year == 0) {
    aircraft.lastYear = aircraft.lastMonth = 0;
  } else if (year >= 1939 && year <= 1946 && IsMonth(month)) {
    aircraft.lastYear = static_cast<int16_t>(year);
    aircraft.lastMonth = static_cast<int16_t>(month);
  }
}

int ClampedAltitudeSpeed(const aircraft_s& aircraft, int speed) {
  return speed > aircraft.maxSpeed || speed < 0 ? aircraft.maxSpeed : speed;
}

// Integer division drops the fraction, so a round trip can lose a unit: 100 mph becomes 160 km/h,
// which converts back to 99 mph.
int MphToKmh(int mph) { return mph * 1609 / 1000; }
int KmhToMph(int kmh) { return kmh * 1000 / 1609; }
// The product is formed in 64 bits because feet * 3048 leaves the int range above about 704,000
// feet.
int FeetToMetres(int feet) { return static_cast<int>(static_cast<int64_t>(feet) * 3048 / 10000); }
int MetresToFeet(int metres) { return static_cast<int>(static_cast<int64_t>(metres) * 10000 / 3048); }
int PoundsToKilograms(int pounds) { return pounds * 4535 / 10000; }
int KilogramsToPounds(int kilograms) { return kilograms * 10000 / 4535; }

void SetWeaponSetDate(int16_t& year, int16_t& month, int newYear, int newMonth) {
  if (newYear < 1) {
    year = month = 0;
  } else if (newYear > 1900 && IsMonth(newMonth)) {
    year = static_cast<int16_t>(newYear);
    month = static_cast<int16_t>(newMonth);
  }
}

bool SetAirProfileRowDate(airType_s& profile, int row, int year, int month) {
  if (year < 1939 || year > 1946 || !IsMonth(month)) return false;
  // An equal date is refused too: below a row dated June 1942, July 1942 is the earliest that is
  // stored.
  if (row >= 2 && !IsAfter(year, month, profile.toeYear[row - 1], profile.toeMonth[row - 1])) return false;
  profile.toeYear[row] = static_cast<uint16_t>(year);
  profile.toeMonth[row] = static_cast<uint16_t>(month);
  return true;
}

void SetAirProfilePlanes(airType_s& profile, int row, int level, int planes) {
  if (planes >= 0 && planes <= 511) profile.toeSize[row][level] = static_cast<uint16_t>(planes);
}

// Row 0 is the undated base row, so a result of n means that dated rows 1 to n are shown. With
// planes in rows 0 and 1 and none in row 2 the answer is 2. Level 0 is not looked at.
int ShownAirProfileRows(const airType_s& profile) {
  int rows = 0;
  while (rows < 7) {
    const auto& above = profile.toeSize[rows];
    if (above[1] == 0 && above[2] == 0 && above[3] == 0) break;
    ++rows;
  }
  return rows;
}

}  // namespace qv
