/*
 * Moves locations, assigns their air base units and merges two locations, keeping both ends of
 * each link in step. A location and its hex point to each other, as do a location and its air base
 * unit, so an edit here touches two or more tables. MoveLocation and SetLocationAirBase check
 * their input before the first write.
 */
#include "game/editor/location_records.h"

#include "game/data/city.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/map_text.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_control.h"

namespace qv {

namespace {

constexpr int kLastColumn = 378;
constexpr int kLastRow = 354;
constexpr int kRecruitsProduct = 1482;

bool IsCityTerrain(int terrain) {
  return terrain == kTerrainCity || terrain == kTerrainUrban || terrain == kTerrainHeavyUrban;
}

bool IsHexTaken(CityId city, int x, int y) {
  for (CityId other : CityIds()) {
    // The location itself is skipped, so a move onto its own hex is allowed.
    if (other != city && gCities[other].x == x && gCities[other].y == y) return true;
  }
  return false;
}

int FirstSlotWithProduct(const city_s& city, int product) {
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    if (city.factory[slot] == product) return slot;
  }
  return -1;
}

}  // namespace

LocationMove MoveLocation(CityId id, int x, int y) {
  if (x < 1 || x > kLastColumn || y < 0 || y > kLastRow) return LocationMove::OffMap;
  if (IsHexTaken(id, x, y)) return LocationMove::HexTaken;
  city_s& city = gCities[id];
  // A location off the grid has no hex to leave.
  static hexData_s noHex;
  static hexArt_s noArt;
  const bool fromGrid = gHexes.contains(city.hex());
  hexData_s& oldHex = fromGrid ? gHexes[city.hex()] : noHex;
  const hexArt_s& oldArt = fromGrid ? gHexArt[city.hex()] : noArt;
  // The terrain is copied before the old hex is cleared. The old hex is also cleared before the
  // new one is written, so a move onto the same hex ends with its city and terrain restored.
  const int terrain = oldHex.terrain;
  oldHex.city = 0;
  if (IsCityTerrain(terrain)) oldHex.terrain = kTerrainClear;
  city.x = x;
  city.y = y;
  hexData_s& newHex = gHexes[Hex{x, y}];
  hexArt_s& newArt = gHexArt[Hex{x, y}];
  newHex.city = id;
  // City terrain moves as a whole with its art. For other locations the new hex keeps its own
  // terrain and takes only the town art.
  if (IsCityTerrain(terrain)) {
    newHex.terrain = terrain;
    newArt.terrCurArtIdx = oldArt.terrCurArtIdx;
  } else {
    newArt.townArtIdx = oldArt.townArtIdx;
  }
  if (IsCityTerrain(terrain)) NoteTerrainChanged();
  for (int label = 1; label < gMapTexts.size(); ++label) {
    if (gMapTexts[label].mtCity != id) continue;
    gMapTexts[label].mtHX = x;
    gMapTexts[label].mtHY = y;
    // Only the first label that names the location follows it.
    break;
  }
  return LocationMove::Moved;
}

bool SetLocationAirBase(CityId id, int unit) {
  if (unit < 0 || unit >= kUnitSlots || (unit != 0 && gUnits[unit].hq != kHqAirBase)) return false;
  city_s& city = gCities[id];
  // The former base is released before the new one is linked. In this order, choosing the same
  // unit again still leaves it at the location.
  if (city.abUnit > 0 && gUnits.contains(city.abUnit)) gUnits[city.abUnit].atCity = 0;
  if (unit == 0) {
    city.abUnit = 0;
    city.abSize = city.abDamage = 0;
    return true;
  }
  unit_s& base = gUnits[unit];
  base.atCity = static_cast<int16_t>(id);
  base.x = base.y = 0;
  city.abUnit = static_cast<int16_t>(unit);
  return true;
}

std::optional<int> MergeLocations(CityId id, CityId otherId) {
  city_s& city = gCities[id];
  city_s& other = gCities[otherId];
  // Negative coordinates mark a location without a place; one that has a place keeps it.
  if (city.x < 0 || city.y < 0) {
    city.x = other.x;
    city.y = other.y;
    if (other.pop < 1 && city.pop > 0) city.notOnMapArt = 1;
  }
  if (other.pop > 0) {
    city.pop = other.pop;
    const int from = FirstSlotWithProduct(other, kRecruitsProduct);
    if (const int to = FirstSlotWithProduct(city, kRecruitsProduct); to >= 0) {
      // The recruits count follows the population taken over: it becomes 0 when the other location
      // has no recruits slot. A location without such a slot gains none.
      city.fNum[to] = from >= 0 ? other.fNum[from] : 0;
    }
  }
  if (other.abSize != 0) {
    city.abSize = other.abSize;
    city.abDamage = other.abDamage;
    city.abUnit = other.abUnit;
  }
  std::optional<int> mismatch;
  const int hexCity = gHexes.get(other.hex()).city;
  if (hexCity == otherId && gHexes.contains(other.hex())) {
    gHexes[other.hex()].city = id;
  } else {
    mismatch = hexCity;
  }
  // The record is emptied last because its hex and values are read up to this point.
  other = city_s{};
  return mismatch;
}

}  // namespace qv
