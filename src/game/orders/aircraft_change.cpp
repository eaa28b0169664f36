/*
 * Decides which models an air group may change to and carries out the change. ListAircraftOffers
 * screens the models by profile, national custom, role, date and numbers; ChangeAirGroupAircraft
 * checks the base and the group's movement, asks the player, then lowers experience and swaps the
 * planes. It does not screen the model again, so the caller should pass one from the list.
 * National rules speak first, and the general table of roles decides where they are silent.
 */
#include "game/orders/aircraft_change.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/ai/enemy_distance.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/move/undo.h"
#include "game/save/random_streams.h"
#include "game/theatre/box_queries.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {
namespace {

constexpr int kSafeEnemyDistance = 3;
constexpr int kRetrainingPenalty = 2;  // for a new role, and again for another number of engines
constexpr int kLastDamagedRoll = 30;
constexpr int kUpgradeChangedThisTurn = 3;

// These two answer only where the nation's own customs settle the matter.
std::optional<bool> GermanRule(const airGroup_s& group, const aircraft_s& flown, const aircraft_s& model) {
  // A change between the 109 and the 110, either way, is refused unless one of the two is a night
  // fighter.
  const bool crossesOver = (flown.name.contains("109") && model.name.contains("110")) ||
                           (flown.name.contains("110") && model.name.contains("109"));
  if (crossesOver && flown.type != kAircraftNightFighter && model.type != kAircraftNightFighter) return false;
  // "NJG" contains "JG", so the night fighter groups have to be excluded by name.
  if (group.name.contains("JG") && !group.name.contains("NJG") && model.name.contains("110")) return false;
  // This approval overrides RoleAllows: a ZG group on tactical bombers may take a fighter-bomber,
  // which the table grants to the Soviet side alone. The refusals above still come first.
  if (group.name.contains("ZG") && (model.type == kAircraftFighterBomber || model.type == kAircraftNightFighter)) {
    return true;
  }
  return std::nullopt;
}

std::optional<bool> AlliedRule(const airGroup_s& group, const aircraft_s& flown, const aircraft_s& model) {
  if (model.nat == kNationSovietUnion && group.name.contains("NBAP") && !model.name.contains("U-2")) return false;
  if (group.nat == kNationUsa && flown.engineNum != model.engineNum && flown.type > kAircraftNightFighter) {
    // Applies to types numbered above the night fighter. Reconnaissance groups may change between
    // one and two engines, but from two to four is refused.
    if (flown.type != kAircraftRecon || std::max(flown.engineNum, model.engineNum) > 2) return false;
  }
  // Models with more than three engines and those with fewer do not mix, so a twin-engined group
  // cannot go over to a four-engined bomber.
  if (group.nat == kNationBritain && (flown.engineNum > 3) != (model.engineNum > 3)) return false;
  return std::nullopt;
}

// Fighters and jet fighters count as one role and may go over to fighter-bombers. The way back
// depends on trainedAs, so a group returns to the role it came from. Tactical bombers take part on
// the Soviet side only.
bool RoleAllows(const airGroup_s& group, int from, int to) {
  if (from == to) return true;
  const bool soviet = group.player == kSideSoviet;
  const bool toFighter = to == kAircraftFighter || to == kAircraftJetFighter;
  switch (from) {
    case kAircraftFighter:
    case kAircraftJetFighter: return toFighter || to == kAircraftFighterBomber;
    case kAircraftFighterBomber:
      if (toFighter) return group.trainedAs == kTrainedAsFighter;
      return soviet && to == kAircraftTacticalBomber && group.trainedAs == kTrainedAsBomber;
    case kAircraftTacticalBomber: return soviet && to == kAircraftFighterBomber;
    default: return false;
  }
}

// A new model reaches the groups a month after it enters production; a small American one after three.
bool HasReachedGroups(const aircraft_s& model) {
  const bool shipped = model.engineNum == 1 && (model.nat == kNationUsa || model.nat == kNationAmerica);
  // Months count from 0 here so that they can roll over the year. A model of December gives 11 + 1
  // = 12, which is January of the next year; a single-engined American one of November gives 10 +
  // 3 = 13, which is February. A month of 0 is taken as January.
  const int months = std::max(model.month - 1, 0) + (shipped ? 3 : 1);
  return !DateIsBefore(model.year + months / 12, months % 12 + 1, 1);
}

Array<int, kAircraftSlots> CountAircraftInService() {
  Array<int, kAircraftSlots> counts{};
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // The type indexes the table of counts, so a group without a valid one is skipped.
    if (!AircraftIds().contains(group.airType)) continue;
    if (IsAirGroupPresent(id) || IsAirGroupInTheaterBox(id) || group.transferFromBox > 0) {
      counts[group.airType] += AirGroupAircraftCount(id);
    }
  }
  return counts;
}

