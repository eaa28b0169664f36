/*
 * Moves units between a side's reserve box and the map, and readies assault HQs, depots and
 * movement allowances for the computer. A unit in the box carries the box in theaterBox; bringing
 * it out clears that mark, sets an HQ and places it on a hex, and a refused placement restores the
 * mark. The functions write straight into gUnits, gUnitSupply and gGame, so each one sees what the
 * earlier ones changed. Several choose hexes by gSupplyTrace, which therefore has to be filled
 * before they run.
 */
#include "game/ai/operations/turn_set_ups.h"

#include <climits>

#include "engine/random.h"
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/refit_cycle.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/depots_and_rail_moves.h"
#include "game/ai/operations/scripted_holds.h"
#include "game/ai/operations/unit_pickers.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/air/detection.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/unit_status.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/command/command_load.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/freight/depot_network.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/units/break_down.h"

namespace qv {
namespace {

constexpr int kFullStrat = 200;
constexpr int kCrowdedMen = 7'000'000;
constexpr int kMenPerReleasedUnit = 10'000;

bool Owns(Side side, CityId city) { return gCities[city].player == side; }
int ObType(const unit_s& unit) { return ToeOf(unit).type; }
UnitId TopHq(Side side) { return FindUnitByName(side == kSideAxis ? "OKH" : "STAVKA", false); }

// The Axis release threshold by year, in percent of the TOE.
int AxisReleaseThreshold() {
  switch (gGame.year) {
    case 1941: return 50;
    case 1942: return 45;
    case 1943: return 40;
    case 1944: return 25;
    case 1945: return 15;
    default: return 11;
  }
}

// Later rolls overwrite earlier ones, so the order sets the odds: the 25 percent roll can replace
// 1616, and 1545 replaces whatever was chosen. Where ownership is tested first, no random number
// is drawn when it fails.
CityId SovietStagingCity() {
  CityId city = 1484;
  if (Owns(kSideSoviet, 1589) && RandomBelow(100) < 10) city = 1616;
  if (RandomBelow(100) < 25) city = Owns(kSideSoviet, 1530) ? 1530 : 1520;
  if (!Owns(kSideSoviet, 1533) && RandomBelow(100) < 10) city = 1545;
  return city;
}

// One release run: the inputs come first, then the running counts. `men` starts from the side's
// men on the map and grows by a flat 10,000 per unit placed, so it is an estimate.
struct Release {
  Side side;
  BoxId box;
  UnitId topHq;
  int threshold;
  CityId staging;
  int limit;
  int men;
  int released = 0;
  int refitted = 0;

  bool InBox(const unit_s& unit) const {
    return unit.player == side && unit.type > 0 && unit.hq != kHqHighCommand && ObType(unit) > 0 &&
           ObType(unit) != 12 && unit.delay < 1 && unit.theaterBox == box;
  }

  bool Ready(UnitId id) const {
    const unit_s& unit = gUnits[id];
    // A unit due to withdraw within six turns stays in the box: on turn 20, withdrawTurn 26 is
    // refused and 27 passes. Values below 1 do not hold a unit back.
    if (!InBox(unit) || (unit.withdrawTurn >= 1 && unit.withdrawTurn - gGame.turn <= 6)) return false;
    if (unit.player == kSideAxis && unit.motorized >= 1 && IsFirstWinterDecToMar()) return false;
    return IsUnitAtFullStrength(id) && UnitToePercent(id) > threshold;
  }

  // Out of the box and onto the map; false when the unit stays where it is.
  void Bring(UnitId id) {
    unit_s& unit = gUnits[id];
    unit.theaterBox = 0;
    if (gUnits.get(unit.hhq).front < 1) SetUnitHq(id, topHq);
    // Support units other than class 5 stop here: they have left the box and have an HQ, but they
    // get no hex and do not count toward the release limit.
    if (IsSupportUnit(id) && ToeOf(unit).obClass != 5) return;
    const CityId city = FindStagingCityForUnit(side, CityHex(staging), unit.nat);
    if (city <= 0) return;
    if (!CanUnitEnterHex(id, CityHex(city))) {
      // The mark was cleared at the top, so a refused unit has to be put back in its box.
      unit.theaterBox = box;
      return;
    }
    MoveUnitToHex(id, CityHex(city));
    gUnitSupply[id] = {};
    unit.comPrep = 100;
    unit.supplyDumpCity = 0;
    // With no move points and its supply record emptied, a released unit cannot march on from the
    // staging city with what it had before.
    unit.move = unit.cur = 0;
    unit.curStrat = 0;
    unit.frozen = 0;
    SetUnitHq(id, topHq);
    men += kMenPerReleasedUnit;
    ++released;
  }

