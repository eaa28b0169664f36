/*
 * Narrows all units down to the HQs that can take a given unit, then carries out the player's
 * pick. ListHqChoices applies its tests in turn: MayCommand for side, level, nation and service,
 * IsWithinReach for distance, and last supply at both ends or CanUnitReachHex. Air groups get a
 * simpler list by level, kind and distance. The functions that carry out a pick don't repeat these
 * tests, so they rely on a pick that was listed.
 */
#include "game/orders/hq_choices.h"

#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/orders/air_group_orders.h"
#include "game/orders/box_transfer.h"
#include "game/orders/unit_commands.h"
#include "game/rules/command/command_load.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kFarthestHq = 199;  // hexes
constexpr int kFarthestFieldHq = 10;
constexpr int kLongestSupplyPath = 101;

// Handles a unit that is itself an air HQ; one above army level keeps its superior. A Soviet one
// needs a high command as its present superior or "Air Army" in its name. A ground HQ qualifies
// from army group up, if it isn't German.
bool MayCommandAirHq(UnitId hqId, UnitId id) {
  const unit_s& hq = gUnits[hqId];
  const unit_s& unit = gUnits[id];
  if (unit.hq < kHqArmy) return false;
  const bool underHighCommand = gUnits.get(unit.hhq).hq == kHqHighCommand;
  if (unit.player == kSideSoviet && !underHighCommand && !UnitNameContains(id, "Air Army")) return false;
  if (!UnitIsAirHq(hqId) && (hq.hq > kHqArmyGroup || hq.nat == kNationGermany)) return false;
  return hq.nat == unit.nat || (unit.hq == kHqCorps && UnitIsAirHq(hqId) && hq.nat == MainNationOf(unit.player));
}

// Ground HQs lead ground units, air HQs air units and flak.
bool IsOfFittingService(UnitId hq, UnitId id) {
  if (gUnits[id].hq == kHqAirBase) return UnitIsAirHq(hq);
  if (UnitIsAirHq(id)) return MayCommandAirHq(hq, id);
  return !UnitIsAirHq(hq) || ToeOf(id).type == kToeTypeAntiAircraft;
}

// Level numbers grow downwards, so an HQ needs a smaller number than an HQ placed under it: a
// corps fits under an army but not under another corps. A unit at kHqNone skips that comparison.
bool MayCommand(UnitId hqId, UnitId id) {
  const unit_s& hq = gUnits[hqId];
  const unit_s& unit = gUnits[id];
  if (hq.player != unit.player || hqId == id || hqId == unit.hhq) return false;
  if (!IsHqLevel(hq.hq) && !(hq.hq == kHqNavalTaskForce && IsCommandoUnit(id))) return false;
  if ((unit.hq != kHqNone && hq.hq >= unit.hq) || !IsUnitOnMap(hqId)) return false;
  if (UnitNameContains(hqId, "RHG") && !UnitIsObType19(id)) return false;
  const bool keepsToItsNation = unit.player == kSideAxis && IsSupportUnit(id) && !IsUnitObType15Or16(id);
  return (!keepsToItsNation || hq.nat == unit.nat) && IsOfFittingService(hqId, id);
}

// At 11 hexes a corps or a Soviet army HQ is out of reach for a division but not for an air base,
// which has the long limit.
bool IsWithinReach(const HqChoice& choice, UnitId id) {
  const unit_s& hq = gUnits[choice.hq];
  const bool fieldHq = hq.hq >= kHqCorps || (hq.hq == kHqArmy && hq.nat == kNationSovietUnion);
  return choice.distance <= (fieldHq && gUnits[id].hq != kHqAirBase ? kFarthestFieldHq : kFarthestHq);
}

// A unit without a map position takes the path value of its HQ. Values 1 and 101 pass; 0 and 102
// fail.
bool IsSupplied(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int path = unit.x > 0 ? unit.inSupply : gUnits.get(unit.hhq).inSupply;
  return path >= 1 && path <= kLongestSupplyPath;
}

// A unit without a map position is measured from its HQ. In a fort, 4 hexes from there and 7 on
// its own give {4, 7}, so the same HQ can be listed twice; equal distances give one entry.
std::vector<int> DistancesTo(UnitId hq, UnitId id) {
  const unit_s& unit = gUnits[id];
  std::vector<int> distances{DistanceUnitToUnit(unit.x > 0 ? id : int{unit.hhq}, hq)};
  if (unit.x < 1 && unit.attachedToFort > 0) {
    if (const int own = DistanceUnitToUnit(id, hq); own != distances.front()) distances.push_back(own);
  }
  return distances;
}