void Retrain(AirGroupId id, const aircraft_s& from, const aircraft_s& to) {
  airGroup_s& group = gAirGroups[id];
  if (to.type == kAircraftFighterBomber) {
    // Keeps the role that the group leaves, which RoleAllows consults when it wants to change
    // again.
    if (from.type == kAircraftTacticalBomber) group.trainedAs = kTrainedAsBomber;
    if (from.type == kAircraftFighter || from.type == kAircraftNightFighter || from.type == kAircraftJetFighter) {
      group.trainedAs = kTrainedAsFighter;
    }
  }
  // Each comparison adds 1 when it differs, so the penalty is 0, 2 or 4. Going from a
  // single-engined fighter to a twin-engined fighter-bomber costs 4, and a group with experience 3
  // drops to 0, not below.
  const int penalty = kRetrainingPenalty * ((from.type != to.type) + (from.engineNum != to.engineNum));
  group.exp = std::max(group.exp - penalty, 0);
  for (PilotId pilot : ReadyPilotsOf(id)) gPilots[pilot].exp = std::max(gPilots[pilot].exp - penalty, 0);
}

// False when the table of planes is full.
bool DeliverPlane(AirGroupId id, AircraftId model) {
  // Looks for a slot to use for this model before a new record is opened; a negative result from
  // both means that there is no room.
  PlaneId slot = FindPlaneSlot(model);
  if (slot < 0) slot = InitPlaneRecord(model, kPlaneReady, id);
  if (slot < 0) return false;

  airGroup_s& group = gAirGroups[id];
  plane_s& plane = gPlanes[slot];
  // A roll of 30 leaves the plane damaged, one of 31 makes it ready. The roll comes from the
  // group's own stream.
  const bool ready = StreamRandom3(id, 100) > kLastDamagedRoll;
  plane.pilot = -1;
  plane.group = id;
  plane.state = ready ? kPlaneReady : kPlaneDamaged;
  ++group.total;
  ++(ready ? group.ready : group.damaged);
  // A pilot is called for when ready planes outnumber pilots, so damaged ones do not draw any.
  if (group.ready > group.pilotNum) AddPilotToAirGroup(id);
  return true;
}

// False when the plane table filled before all the aircraft were delivered.
bool SwapAircraft(AirGroupId id, AircraftId model) {
  airGroup_s& group = gAirGroups[id];
  // A reference, so that the countdown in the loop below takes the planes out of the stock itself.
  std::int32_t& pool = gAircraftPools[gAircraft[model].nat][model];
  // Must be counted before the old planes are returned. A group of 40 with 25 in the pool gets 25;
  // the last limit keeps `total` from overflowing its type.
  const int wanted =
      std::min({pool, AirGroupAircraftCount(id), int{std::numeric_limits<decltype(group.total)>::max()}});
  // Done while airType still names the old model.
  ReturnAirGroupPlanes(id);
  group.airType = model;
  group.total = 0;
  group.curWS = 0;
  // Marks the group as having flown, so ChangeAirGroupAircraft refuses a second change this turn
  // and CanSendAirGroupToReserve says no.
  group.traveled = std::numeric_limits<std::int32_t>::max();
  group.upgradeDone = kUpgradeChangedThisTurn;
  gUndoAllowed = false;

  // The pool goes down after a delivery has succeeded; the return on a full table skips that step,
  // so the plane that found no slot stays in stock.
  for (; group.total < wanted && pool > 0; --pool) {
    if (!DeliverPlane(id, model)) {
      ShowTimedMessage(u"out of plane slots (%d)", wanted);
      return false;
    }
  }
  UpdateAirGroupPilotAverages(id);
  return true;
}

}  // namespace

