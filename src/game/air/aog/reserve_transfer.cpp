/*
 * Drives the transfer of air groups from the reserve box to an AOG and its bases. The targets are
 * chosen first, because the list of entries depends on the target AOG and filling it at once
 * depends on the target base. The selection is kept in the entries, as a flag and a destination
 * base, and the other methods toggle it, spread it over bases or sum it. Nothing is written to the
 * groups until TransferFromReserveBox, which asks the player first and can still undo its
 * provisional changes.
 */
#include "game/air/aog/reserve_transfer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <tuple>

#include "engine/hex_grid.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

namespace {

// How far "Multiple air bases" looks for more room, in hexes from the target base.
constexpr int kFurthestExtraBase = 9;
constexpr int kNoDistance = 99'999;

int FreeRoom(UnitId base) { return gAirDivs.GetAirBase(base).FreeCapacity(/*countArriving=*/false, /*byToe=*/true); }

bool IsArrivedOnMap(UnitId id) { return gUnits[id].delay < 1 && IsUnitOnMap(id); }

bool IsOwnAirBase(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.player == gGame.side && unit.hq == kHqAirBase && IsArrivedOnMap(id);
}

// The side's air base nearest the hex that has room; between bases as near, the one with more room.
UnitId NearestAirBaseWithRoom(Hex centre) {
  UnitId best = 0;
  std::tuple<int, int> bestScore{INT_MAX, 0};
  for (UnitId id : UnitIds()) {
    if (!IsOwnAirBase(id)) continue;
    const int room = FreeRoom(id);
    if (room <= 0) continue;
    // Tuples compare distance first. Room is negated so that more of it sorts lower: at distance
    // 4, room 30 gives (4, -30) and beats room 20 with (4, -20).
    const std::tuple<int, int> score{HexStepDistance(centre, GetUnitHex(id)), -room};
    if (score < bestScore) {
      best = id;
      bestScore = score;
    }
  }
  return best;
}

UnitId NearestAirHq(UnitId from) {
  UnitId best = 0;
  int bestDistance = kNoDistance;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != gGame.side || (unit.hq != kHqArmy && unit.hq != kHqCorps)) continue;
    if (!UnitIsAirHq(id) || !IsArrivedOnMap(id)) continue;
    if (const int distance = DistanceUnitToUnit(from, id); distance < bestDistance) {
      best = id;
      bestDistance = distance;
    }
  }
  return best;
}

// Hexes from the base to the middle of the AOG's bases; 0 when it has none on the map.
int RangeToAirDiv(UnitId base, const airDiv_c& div) {
  const Hex centre = div.hexBounds.Centre();
  // Bounds without any base on the map have a centre below 1, which is not a place to measure
  // from.
  return centre.x < 1 ? 0 : HexStepDistance(GetUnitHex(base), centre);
}

// A TOE of 0 counts as 1 to avoid dividing by zero. With 15 ready of 20 the result is 75.
int ReadyPercentOfToe(AirGroupId id) { return gAirGroups[id].ready * 100 / std::max(GetAirGroupToeSize(id), 1); }

// The side's other air bases within reach of the target, ring by ring, that have room for the smallest group.
std::vector<UnitId> ExtraBaseCandidates(UnitId target, int smallestGroup) {
  const Hex centre = GetUnitHex(target);
  std::vector<UnitId> bases;
  for (int ring = 1; ring <= kFurthestExtraBase; ++ring) {
    for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
      for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
        const Hex hex{x, y};
        // The loops cover the whole square, but just the hexes exactly this far away pass. Nearer
        // bases are therefore listed first, no hex is taken twice, and the target itself is left
        // out.
        if (HexStepDistance(centre, hex) != ring || !IsHexOnMap(hex)) continue;
        const UnitId base = FriendlyAirBaseAt(hex, gGame.side);
        if (base > 0 && FreeRoom(base) > smallestGroup) bases.push_back(base);
      }
    }
  }
  return bases;
}

void SetBaseNeeds(UnitId target, const std::vector<UnitId>& extraBases, AirGroupId filter) {
  SetUnitSupplyRequirement(target, filter);
  for (UnitId base : extraBases) SetUnitSupplyRequirement(base, filter);
}

}  // namespace

