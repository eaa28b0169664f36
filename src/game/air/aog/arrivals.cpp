/*
 * Brings one side's AOGs into play and supplies new Guards AOGs with Guards groups. For each AOG
 * the delay is counted down and due renames are applied, and either step can mark a low-level AOG
 * as newly Guards. Only after that walk are ordinary groups converted for the marked ones.
 * Separately, a German Stab group in the reserve makes sure that the AOG named after the slash in
 * its own name exists.
 */
#include <algorithm>

#include "engine/text/unicode.h"
#include "game/air/air_group_changes.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/hex/sides.h"
#include "game/theatre/box_queries.h"

namespace qv {

namespace {

// The command points of Guards groups that there should be for each AOG that competes for them.
constexpr int kGuardsPointsPerAirDiv = 27;

// Empty for the roles that have none.
std::string_view GuardsDesignation(const aircraft_s& model) {
  // Tested before the type, so a biplane bomber gets this designation whatever role its model has.
  if (gAirTypes.get(model.airProfile).name.contains("Biplane Bomber")) return "NBAP";
  switch (model.type) {
    case kAircraftFighter:
    case kAircraftFighterBomber:
    case kAircraftNightFighter:
    case kAircraftJetFighter: return "IAP";
    case kAircraftTacticalBomber: return "ShAP";
    case kAircraftLevelBomber:
    case kAircraftTorpedoBomber: return "BAP";
    case kAircraftRecon: return "ORAP";
    case kAircraftTransport: return "TAP";
    default: return {};
  }
}

void MakeGuardsGroup(AirGroupId group) {
  const std::string_view designation = GuardsDesignation(gAircraft.get(gAirGroups[group].airType));
  gAirGroups[group].guards = 1;
  if (!designation.empty()) RenameAirGroup(group, designation);
}

// The AOG itself, and the others that fly all that it flies.
int CountCompetitors(const airDiv_c& div) {
  // Every set includes the empty one, so without this line an AOG that flies nothing would compete
  // with all the others.
  if (div.existingProfiles.empty()) return 1;
  return static_cast<int>(std::ranges::count_if(gAirDivs.divs, [&](const airDiv_c& other) {
    // Needs both ranges sorted. The AOG includes its own profiles, so the count is at least 1.
    return std::ranges::includes(other.existingProfiles, div.existingProfiles);
  }));
}

bool CouldServeIn(const airDiv_c& div, AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  return group.nat == kNationSovietUnion && group.type >= kAirSizeGroup && group.type <= kAirSizeFlight &&
         div.CanAcceptAirGroup(id);
}

int AvailableGuardsPoints(const airDiv_c& div) {
  int points = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (!group.guards || !CouldServeIn(div, id)) continue;
    if (IsAirGroupPresent(id) || IsAirGroupInTheaterBox(id) || group.transferFromBox > 0) {
      points += AirGroupCommandPointCost(id);
    }
  }
  return points;
}

// Converts groups, those in the reserve first, until a new Guards AOG has enough to draw on.
void RaiseGuardsGroups(const airDiv_c& div) {
  // With two competitors and 40 points at hand, 27 * 2 - 40 leaves 14 to raise. Groups costing 9
  // each bring that to 5 and then -4, so the last one may overshoot.
  int wanted = kGuardsPointsPerAirDiv * CountCompetitors(div) - AvailableGuardsPoints(div);
  for (const auto isAtHand : {IsAirGroupInReserveBox, IsAirGroupPresent}) {
    for (AirGroupId id : AirGroupIds()) {
      if (wanted <= 0) return;
      if (gAirGroups[id].guards || !CouldServeIn(div, id) || !isAtHand(id)) continue;
      MakeGuardsGroup(id);
      wanted -= AirGroupCommandPointCost(id);
    }
  }
}

void CountDownDelay(airDiv_c& div) {
  div.arrived = false;
  // A delay of 2 becomes 1 and returns; the next call makes it 0 and the AOG arrives. Delays below
  // 1 or from kDelayDisabled up are left untouched.
  if (div.delay < 1 || div.delay >= kDelayDisabled || --div.delay > 0) return;
  AddGameEvent(LogCategory::Arrival, u"Air Operational Group %s ARRIVED", div.name);
  div.arrived = true;
}

void ApplyDueRenames(airDiv_c& div) {
  const auto isDue = [](const airDivRename_s& rename) { return rename.turn <= gGame.turn; };
  for (const airDivRename_s& rename : div.renames) {
    if (!isDue(rename)) continue;
    AddGameEvent(LogCategory::Rename, u"Air Operation Group '%s' RENAMED TO '%s'", div.name, rename.name);
    div.SetName(rename.name);
    div.RefreshGuardsFlag();
    div.DeriveAllowedProfiles();
  }
  // Erased after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(div.renames, isDue);
}

}  // namespace

void ArriveAirDiv(Side side) {
  std::vector<AirDivId> newGuards;
  for (airDiv_c& div : gAirDivs.divs) {
    if (div.player != side) continue;
    const bool wasGuards = div.guards;
    CountDownDelay(div);
    ApplyDueRenames(div);
    // An AOG that was already Guards counts when it arrives; another counts when a rename makes it
    // Guards, arrived or not.
    if (div.IsLowLevel() && (wasGuards ? div.arrived : div.guards)) newGuards.push_back(div.Id());
  }
  // Points are counted afresh for each AOG, so groups converted for one also count for the next
  // that could take them.
  for (AirDivId id : newGuards) RaiseGuardsGroups(gAirDivs.divs[id]);
}

void airDivList_c::EnsureStabAirDiv(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const std::size_t slash = group.name.view().find('/');
  if (group.nat != kNationGermany || !group.name.contains("Stab") || slash == std::string_view::npos) return;
  // "Stab/JG 5" gives "JG 5".
  const std::u16string name = ToWide(group.name.view().substr(slash + 1));
  if (name.empty() || !IsAirGroupInReserveBox(id)) return;

  if (const AirDivId known = FindByName(name); known >= 0) {
    divs[known].delay = 0;
    return;
  }
  airDiv_c& div = divs[Append()];
  div.SetName(name);
  div.nat = kNationGermany;
  div.player = static_cast<std::int16_t>(NationSide(kNationGermany));
  div.DeriveAllowedProfiles();
  RebuildTree();
}

}  // namespace qv
