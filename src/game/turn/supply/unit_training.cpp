/*
 * Trains the elements of a side's units, sends damaged ones to the rear and, in a separate pass
 * for the Axis, turns spare support squads into repairs for infantry. TrainUnit takes a unit slot
 * by slot: experience first, then damaged elements, then idle air base crews. What leaves a unit
 * is booked at once in pools, manpower, depot freight and loss counters, so a change to a count
 * here needs its matching entry there.
 */
#include "game/turn/supply/unit_training.h"

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/stat_counters.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/element_returns.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

// The one template whose units neither train nor send anything back.
constexpr ToeId kUntrainedToe = 523;
constexpr int kMaxDrilledExperience = 90;

constexpr int kInfantryClasses[] = {1, 7, 16, 38, 40, 42, 51};
constexpr int kSquadsPerRepair = 10;
constexpr int kMenPerSupportSquad = 20;

// Damaged armoured vehicles sent to the rear.
struct ArmorTally {
  int returned = 0;
  int wrecked = 0;
};

void LiftReplacementLimits() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    // Without a freeze only a limit of 0 is lifted, so a maxTOE of 60 stands. A frozen unit goes
    // to 100 whenever withdraw is set, whatever its limit. The loop covers both sides.
    if (unit.type > 0 && (unit.frozen ? unit.withdraw != 0 : unit.maxTOE == 0)) unit.maxTOE = 100;
  }
}

bool Trains(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.delay > 0 || unit.routed || unit.hq == kHqNavalTaskForce) return false;
  return unit.type != kUntrainedToe && ToeOf(unit).type != kToeTypeNaval && IsUnitOnMap(id) && IsUnitOnTracedHex(id);
}

// The greener the elements, the likelier they are to learn.
bool RollForLesson(elementSlot_s& slot, Side side) {
  // Two rolls are compared, and the second one's range shrinks as experience grows. With a
  // moraleLevel of 100, a slot at 40 learns about 30 times in 100, and one at 80 about 10 times.
  const int difficulty = RandomBelow(100);
  if (difficulty >= RandomBelow(gGame.options[side].moraleLevel - slot.exp)) return false;
  slot.exp += RandomFromOne(3);
  return true;
}

void TrainSlot(UnitId id, elementSlot_s& slot) {
  const unit_s& unit = gUnits[id];
  if (slot.exp < unit.morale) {
    ++slot.exp;
    // The bonus is judged after the first point is added. With morale 60, experience 20 goes to 21
    // and, being under half, to 23; 35 goes to 36 and, being under three quarters, to 37; 50 only
    // reaches 51.
    slot.exp += slot.exp * 2 < unit.morale ? 2 : slot.exp * 4 < unit.morale * 3 ? 1 : 0;
  }
  if (slot.exp <= kMaxDrilledExperience && slot.exp < unit.morale && IsRefitting(id) && !IsUnitAtTheFront(id)) {
    RollForLesson(slot, unit.player);
  }
  // This lesson is not bounded by morale. expAccum is spent only when the roll succeeds, so a
  // failed one can be tried again next time.
  if (slot.exp <= kMaxDrilledExperience && slot.num < slot.expAccum && RollForLesson(slot, unit.player)) {
    slot.expAccum = 0;
  }
}

void EvacuateDamaged(UnitId id, int slot, std::span<const CityId> depots, ArmorTally& tally) {
  unit_s& unit = gUnits[id];
  const ground_s& kind = gGroundElements[unit.sqd[slot].u];
  int count = unit.sqd[slot].dam / kDamagedPerReturn;
  if (kind.armor != 0 && count > 1) {
    // Armour has to be hauled, so the nearest depot becomes the unit's supply city and
    // HaulableArmor sets the number that goes. If no depot is found, the former supply city stays.
    const CityId nearest = NearestCityOf(depots, id);
    if (nearest > 0) unit.supplyDumpCity = nearest;
    count = HaulableArmor(id, nearest, count);
  }
  const int wrecked = SendDamagedToRear(id, slot, count);
  if (kind.armor != 0) {
    tally.returned += count - wrecked;
    tally.wrecked += wrecked;
  }
  if (CityIds().contains(unit.supplyDumpCity)) {
    // Vehicles that reach the depot count as freight at half their load: with a loadCost of 30, 5
    // sent and 1 wrecked, 30 * 4 / 2 = 60 arrive. Wrecks add nothing.
    const int freight = kind.loadCost * (count - wrecked) / 2;
    gCities[unit.supplyDumpCity].freight += freight;
    AddToLocationLedger(unit.supplyDumpCity, freight, LedgerColumn::Received);
  }
}

// An air base lets go of a fortieth of what its air groups do not need.
void ReleaseIdleCrews(UnitId id, elementSlot_s& slot, int load) {
  const unit_s& base = gUnits[id];
  const ground_s& kind = gGroundElements[slot.u];
  // Air support squads can be released at any time, other elements only when autoAvSupport is set
  // and there is no load at all.
  if (kind.type != kClassAirSupport && !(base.autoAvSupport && load < 1)) return;
  // With 200 present and a load of 80, 120 / 40 = 3 leave. A surplus below 40 rounds to none.
  const int count = std::max(slot.num - load, 0) / 40;
  slot.num -= count;
  PoolOf(slot.u) += count;
  ManpowerFor(base, slot.u) += count * kind.men;
  gUnitSupply[id].replacementsReceived -= count * kind.men;
}

