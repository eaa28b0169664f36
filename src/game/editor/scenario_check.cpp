/*
 * Looks for settings of a scenario that contradict each other and writes them to a text file;
 * findings are reported, not repaired. A run clears the game log, stores the option for delayed
 * units in a flag, and lets each check add lines to the log under its own category. The report
 * then gathers the log by category, so the order of the checks matters only for lines of the same
 * category. Many checks share one rule for which units to pass over, and that rule reads the flag,
 * so the flag must be set first.
 */
#include "game/editor/scenario_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/names.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/save_folders.h"
#include "game/text/names.h"
#include "game/turn/supply/unit_upkeep.h"
#include "platform/files/files.h"

namespace qv {

namespace {

// The checks' lines, in the categories of the log by which the report groups them.
enum CheckCategory : std::uint8_t {
  // The values order the report's sections. They must lie from 1 to kLogCategoryCount, because the
  // report writes no category outside that range.
  kMotorization = 1,
  kUnitBasics = 2,
  kGroundElements = 4,
  kArrivals = 5,
  kHqLinks = 6,
  kAirBases = 7,
  kNameDuplication = 9,
  kHqLeaders = 10,
  kSurrendered = 11,
  kPools = 12,
};

// Set at the start of a run and read by the exclusion rule and the report. It keeps its value
// after the run, so a later call of IsUnitExcludedFromCheck follows the last choice made.
bool gIgnoreDelayed = false;

template <typename... Args>
void Report(CheckCategory category, std::u16string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    AddGameEvent(static_cast<LogCategory>(category), format);
  } else {
    AddGameEvent(static_cast<LogCategory>(category), format, args...);
  }
}

// The unit's name and its template's suffix.
std::u16string FullName(const unit_s& unit) { return Format(u"%s %s", unit.name, ToeOf(unit).suffix); }

// A single space counts as no name, just like an empty string.
bool HasName(std::string_view name) { return !name.empty() && name != " "; }

// A unit slot that the checks may follow: references outside the table are only reported.
bool IsUnitSlot(int id) { return id >= 0 && id < kUnitSlots; }

// Motorization codes that do not go with the template's kind of transport, by unit code and template code.
constexpr std::array<std::array<bool, 5>, 4> kMotorizationConflicts{{
    {false, false, false, true, false},
    {true, true, true, false, true},
    {false, false, false, true, true},
    {false, false, false, true, true},
}};

void CheckMotorization() {
  Report(kMotorization, u"***** Check Motorization Conflicts *****");
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type <= 0 || unit.delay >= 222) continue;
    const int mode = unit.motorized;
    const int kind = ToeOf(unit).mtzType;
    // The conflict table has rows 0 to 3 and columns 0 to 4; a code past its end has no rule and
    // is passed over.
    if (mode < 0 || mode > 3 || kind > 4) continue;
    // Unit code 1 conflicts with every template code but 3, while unit code 0 conflicts with 3
    // alone.
    if (kMotorizationConflicts[mode][kind]) {
      Report(kMotorization, u"Unit ID %d: %s flag: %d  type: %d", id, FullName(unit), mode, kind);
    }
  }
}

// Player and nation are judged separately, so one unit can give two lines. The template's nation
// is compared only when the unit's own nation belongs to side 1 or 2, since otherwise the nation
// itself is the finding.
void CheckUnitSides(UnitId id, const unit_s& unit) {
  const Side nationSide = NationSide(unit.nat);
  if (unit.player == kSideAxis || unit.player == kSideSoviet) {
    if (nationSide != unit.player)
      Report(kUnitBasics, u"Unit ID %d: %s player/nationality mismatch", id, FullName(unit));
  } else {
    Report(kUnitBasics, u"Unit ID %d: %s player is set to %s", id, FullName(unit), gSideNames[unit.player]);
  }
  if (nationSide < 1 || nationSide > 2) {
    Report(kUnitBasics, u"Unit ID %d: %s nationality is set to %s", id, FullName(unit), gNationNames[unit.nat]);
  } else if (ToeOf(unit).nat != unit.nat) {
    Report(kUnitBasics, u"Unit ID %d: %s OB (%d) nationality mismatch (Unit:%s OB:%s)", id, FormatUnitName(id),
           unit.type, gNations.get(unit.nat).name, gNations.get(ToeOf(unit).nat).name);
  }
}