void ReserveTransfer_c::ChooseTransferTargets(UnitId selectedUnit, AirDivId openedFor) {
  // The target stays 0 when no base is selected and the AOG has no place on the map, or no base
  // with room is found.
  targetBase = 0;
  if (UnitIds().contains(selectedUnit) && gUnits[selectedUnit].hq == kHqAirBase) {
    targetBase = selectedUnit;
  } else if (const airDiv_c* div = gAirDivs.Find(openedFor); div && IsHexOnMap(div->hexBounds.Centre())) {
    targetBase = NearestAirBaseWithRoom(div->hexBounds.Centre());
  }

  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  // The HQ comes from the AOG that is current, even if the transfer was opened for another. It has
  // to be set before the target AOG, whose last fallback reads it.
  targetHq = current ? current->GetHq() : NearestAirHq(targetBase);

  if (openedFor != 0) {
    targetAog = openedFor;
  } else if (current) {
    targetAog = current->Id();
  } else {
    targetAog = UnitIds().contains(targetHq) ? gUnits[targetHq].airDivIndex : 0;
  }
}

void ReserveTransfer_c::RebuildEntries() {
  entries.clear();
  extraBases.clear();
  // The counts are zeroed and the map is not cleared, so whatever else is stored for a type
  // survives a rebuild.
  for (auto& [aircraftClass, type] : planeTypes) type.count = 0;
  depletedCount = 0;
  const airDiv_c* div = gAirDivs.Find(targetAog);
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.player != gGame.side || group.groupArrived != 0 || !IsAirGroupInReserveBox(id)) continue;
    // With target 0 the whole reserve of the side is listed. A target above 0 that cannot be found
    // lists nothing.
    if (targetAog >= 1 && (!div || !div->CanAcceptAirGroup(id))) continue;
    ++planeTypes[gAircraft[group.airType].type].count;
    entries.push_back({id});
    if (IsAirGroupDepleted(id)) ++depletedCount;
  }

  // A lower AOG is filled at once with the best crews that it has room for; with "Multiple air bases" only its
  // command points bound them, since the overflow goes to the next bases.
  if (div && div->LevelRank() < 2) {
    // Experience decides first, then the percentage of ready aircraft, then morale, with the
    // highest in front.
    std::ranges::stable_sort(entries, std::greater{}, [](const reserveEntry_s& entry) {
      const airGroup_s& group = gAirGroups[entry.group];
      return std::tuple{int{group.exp}, ReadyPercentOfToe(entry.group), int{group.morale}};
    });
    for (reserveEntry_s& entry : entries) {
      if (!div->CanAcceptAirGroup(entry.group) || IsAirGroupDepleted(entry.group)) continue;
      // The first crew that is refused ends the filling, so that weaker ones further down do not
      // slip into the gap. Depleted groups are merely passed over.
      if (!CanSelect(entry.group, gMultipleAirBases, /*show=*/false)) break;
      entry.selected = true;
      // The base is set at once, since the next CanSelect counts the groups selected so far by
      // their base.
      entry.base = targetBase;
    }
  }
  dirty = false;
  showDepleted = false;
  aircraftFilter = 0;
}

void ReserveTransfer_c::DistributeToAirBases(bool multipleBases) {
  extraBases.clear();
  if (!multipleBases) {
    for (reserveEntry_s& entry : entries) {
      if (entry.selected) entry.base = targetBase;
    }
    return;
  }
  int smallest = INT_MAX;
  // Unselected entries count here too, so the limit for a useful base is the smallest group in the
  // list.
  for (const reserveEntry_s& entry : entries) smallest = std::min(smallest, AirGroupBaseSpace(entry.group));

  // Wide enough for the room of a base that already holds the most groups, less what is sent there all the same.
  std::int64_t free = FreeRoom(targetBase);
  UnitId current = targetBase;
  std::vector<UnitId> candidates;
  bool gathered = false;
  std::size_t next = 0;
  for (reserveEntry_s& entry : entries) {
    if (!entry.selected) continue;
    const int space = AirGroupBaseSpace(entry.group);
    // A group that does not fit moves the filling on to the next base, and earlier bases are not
    // tried again. With room 10 at the target, room 20 at the next and groups of 6, 6 and 3, the
    // first goes to the target and the other two to the next base.
    if (free < space) {
      // The search covers many hexes, so it is made once and not before it is needed.
      if (!gathered) candidates = ExtraBaseCandidates(targetBase, smallest);
      gathered = true;
      if (next < candidates.size()) {
        current = candidates[next++];
        free = FreeRoom(current);
        extraBases.push_back(current);
      }
    }
    // When no candidates are left, the current base takes the remaining groups and free goes below
    // zero.
    free -= space;
    entry.base = current;
  }
}