bool CanGroupUseAircraft(AirGroupId id, AircraftId aircraft) {
  const airGroup_s& group = gAirGroups[id];
  const aircraft_s& flown = gAircraft.get(group.airType);
  const aircraft_s& model = gAircraft[aircraft];
  // A foreign model needs AirTypeFitsRole to accept it for the group's nation, before any custom
  // or role is looked at.
  if (model.nat < 1 || (model.nat != group.nat && !AirTypeFitsRole(model, group.nat))) return false;
  std::optional<bool> verdict;
  if (group.nat == kNationGermany && model.nat == kNationGermany) verdict = GermanRule(group, flown, model);
  if (!verdict && group.player == kSideSoviet) verdict = AlliedRule(group, flown, model);
  // An empty verdict means that no custom applied; a false one is final and does not reach
  // RoleAllows.
  return verdict.value_or(RoleAllows(group, flown.type, model.type));
}

std::vector<AircraftOffer> ListAircraftOffers(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  const Array<int, kAircraftSlots> inService = CountAircraftInService();
  std::vector<AircraftOffer> offers;
  for (AircraftId model : AircraftIds()) {
    if (gAircraft[model].airProfile != gAircraft.get(group.airType).airProfile) continue;
    if (!CanGroupUseAircraft(id, model) || !HasReachedGroups(gAircraft[model])) continue;
    const AircraftOffer offer{model, gAircraftPools[group.nat][model], inService[model]};
    // A model with an empty pool is still listed while other groups fly it.
    if (offer.inPool > 0 || offer.inService > 0) offers.push_back(offer);
  }
  return offers;
}

AircraftChangeOutcome ChangeAirGroupAircraft(AirGroupId id, AircraftId aircraft) {
  const airGroup_s& group = gAirGroups[id];
  // The search reaches no further than it must: an enemy at distance 2 refuses the change, one at
  // 3 allows it. This and the tests below come before the first change, so a refusal leaves the
  // group untouched.
  if (UnitEnemyDistance(group.base, kSafeEnemyDistance) < kSafeEnemyDistance) {
    ShowTimedMessage(u"Air base too close to enemy unit");
    return AircraftChangeOutcome::Refused;
  }
  if (group.traveled > 0) {
    ShowTimedMessage(u"Can't upgrade - air group has flown this turn");
    return AircraftChangeOutcome::Refused;
  }
  const aircraft_s& flown = gAircraft.get(group.airType);
  const aircraft_s& model = gAircraft[aircraft];
  if (!gFrontend->ShowMessage(Format(u"Swap plane type ~ from %s to %s", flown.name, model.name))) {
    return AircraftChangeOutcome::Refused;
  }
  Retrain(id, flown, model);
  return SwapAircraft(id, aircraft) ? AircraftChangeOutcome::Done : AircraftChangeOutcome::OutOfPlaneSlots;
}

int CountTrainedPilotCrews(AirGroupId group) {
  // With an air division in focus the crews are counted for it, and the group passed in plays no
  // part. Either way the nation's pool is added to the pilots who are free.
  if (const AirDivId focused = FocusedAirDiv(); focused != 0) {
    return gGame.pilotPool.get(gAirDivs.divs[focused].nat) + gAirDivs.divs[focused].CountFreePilots();
  }
  return gGame.pilotPool.get(gAirGroups[group].nat) + static_cast<int>(ListFreePilots(group).size());
}

}  // namespace qv