void CheckGuards(UnitId id, const unit_s& unit) {
  constexpr NationId kGuardsNation = 12;
  if (unit.nat != kGuardsNation || unit.hq == kHqAirBase) return;
  const bool named = UnitNameContainsAny(id, {"Guards", "Gds"});
  // Flag and name must agree both ways: a unit called "Gds" without the flag is reported, and so
  // is a flagged unit with neither word in its name. Air bases were let through above.
  if ((unit.guards != 1 && named) || (unit.guards == 1 && !named)) {
    Report(kUnitBasics, u"Unit ID %d: %s guards status mismatch", id, FullName(unit));
  }
}

void CheckUnitBasics() {
  Report(kUnitBasics, u"***** UNIT Basic checks ****");
  for (const UnitId id : UnitIds()) {
    if (IsUnitExcludedFromCheck(id)) continue;
    CheckUnitSides(id, gUnits[id]);
    CheckGuards(id, gUnits[id]);
  }
  bool headed = false;
  // Renames are looked for in all slots, without the exclusion rule used above. Only units already
  // present count, and the heading is written with the first finding, so a scenario without such
  // units shows no empty section.
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const unit_s& unit = gUnits[id];
    if (unit.renameUnit <= 0 || unit.delay >= 1) continue;
    if (!headed) Report(kUnitBasics, u"***** UNIT Renames checks ****");
    headed = true;
    Report(kUnitBasics, u"Unit ID %d: %s rename is set on turn 0", id, FullName(unit));
  }
}

// Elements of a nation that serve in units of another by design.
bool MayServeInNation(NationId element, NationId unit) {
  const auto among = [unit](std::initializer_list<NationId> nations) { return std::ranges::count(nations, unit) > 0; };
  // The permission runs one way: an element of nation 3 may serve in a unit of nation 24, but one
  // of nation 24 may not serve in nation 3.
  switch (element) {
    case 38: return among({13, 22, 25});
    case 26: return among({8, 9, 11, 15, 16, 19, 20, 21, 23, 28});
    case 3: return unit == 24;
    case 30: return unit == 1;
    default: return false;
  }
}

void CheckGroundElements() {
  Report(kGroundElements, u"***** UNIT ground element checks ****");
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // A unit with a rename set is passed over here, whatever its elements.
    if (IsUnitExcludedFromCheck(id) || unit.type <= 0 || unit.renameUnit >= 1) continue;
    for (const elementSlot_s& slot : unit.sqd) {
      if (slot.u <= 0) continue;
      const ground_s& element = gGroundElements.get(slot.u);
      // Only labor, support and air support squads are held to the unit's nation; other elements
      // may come from anywhere. Each slot is judged alone, so one unit can give several lines.
      if (element.type != kClassLaborSquad && element.type != kClassSupportSquad && element.type != kClassAirSupport) {
        continue;
      }
      if (element.nat == unit.nat || MayServeInNation(element.nat, unit.nat)) continue;
      Report(kGroundElements, u"Unit %s (%d): ground element %s (%s) and unit nationality (%s) mismatch",
             FormatUnitName(id), id, element.name, gNationAbbrevs[element.nat], gNationAbbrevs[unit.nat]);
    }
  }
}

void CheckArrivalHexes() {
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // An arrival hex counts as set only when its x is positive, so a unit without one is not
    // reported.
    if (IsUnitExcludedFromCheck(id) || unit.delay <= 0 || unit.ax <= 0 || IsHexOnMap({unit.ax, unit.ay})) continue;
    Report(kArrivals, u"Unit arrival ID %d: %s set to inactive map area at %d,%d", id, FullName(unit), unit.ax,
           unit.ay);
  }
}

// The ids of the unit slots by their delay, rising.
std::vector<std::vector<UnitId>> UnitsByDelay(int lastTurn) {
  // The list is indexed by delay itself, so entry 0 stays empty. The minimum of 1 keeps the size
  // valid when the last turn is 0 or less, and units due on or after the last turn are left out.
  std::vector<std::vector<UnitId>> units(std::max(lastTurn, 1));
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const int delay = gUnits[id].delay;
    if (delay >= 1 && delay < lastTurn) units[delay].push_back(id);
  }
  return units;
}

