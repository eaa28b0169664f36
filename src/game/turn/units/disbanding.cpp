/*
 * Removes units from play and picks the Soviet border units and corps HQs that are to go. Removal
 * first cuts the ties that other records have with the unit, such as rename links, carriers,
 * subordinates and its leader, then returns its contents to the pools and clears the record last.
 * The order matters because each step still reads the record or its id. The Soviet selection
 * combines dates with dice and hands each unit due to the same removal, after a line in the log.
 */
#include "game/turn/units/disbanding.h"

#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/data/dates.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/orders/hq_assignment.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/surplus_elements.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/unit_upkeep.h"
#include "game/turn/units/roster_changes.h"

namespace qv {
namespace {

constexpr Date kBorderUnitsGo{1941, 7, 1};
constexpr Date kCorpsHqsGo{1941, 7, 15};
constexpr Date kCavalryCorpsHqsGo{1942, 4, 1};

// The units attached to a city fort must be detached and moved out before the fort itself
// disappears.
void EvictGarrison(UnitId fort) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].attachedToFort != fort) continue;
    DetachUnitFromCarrier(id);
    EvictUnitFromHex(id);
  }
}

void LeaveHq(UnitId id) {
  SetUnitHq(id, 0);
  gUnits[id].delay = kDelayLeftPlay;
}

UnitId FindTopCommand(const unit_s& unit) {
  if (unit.nat == kNationSovietUnion) return FindHomeHq(kSideSoviet);
  if (unit.player == kSideAxis) return FindHomeHq(kSideAxis);
  const UnitId shaef = FindUnitByName("SHAEF", /*exact=*/false);
  // SHAEF serves only once it is on the map; until then AFHQ is the answer, without the same test.
  return IsUnitOnMap(shaef) ? shaef : FindUnitByName("AFHQ", /*exact=*/false);
}

// The HQ that takes over the unit's subordinates; 0 when there is none.
UnitId FindHeir(UnitId id) {
  // Tries the next higher HQ if it is of the same nation, then the nation's supreme HQ, then the
  // top command. The first two must be on the map, and the unit never inherits from itself.
  const unit_s& unit = gUnits[id];
  const auto canInherit = [id](UnitId hq) { return hq != id && IsUnitOnMap(hq); };
  if (const UnitId higher = HigherHq(id); canInherit(higher) && gUnits[higher].nat == unit.nat) return higher;
  if (const UnitId supreme = FindSupremeHqOfNation(unit.nat); canInherit(supreme)) return supreme;
  const UnitId top = FindTopCommand(unit);
  return top != id ? top : 0;
}

void HandOverSubordinates(UnitId id) {
  if (UnitsUnder(id).empty()) return;
  const UnitId heir = FindHeir(id);
  for (UnitId subordinate : UnitsUnder(id)) {
    // Without an heir, support units leave play with the delay that LeaveHq sets. Other units stay
    // in play with no HQ.
    if (heir == 0 && IsSupportUnit(subordinate)) {
      LeaveHq(subordinate);
    } else {
      SetUnitHq(subordinate, heir);
    }
  }
}

void LayDownCommand(UnitId id) {
  unit_s& unit = gUnits[id];
  RemoveFromTopCommands(unit.player, id);
  HandOverSubordinates(id);
  if (UnitIsAirHq(id)) gAirDivs.RetireAirHq(id);
  ClearUnitCorps(id);
  // Both ends of the link are cut, so the leader is left without a post and does not point to a
  // cleared record.
  if (LeaderIds().contains(unit.leader)) gLeaders[unit.leader].unit = 0;
  unit.leader = 0;
}

// A unit with a rename ahead of it has a future.
bool IsExpendableSovietUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.nat == kNationSovietUnion && unit.delay < 1 && IsUnitOnMap(id) && FindUnitLinkingTo(id) == 0;
}

