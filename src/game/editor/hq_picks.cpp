/*
 * Writes the editor's HQ, location and base picks into unit, location and air group records, and
 * searches the picker's rows. Units and locations share one row number range, with locations moved
 * up by kCityLocationBase, so the search helpers return finished row numbers. The Fits functions
 * only test a row; the functions that write do not call them, so a caller has to test first.
 */
#include "game/editor/hq_picks.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/unit_description.h"

namespace qv {

namespace {

constexpr int kAirHqGroupType = 4;

bool IsUnitRow(int row) { return row >= 0 && row < kUnitSlots; }

bool UnitMatches(UnitId id, std::u16string_view needle) {
  // Name and suffix are joined before the search, so a needle may run across both.
  return WideStrContains(Format(u"%s %s", gUnits[id].name, ToeOf(id).suffix), needle, true);
}

bool CityMatches(CityId id, std::u16string_view needle) {
  return WideStrContains(Format(u"%s", gCities[id].name), needle, true);
}

std::optional<int> FirstUnit(int from, std::u16string_view needle) {
  for (UnitId id = std::max(from, 1); id < kUnitSlots; ++id) {
    if (UnitMatches(id, needle)) return id;
  }
  return std::nullopt;
}

std::optional<int> FirstCity(int from, std::u16string_view needle) {
  for (CityId id = std::max(from, 1); id < kCitySlots; ++id) {
    if (CityMatches(id, needle)) return kCityLocationBase + id;
  }
  return std::nullopt;
}

}  // namespace

void MakeRenameEntry(UnitId unit, UnitId base, bool fromPickButton) {
  if (!IsUnitRow(unit) || !IsUnitRow(base)) return;
  unit_s& entry = gUnits[unit];
  const unit_s& renamed = gUnits[base];
  entry.renameUnit = base;
  // A delay of 2 or more is kept; a smaller one is raised to 2.
  if (entry.delay < 2) entry.delay = 2;
  if (fromPickButton) entry.renameValid = 0;
  entry.motorized = static_cast<int16_t>(std::min<int>(renamed.motorized, 1));
  entry.guards = renamed.guards;
  entry.hq = renamed.hq;
  if (entry.type < 1) entry.type = renamed.type;
}

void PlaceUnitAtLocation(UnitId unit, CityId city) {
  if (!IsUnitRow(unit) || !gCities.contains(city)) return;
  unit_s& record = gUnits[unit];
  if (record.hq == kHqAirBase) {
    city_s& location = gCities[city];
    // The slot counts as held only when the unit it names also points back to this location. A
    // leftover id whose unit has gone elsewhere is replaced.
    const bool heldByAnother = location.abUnit != 0 && gUnits.get(location.abUnit).atCity == city;
    if (!heldByAnother) location.abUnit = static_cast<int16_t>(unit);
  }
  record.atCity = static_cast<int16_t>(city);
  // A unit stands either at a location or on a hex, so its own coordinates are cleared.
  record.x = record.y = 0;
}

bool FitsAirBasePick(int row) { return row == 0 || (IsUnitRow(row) && gUnits[row].hq == kHqAirBase); }

bool FitsAirHqPick(int row, AirGroupId group, bool rowClick) {
  if (row == 0) return true;
  if (!IsUnitRow(row)) return false;
  if (rowClick && gAirGroups.get(group).type == kAirHqGroupType) return true;
  return gUnits[row].airHq != 0;
}

void SetAirGroupBase(AirGroupId group, UnitId base) {
  if (!gAirGroups.contains(group)) return;
  airGroup_s& record = gAirGroups[group];
  record.base = static_cast<int16_t>(base);
  record.transferTo = 0;
  // prim follows the base, so all three fields agree after the pick.
  record.prim = static_cast<int16_t>(base);
}

std::optional<int> FindNextHqPickerRow(int current, std::u16string_view needle) {
  if (needle.empty()) return std::nullopt;
  // The row is turned back into a location id and the search starts one past it: row
  // kCityLocationBase + 5 starts at location 6.
  if (current > kCityLocationBase) {
    if (auto hit = FirstCity(current - kCityLocationBase + 1, needle)) return hit;
  } else {
    if (auto hit = FirstUnit(current + 1, needle)) return hit;
    if (auto hit = FirstCity(1, needle)) return hit;
  }
  // The wrapped search starts at 1 again and so covers the current row as well; when that is the
  // only match, it is returned.
  if (auto hit = FirstUnit(1, needle)) return hit;
  return FirstCity(1, needle);
}

}  // namespace qv
