/*
 * Pairs the worn-out groups of an AOG's subtree with fresh ones from its side's reserve, and
 * carries out the exchange. The list is built first, and each depleted group then gets a matching
 * candidate if one is left. Rotating puts the replacement in the old group's place and sends the
 * old one away; the other function just sends them away. Both walk a finished list, so the moves
 * may change the AOGs' membership meanwhile.
 */
#include "game/air/aog/depleted_groups.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/subtree.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/orders/air_group_orders.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {
namespace {

int AirProfileOf(AirGroupId group) { return gAircraft.get(gAirGroups[group].airType).airProfile; }

// The fresh groups of a side's reserve, the most experienced and strongest first.
std::vector<AirGroupId> ReplacementCandidates(Side side) {
  std::vector<AirGroupId> candidates;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].player == side && IsAirGroupInReserveBox(id) && !IsAirGroupDepleted(id)) {
      candidates.push_back(id);
    }
  }
  // Experience 80 with 10 ready aircraft scores 800 and comes before 70 with 11, which scores 770.
  // Groups with equal scores stay in id order.
  const auto strength = [](AirGroupId id) { return gAirGroups[id].exp * gAirGroups[id].ready; };
  std::ranges::stable_sort(candidates, [&](AirGroupId a, AirGroupId b) { return strength(a) > strength(b); });
  return candidates;
}

void AssignReplacements(std::vector<DepletedAirGroup>& pairs, Side side) {
  std::vector<AirGroupId> candidates = ReplacementCandidates(side);
  for (DepletedAirGroup& pair : pairs) {
    const airGroup_s& depleted = gAirGroups[pair.group];
    // The candidates are sorted, so the first that fits is also the strongest. It is erased once
    // taken, because one reserve group can replace just one depleted group.
    const auto fits = std::ranges::find_if(candidates, [&](AirGroupId id) {
      return AirProfileOf(id) == AirProfileOf(pair.group) && gAirGroups[id].type == depleted.type;
    });
    // The pair stays in the list without a replacement, and RotateDepletedAirGroups passes over
    // it.
    if (fits == candidates.end()) continue;
    pair.replacement = *fits;
    candidates.erase(fits);
  }
}

}  // namespace

std::vector<DepletedAirGroup> airDiv_c::ListDepletedAirGroups(bool freeToMove) const {
  std::vector<DepletedAirGroup> pairs;
  ForEachAirGroup(*this, [&](AirGroupId group) {
    if (IsAirGroupDepleted(group) && (!freeToMove || CanSendAirGroupToReserve(group))) pairs.push_back({group});
  });
  AssignReplacements(pairs, player);
  return pairs;
}

void airDivList_c::PlaceReserveAirGroup(AirGroupId id, AirDivId div, UnitId base) {
  airGroup_s& group = gAirGroups[id];
  group.base = static_cast<std::int16_t>(base);
  // This has to be zero before AssignAirGroup runs, which would otherwise bring the group out of
  // its box itself and could overwrite the base chosen here with the AOG's first one.
  group.theaterBox = 0;
  group.transferTo = 0;
  RebuildAirGroupPlanes(id, true);
  group.traveled = std::numeric_limits<std::int32_t>::max();
  if (IsValid(div)) AssignAirGroup(id, div, false);
  if (airDiv_c* current = Find(CurrentAirDiv())) {
    current->Recompute();
    RefreshAirDivMapData();
  }
}

void RotateDepletedAirGroups(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return;
  for (const DepletedAirGroup& pair : div->ListDepletedAirGroups(true)) {
    if (pair.replacement == 0) continue;
    const airGroup_s& depleted = gAirGroups[pair.group];
    // The replacement goes in first, because sending the depleted group away zeroes the AOG and
    // base that are read here through the reference.
    gAirDivs.PlaceReserveAirGroup(pair.replacement, depleted.airDivIndex, depleted.base);
    UpdateAirGroupPilotAverages(pair.group);
    SendAirGroupToReserve(pair.group);
  }
}

void SendDepletedAirGroupsToReserve(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div) return;
  for (const DepletedAirGroup& pair : div->ListDepletedAirGroups(true)) {
    UpdateAirGroupPilotAverages(pair.group);
    SendAirGroupToReserve(pair.group);
  }
}

}  // namespace qv
