// Carrying out the assaults that wait off the coast.
#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/ai/grids.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/air/airborne_drops.h"
#include "game/combat/battle.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/ships.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/units/arrivals.h"

namespace qv {
namespace {

// Open beaches are taken first, the defended ones in a random order: in each pass with one chance in so many.
constexpr int kNever = 0;
constexpr int kOpposedLandingOdds[] = {kNever, 4, 2, 1};

bool IsWaitingToLand(const amphibOrder_s& assault, Side side) {
  const bool onMap = IsPlayableCell(assault.beach()) && gGame.mapLimits.Contains(assault.x, assault.y);
  return onMap && IsPlayableCell(assault.source()) && assault.taskForce > 0 &&
         gUnits.get(assault.taskForce).player == side;
}

// False for a unit that has been sunk or withdrawn since it sailed.
bool IsStillAfloat(UnitId id) {
  const unit_s& unit = gUnits.get(id);
  return id > 0 && unit.type > 0 && unit.theaterBox == kBoxMap && (unit.x > 0 || unit.delay < 1);
}

// Brings the assault's units to the beach, and lists them for the attack.
hexUnitList_s RunIn(int number) {
  const amphibOrder_s& assault = gAmphibTargets[number];
  hexUnitList_s attackers{.x = assault.sourceX, .y = assault.sourceY, .target = assault.beach()};
  EvacuateUnitsFromHex(assault.source(), gGame.side);
  for (UnitId id : assault.units()) {
    if (!IsStillAfloat(id)) continue;
    unit_s& unit = gUnits[id];
    unit.delay = 0;
    MoveUnitToHex(id, assault.source());
    unit.loaded = kLoadedSea;
    AmphibiousLandingLosses(id, number);
    unit.atx = 0;
    unit.aty = 0;
    unit.amphibPrep = 0;
    attackers.Add(id, true);
  }
  return attackers;
}

void EstablishBeachhead(const amphibOrder_s& assault, NationId nation, UnitId army) {
  const Hex beach = assault.beach();
  gHexes[beach].seaZone = gHexes[beach].coastSeaZone = gHexes[assault.source()].seaZone;
  gAIMarkGrid[beach] = 1;
  MakeTemporaryPort(beach, gGame.side, nation, assault.taskForce);
  if (const CityId port = HexCityId(beach)) gCities[port].tempPortHq = static_cast<std::int16_t>(army);
  LandCommandoUnits(assault.taskForce, beach, army);
}

void Land(int number) {
  gGame.mapMode = MapMode::Amphibious;
  const amphibOrder_s assault = gAmphibTargets[number];
  const hexUnitList_s attackers = RunIn(number);
  gAmphibTargets[number] = {};
  if (attackers.Size() == 0) return;

  const UnitId last = attackers.Ids().back();
  const NationId nation = gUnits[last].nat;
  PlaySailingSound();
  gGame.battleAttackers = attackers;
  gGame.attackKind = AttackKind::Deliberate;
  ResolveBattle(gGame.side, OtherSide(gGame.side), assault.beach());
  if (HexController(assault.beach()) == gGame.side) EstablishBeachhead(assault, nation, ArmyHQOfUnit(last));
}

// True when there was any.
bool ExecuteAssaults() {
  bool landed = false;
  for (int odds : kOpposedLandingOdds) {
    for (int number : IdRange(0, kAmphibiousOrderSlots)) {
      const amphibOrder_s& assault = gAmphibTargets[number];
      if (!IsWaitingToLand(assault, gGame.side)) continue;
      if (HexHasSideCombatUnit(assault.beach(), OtherSide(gGame.side)) && RandomFromOne(odds) != 1) continue;
      Land(number);
      landed = true;
    }
  }
  if (landed) gAmphibTargets.clear();
  return landed;
}

// Battles and captures take the side to move for the attacker, so the invader has the move while he lands.
bool Invade(Side invader) {
  const ScopedValue move(gGame.side, static_cast<std::int16_t>(invader));
  const ScopedValue mode(gGame.mapMode);
  const bool dropped = ExecutePendingDrops();
  const bool landed = ExecuteAssaults();
  return dropped || landed;
}

}  // namespace

void EvacuateUnitsFromHex(Hex hex, Side side) {
  hexUnitList_s inTheWay;
  ListSideUnitsInHex(hex, side, &inTheWay);
  for (UnitId id : inTheWay.Ids()) {
    const Hex refuge = FindPlacementHexNear(hex, side, kStackingLimit, /*radiusCode=*/1, /*leastInfluence=*/0);
    if (refuge.x > 0) MoveUnitToHex(id, refuge);
  }
}

void ExecutePendingLandings() {
  const Side invader = OtherSide(gGame.side);
  if (invader == kSideNone) return;
  WaitForPendingFloods();
  const bool invaded = Invade(invader);
  const bool portsClosed = RemoveEmptyTemporaryPorts(invader);
  if (invaded || portsClosed) TraceSupplyNetwork();
  ActivateUnits(gGame.side);
}

}  // namespace qv