  // Units that miss a refit branch fall through to the morale test. Once twenty foot units are
  // refitting, the next one with morale 55 becomes a reserve, while one with morale 40 keeps its
  // status.
  void Rest(UnitId id) {
    const unit_s& unit = gUnits[id];
    if (!InBox(unit)) return;
    if (IsCombatUnit(id) && unit.motorized < 1 && refitted < 20 && DateIsBefore(1942, 10, 1)) {
      SetAIUnitStatus(id, UnitStatus::Refit);
      SendReplacementsToUnit(id, 65);
      ++refitted;
    } else if (IsCombatUnit(id) && unit.motorized > 0 && !DateIsBefore(1942, 4, 1)) {
      SetAIUnitStatus(id, UnitStatus::Refit);
      SendReplacementsToUnit(id, 95);
    } else if (unit.morale >= 50) {
      SetAIUnitStatus(id, UnitStatus::Reserve);
    }
  }
};

int AssaultQuota(Side side) {
  static constexpr int kAxis[] = {6, 5, 4, 3, 2};
  static constexpr int kSoviet[] = {2, 3, 4, 5, 6};
  // Years outside 1941 to 1945 use the nearest column. The Axis quota falls as the Soviet one
  // rises, and both are 4 in 1943.
  const int column = gGame.year <= 1941 ? 0 : gGame.year >= 1945 ? 4 : gGame.year - 1941;
  return side == kSideAxis ? kAxis[column] : kSoviet[column];
}

int AssaultCost(int level) {
  switch (level) {
    case kHqArmyGroup: return 20;
    case kHqArmy: return 10;
    case kHqCorps: return 5;
    default: return 999;
  }
}

std::int16_t& AssaultSlot(int slot, Side side) { return gGame.assaultHqs[slot].Of(side); }

bool IsAssaultHq(UnitId id, Side side) {
  for (int slot = 0; slot < kAssaultHqSlots; ++slot) {
    if (AssaultSlot(slot, side) == id) return true;
  }
  return false;
}

// How far over its command capacity an HQ is, as the assault HQ choice weighs it.
int AssaultScore(UnitId id, Side side) {
  const unit_s& hq = gUnits[id];
  const int level = side == kSideAxis ? kHqArmy : kHqArmyGroup;
  const FrontRecord* front = FrontOfUnit(id);
  int score = HqCommandLoad(id, 1) - HqCommandCapacity(id);
  // An attacking front triples an overload only: a load of 12 on a capacity of 8 scores 4, or 12
  // for an HQ with one of these names. An HQ with capacity to spare keeps its negative score.
  if (score > 0 && front && front->mode == FrontMode::Attack &&
      UnitNameContainsAny(id, {"Panzer", "Tank", "Mechanized", "Motorized"})) {
    score *= 3;
  }
  if (side == kSideAxis) {
    if (hq.nat != kNationGermany) score -= 100;
  } else if (score > 0 && UnitNameContains(id, "Rum.")) {
    score -= 100;
  }
  // The wrong level gives 0, which still beats a negative score, so PickAssaultHQs tests the level
  // again before it fills a slot.
  if (hq.hq != level) score = 0;
  if (gAIPosture > 0 && (!front || front->mode == FrontMode::None)) score = 0;
  return score;
}

bool IsAssaultCandidate(UnitId id, Side side) {
  const unit_s& hq = gUnits[id];
  const int lowest = side == kSideAxis ? 3 : 2;
  if (hq.player != side || hq.hq < lowest || hq.hq >= kHqAirBase || !IsUnitOnMap(id)) return false;
  // HQs already in a slot drop out, so the next pick finds a different one.
  if (IsAssaultHq(id, side) || UnitIsAirHq(id)) return false;
  return hq.nat == kNationGermany || (hq.nat == kNationSovietUnion && !UnitNameContains(id, "Military District"));
}

// Pass 1 accepts only units with `motorized` 1 that are below full strength; pass 2 drops both
// limits. The position is tested before the grids are read with it, and the network value must lie
// between 1 and 25,999.
bool IsWithdrawableBrigade(UnitId id, int pass) {
  const unit_s& unit = gUnits[id];
  if (unit.player != kSideSoviet || unit.delay != 0 || (unit.motorized != 1 && pass == 1) || unit.withdrawTurn >= 1) {
    return false;
  }
  if (unit.x <= 0 || gAITargetGrid.get(unit.hex()) >= 1) return false;
  const int network = gSupplyTrace.get(unit.hex());
  if (network < 1 || network > 25'999) return false;
  return (pass == 2 || !IsUnitAtFullStrength(id)) && IsUnitNotEncircled(id);
}

void WithdrawToBox(UnitId id) {
  RepairDamagedElements(id);
  gUnits[id].theaterBox = ReserveBoxOf(kSideSoviet);
  MoveUnitToHex(id, {});
}

bool FitsReserveKind(UnitId id, ReserveKind kind) {
  const unit_s& unit = gUnits[id];
  switch (kind) {
    case ReserveKind::Artillery: return IsUnitObType7Or17Or18(id);
    case ReserveKind::Motorized: return unit.motorized > 0;
    case ReserveKind::Cavalry: return ObType(unit) == 6;
    // Foot is what the other kinds leave over. Those can overlap: a motorized unit of type 6 fits
    // both Motorized and Cavalry.
    case ReserveKind::Foot: return unit.motorized < 1 && ObType(unit) != 6 && !IsUnitObType7Or17Or18(id);
  }
  return false;
}

bool IsDepotCityForHq(CityId city, Side side) {
  const Hex hex = CityHex(city);
  if (!gCities[city].depot || !Owns(side, city) || IsAIRestrictedHex(hex) || HexAdjacentToEnemyHex(hex, side)) {
    return false;
  }
  // The units are scanned afresh on each call, so an HQ that has just moved into a depot city
  // blocks it for the next one.
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].hex() == hex && gUnits[id].hq >= kHqHighCommand && gUnits[id].hq <= kHqCorps) return false;
  }
  return true;
}

}  // namespace