// More than three units that arrive in one hex on one turn are too many to place.
void CheckCrowdedArrivals() {
  if (gGame.lastTurn <= 1) return;
  // Holds the units already counted beside an earlier one, so that a crowd is not reported again
  // from each of its members.
  std::vector<bool> marked(kUnitSlots);
  const std::vector<std::vector<UnitId>> byDelay = UnitsByDelay(gGame.lastTurn);
  for (int turn = 1; turn < gGame.lastTurn; ++turn) {
    const std::vector<UnitId>& arriving = byDelay[turn];
    for (std::size_t i = 0; i < arriving.size(); ++i) {
      const UnitId first = arriving[i];
      const unit_s& unit = gUnits[first];
      if (IsUnitExcludedFromCheck(first) || marked[first] || unit.ax <= 0) continue;
      std::array<UnitId, 3> others{};
      int found = 0;
      // The search stops at three companions, enough to prove a fourth unit. Of five units for one
      // hex, the first marks the next three and gives a line; the fifth then starts a search of
      // its own, finds nobody and stays silent. Eight units would give two lines.
      for (std::size_t j = i + 1; j < arriving.size() && found < 3; ++j) {
        const UnitId later = arriving[j];
        if (marked[later] || gUnits[later].ax != unit.ax || gUnits[later].ay != unit.ay) continue;
        marked[later] = true;
        others[found++] = later;
      }
      if (found < 3) continue;
      Report(kArrivals,
             u"More than 3 units (IDs %d,%d,%d,%d ...) set to arrive into single hex (%d,%d) at the same turn %d",
             first, others[0], others[1], others[2], unit.ax, unit.ay, turn);
    }
  }
}

void CheckArrivals() {
  Report(kArrivals, u"***** Check for unit arrivals *****");
  CheckArrivalHexes();
  CheckCrowdedArrivals();
}

// Whether a bad HHQ is accepted all the same: not yet arrived, in a theatre box, or support lent to a formation.
bool MayHaveThatHhq(UnitId id, const unit_s& unit, int hhq) {
  if (unit.delay != 0 && hhq == 0) return true;
  // Inside a theatre box a unit may stand without a superior or answer to one in the same box.
  if (unit.theaterBox > 0 && (hhq == 0 || (IsUnitSlot(hhq) && gUnits[hhq].theaterBox == unit.theaterBox))) return true;
  // The slot test comes first because the superior's id is raw data and is used as an index into
  // gUnits right after.
  return IsUnitSlot(hhq) && IsSupportUnit(id) && CanHaveAttachedUnits(hhq) &&
         NationSide(unit.nat) == NationSide(gUnits[hhq].nat);
}

void CheckHqLink(UnitId id, const unit_s& unit) {
  const int level = unit.hq;
  const int hhq = unit.hhq;
  // An id outside the table counts as level 0, which makes it a bad superior below without looking
  // it up.
  const int hhqLevel = IsUnitSlot(hhq) ? gUnits[hhq].hq : 0;
  // A high command with no superior, or with itself as superior, heads the chain and is spared the
  // two tests that follow.
  const bool topCommand = level == kHqHighCommand && (hhq == 0 || hhq == id);
  if (level != kHqAirBase && !topCommand) {
    // A superior must have a smaller level number than the HQ it commands: a level 3 HQ under
    // level 2 passes, under level 3 or 4 it is reported. Units of level 0 are not ranked.
    if (hhqLevel > 0 && level >= 1 && level <= 4 && hhqLevel >= level && IsUnitSlot(hhq)) {
      Report(kHqLinks, u"Unit ID %d: %s (hq level %d) - low level HQ in command: (ID %d) %s %s (hq level %d)", id,
             FormatUnitName(id), level, hhq, gUnits[hhq].name, ToeOf(hhq).suffix, hhqLevel);
    }
    // A superior is bad when it is no headquarters at all or is an air base.
    const bool bad = hhqLevel <= 0 || hhqLevel == kHqAirBase;
    if (bad && !MayHaveThatHhq(id, unit, hhq)) {
      // This case must come first, since the two messages after it read the superior's name from
      // gUnits.
      if (!IsUnitSlot(hhq)) {
        Report(kHqLinks, u"Unit ID %d: %s - bad HHQ is set (%d) (hhq>MAX_UNIT)", id, FormatUnitName(id), hhq);
      } else if (unit.theaterBox > 0) {
        Report(kHqLinks, u"Unit ID %d: %s - Unit in TB HHQ should be 0 or attached to the same TB HHQ: (%d) %s %s", id,
               FormatUnitName(id), hhq, gUnits[hhq].name, ToeOf(hhq).suffix);
      } else {
        Report(kHqLinks, u"Unit ID %d: %s - bad HHQ is set: (%d) %s %s", id, FormatUnitName(id), hhq, gUnits[hhq].name,
               ToeOf(hhq).suffix);
      }
    }
  }
  // Only units that are not headquarters themselves but can take attachments have this limit;
  // three support units pass and a fourth is reported.
  if (level < 1 && CanHaveAttachedUnits(id) && CountSupportUnitsOfHq(id, false) > 3) {
    Report(kHqLinks, u"Unit ID %d: %s - has more then 3 support units attached", id, FormatUnitName(id));
  }
  // An air base must answer to an air headquarters, unless it is due on or after the last turn.
  if (level == kHqAirBase && unit.delay < gGame.lastTurn && !(IsUnitSlot(hhq) && UnitIsAirHq(hhq))) {
    Report(kHqLinks, u"Unit ID %d: %s - airbase is attached to non Air Hq unit (%d)", id, FormatUnitName(id), hhq);
  }
  if (!IsUnitObType15Or16(id) && IsUnitSlot(hhq) && gUnits[hhq].hq == kHqConstruction) {
    Report(kHqLinks, u"Unit ID %d: %s attached to construction HQ - (%d)", id, FormatUnitName(id), hhq);
  }
}

