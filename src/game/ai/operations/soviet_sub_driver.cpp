/*
 * Plays an ordinary Soviet turn as a fixed chain of phases run by RunSovietAIPhaseSetB. The phases
 * hand each other little directly: they set and read gAIPosture, gAIMotorizedAllowance,
 * gAIInfluenceMode and the supply trace, so moving a phase changes the conditions for those after
 * it. Priority attacks and isolated units come first, then front planning with sea landings and
 * scripted rectangles, and last the attacks and lines along the whole front. The chain stops early
 * when city 2 is Soviet, and goes over to RunSovietAIPhaseSetA when the posture is below 1.
 */
#include "game/ai/operations/soviet_sub_driver.h"

#include <climits>

#include "game/ai/core/area_sweep.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_objectives.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/black_sea_landing.h"
#include "game/ai/operations/city_attacks.h"
#include "game/ai/operations/city_forts.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/defence_line.h"
#include "game/ai/operations/empty_hex_grab.h"
#include "game/ai/operations/front_advance.h"
#include "game/ai/operations/front_attacks.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/isolated_units.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/ai/operations/security_units.h"
#include "game/ai/operations/turn_drivers.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/operations/unit_placement.h"
#include "game/ai/operations/weak_point_assaults.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/phase_progress.h"

namespace qv {
namespace {

constexpr Side kSoviet = kSideSoviet;
// Where the Soviet network is traced from when the fronts are organised: the heart of the country.
constexpr Hex kSovietHeartland{309, 71};
// A city hex takes no more units of a side than this.
constexpr int kFullCityStack = 3;

bool HeldBySoviets(CityId city) { return gCities[city].player == kSoviet; }
bool HeldByAxis(CityId city) { return gCities[city].player == kSideAxis; }
bool IsTraced(Hex hex) { return gSupplyTrace.get(hex) > 0; }

// Phases that call ShowPhaseProgress alone change the text and percentage but leave the step
// number of the last Announce standing.
void Announce(int step, std::u16string_view text, int percent) {
  SetAIProgressStep(step);
  ShowPhaseProgress(text, percent);
}

void RefreshStrengthsAndInfluence() {
  ComputeAIUnitStrengths();
  BuildInfluenceMaps(kSoviet, 0, kSoviet);
}

void SetUp() {
  gGame.groundSupport[kSoviet] = true;
  SetAIPosture(kSoviet);
  ClearPhaseProgressLines();
  ShowPhaseProgress(u"Starting Soviet AI", kKeepProgressPercent);
  gAIMotorizedAllowance = 0;
}

void PriorityAttacks() {
  Announce(5, u"Running priority attacks", 12);
  gAIInfluenceMode = 2;
  RefreshStrengthsAndInfluence();
  RunPriorityAttacks();
  AIRegroupUnitsAtFrontPoints();
}

// A Soviet-held cavalry or fort city off the network that touches the Axis is fought for from around it.
void AttackAroundCutOffCities() {
  for (CityId city : CityIds()) {
    const Hex hex = CityHex(city);
    if (HeldBySoviets(city) || !HexHasUnitOfOBClass6(hex) || IsTraced(hex)) continue;
    if (HexAdjacentToEnemyHex(hex, kSideAxis)) AIAttackAroundCity(city, 0);
  }
}

// From 1945 the front attacks run here, ahead of the isolated units and the front planning; in
// earlier years MainAttacks runs them instead. The two year tests must stay opposites, or set B
// would attack along the front twice or not at all.
void LateWarAssaults() {
  if (gGame.year < 1945) return;
  ShowPhaseProgress(u"Assault Enemy Weak Points", 13);
  AssaultEnemyWeakPoints();
  ShowPhaseProgress(u"Soviet Front Attacks ", 14);
  RefreshAIPlanB(0);
  AssignSovietFrontObjectives();
  AttackAroundCutOffCities();
  RunFrontAttacks();
}

void IsolatedUnits() {
  // Against a human opponent the phase runs at any posture from turn 2. Returning here also skips
  // the resets below, so the allowance of 1 that RunPriorityAttacks may have set stays in force.
  if (gGame.turn < 2 || (gAIPosture < 1 && BothSidesAreComputer())) return;
  gAIMotorizedAllowance = 0;
  Announce(4, u"Soviets move isolated units", 15);
  RefreshAIPlanB(0);
  RelieveOverloadedHqs(kSoviet);
  MoveIsolatedUnits(kSoviet);
  gAIPostureFloor = 0;
  SetAIPosture(kSoviet);
}

void Fronts() {
  FloodNetworkFrom(kSovietHeartland, kSoviet, 1, 1, true, 999);
  RunSovietRefitCycle();
  Announce(6, u"Organize Soviet Fronts", 22);
  // The posture is forced to 9 just for this re-planning; SetAIPosture sets it again before the
  // reaction attacks and the test against 3 below.
  gAIPosture = 9;
  RefreshAIPlanB(0);
  SetAIPosture(kSoviet);
  RunReactionAttacks();
  if (BothSidesAreComputer()) SetAIPosture(kSoviet);
  LandSeaborneUnits();
  RunSovietBlackSeaLanding();
  if (gAIPosture < 3) PrepareHoldFrontUnits();
  FortifySouthernFrontHexes();
  ShowPhaseProgress(u"Soviet Reaction Attacks", 23);
}

void ScriptedAreaOperations() {
  if (HeldByAxis(1467) || HeldByAxis(1589) || HeldByAxis(1616) || gGame.year >= 1944) {
    RefreshStrengthsAndInfluence();
    AIAreaOperation({192, 98}, {206, 108}, false, 0, 0);
  }
  // The comparison is strict, so an enemy 12 hexes from the point starts the operation and one 13
  // hexes away does not.
  if (gGame.turn >= 10 && DistanceToNearestEnemy({228, 122}, kSoviet, 13) < 13) {
    ReinforceNovember1941Cities();
    AIAreaOperation({222, 117}, {238, 130}, true, 0, 0);
  }
  if (DateIsBefore(1943, 1, 1) && gGame.turn >= 10) {
    AIAreaOperation({271, 157}, {280, 164}, true, 0, 0);
    AIAreaOperation({256, 172}, {265, 184}, true, 0, 0);
    AIAreaOperation({245, 142}, {255, 154}, true, 0, 0);
  }
  if (gGame.year < 1945) {
    AssignSovietFrontObjectives();
    HoldDonFrontArea();
  }
}

// The hexes on or east of the line from (188, 99) to (203, 112) that face the enemy are reinforced.
void ReinforceLeningradDiagonal() {
  for (int x = 188; x <= 204; ++x) {
    for (int y = 99; y <= 112; ++y) {
      const Hex hex{x, y};
      // The western edge moves 17 columns for every 14 rows, in whole numbers: row 99 starts at x
      // 188, row 106 at 188 + 119 / 14 = 196 and row 112 at 188 + 221 / 14 = 203. The map test
      // comes before the tests that look the hex up.
      if (x < 188 + 17 * (y - 99) / 14 || !IsHexOnMap(hex) || HexIsWater(hex) || gAINoGoCache.get(hex)) continue;
      if (HexAdjacentToEnemyHex(hex, kSoviet) || BordersAIRestrictedHex(hex)) AIReinforceHex(hex, 0, 20);
    }
  }
}

void SummerOperations() {
  // Leaving here also skips the two resets at the end, so the influence mode and the fallback
  // targets stay as earlier phases left them.
  if (gAIPosture < 2 || DateIsBefore(1942, 6, 1)) return;
  Announce(15, u"Move Security Units", 31);
  MoveSecurityUnits();
  Announce(16, u"Soviet Crimea Ops", 32);
  RunSovietCrimeaOps();
  if (gAIPosture >= 2) {
    ShowPhaseProgress(u"Assault Enemy Weak Points", 33);
    AssaultEnemyWeakPoints();
    if (gAIPosture >= 2) GrabEmptyHexes(kSoviet, -1);
  }
  gAIInfluenceMode = 2;
  gFallbackTargetSlots = {};
}

void MainAttacks() {
  OrganizeSovietCityFronts();
  // An allowance of 4 lets IsStrategicMoveWorthwhile favour moves to front points, but stays below
  // the 5 that opens its rule for network distances up to 25.
  gAIMotorizedAllowance = 4;
  Announce(28, u"Move Security Units", 36);
  MoveSecurityUnits();
  Announce(29, u"Soviets Attack Isolated Enemy", 37);
  AttackIsolatedUnits(kSoviet, kSideAxis);
  // The network is traced again before the front attacks, because the fighting above can have
  // changed who holds the hexes it runs through.
  FloodFromSafestSourceCity(kSoviet);
  if (gGame.year < 1945) {
    ShowPhaseProgress(u"Soviet Front Attacks", 38);
    RefreshAIPlanB(0);
    RunFrontAttacks();
  }
  AIRegroupUnitsAtFrontPoints();
  Announce(33, u"Grab Empty Hexes", 41);
  GrabEmptyHexes(kSoviet, -1);
  // Attacks and grabbed hexes have moved the line again, so the assault fronts are built on a
  // fresh trace, this time from the heartland instead of a source city.
  FloodNetworkFrom(kSovietHeartland, kSoviet, 1, 1, true, 999);
  Announce(35, u"Build Assault Fronts", 42);
  BuildAssaultFronts();
  Announce(40, u"Form Front Line", 43);
  FormFrontLine(kSoviet);
  BuildDefenseLine();
  FloodFromSafestSourceCity(kSoviet);
  ConcentrateFrontsOnTargets();
}

// The side's unit at sea, not a task force, with moves left, nearest to the hex and within 10; 0 for none.
UnitId NearestLandingUnit(Side side, Hex hex) {
  UnitId best = 0;
  // The limit is exclusive: a unit 9 hexes away qualifies and one 10 away does not. On equal
  // distance the unit listed first is kept.
  int bestSteps = 10;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.loaded != kLoadedSea || unit.cur <= 0 || unit.hq == kHqNavalTaskForce) continue;
    if (const int steps = MapHexSteps(unit.hex(), hex); steps < bestSteps) {
      best = id;
      bestSteps = steps;
    }
  }
  return best;
}