void ReleaseRefitBoxUnits(Side side) {
  const bool axis = side == kSideAxis;
  Release release{.side = side,
                  .box = ReserveBoxOf(side),
                  .topHq = TopHq(side),
                  .threshold = axis ? AxisReleaseThreshold() : 54,
                  .staging = axis ? 2 : SovietStagingCity(),
                  .limit = SideLevelPercent(side) < 125 ? 200 : 999,
                  .men = CountSideMenOnMap(side, false)};
  // From 7,000,000 men on the map the run turns strict: only units above 95 percent are ready, and
  // the limit drops to 10.
  if (release.men > kCrowdedMen - 1) {
    release.threshold = 95;
    release.limit = 10;
  }
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // The limit is drawn anew for each unit, from 60 to 79 percent. A unit below it is neither
    // released nor sent to refit.
    if (unit.player == kSideSoviet && unit.motorized > 0 && UnitToePercent(id) < 60 + RandomBelow(20)) continue;
    if (!release.Ready(id)) {
      release.Rest(id);
      continue;
    }
    release.Bring(id);
    // From 6,985,000 men the second placed unit gives 7,005,000 and ends the run. Units are taken
    // in id order, so those with later ids then get neither release nor rest.
    if (release.men > kCrowdedMen - 1 || release.released >= release.limit) return;
  }
}

void SendTopHQSupportToReserveBox(Side side) {
  const UnitId top = TopHq(side);
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    // A support unit that Bring handed to the top HQ can match here, so a call after a release
    // sends it back to the box.
    if (unit.player != side || unit.hhq != top || unit.delay >= 1 || unit.theaterBox >= 1) continue;
    if ((unit.nat != kNationGermany && unit.nat != kNationSovietUnion) || !IsSupportUnit(id) ||
        unit.withdrawTurn >= 1) {
      continue;
    }
    unit.theaterBox = ReserveBoxOf(side);
    unit.atCity = 0;
  }
}