void CheckHqLinks() {
  Report(kHqLinks, u"***** Check for HQ links *****");
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    if (!IsUnitExcludedFromCheck(id)) CheckHqLink(id, gUnits[id]);
  }
}

// The tests do not exclude each other, so one wrong base can give several lines. Together they ask
// that the unit is an air base, points back to the city, stands on the map and has the city's
// player, and that the city has a base size.
void CheckAirBaseOfCity(CityId id, const city_s& city, UnitId base) {
  const unit_s& unit = gUnits[base];
  if (unit.hq != kHqAirBase) {
    Report(kAirBases, u"Unit ID %d: %s %s not an air base unit. City %s (%d) - AB %d", base, unit.name,
           ToeOf(unit).suffix, city.name, id, base);
  }
  if (unit.atCity != id) {
    const CityId other = unit.atCity;
    Report(kAirBases, u"City ID %d: city<->airbase attachment mismatch. City %s (%d) -> AB %s %s (%d) -> City %s (%d)",
           id, city.name, id, unit.name, ToeOf(unit).suffix, base, gCities.get(other).name, other);
  }
  if (city.abSize == 0) {
    Report(kAirBases, u"City ID %d: %s city has 0 air base size setting and air base unit attached", id, city.name);
  }
  if (!IsUnitOnMap(base)) {
    Report(kAirBases, u"City ID %d: %s city has offmap airbase attached - %s (delay %d)", id, city.name,
           FormatUnitName(base), unit.delay);
  }
  if (unit.player != city.player) {
    Report(kAirBases, u"City ID %d: %s city (%s) and %s (%s) airbase PLAYER mismatch", id, city.name,
           gSideNames[city.player], FormatUnitName(base), gSideNames[unit.player]);
  }
}

void CheckAirBases() {
  Report(kAirBases, u"***** Check for air bases *****");
  // Sorting the bases by the city they name takes one pass over the units and saves a search
  // through all of them for each city. A city number outside the table is dropped, as it could not
  // serve as an index.
  std::vector<std::vector<UnitId>> basesAtCity(kCitySlots);
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq == kHqAirBase && unit.atCity > 0 && unit.atCity < kCitySlots) basesAtCity[unit.atCity].push_back(id);
  }
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    const UnitId base = city.abUnit;
    if (base <= 0) continue;
    if (IsCityOnMap(id) && gHexControl[CityHex(id)].owner <= 3) {
      if (IsUnitExcludedFromCheck(base)) continue;
      CheckAirBaseOfCity(id, city, base);
    }
    // Finds bases that claim a city which names another: if city 5 names base 100, base 200 with
    // atCity 5 is reported.
    for (const UnitId other : basesAtCity[id]) {
      if (other == base || IsUnitExcludedFromCheck(other)) continue;
      const unit_s& unit = gUnits[other];
      Report(kAirBases, u"Unit ID %d: %s %s city attachment mismatch. City %s (%d) - AB %d", other, unit.name,
             ToeOf(unit).suffix, city.name, id, base);
    }
  }
}