// A unit leaves the ship as it lands, since the map takes no unit at sea onto land without a port; one that the hex
// refuses stays on board where it was. False when it did not land.
bool PutAshore(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  unit.loaded = kLoadedNone;
  MoveUnitToHex(id, hex);
  if (unit.hex() != hex) {
    unit.loaded = kLoadedSea;
    return false;
  }
  // Landing costs the unit all its movement, so later phases that ask for moves left pass it over
  // this turn.
  unit.curStrat = 0;
  unit.cur = 0;
  return true;
}

void LandInTemporaryPorts(Side side) {
  for (CityId city : CityIds()) {
    if (gCities[city].player != side || gCities[city].temporaryPort == 0) continue;
    const Hex hex = CityHex(city);
    // The stack is counted afresh after each landing, so a city that already holds one unit takes
    // at most two more.
    while (ListSideUnitsInHex(hex, side) < kFullCityStack) {
      const UnitId unit = NearestLandingUnit(side, hex);
      // A refused unit is at sea with its moves intact, so NearestLandingUnit would pick it again
      // without end; the loop has to break here.
      if (unit == 0 || !PutAshore(unit, hex)) break;
    }
  }
}

// The side's nearest traced port, within 40 hexes, with room for one more unit; 0 for none.
CityId NearestFreePort(Side side, Hex from) {
  CityId best = 0;
  int bestSteps = 40;
  for (CityId city : CityIds()) {
    const Hex hex = CityHex(city);
    // The port must be on the traced network, a condition that LandInTemporaryPorts does not set
    // for its cities.
    if (gCities[city].player != side || gCities[city].portValue == 0 || !IsTraced(hex)) continue;
    if (ListSideUnitsInHex(hex, side) >= kFullCityStack) continue;
    if (const int steps = MapHexSteps(from, hex); steps < bestSteps) {
      best = city;
      bestSteps = steps;
    }
  }
  return best;
}