void ReserveTransfer_c::FitToTargetBase() {
  for (reserveEntry_s& entry : entries) entry.base = targetBase;
  // Groups are dropped from the end of the list, so the front of it is kept longest. The loop
  // stops at the first group that can be added back to those still selected, which shows that the
  // rest fit as well.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (!entry->selected) continue;
    // The entry has to be deselected for the test, or its space and command points would be
    // counted twice.
    entry->selected = false;
    entry->base = 0;
    if (CanSelect(entry->group, false, false)) {
      entry->selected = true;
      entry->base = targetBase;
      return;
    }
  }
}

PendingAirTransfer ReserveTransfer_c::Pending(bool multipleBases) const {
  PendingAirTransfer pending{targetBase, targetAog, multipleBases, {}};
  for (const reserveEntry_s& entry : entries) {
    if (!entry.selected) continue;
    // Each base gets one destination, which collects the groups bound for it, in the order in
    // which the bases first appear.
    auto destination = std::ranges::find(pending.selected, entry.base, &transferDest_s::base);
    if (destination == pending.selected.end()) {
      pending.selected.push_back({{}, entry.base});
      destination = pending.selected.end() - 1;
    }
    destination->groups.push_back(entry.group);
  }
  return pending;
}

bool ReserveTransfer_c::CanSelect(AirGroupId group, bool multipleBases, bool show) const {
  // CheckAirGroupAssignment looks the AOG up without testing its id, so an invalid one is refused
  // here.
  if (!gAirDivs.IsValid(targetAog)) return false;
  return CheckAirGroupAssignment(Pending(multipleBases), group, show);
}

bool ReserveTransfer_c::ToggleEntry(AirGroupId group, bool multipleBases) {
  const auto entry = std::ranges::find(entries, group, &reserveEntry_s::group);
  if (entry == entries.end()) return false;
  // Taking a group out needs no check, because it can only free room and command points.
  if (entry->selected) {
    entry->selected = false;
    entry->base = 0;
    return true;
  }
  if (!CanSelect(group, multipleBases, /*show=*/true)) return false;
  entry->selected = true;
  entry->base = targetBase;
  return true;
}

void ReserveTransfer_c::ClearSelection() {
  for (reserveEntry_s& entry : entries) {
    entry.selected = false;
    entry.base = 0;
  }
}

int ReserveTransfer_c::SelectedCount() const {
  return static_cast<int>(std::ranges::count(entries, true, &reserveEntry_s::selected));
}

int ReserveTransfer_c::PendingCommandPoints() const {
  int points = 0;
  for (const reserveEntry_s& entry : entries) points += entry.selected ? AirGroupCommandPointCost(entry.group) : 0;
  return points;
}

int ReserveTransfer_c::PendingBaseSpace(UnitId base) const {
  int space = 0;
  for (const reserveEntry_s& entry : entries) {
    if (entry.selected && entry.base == base) space += AirGroupBaseSpace(entry.group);
  }
  return space;
}

int ReserveTransfer_c::PendingSupportNeed() const {
  int need = 0;
  for (const reserveEntry_s& entry : entries) need += entry.selected ? AirGroupLoad(entry.group) : 0;
  return need;
}

TransferAirDivCandidate ReserveTransfer_c::Describe(AirDivId id) const {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return {};
  return {id, div->CommandPointsUsed(), div->CommandPointLimit(), RangeToAirDiv(targetBase, *div)};
}