void CheckHqLeaders() {
  Report(kHqLeaders, u"***** Check for HQ leaders *****");
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const unit_s& unit = gUnits[id];
    // Only named headquarters of levels 1 to 4 that have a template, belong to a side and are
    // already present need a leader.
    if (unit.hq < 1 || unit.hq > 4 || unit.type == 0 || !HasName(unit.name) || NationSide(unit.nat) <= 0 ||
        unit.delay >= 1) {
      continue;
    }
    const leader_s& leader = gLeaders.get(unit.leader);
    // A leader of another nation counts as none. When the nation fits, the leader's record must
    // also point back to this unit, or the link is a mismatch.
    if (unit.leader <= 0 || leader.nat != unit.nat) {
      Report(kHqLeaders, u"Unit ID %d: %s has no valid leader assigned", id, FullName(unit));
    } else if (leader.unit != id) {
      Report(kHqLeaders, u"Unit ID %d: %s has leader mismatch", id, FullName(unit));
    }
  }
  // The second pass goes from leaders to units and catches one leader named by several, which the
  // first pass would show only as a mismatch of single units. It takes units of any level or
  // delay.
  std::vector<std::vector<UnitId>> commands(kLeaderSlots);
  for (const UnitId id : UnitIds()) {
    const int leader = gUnits[id].leader;
    if (leader >= 1 && leader < kLeaderSlots) commands[leader].push_back(id);
  }
  for (LeaderId leader = 1; leader < kLeaderSlots; ++leader) {
    const std::vector<UnitId>& units = commands[leader];
    if (units.size() <= 1) continue;
    // Fills the line's three places when only two units share the leader: units 14 and 90 are
    // printed as (14,90,0). The number before them is the full count, even above three.
    const auto nth = [&units](std::size_t i) { return i < units.size() ? units[i] : 0; };
    Report(kHqLeaders, u"Leader ID %d: %s assigned to multiple (%d) units(%d,%d,%d)", leader, gLeaders[leader].name,
           static_cast<int>(units.size()), nth(0), nth(1), nth(2));
  }
}

// Units that share their nation, full name and delay; each list rises by id.
std::map<std::tuple<int, int, std::u16string>, std::vector<UnitId>> UnitsByNameAndDelay() {
  std::map<std::tuple<int, int, std::u16string>, std::vector<UnitId>> units;
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const unit_s& unit = gUnits[id];
    // Nation, delay and full name together form the key, so the same name on another arrival turn
    // is no duplicate. Units with a delay of 250 or more are left out.
    if (unit.delay < 250 && HasName(unit.name)) units[{unit.nat, unit.delay, FullName(unit)}].push_back(id);
  }
  return units;
}

void CheckNameDuplication() {
  Report(kNameDuplication, u"***** Check for UNIT NAME duplication *****");
  std::vector<std::pair<UnitId, UnitId>> pairs;
  for (const auto& [key, units] : UnitsByNameAndDelay()) {
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (gUnits[units[i]].type == 0) continue;
      // Units are paired, not listed as a group: 5, 9 and 12 with one name give 5-9, 5-12 and
      // 9-12.
      for (std::size_t j = i + 1; j < units.size(); ++j) pairs.emplace_back(units[i], units[j]);
    }
  }
  // The map yields its groups by nation, delay and name; sorting the pairs puts the report in
  // order of unit id.
  std::ranges::sort(pairs);
  for (const auto& [first, later] : pairs) {
    Report(kNameDuplication, u"Unit duplication: IDs %d and %d - %s", first, later, FullName(gUnits[first]));
  }
  Report(kNameDuplication, u"***** Check for GROUP NAME duplication *****");
  for (AirGroupId first = 0; first < kAirGroupSlots; ++first) {
    const airGroup_s& group = gAirGroups[first];
    if (group.type == 0 || !HasName(group.name)) continue;
    // Starting after the first group reports each pair once and never sets a group against itself.
    for (AirGroupId later = first + 1; later < kAirGroupSlots; ++later) {
      const airGroup_s& other = gAirGroups[later];
      if (other.nat == group.nat && other.delay == group.delay && other.name == group.name) {
        Report(kNameDuplication, u"Group duplication: IDs %d and %d - %s", first, later, group.name);
      }
    }
  }
}