void LandInPorts(Side side) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq == kHqNavalTaskForce || unit.x <= 0) continue;
    const bool onWater = HexIsWater(unit.hex());
    if (unit.loaded != kLoadedSea && !onWater) continue;
    // Soviet units without moves wait at sea for another turn; units of the other side are landed
    // even with none left.
    if (side == kSoviet && unit.cur <= 0) continue;
    // A unit already in a land hex is just taken off its ship: it is not moved and keeps its
    // movement.
    if (!onWater) {
      unit.loaded = 0;
      continue;
    }
    // Without a port the unit goes to a placement hex found near it, where an x of 0 or less means
    // that none was found. If the chosen hex refuses it, PutAshore leaves it at sea and no second
    // hex is tried.
    if (const CityId port = NearestFreePort(side, unit.hex()); port > 0) {
      PutAshore(id, CityHex(port));
    } else if (const Hex landing = FindPlacementHexNear(unit.hex(), side, 3, 1, 0); landing.x > 0) {
      PutAshore(id, landing);
    }
  }
}

}  // namespace

void RunSovietAIPhaseSetB() {
  SetUp();
  PriorityAttacks();
  LateWarAssaults();
  IsolatedUnits();
  Fronts();
  ScriptedAreaOperations();
  if (HeldBySoviets(2)) return;
  // RunSovietAI comes here with a posture of at least 1, but the phases above set it again, so it
  // can be lower by now. Set A then replaces everything below and nothing here may run after it.
  if (gAIPosture < 1) {
    GarrisonSovietKeyCities();
    RunSovietAIPhaseSetA();
    return;
  }
  OrganizeLeningradFront();
  ReinforceLeningradDiagonal();
  SummerOperations();
  // City 2 is tested again because the summer operations can have changed its holder.
  if (HeldBySoviets(2)) return;
  MainAttacks();
}