void PickAssaultHQs(Side side) {
  for (int slot = 0; slot < kAssaultHqSlots; ++slot) {
    std::int16_t& entry = AssaultSlot(slot, side);
    if (entry > 0 && gUnits.get(entry).player == side) entry = 0;
  }
  const int quota = AssaultQuota(side);
  const int level = side == kSideAxis ? kHqArmy : kHqArmyGroup;
  for (int taken = 0, empty = 0; taken < quota && empty <= 7;) {
    UnitId best = 0;
    int bestScore = -999;
    for (UnitId id : CountedUnitIds()) {
      if (!IsAssaultCandidate(id, side)) continue;
      if (const int score = AssaultScore(id, side); score > bestScore) {
        best = id;
        bestScore = score;
      }
    }
    if (best == 0) {
      // Without a candidate `taken` never rises, so this counter is what ends the loop, after
      // eight empty rounds.
      ++empty;
      continue;
    }
    // Each pick is credited 20 points before its cost. A filled slot thus leaves the Axis 10
    // points up, as an army costs 10, and the Soviet side even, as an army group costs 20. `taken`
    // counts picks, not filled slots.
    gGame.adminPoints[side] += 20;
    const int cost = AssaultCost(gUnits[best].hq);
    if (gUnits[best].theaterBox < 1 && gUnits[best].hq == level && gGame.adminPoints[side] >= cost) {
      for (int slot = 0; slot < quota; ++slot) {
        if (AssaultSlot(slot, side) != 0) continue;
        AssaultSlot(slot, side) = static_cast<std::int16_t>(best);
        gGame.adminPoints[side] -= cost;
        break;
      }
    }
    ++taken;
  }
}

void WithdrawSovietBrigadesToRefit() {
  if (DateIsBefore(1942, 3, 15)) return;
  int tanks = 0;
  int mobile = 0;
  // The second pass fills what the first left of the two quotas of 12: five tank brigades in pass
  // 1 leave room for seven. Only pass 2 takes rifle brigades, and only those outside enemy zones
  // of control.
  for (int pass = 1; pass <= 2; ++pass) {
    for (UnitId id : CountedUnitIds()) {
      if (!IsWithdrawableBrigade(id, pass) || gUnits[id].theaterBox >= 1) continue;
      if (tanks < 12 && UnitNameContains(id, "Tank Brigade")) {
        WithdrawToBox(id);
        ++tanks;
      } else if (mobile < 12 && (UnitNameContainsAny(id, {"Motorized Brigade", "Mechanized Brigade"}) ||
                                 (pass == 2 && UnitNameContains(id, "Rifle Brigade") &&
                                  !HexInEnemyZoc(gUnits[id].hex(), kSideSoviet)))) {
        WithdrawToBox(id);
        ++mobile;
      }
      if (tanks > 11 && mobile > 11) return;
    }
  }
}

void PlaceOffMapSovietBrigades() {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.delay >= 1 || unit.player != kSideSoviet || unit.x >= 1 || unit.subTo >= 1 || unit.theaterBox >= 1) {
      continue;
    }
    const unit_s& hq = gUnits.get(unit.hhq);
    if (unit.hhq <= 0 || hq.x <= 0) continue;
    if (ToeOf(unit).obClass != 5 &&
        !UnitNameContainsAny(id, {"Rifle Brigade", "Airborne Brigade", "Motorized Brigade", "Mechanized Brigade",
                                  "Naval Infantry Brigade", "Naval Rifle Brigade"})) {
      continue;
    }
    // With no placement hex near the HQ the unit stays off the map unchanged, so a later call can
    // try it again.
    if (const Hex hex = FindPlacementHexNear(hq.hex(), kSideSoviet, 1, 1, 0); hex.x > 0) {
      gUnits[id].theaterBox = 0;
      MoveUnitToHex(id, hex);
    }
  }
}

void GarrisonCity1623FromKurland(Side side) {
  constexpr CityId kCity = 1623;
  const Hex city = CityHex(kCity);
  if (!Owns(side, kCity) || gAIPosture > 1 || gSupplyTrace.get(city) <= 0) return;
  FloodNetworkFrom(city, side, 1, 1, true, 999);
  DisbandType20UnitsInHex(city);
  // Brings one unit per call, and reports false once the hex holds three units of the side or no
  // unit is left to pick. The unit arrives with its movement spent.
  const auto bring = [side](Hex hex) {
    if (ListSideUnitsInHex(hex, side) >= 3) return false;
    const UnitId unit = PickKurlandUnitOfSide(side);
    if (unit <= 0) return false;
    AIRelocateUnit(unit, hex, false);
    gUnits[unit].curStrat = 0;
    gUnits[unit].cur = 0;
    return true;
  };
  // Each round offers every hex one unit, which spreads the garrison evenly; the loop ends after a
  // round that brought none. The |= still calls bring when `moved` is already true.
  for (bool moved = true; moved;) {
    moved = bring(city);
    for (const Hexside& edge : Hexsides(city)) {
      if (HexController(edge.to) == side && IsHexOnMap(edge.to) && !HexIsWater(edge.to)) moved |= bring(edge.to);
    }
  }
}