void CheckSurrenderedNations() {
  Report(kSurrendered, u"***** Scenario Check *****");
  for (NationId nation = 0; nation < kNationSlots; ++nation) {
    if (gGame.nationSurrendered[nation]) Report(kSurrendered, u"Nation %s set as 'surrendered'", gNationNames[nation]);
  }
}

// Serves both ground elements and aircraft. A pool's index is compared directly with the record's
// nation, so stock belongs only in the pool of its own nation, and a positive count elsewhere
// gives a line. With `needsNation` records without a nation are skipped; without it they are
// reported in pools other than 0. The heading appears only with a first mismatch.
template <class Records, class Pools>
void CheckPoolNations(std::u16string_view heading, const Records& records, Pools& pools, bool needsNation) {
  bool headed = false;
  for (int item = 1; item < records.size(); ++item) {
    const auto& record = records[item];
    if (needsNation && record.nat <= 0) continue;
    for (PoolId pool = 0; pool < kPoolCount; ++pool) {
      const int count = pools[pool][item];
      if (count <= 0 || record.nat == pool) continue;
      if (!headed) Report(kPools, heading);
      headed = true;
      Report(kPools, u"     %d x  %s (%d)   '%s' <---> '%s' pool", count, record.name, item,
             gNations.get(record.nat).name, gNationNames[pool]);
    }
  }
}

void CheckPools() {
  Report(kPools, u"***** Check for the pools *****");
  CheckPoolNations(u"GE nation pool mismatch:", gGroundElements, gGroundPools, true);
  Report(kPools, u"");
  CheckPoolNations(u"AC nation pool mismatch:", gAircraft, gAircraftPools, false);
}

}  // namespace

// True for a unit that the checks should leave alone. The slot test must stay first, because the
// tests after it use the id as an index; this also lets callers pass raw ids.
bool IsUnitExcludedFromCheck(int id) {
  if (!IsUnitSlot(id)) return true;
  const unit_s& unit = gUnits[id];
  // Such a unit would not arrive before the scenario's last turn.
  if (gIgnoreDelayed && unit.delay >= gGame.lastTurn) return true;
  // An x of 0 or less is not held against the unit, so units still waiting to arrive are checked;
  // only a position on an inactive hex excludes it.
  if (GetUnitX(id) > 0 && !IsHexOnMap({GetUnitX(id), GetUnitY(id)})) return true;
  if (unit.nat == 13 || unit.nat == 15 || NationSide(unit.nat) < 1) return true;
  return unit.type == 0 || !HasName(unit.name);
}

// Clearing the log first keeps earlier game events out of the report, but it also discards them.
void RunScenarioCheck(bool ignoreDelayed) {
  gLog.clear();
  gIgnoreDelayed = ignoreDelayed;
  CheckMotorization();
  CheckUnitBasics();
  CheckGroundElements();
  CheckArrivals();
  CheckHqLinks();
  CheckAirBases();
  CheckHqLeaders();
  CheckNameDuplication();
  CheckSurrenderedNations();
  CheckPools();
  WriteScenarioCheckReport();
}

void WriteScenarioCheckReport() {
  constexpr std::string_view kEnd = "\r\n";
  std::string text = ToNarrow(Format(u"Scenario: '%s'", gGame.scenarioName));
  text += kEnd;
  text += "                      Scenario Check";
  text += kEnd;
  text += std::string(69, '_');
  text += kEnd;
  text += kEnd;
  // Without the option the line stays blank, so the header keeps its height.
  if (gIgnoreDelayed) text += "Delayed units are ignored";
  text += kEnd;
  text += kEnd;
  // The log is read once for each category, which groups the lines and keeps them in the order
  // they were added. A category with no lines still leaves its blank line.
  for (int category = 1; category <= kLogCategoryCount; ++category) {
    for (const log_s& entry : gLog) {
      if (static_cast<int>(entry.category) != category) continue;
      text += ToNarrow(entry.text);
      text += kEnd;
    }
    text += kEnd;
  }
  platform::WriteTextFile(ScenarioFilePath(u"ScenarioCheck", u".txt"), text);
}

}  // namespace qv