void RunPriorityAttacks() {
  const Side side = gGame.side;
  // The last attack turn is included: with attackTurns at 3 the attack still runs on turn 3 and
  // stops from turn 4.
  if (gGame.turn > gGame.attackTurns[side]) return;
  const AttackArea& area = gGame.attackArea[side];
  // The posture is raised for this sweep alone, from 3 to 7 for example, and has to come down by
  // the same amount afterwards. The motorized allowance is not put back and stays at 1 until a
  // later phase sets it.
  gAIPosture += 4;
  gAIMotorizedAllowance = 1;
  AIAreaOperation({area.topX, area.topY}, {area.bottomX, area.bottomY}, false, 0, 0);
  gAIPosture -= 4;
}

void RunSovietCrimeaOps() {
  if (!IsCrimeaContested()) return;
  const int posture = gAIPosture;
  gAIMotorizedAllowance = 8;
  gAIPosture = 8;
  int crimean = 0;
  for (int front = 1; front < kFrontSlots; ++front) {
    // When several front records lie in the Crimea, the one with the highest index is used.
    if (gFrontRecords[front].hq > 0 && IsFrontInCrimea(front)) crimean = front;
  }
  if (crimean == 0) return;
  GrabEmptyHexes(kSoviet, crimean);
  gAIPosture = posture;
  ManCrimeaFrontPoints();
  // The units of this front lose their remaining movement once its points are manned, so that
  // later phases do not draw them away again.
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].front != crimean) continue;
    gUnits[id].curStrat = 0;
    gUnits[id].cur = 0;
  }
}

void FortifySouthernFrontHexes() {
  constexpr Hex kNorth{252, 200};
  constexpr Hex kSouth{252, 202};
  if (HexController(kNorth) != kSoviet || HexController(kSouth) != kSoviet || !IsTraced(kSouth)) return;
  const UnitId southernFront = FindUnitOfNationByName(kNationSovietUnion, "Southern Front", false);
  for (const Hex hex : {kSouth, kNorth}) {
    const UnitId fort = AIBuildFortifiedUnit(hex, kSoviet, kNationSovietUnion);
    // Without a fort or without a Southern Front unit the HQ is left alone, but the hex is still
    // garrisoned.
    if (fort > 0 && southernFront > 0) SetUnitHq(fort, southernFront);
    AIGarrisonHex(hex, false);
  }
}

void HoldDonFrontArea() {
  if (gGame.scenarioAiId != 104 && gGame.scenarioAiId != 108) return;
  AIAreaOperation({266, 157}, {278, 165}, true, FindEastFrontUnitByName("Don Front", true), 0);
  // The garrisons cover x 266 to 277 and y 157 to 164, one column and one row less than the corner
  // given to the sweep.
  for (int x = 266; x <= 277; ++x) {
    for (int y = 157; y <= 164; ++y) {
      const Hex hex{x, y};
      if (!gAINoGoCache.get(hex) && HexAdjacentToEnemyHex(hex, gGame.side)) AIGarrisonHex(hex, false);
    }
  }
}

// Used by the lists in soviet_turn.cpp; MainAttacks calls RunFrontAttacks directly whatever the
// date.
void RunFrontAttacksByDate() {
  if (DateIsBefore(1942, 4, 1)) {
    RunFrontAttacksEarly();
  } else {
    RunFrontAttacks();
  }
}

void LandSeaborneUnits() {
  const Side side = gGame.side;
  // Temporary ports are filled first. Units landed there are on land and no longer loaded, so the
  // second pass skips them.
  LandInTemporaryPorts(side);
  LandInPorts(side);
}

}  // namespace qv
