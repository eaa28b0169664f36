/*
 * Sorts units into kinds and sizes from their template, HQ level and joined name. IsCombatUnit and
 * IsSupportUnit are the main tests; they rest on the same template classes but are not opposites,
 * since an unplaced multi-role unit can be both. A city fort takes its combat status from what it
 * holds, which is looked up through CarriesUnit and its cache of likely passengers. The size
 * functions trust the template's size code first and fall back on words in the name.
 */
#include "game/rules/unit/unit_kinds.h"

#include <atomic>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/rules/unit/joined_name.h"

namespace qv {
namespace {

// By carrier, the unit that CarriesUnit found last. It is only tried first, so it may be stale; the supply flood's
// thread uses it too.
Table<std::atomic<std::int16_t>, kUnitSlots> gLikelyPassenger;

bool IsCityFort(UnitId unit) { return ToeOf(unit).obClass == kToeClassCityFort; }

bool IsUnplacedMultiRole(const unit_s& unit) {
  return ToeOf(unit).obClass == kToeClassMultiRole && unit.x < 1 && unit.attachedToFort < 1;
}

// The order decides the result. Brigade and Garrison in a name come before the regiment code, so a
// regiment-size unit named a brigade rates 5, not 3. The words Corps and Division count when the
// code says to go by name. A size code above battalion that fits nothing gives 0.
int WholeUnitSizeValue(const unit_s& unit) {
  const int size = ToeOf(unit).formSize;
  if (size == kFormSizeCorps) return kCorpsSizeValue;
  if (size == kFormSizeDivision) return kDivisionSizeValue;
  if (size == kFormSizeBrigade) return kBrigadeSizeValue;

  const JoinedName name(unit);
  if (size == kFormSizeByName && name.contains("Corps")) return kCorpsSizeValue;
  if (size == kFormSizeByName && name.contains("Division")) return kDivisionSizeValue;
  if (name.contains("Brigade") || name.contains("Garrison")) return kBrigadeSizeValue;
  if (size == kFormSizeRegiment || name.contains("Regiment") || name.contains("Group")) return kRegimentSizeValue;
  if (size <= kFormSizeBattalion) return kBattalionSizeValue;
  return name.contains("Fortified") || name.contains("Battalion") || name.contains("Detachment") ? kBattalionSizeValue
                                                                                                 : 0;
}

}  // namespace

// The remembered id is tested afresh, so a stale entry costs time but cannot give a wrong yes. A
// no takes a scan of all units. Relaxed order is enough because the id guards no other data.
bool CarriesUnit(UnitId carrier, const std::function<bool(UnitId)>& passes) {
  if (!UnitIds().contains(carrier)) return false;
  const auto matches = [&](UnitId id) { return gUnits[id].attachedToFort == carrier && id != carrier && passes(id); };
  std::atomic<std::int16_t>& likely = gLikelyPassenger[carrier];
  if (matches(likely.load(std::memory_order_relaxed))) return true;
  for (UnitId id : UnitIds()) {
    if (!matches(id)) continue;
    likely.store(static_cast<std::int16_t>(id), std::memory_order_relaxed);
    return true;
  }
  return false;
}

bool IsCombatUnit(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  const oblist_s& toe = ToeOf(unit);
  if (toe.obClass == kToeClassCityFort) {
    // No fort stands in another, and a file that says so must not send the test round in circles.
    return CarriesUnit(id, [](UnitId garrison) { return !IsCityFort(garrison) && IsCombatUnit(garrison); });
  }
  // Has to precede the next two tests: a whole multi-role unit is a combat unit even while
  // unplaced.
  if (toe.obClass == kToeClassMultiRole && unit.subTo < 1) return true;
  if (toe.type == kToeTypeConstruction || toe.obClass == kToeClassSupport) return false;
  // Whole units have returned above, so this concerns parts of divided multi-role units. They do
  // not count while off the map, outside the boxes and outside a fort, except in amphibious mode.
  if (IsUnplacedMultiRole(unit) && unit.theaterBox == 0 && gGame.mapMode != MapMode::Amphibious) return false;
  return unit.hq <= kHqNone;
}

bool IsSupportUnit(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  // The template range is checked first, so an unused unit slot is turned away before its template
  // is read.
  if (!ToeIds().contains(unit.type) || gUnits.get(unit.hhq).hq == kHqNavalTaskForce) return false;
  if (ToeOf(unit).obClass == kToeClassSupport || IsUnplacedMultiRole(unit)) return true;
  return unit.hq <= kHqNone && ToeOf(unit).type == kToeTypeConstruction;
}

int UnitSizeValue(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (ToeOf(unit).type == kToeTypeConstruction) return 0;
  if (unit.subTo < 1) return WholeUnitSizeValue(unit);
  // The parent is told from the part's own name: a part of a corps rates 5, any other part 3.
  return JoinedName(unit).contains("Corps") ? kBrigadeSizeValue : kRegimentSizeValue;
}

// Whole units rate as in UnitSizeValue. A part rates 5 under a corps, 1 when its name has neither
// Corps nor Division, and otherwise by nation and date: a part of an American armored division
// rates 3 in 1943 and 5 from January 1944.
int UnitSizeValueAdjusted(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  if (unit.subTo < 1) return UnitSizeValue(id);
  const JoinedName name(unit);
  if (name.contains("Corps")) return kBrigadeSizeValue;
  if (!name.contains("Division")) return kBattalionSizeValue;
  const bool isCombatCommand = unit.nat == kNationUsa && name.contains("Armored Division") && !DateIsBefore(1944, 1, 1);
  return isCombatCommand || unit.nat > kNationUsa ? kBrigadeSizeValue : kRegimentSizeValue;
}

int UnitObType(UnitId unit) { return ToeOf(unit).type; }

bool UnitIsObType19(UnitId unit) { return UnitObType(unit) == kToeTypeSecurity; }

bool IsObType25Class3Unit(UnitId unit) {
  return UnitObType(unit) == kToeTypeNaval && ToeOf(unit).obClass == kToeClassSupport && gUnits[unit].hq <= kHqNone;
}

bool UnitIsAirHq(UnitId unit) { return IsHqLevel(gUnits.get(unit).hq) && gUnits[unit].airHq != 0; }

// Goes by words in the joined name; no type code is consulted.
bool IsCommandoUnit(UnitId unit) {
  const JoinedName name(gUnits.get(unit));
  return name.contains("Ranger") || name.contains("Commando") || name.contains("Special Service");
}

}  // namespace qv
