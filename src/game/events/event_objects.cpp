/*
 * Checks and resolves the packed object codes of conditions and actions, whose high part is a type
 * and low part an id. A name, when given, takes the place of the id: it is looked up among the
 * objects of the code's type and packed again with that type. A failed lookup yields id 0, which
 * the range check rejects for the types it lists.
 */
#include "game/events/event_objects.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/map_region.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/unit/name_search.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

template <class Records, class Field, class Text>
int FindNamed(const Records& records, Field field, const Text& name) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.*field == name; });
  // The offset from the first record is the id, so of several records with one name the lowest
  // wins.
  return found == records.end() ? 0 : static_cast<int>(found - records.begin());
}

}  // namespace

bool IsEventObjectInRange(int objectCode) {
  // The upper limit is excluded: with 10 records, ids 1 to 9 pass, while 0 and 10 do not.
  const auto idBelow = [&](int limit) { return IdRange(1, limit).contains(HexCodeLow(objectCode)); };
  switch (HexCodeHigh(objectCode)) {
    case kObjectUnit: return idBelow(kUnitSlots);
    case kObjectAirGroup: return idBelow(kAirGroupSlots);
    case kObjectLocation:
    case kObjectStratBombFrom: return idBelow(kCitySlots);
    case kObjectNation: return idBelow(kPoolCount);
    case kObjectTheaterBox: return idBelow(gTheaterBoxes.size());
    case kObjectMapRegion: return idBelow(gMapRegions.size());
    case kObjectGameEvent: return idBelow(gGameEvents.size());
    default: return true;
  }
}

int ResolveEventObjectName(std::u16string_view name, int objectType) {
  // The string has to outlive the view below, hence the named local. Box names and event titles
  // are compared in UTF-16 instead.
  const std::string narrowed = ToNarrow(name);
  const std::string_view narrow = narrowed;
  switch (objectType) {
    case kObjectUnit: return FindUnitByName(narrow, /*exact=*/true);
    case kObjectAirGroup: return FindNamed(gAirGroups, &airGroup_s::name, narrow);
    case kObjectLocation:
    case kObjectStratBombFrom: return FindNamed(gCities.cities, &city_s::name, narrow);
    case kObjectNation: return FindNamed(gNations, &nation_s::name, narrow);
    case kObjectTheaterBox: return FindNamed(gTheaterBoxes, &thBox_s::name, name);
    case kObjectMapRegion: return FindNamed(gMapRegions, &mapRegion_s::name, narrow);
    case kObjectGameEvent: return FindNamed(gGameEvents, &gameEvent_s::title, name);
    default: return 0;
  }
}

int ResolveEventObject(int objectCode, std::u16string_view name) {
  const int type = HexCodeHigh(objectCode);
  // An empty name never reaches the lookup, where it could match a nameless record.
  return name.empty() ? objectCode : PackHexCode(ResolveEventObjectName(name, type), type);
}

}  // namespace qv