void MoveHQsToDepotCities(Side side) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq < kHqArmyGroup || unit.hq > kHqCorps || UnitIsAirHq(id)) continue;
    if (unit.x <= 0 || unit.cur <= 0 || AIUnitStatus(id) == UnitStatus::AiFirstMark) continue;
    const CityId city = FindDepotCityForHQ(unit.hex(), 11);
    // The real distance is tested again because the search works with discounted steps: a city 15
    // steps away with a kind 6 unit counts as 15 / 4 = 3 and is found, but is refused here.
    if (city <= 0 || DistanceUnitToHex(id, CityHex(city)) >= 10) continue;
    AIThinStackInHex(CityHex(city), side, 0);
    AIRelocateUnit(id, CityHex(city), false);
  }
}

// Lowering `limit` to each new best makes the nearest city win, and a tie keeps the first found.
// The second pass runs only when the first found nothing and halves the steps to other cities:
// with a limit of 11, a city at 14 fails first, then counts as 7. The side is the one to move; 0
// means no city.
CityId FindDepotCityForHQ(Hex hex, int limit) {
  const Side side = gGame.side;
  CityId best = 0;
  for (int pass = 0; pass <= 1 && best == 0; ++pass) {
    for (CityId city : CityIds()) {
      if (!IsDepotCityForHq(city, side)) continue;
      int steps = MapHexSteps(hex, CityHex(city));
      if (steps >= 16) continue;
      if (FindKind6UnitAtLocation(city, false) > 0) {
        steps /= 4;
      } else if (pass == 1) {
        steps /= 2;
      }
      if (steps < limit) {
        best = city;
        limit = steps;
      }
    }
  }
  return best;
}

void RepairDepotsNearFront(Side side) {
  constexpr int kMostRepairs = 10;
  int repairs = 0;
  for (int pass = 0; pass <= 1; ++pass) {
    for (CityId city : CityIds()) {
      const Hex hex = CityHex(city);
      const int network = gSupplyTrace.get(hex);
      if (!Owns(side, city) || !gCities[city].depot || network < 1 || network > 999 || CityRailYardDamage(city) <= 0) {
        continue;
      }
      // Rail yards larger than 1 come first; the second pass adds small ones with an enemy closer
      // than 16. Both passes share the ten repairs.
      const bool worth = CityRailYardSize(city) > 1 || (pass == 1 && DistanceToNearestEnemy(hex, side, 16) < 16);
      if (!worth || IsAIRestrictedHex(hex)) continue;
      RepairDepot(city, side);
      if (++repairs == kMostRepairs) return;
    }
  }
}

void SetStrategicMoveFractions(Side side) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.delay >= 1 || unit.move <= 0 || !IsUnitOnMap(id) || IsSupportUnit(id)) continue;
    // The unspent share of the allowance on a scale where 200 is full: 4 of 16 points used gives
    // 12 x 200 / 16 = 150. The filter above rules out a zero `move`, which would divide by zero.
    unit.curStrat = static_cast<std::uint8_t>((unit.move - unit.moved) * kFullStrat / unit.move);
  }
}

void AIGrantTrucksAndMovement(UnitId id) {
  unit_s& unit = gUnits[id];
  SetAIUnitStatus(id, UnitStatus::None);
  // Set before vNeed is read for the trucks. Half of it is granted, rounded down, so a need of 41
  // gives 20.
  SetUnitSupplyRequirement(id, kBasedAirGroups);
  TakeTrucksFromPool(unit.vNeed / 2, unit.player);
  unit.truck = unit.vNeed / 2;
  unit.move = unit.cur = unit.motorized != 0 ? 25 : ObType(unit) == 6 ? 11 : 8;
  AdjustAdminPoints(unit.player, -UnitStepsOf50(id, true), false);
}