void TrainUnit(UnitId id, std::span<const CityId> depots, ArmorTally& tally) {
  unit_s& unit = gUnits[id];
  if (unit.hq < 1) SetUnitSupplyRequirement(id);
  const int airLoad = unit.hq == kHqAirBase ? AirBaseSupportLoad(id) : 0;
  for (int index : IdRange(0, kElementSlots)) {
    elementSlot_s& slot = unit.sqd[index];
    const int typeCode = ElementClass(slot.u);
    if (slot.u <= 0 || ElementsInSlot(slot) < 1 || typeCode == kClassSupply || typeCode == kClassFuel) continue;
    TrainSlot(id, slot);
    // The threshold ensures that the division in EvacuateDamaged yields at least one element.
    if (slot.dam >= kDamagedPerReturn) EvacuateDamaged(id, index, depots, tally);
    if (unit.hq == kHqAirBase) ReleaseIdleCrews(id, slot, airLoad);
  }
}

void ReportArmor(const ArmorTally& tally) {
  constexpr LogCategory kCategory = LogCategory::Replacement;
  AddGameEvent(kCategory, u"__________________________________________");
  AddGameEvent(kCategory, u"");
  if (tally.returned > 1) AddGameEvent(kCategory, u"%d damaged AFVs were returned to the pool", tally.returned);
  if (tally.wrecked > 1) AddGameEvent(kCategory, u"%d damaged AFVs were not repairable", tally.wrecked);
}

// The slot to take support squads from, when the unit has more than its strength calls for; else -1.
int SpareSupportSlot(UnitId id) {
  const unit_s& unit = gUnits[id];
  const oblist_s& toe = ToeOf(unit);
  int authorised = 0;
  int present = 0;
  int spare = -1;
  for (int index : IdRange(0, kElementSlots)) {
    if (ElementClass(toe.sqd[index]) == kClassSupportSquad) authorised += toe.sqdNum[index];
    if (ElementClass(unit.sqd[index].u) != kClassSupportSquad) continue;
    present += unit.sqd[index].num;
    // When several slots hold more than 4 squads, the last one is taken.
    if (unit.sqd[index].num > 4) spare = index;
  }
  // A unit at 50 percent with 60 squads authorised must have more than 30 + 5 present, so it gives
  // squads from 36 upwards.
  return present > UnitToePercent(id) * authorised / 100 + 5 ? spare : -1;
}

bool NeedsRepair(const elementSlot_s& slot) {
  // RepairSquads takes off ten damaged squads without a check of its own and relies on this
  // minimum.
  return slot.dam >= kSquadsPerRepair && std::ranges::count(kInfantryClasses, ElementClass(slot.u)) > 0;
}

void RepairSquads(UnitId id, elementSlot_s& infantry, elementSlot_s& support) {
  const unit_s& unit = gUnits[id];
  const ground_s& kind = gGroundElements[infantry.u];
  infantry.num += kSquadsPerRepair;
  infantry.dam -= kSquadsPerRepair;
  if (infantry.exp > 0) --infantry.exp;

  // Two fifths of the men in ten squads have to be replaced: at 12 men each that is 48, which
  // takes 3 support squads of 20. The 12 men left over return to manpower, unless the unit's hex
  // is not traced; then nobody returns and the men are booked as captured.
  const int casualties = kind.men * kSquadsPerRepair * 4 / 10;
  const int squads = std::min<int>((casualties + kMenPerSupportSquad - 1) / kMenPerSupportSquad, support.num);
  support.num -= squads;
  if (IsUnitOnTracedHex(id)) {
    BookMenDisabled(unit.player, casualties);
    ManpowerOf(unit.nat) += std::max(squads * kMenPerSupportSquad - casualties, 0);
  } else {
    gGame.menLosses[unit.player].captured += squads * kMenPerSupportSquad;
    AddStatCounter(StatKind::MenCaptured, 0, casualties, unit.player);
  }
  AddGameEvent(LogCategory::Debug, u"%d support squads used to repair 10 x %s in %s %s", squads, kind.name, unit.name,
               ToeOf(unit).suffix);
}

}  // namespace

void TrainUnitsAndReturnDamaged(Side side, bool refitWithdrawing) {
  if (gGame.turn == 0) return;
  LiftReplacementLimits();
  const std::vector<CityId> depots = DepotsOfSide(side);
  std::vector<UnitId> units = UnitsOfSide(side);
  std::ranges::reverse(units);
  ArmorTally tally;
  for (UnitId id : units) {
    if (refitWithdrawing && gUnits[id].delay < 1 && (gUnits[id].withdraw || IsUnitScheduleDue(id))) {
      // The status is set before TrainUnit runs, because TrainSlot gives refitting units away from
      // the front an extra lesson.
      gGame.unitStatus[id] = UnitStatus::Refit;
    }
    if (Trains(id)) TrainUnit(id, depots, tally);
  }
  ReportArmor(tally);
}

void RepairInfantryWithSupportSquads() {
  if (DateIsBefore(1942, 10, 1)) return;
  int repaired = 0;
  for (UnitId id : UnitsOfSide(kSideAxis)) {
    if (!IsCombatUnit(id) || IsUnitInTheaterBox(id)) continue;
    auto& slots = gUnits[id].sqd;
    const int spare = SpareSupportSlot(id);
    // Only the first slot that qualifies is repaired, so a unit regains at most ten squads in a
    // call.
    elementSlot_s* infantry = std::ranges::find_if(slots, NeedsRepair);
    if (spare < 0 || infantry == slots.end()) continue;
    RepairSquads(id, *infantry, slots[spare]);
    repaired += kSquadsPerRepair;
  }
  constexpr std::u16string_view kSeparator = u"-----------------------------------------";
  AddGameEvent(LogCategory::Debug, kSeparator);
  AddGameEvent(LogCategory::Debug, u"%d infantry squads repaired using support", repaired);
  AddGameEvent(LogCategory::Debug, kSeparator);
}

}  // namespace qv