bool IsBorderUnitDue(UnitId id) {
  if (DateIsBefore(kBorderUnitsGo) || !UnitNameContains(id, "NKVD Border") || !IsExpendableSovietUnit(id)) return false;
  if (!DateIsBefore(1941, 9, 1)) return StreamRandom1(id, 100) >= 6;
  // In July the chance to stay follows the unit's strength, between 50 and 100 percent; in August
  // it is 20. Both rolls must fail for the unit to go, so at 20 percent about 64 in 100 go, at 50
  // about 25, and a full-strength unit never does.
  const int keepPercent = DateIsBefore(1941, 8, 1) ? std::clamp(UnitToePercent(id, /*withDamaged=*/true), 50, 100) : 20;
  const bool failsFirstRoll = StreamRandom1(id, 100) > keepPercent;
  if (failsFirstRoll && StreamRandom1(id, 100) > keepPercent) return true;
  StreamRandom1(id, 100);  // a survivor's stream moves on by the later months' roll too
  return false;
}

// Airborne corps HQs are always kept, and cavalry ones until April 1942.
bool IsCorpsHqDue(UnitId id) {
  if (gUnits[id].hq != kHqCorps || DateIsBefore(kCorpsHqsGo) || UnitIsAirHq(id)) return false;
  if (UnitNameContains(id, "Airborne") || (UnitNameContains(id, "Cavalry") && DateIsBefore(kCavalryCorpsHqsGo))) {
    return false;
  }
  if (!IsExpendableSovietUnit(id)) return false;
  // The chance grows with the number of the month. A mechanized HQ gets an extra roll that cannot
  // miss from October, and from November 1941 all go. An HQ without such units on the map goes at
  // once.
  return (UnitNameContains(id, "Mechanized") && StreamRandom1(id, 9) < gGame.month) ||
         StreamRandom1(id, 14) < gGame.month || !DateIsBefore(1941, 11, 1) || CountOnMapClass1UnitsOfHq(id) == 0;
}

}  // namespace

void DisbandUnit(UnitId id) {
  // Id 0 stands for no unit, so its record is cleared and nothing else is touched.
  if (id == 0) return ClearUnit(0);
  WaitForPendingFloods();
  gUndoAllowed = false;
  const unit_s& unit = gUnits[id];
  TransferRenameLinks(id, 0);
  gAirDivs.ClearFollowHqReferences(id);
  DetachUnitFromCarrier(id);
  if (ToeOf(unit).obClass == kToeClassCityFort) EvictGarrison(id);
  NoteBoxContentsChanged(unit.theaterBox);

  if (IsSupportUnit(id)) {
    // Asked before LeaveHq, which changes the HQ and the delay of the unit being judged.
    const bool mayDisband = CanDisbandUnit(id);
    LeaveHq(id);
    // A support unit that may not disband keeps its record, without an HQ and marked as out of
    // play. Nothing goes back to the pools.
    if (!mayDisband) return ForgetUnitPosition(id);
  } else {
    LayDownCommand(id);
  }
  // A unit with withdraw set gives nothing back to the pools.
  if (unit.withdraw == 0) ReturnUnitToPools(id, unit.supplyDumpCity);
  // Must come before ClearUnit, which wipes the record that this entry is made from.
  RecordDestroyedUnit(id, kDestroyedDisbanded);
  ClearUnit(id);
  gUnitSupply[id] = {};
  RebuildHexStacks();
}

void DisbandAndReport(UnitId id) {
  // Logged first, while the unit still has its name and type.
  AddGameEvent(LogCategory::Upgrade, u"%s %s is disbanded", gUnits[id].name, ToeOf(id).suffix);
  DisbandUnit(id);
}

void DisbandSovietCorpsHqs() {
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player == kSideSoviet && (IsBorderUnitDue(id) || IsCorpsHqDue(id))) DisbandAndReport(id);
  }
}

void RemoveFromTopCommands(Side side, UnitId unit) {
  if (!IsPlayingSide(side)) return;
  // Goes through all the entries, so a unit listed more than once is struck out everywhere.
  for (AssaultHqEntry& entry : gGame.assaultHqs) {
    if (entry.Of(side) == unit) entry.Of(side) = 0;
  }
}

}  // namespace qv