// Returns the division's id after a merge, else `id` unchanged. The unit passed in can be one of
// the two parts that are cleared, so callers must go on with the returned id. The HQ may already
// have moved to a hex of its own when a later test gives up.
UnitId AIRecombineDivision(UnitId id) {
  const unit_s& part = gUnits[id];
  if (part.x >= 1) return id;
  const UnitId hqId = part.hhq;
  const unit_s& hq = gUnits.get(hqId);
  if (hqId <= 0 || hq.hq == kHqNavalTaskForce || hq.loaded != kLoadedNone) return id;
  if (ListUnitsInHex(hq.hex()) > 1) {
    const Hex free = FindPlacementHexNear(hq.hex(), hq.player, 1, 1, 0);
    if (free.x < 1) return id;
    AIRelocateUnit(hqId, free, false);
  }
  const UnitId division = part.subTo;
  if (division < 1) return id;
  UnitId first = 0;
  UnitId last = 0;
  for (UnitId other : CountedUnitIds()) {
    if (other == division || gUnits[other].subTo != division) continue;
    if (first == 0) {
      first = other;
    } else {
      last = other;
    }
  }
  // `first` holds the lowest id and `last` the highest, so a single part leaves `last` at 0 and
  // there is nothing to merge.
  if (last == 0) return id;
  const unit_s& whole = gUnits[division];
  if (whole.hhq != gUnits[first].hhq || whole.hhq != gUnits[last].hhq) return id;
  if (!FindAttachedUnitAway(division, first, last)) return id;
  unit_s& merged = gUnits[division];
  merged.subTo = 0;
  // The cut is capped at the name's length because substr throws when it starts past the end.
  merged.name = merged.name.view().substr(std::min<std::size_t>(merged.name.length(), kSubUnitPrefixLength));
  for (UnitId gone : {first, last}) {
    ClearUnit(gone);
    gUnitSupply[gone] = {};
  }
  ForgetEnemyEstimates(division);
  merged.x = hq.x;
  merged.y = hq.y;
  merged.loaded = hq.loaded;
  // The position was written directly into the record, so the stacks must be rebuilt before the
  // hex is listed.
  RebuildHexStacks();
  gGame.selectedStack.Clear();
  ListUnitsInHex(merged.hex(), SideFilter::All, &gGame.selectedStack);
  return division;
}

UnitId PullUnitFromReserveBox(Hex hex, UnitId hqId, ReserveKind kind) {
  const Side side = gUnits.get(hqId).player;
  if (SideLevelPercent(side) < 100) return 0;
  const Hex place = FindPlacementHexNear(hex, side, 3, 9, 0);
  if (place.x < 1) return 0;
  UnitId best = 0;
  int bestAttack = INT_MIN;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq >= 1 || unit.delay >= 1 || unit.theaterBox != ReserveBoxOf(side)) continue;
    if (unit.withdrawTurn >= 1 || IsSupportUnit(id) || !IsUnitAtFullStrength(id) || !FitsReserveKind(id, kind)) {
      continue;
    }
    // Equal attack values go to the later id, and the INT_MIN start lets any value win at first.
    if (const int attack = AIUnitValuesOf(id).attack; attack >= bestAttack) {
      best = id;
      bestAttack = attack;
    }
  }
  if (best == 0) return 0;
  unit_s& unit = gUnits[best];
  SetUnitHq(best, hqId);
  unit.theaterBox = 0;
  MoveUnitToHex(best, place);
  unit.tx = hex.x;
  unit.ty = hex.y;
  // The position shows whether the move worked. If not, the lines below undo it: no HQ, back in
  // the box, off the map.
  if (unit.hex() == place) {
    gUnitSupply[best] = {};
    return best;
  }
  SetUnitHq(best, 0);
  unit.theaterBox = ReserveBoxOf(side);
  MoveUnitToHex(best, {});
  return 0;
}

void AIBringKind6UnitToCity(Side side, CityId city) {
  const Hex hex = CityHex(city);
  if (const UnitId present = FindKind6UnitAtLocation(city, false); present > 0) {
    FixKind6UnitAtCity(present);
    return;
  }
  if (ListSideUnitsInHex(hex, side) > 2) AIThinStackInHex(hex, side, 0);
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq != kHqConstruction || unit.player != side || unit.delay >= 1 || unit.x <= 0) continue;
    const UnitStatus status = AIUnitStatus(id);
    // FixKind6UnitAtCity sets the first mark, so a unit already fixed at one city is not drawn
    // away to another.
    if (status == UnitStatus::AiFirstMark || status == UnitStatus::AiSecondMark) continue;
    gUnits[id].cur += 1;
    AIRelocateUnit(id, hex, false);
    if (gUnits[id].hex() == hex) {
      FixKind6UnitAtCity(id);
      return;
    }
  }
}

void FixKind6UnitAtCity(UnitId id) {
  unit_s& unit = gUnits[id];
  SetAIUnitStatus(id, UnitStatus::AiFirstMark);
  unit.comPrep = 100;
  unit.move = unit.cur = 16;
  unit.curStrat = kFullStrat;
}

}  // namespace qv