void SortNearestFirst(std::vector<HqChoice>& choices) { std::ranges::stable_sort(choices, {}, &HqChoice::distance); }

}  // namespace

std::vector<HqChoice> ListHqChoices(UnitId unit) {
  std::vector<HqChoice> choices;
  for (UnitId hq : UnitIds()) {
    if (!MayCommand(hq, unit)) continue;
    for (int distance : DistancesTo(hq, unit)) {
      const HqChoice choice{hq, distance};
      if (!IsWithinReach(choice, unit)) continue;
      if ((IsSupplied(hq) && IsSupplied(unit)) || CanUnitReachHex(hq, unit)) choices.push_back(choice);
    }
  }
  SortNearestFirst(choices);
  return choices;
}

std::vector<HqChoice> ListAirHqChoices(AirGroupId group, int level, bool airHqs) {
  const UnitId from = IsTransportGroup(group) ? FirstBaseOfAirDiv(group) : gAirGroups[group].base;
  const UnitId present = GetAirGroupHq(group);
  std::vector<HqChoice> choices;
  for (UnitId hq : UnitIds()) {
    if (gUnits[hq].hq != level || gUnits[hq].player != gGame.side || hq == present) continue;
    if (UnitIsAirHq(hq) != airHqs || !IsUnitOnMap(hq)) continue;
    if (const int distance = DistanceUnitToUnit(from, hq); distance <= kFarthestHq) choices.push_back({hq, distance});
  }
  SortNearestFirst(choices);
  return choices;
}

std::vector<BoxId> ListFrontBoxChoices(UnitId unit) {
  std::vector<BoxId> boxes;
  for (BoxId id : TheaterBoxIds()) {
    if (id == kBoxAxisReserve || id == kBoxSovietReserve) continue;
    const thBox_s& box = gTheaterBoxes[id];
    if (box.active && box.player == gGame.side && IsNationAllowedInBox(id, gUnits[unit].nat)) boxes.push_back(id);
  }
  return boxes;
}

UnitId FirstBaseOfAirDiv(AirGroupId group) {
  const airDiv_c* div = gAirDivs.Find(gAirGroups[group].airDivIndex);
  return div == nullptr || div->bases.empty() ? 0 : *div->bases.begin();
}

bool IsHeldByItsHq(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.x < 1 && unit.hq != kHqAirBase && unit.attachedToFort < 1;
}

// SetUnitHq comes before the rebuild so that the air tree can take in the new link. Halving
// comPrep rounds down, 25 to 12, and applies in the editor too, while the hqChange mark and the
// loss of movement don't.
void PutUnitUnderHq(UnitId id, UnitId hq) {
  unit_s& unit = gUnits[id];
  SetUnitHq(id, hq);
  if (UnitIsAirHq(id) && unit.airDivIndex > 0) gAirDivs.RebuildTree();
  if (IsSupportUnit(id)) unit.comPrep /= 2;
  RecordScriptEntry(id, hq);
  HqCommandLoad(hq);
  unit.hqChange = gEditorActive ? 0 : 1;
  if (IsHeldByItsHq(id) && !gEditorActive) unit.move = -1;
}

void SendUnitFromMapToBox(UnitId unit, BoxId box) {
  // The subordinates are handed over while hhq still names the HQ that is to take them.
  for (UnitId subordinate : UnitsUnder(unit)) SetUnitHq(subordinate, gUnits[unit].hhq);
  EmbarkUnit(unit, /*testOnly=*/false);
  SetUnitTransfer(unit, box, /*keepSchedule=*/false, /*rebuildStacks=*/true);
}

void PutAirGroupUnderHq(AirGroupId id, UnitId hq) {
  airGroup_s& group = gAirGroups[id];
  // The directive is found through airTask, so the group has to be taken off it before the field
  // is cleared.
  if (group.airTask > 0) UnassignGroupFromAirDirective(group.airTask, id, /*refresh=*/true);
  group.airTask = 0;
  SetAirGroupHq(id, hq);
  group.hqChange = 1;
}

}  // namespace qv
