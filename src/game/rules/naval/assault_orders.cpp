// Choosing the beach for an assault, and sailing for it.
#include <optional>

#include "game/combat/record/combat_predicates.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/move/undo.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {

bool gAmphibiousPlanning = false;

namespace {

constexpr std::u16string_view kInvalidOrders = u"Invalid Amphibious Orders";
constexpr int kAssaultPathBudget = 9999;
// Entry 0 is the beach, so this is the hex two steps short of it, where the task force waits to
// land.
constexpr int kLastSeaStep = 2;  // of the move path, whose first entry is the beach

struct AssaultForce {
  // Stays 0 when the stack holds no task force, which CheckAssault refuses.
  UnitId taskForce = 0;
  int load = 0;
};

// The result converts to an empty optional, so a caller can show the reason and give up in one
// return statement.
std::nullopt_t Refuse(std::u16string_view reason) {
  ShowTimedMessage(reason);
  return std::nullopt;
}

bool IsBeach(Hex hex) {
  const int terrain = HexTerrain(hex);
  return terrain == kTerrainClear || terrain == kTerrainWoods || terrain == kTerrainBocage || terrain == kTerrainCity;
}

bool IsTooHeavyToLand(UnitId id) {
  // Only permanently motorized formations are limited by size, and motorized infantry is exempt:
  // with a size value of 8 it passes where another such formation fails.
  return gUnits[id].motorized == kMotorizedPermanent && ToeOf(id).type != kToeTypeMotorizedInfantry &&
         UnitSizeValue(id) > kLargestHeavyLandingSize;
}

bool PlanAssaultRoute(UnitId taskForce, Hex beach) {
  gSelectedTaskForce = TaskForceNumber(taskForce);
  // For a player the flag stays set after the route is found, which makes ValidateAmphibiousOrders
  // plan rather than launch. For the computer it is cleared at once, so that its prepared task
  // forces can sail.
  gAmphibiousPlanning = true;
  const int length = PlanSeaPath(gUnits[taskForce].hex(), beach, kAssaultPathBudget);
  if (gGame.IsComputerRun(gGame.side)) gAmphibiousPlanning = false;
  return length >= 0;
}

// Selects the formations that can go, and plans the task force's route.
std::optional<AssaultForce> MusterForce(hexUnitList_s& order) {
  // The task force's own flag is left as the selection set it; only the formations' flags are
  // worked out afresh here.
  AssaultForce force;
  for (int i = 0; i < order.Size(); ++i) {
    const UnitId id = order.ids[i];
    if (id <= 0) continue;
    if (gUnits[id].hq == kHqNavalTaskForce) {
      if (!PlanAssaultRoute(id, order.target)) return Refuse(u"Sea path to invasion target is blocked!");
      force.taskForce = id;
      continue;
    }
    order.flags[i] = IsAmphibiousEligible(id);
    // Comes before the test of preparation, so one formation that is too heavy spoils the whole
    // order even if it is not prepared yet. A merely unprepared one is left out and adds no load.
    if (order.flags[i] && IsTooHeavyToLand(id)) return Refuse(kInvalidOrders);
    if (gUnits[id].amphibPrep < kMinAmphibiousPreparation) order.flags[i] = false;
    if (order.flags[i]) force.load += UnitLoadCost(id);
  }
  return force;
}

std::optional<AssaultForce> CheckAssault(hexUnitList_s& order) {
  const CityId port = HexCityId(order.Position());
  if (port == 0) return Refuse(kInvalidOrders);
  // Has to come before the tests below, which need the load, the task force and the route that it
  // works out.
  const std::optional<AssaultForce> force = MusterForce(order);
  if (!force) return std::nullopt;
  // A load that exactly equals the port's points still passes.
  if (force->load > gCities[port].portPoints) return Refuse(u"Not enough port capacity to load ships");
  if (gGame.movePathCount < 1 || force->taskForce == 0 || !IsBeach(order.target)) return Refuse(kInvalidOrders);
  return force;
}

void AimAtBeach(unit_s& unit, Hex beach) {
  // Choosing the same beach again changes nothing, so confirming a plan costs no preparation.
  if (Hex{unit.atx, unit.aty} == beach) return;
  unit.atx = static_cast<std::int16_t>(beach.x);
  unit.aty = static_cast<std::int16_t>(beach.y);
  unit.awx = static_cast<std::int16_t>(gGame.movePath[kLastSeaStep].x);
  unit.awy = static_cast<std::int16_t>(gGame.movePath[kLastSeaStep].y);
  const bool preparedBeforeTheWar = gGame.turn == 1 && gGame.startPreparation != 0;
  // A new beach leaves a third of the preparation: 90 becomes 30, just enough to take part, while
  // 89 becomes 29 and falls short. On the first turn a scenario's starting preparation, if there
  // is one, replaces the value instead.
  unit.amphibPrep = preparedBeforeTheWar ? gGame.startPreparation : unit.amphibPrep / 3;
}

void PlanAssault(const hexUnitList_s& order) {
  gAmphibiousPlanning = false;
  for (int i = 0; i < order.Size(); ++i) {
    if (order.ids[i] <= 0) continue;
    unit_s& unit = gUnits[order.ids[i]];
    // While a beach is being chosen, a task force keeps its preparation in `support`.
    if (unit.hq == kHqNavalTaskForce && order.flags[i]) unit.amphibPrep = static_cast<std::uint8_t>(unit.support);
    // Applies to flagged and unflagged units alike, so formations not yet prepared are aimed at
    // the beach too.
    AimAtBeach(unit, order.target);
  }
  BuildTaskForceList();
}

bool HasShipping(int seaZone, int ships) {
  // Each pool must cover the whole number by itself: for 5 ships there must be 5 transports and 5
  // cargo ships, and a surplus of one does not make up for the other.
  return ShipsInPool(ShipKind::Transport, gGame.side, seaZone) >= ships &&
         ShipsInPool(ShipKind::Cargo, gGame.side, seaZone) >= ships;
}

bool AcceptsEnemyWaters() {
  // The computer is never asked, and a player only when the route touches enemy hexes.
  if (gGame.IsComputerRun(gGame.side) || gPathEnemyHexCount <= 0) return true;
  return gFrontend->ShowMessage(Format(u"Amphib path contains %d enemy hexes - continue?", gPathEnemyHexCount));
}

// Everything that can refuse a launch is tested here, before LaunchAssault takes ships or moves
// units. The question to the player comes last, so it is put only when nothing else stands in the
// way.
bool MayLaunch(const AssaultForce& force, Hex beach) {
  const unit_s& taskForce = gUnits[force.taskForce];
  if (taskForce.atx < 1) {
    ShowTimedMessage(u"Amphibious target hex has not been set");
    return false;
  }
  // Refuses without a message when the order points at another beach than the one the task force
  // prepared for.
  if (Hex{taskForce.atx, taskForce.aty} != beach) return false;
  if (!gAmphibTargets.contains(TaskForceNumber(force.taskForce))) {
    ShowTimedMessage(kInvalidOrders);
    return false;
  }
  if (!HasShipping(GetHexSeaZone(beach), ShipsForLoad(force.load))) {
    ShowTimedMessage(u"Not enough available shipping");
    return false;
  }
  return AcceptsEnemyWaters();
}

void AssignShips(const AssaultForce& force, int seaZone) {
  const int count = ShipsForLoad(force.load);
  for (ShipKind kind : kShipKinds) {
    // The full count is taken for each kind, not shared out among them, and is added to the ships
    // that the task force already has.
    TakeShips(kind, gGame.side, seaZone, count);
    elementSlot_s& ships = ShipsOf(force.taskForce, kind);
    ships.u = static_cast<std::int16_t>(ShipElement(kind));
    ships.num = static_cast<std::int16_t>(ships.num + count);
    ships.dam = 0;
  }
}

void SweepRoute(Side side) {
  const HexPath route = OrderMovePath();
  // Leaves out the route's first entry, so the route must have at least one.
  for (Hex hex : std::span(route).subspan(1)) {
    if (HexIsWater(hex)) SinkEnemyShippingAround(hex, side);
  }
}

bool IsFitToLand(UnitId id) {
  return IsCombatUnit(id) && !IsUnitEmpty(id) && gUnits[id].routed < 1 && !TestUnitAndAttached(id);
}

// Uses up the unit's movement for the turn and ties it to the numbered assault.
void Commit(unit_s& unit, int number) {
  unit.cur = 0;
  unit.curStrat = 0;
  unit.amphibOrders = static_cast<std::uint8_t>(number);
}

// Formations for which the assault has no place left stay in port.
void Embark(const hexUnitList_s& order, int number) {
  amphibOrder_s& assault = gAmphibTargets[number];
  // Moves on only when a formation is taken, so the landing places fill from 0 without gaps,
  // however many units of the stack are passed over.
  int place = 0;
  for (int i = 0; i < order.Size(); ++i) {
    const UnitId id = order.ids[i];
    if (id <= 0 || !order.flags[i]) continue;
    if (gUnits[id].hq == kHqNavalTaskForce) {
      assault.taskForce = gTaskForcePlans[number].taskForce = id;
      Commit(gUnits[id], number);
    } else if (assault.landingUnits.contains(place) && IsFitToLand(id)) {
      PlayEmbarkSound();
      assault.landingUnits[place++] = id;
      gUnits[id].loaded = kLoadedSea;
      Commit(gUnits[id], number);
    }
  }
}

void SailToSource(const amphibOrder_s& assault) {
  const Hex source = assault.source();
  // Own units are cleared out first to make room for the arriving force.
  EvacuateUnitsFromHex(source, gGame.side);
  if (source.x <= 0 || source.y <= 0) return;
  for (UnitId id : assault.units()) {
    if (id <= 0) continue;
    PlaySailingSound();
    gUnits[id].delay = 0;
    MoveUnitToHex(id, source);
  }
}

void LaunchAssault(const hexUnitList_s& order, const AssaultForce& force) {
  const Hex beach = order.target;
  const Hex source = gGame.movePath[kLastSeaStep];
  const int number = TaskForceNumber(force.taskForce);
  // The ships taken and the assault orders are not part of the undo snapshot, so the launch must
  // be final.
  gUndoAllowed = false;
  AssignShips(force, GetHexSeaZone(beach));

  amphibOrder_s& assault = gAmphibTargets[number];
  // Replaces the whole record, including any landing units left in it, so it must come before
  // Embark fills the places and SailToSource reads them.
  assault = {0, {}, beach.x, beach.y, source.x, source.y, SeaPathDanger()};
  gTaskForcePlans[number].landing = beach;
  gTaskForcePlans[number].source = source;
  ShowTimedMessage(u"Amphibious Path Attrition: %d", assault.pathAttrition);

  SweepRoute(gUnits[force.taskForce].player);
  Embark(order, number);
  SailToSource(assault);
  gFrontend->InvalidateWindow(kWindowTopBar);
  BuildTaskForceList();
}

}  // namespace

// CheckAssault must run before the choice between planning and launching, because planning the
// route sets the flag on which that choice rests.
void ValidateAmphibiousOrders() {
  gGame.mapMode = MapMode::Amphibious;
  hexUnitList_s& order = gGame.selectedStack;
  const std::optional<AssaultForce> force = CheckAssault(order);
  if (!force) return;
  // A player's order is therefore a plan unless gAmphibiousOrderActive is set, as
  // LaunchAmphibiousAssault does. The computer launches as soon as its task force has any
  // preparation; the formations need kMinAmphibiousPreparation to be taken along.
  const bool launching = gUnits[force->taskForce].amphibPrep >= 1 && (!gAmphibiousPlanning || gAmphibiousOrderActive);
  if (!launching) {
    PlanAssault(order);
  } else if (MayLaunch(*force, order.target)) {
    LaunchAssault(order, *force);
  }
}

}  // namespace qv