std::vector<TransferAirDivCandidate> ReserveTransfer_c::ListAirDivCandidates(bool topLevelOnly) const {
  const int pending = PendingCommandPoints();
  std::vector<TransferAirDivCandidate> candidates;
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (div.delay >= 1 || div.player != gGame.side || (topLevelOnly && div.LevelRank() != 2)) continue;
    // Each selected group is tested by itself here, so a candidate may accept them singly and
    // still lack the points for them together. The sum is tested below.
    const bool takesAll = std::ranges::all_of(
        entries, [&](const reserveEntry_s& entry) { return !entry.selected || div.CanAcceptAirGroup(entry.group); });
    if (!takesAll) continue;
    const TransferAirDivCandidate candidate = Describe(id);
    // The total has to stay below the limit: with 12 points used of 20, a selection of 7 is listed
    // and one of 8 is not.
    if (candidate.used + pending < candidate.limit) candidates.push_back(candidate);
  }
  std::ranges::stable_sort(candidates, {}, [](const TransferAirDivCandidate& candidate) {
    // The nearest AOG comes first, then the one with the lower limit, then the one with fewer
    // points used. An AOG without bases on the map has range 0 and so sorts with the nearest.
    return std::tuple{candidate.range, candidate.limit, candidate.used};
  });
  return candidates;
}

bool ReserveTransfer_c::TransferFromReserveBox() {
  if (!gFrontend->ShowMessage(u"Transfer selected air groups from Reserve TB?")) return false;
  // This copy is what the steps below work on, so they do not depend on the entries staying
  // unchanged while the groups are moved.
  std::vector<reserveEntry_s> selected;
  std::ranges::copy_if(entries, std::back_inserter(selected), &reserveEntry_s::selected);

  for (const reserveEntry_s& entry : selected) {
    // The groups are booked at their bases provisionally, so that the needs set below can take
    // them into account. They are still in the reserve box at this point.
    gAirGroups[entry.group].base = static_cast<std::int16_t>(entry.base);
    gAirGroups[entry.group].transferTo = 0;
  }
  SetBaseNeeds(targetBase, extraBases, kBasedAndIncomingAirGroups);

  int worst = 0;
  for (const reserveEntry_s& entry : selected) {
    gAirGroups[entry.group].transferTo = static_cast<std::int16_t>(entry.base);
    // The needs of the bases have just been set for the whole selection, so they are not
    // recomputed for each group.
    if (!CheckAirBaseResupply(entry.group, /*recompute=*/false, AirTransferMode::Planned)) {
      worst = std::max<int>(worst, gUnits[entry.base].airTransferDelay);
    }
  }

  if (worst > 0 && !gFrontend->ShowMessage(FailedResupplyText(worst))) {
    // Refusing undoes both provisional fields and sets the needs again from the groups that are
    // really based there. The entries stay selected, so the player can change the choice and try
    // again.
    for (const reserveEntry_s& entry : selected) {
      gAirGroups[entry.group].base = 0;
      gAirGroups[entry.group].transferTo = 0;
    }
    SetBaseNeeds(targetBase, extraBases, kBasedAirGroups);
    return false;
  }

  // Placing a group also clears its theatre box and the transfer mark set above.
  for (const reserveEntry_s& entry : selected) gAirDivs.PlaceReserveAirGroup(entry.group, targetAog, entry.base);
  if (airDiv_c* div = gAirDivs.Find(targetAog); div && div->LevelRank() < 2 && div->parent < 1) {
    const AirDivId above = UnitIds().contains(targetHq) ? gUnits[targetHq].airDivIndex : 0;
    // The comparison keeps an AOG from becoming its own parent when the HQ's AOG is the target
    // itself.
    if (const airDiv_c* parent = gAirDivs.Find(above); parent && above != targetAog) {
      div->SetParent(above);
      // A parent that follows no HQ leaves the AOG's own setting alone.
      if (parent->followHq > 0) div->SetFollowHq(parent->followHq);
    }
  }
  if (airDiv_c* current = gAirDivs.Find(CurrentAirDiv())) {
    current->Recompute();
    RefreshAirDivMapData();
  }
  return true;
}

void ReserveTransfer_c::Reset() {
  entries.clear();
  extraBases.clear();
  // The targets are kept. The flag stays set until RebuildEntries has filled the list again.
  dirty = true;
}

std::u16string FailedResupplyText(int code) {
  static constexpr std::array<std::pair<int, std::u16string_view>, 4> kShortages{
      {{1, u"Low Fuel"}, {2, u"Low Ammo"}, {4, u"Low Supply"}, {8, u"Low Air Support"}}};
  std::u16string text = u"Failed to resupply air base:";
  for (const auto& [bit, shortage] : kShortages) {
    // The code is a sum of bits, so 5 is 1 and 4 and names low fuel and low supply.
    if (code & bit) text.append(u"~").append(shortage);
  }
  return text + u"~Continue air transfer?";
}

}  // namespace qv
