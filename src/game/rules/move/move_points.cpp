/*
 * Gives units their move points when a side's turn begins. Each unit is first sorted by whether it
 * can move at all; one that can gets a base allowance by type, nation and date, which
 * interdiction, wear, command and supply may then cut. The steps work through the unit record: the
 * base allowance settles `motorized` for the later ones, and `moved` and `buildUp` must be read
 * before the grant clears them. A separate entry point keeps ordinary and strategic points in
 * proportion.
 */
#include "game/rules/move/move_points.h"

#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

constexpr int kFootAllowance = 16;
constexpr int kCavalryAllowance = 24;
constexpr int kMotorizedAllowance = 50;
constexpr int kSovietMotorizedAllowance = 35;
constexpr int kSovietSurprisedAllowance = 25;
constexpr int kStaticAllowance = 2;

// No reduction takes a unit on foot below this, nor does fatigue or command any other.
constexpr int kLeastAllowance = 8;
// What a motorized unit keeps against interdiction, if its fuel allows.
constexpr int kLeastMotorizedAllowance = 6;
constexpr int kMostMotorizedPenalty = 16;

// oblist_s::mtzType of a unit on foot.
constexpr int kMtzHorseDrawn = 0;
constexpr int kMtzMotorizedSupply = 2;

bool IsMotorized(const unit_s& unit) { return unit.motorized >= kMotorizedPermanent; }
int FourFifths(int allowance) { return allowance * 80 / 100; }

void TakeAllPoints(unit_s& unit) {
  unit.curStrat = 0;
  unit.move = unit.cur = unit.moved = 0;
}

bool NeverMoves(UnitId id) {
  return ToeOf(id).type == kToeTypeFort || UnitNameContains(id, "Military District") ||
         UnitNameContains(id, "Defense Zone");
}

bool IsAxisJumpOff(Side side) {
  return side == kSideAxis && (gGame.turn < 1 || gEditorActive) && DateIsBefore(1941, 6, 23);
}

// Heavy interdiction is booked as points already spent. True when it was.
bool ChargeInterdiction(unit_s& unit) {
  constexpr int kScale = 50;
  constexpr int kLeastFelt = 50;
  unit.interdict /= kScale;
  // Only a raw value of 2,500 or more is felt. 5,000 scales to 100, which at morale 49 becomes 2
  // points.
  if (unit.interdict < kLeastFelt) return false;
  unit.interdict /= std::max(unit.morale + 1, 1);
  unit.moved = static_cast<std::int16_t>(std::min<int>(unit.moved + unit.interdict, INT16_MAX));
  return true;
}

// A side's morale level of `excusedFrom` or more spares it the cost of a failed check, except in the first winter.
bool FailedCheckCosts(Side side, int excusedFrom) {
  return gGame.options[side].moraleLevel < excusedFrom || IsFirstWinterDecToFeb();
}

bool LacksInitiative(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq > 0 || LeaderInitiativeCheck(id)) return false;
  const bool liable = IsMotorized(unit) || unit.player == kSideSoviet || GetCurrentDate() > Date{1941, 12, 1};
  // Outside the first winter, a morale level of 110 still pays for this failure but not for poor
  // administration, which is excused from 110.
  return liable && FailedCheckCosts(unit.player, 120);
}

bool IsBadlyAdministered(UnitId id) {
  const unit_s& unit = gUnits[id];
  return IsMotorized(unit) && unit.hq < 1 && !LeaderAdminCheck(id) && FailedCheckCosts(unit.player, 110);
}

// On foot, horse-drawn units lose a fifth outright and those with kMtzMotorizedSupply nothing,
// both without a leader check. For the rest the losses compound: 50 falls to 40, then to 32.
int AfterCommandFriction(UnitId id, int allowance, bool stoodStill) {
  const unit_s& unit = gUnits[id];
  const int transport = ToeOf(unit).mtzType;
  if (!IsMotorized(unit) && transport == kMtzHorseDrawn) return FourFifths(allowance);
  if (!IsMotorized(unit) && transport == kMtzMotorizedSupply) return allowance;
  if (LacksInitiative(id)) allowance = FourFifths(allowance);
  if (!stoodStill && IsBadlyAdministered(id)) allowance = FourFifths(allowance);
  return allowance;
}

// What fatigue, rout and poor command leave. Combat preparation is the chance to be spared them.
int AfterWear(UnitId id, int allowance, bool stoodStill) {
  const unit_s& unit = gUnits[id];
  if (RandomBelow(100) <= unit.comPrep) return allowance;
  // Fatigue 35 takes 3 points. A rout above 1 then halves the rest and replaces the command
  // checks, so 50 becomes 47, then 23.
  if (unit.hq < 1 && unit.fat > 9) allowance -= unit.fat / 10;
  if (unit.routed > 1) {
    allowance /= 2;
  } else if (unit.buildUp == 0) {
    allowance = AfterCommandFriction(id, allowance, stoodStill);
  }
  return std::max(allowance, kLeastAllowance);
}

int ReducedAllowance(UnitId id, int allowance) {
  unit_s& unit = gUnits[id];
  if (allowance > kLeastAllowance) {
    // Must be settled before ChargeInterdiction, which can raise `moved` and make a resting unit
    // look as if it had marched.
    const bool stoodStill = unit.move > 0 && unit.cur == unit.move && unit.moved < 1;
    const bool harried = ChargeInterdiction(unit);
    allowance = AfterWear(id, allowance, stoodStill && !harried);
  }

  const int supplied = unit.buildUp != 0 ? allowance : ComputeSupplyMovePoints(id);
  // On turn 0 supply does not cap the allowance, though it still sets the motorized floor below.
  if (gGame.turn > 0) allowance = std::min(allowance, supplied);

  if (!IsMotorized(unit)) return std::max(allowance - unit.moved, kLeastAllowance);
  const int penalty = std::min<int>(unit.moved, kMostMotorizedPenalty);
  // The floor follows supply. With 12 points moved, a supply of 10 leaves 6, a supply of 3 leaves
  // 3 and a supply of 0 leaves 1.
  return std::max(allowance - penalty, std::clamp(supplied, 1, kLeastMotorizedAllowance));
}

int AllowanceForTurn(UnitId id) {
  const int base = BaseMovementAllowance(id);
  unit_s& unit = gUnits[id];
  if (unit.hq == kHqConstruction) {
    unit.motorized = kMotorizedNone;
    return kFootAllowance;
  }
  const oblist_s& toe = ToeOf(unit);
  if (toe.type == kToeTypeConstruction || toe.obClass == kToeClassSupport) return 0;
  return IsAxisJumpOff(unit.player) ? base : ReducedAllowance(id, base);
}

void GrantPoints(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.loaded > kLoadedSea) unit.loaded = kLoadedNone;
  int allowance = AllowanceForTurn(id);
  // Replaced only after AllowanceForTurn has run, so its changes to the unit record still happen.
  // The 2 points lie below the usual floor of 8.
  if (gGame.unitStatus[id] == UnitStatus::Static) allowance = kStaticAllowance;
  unit.move = unit.cur = static_cast<std::int16_t>(allowance);
  unit.moved = 0;
  if (allowance > 0) unit.curStrat = kFullStrategicMove;
  if (unit.routed != 0) unit.curStrat = 0;
  unit.buildUp = 0;
}

// The order of the cases matters: units that never move lose their points whichever side is reset,
// while other units of the opponent keep theirs and only have interdiction and spent points
// cleared.
void ResetUnitPoints(Side side, UnitId id) {
  unit_s& unit = gUnits[id];
  if (NeverMoves(id)) {
    unit.front = 0;
    TakeAllPoints(unit);
  } else if (unit.player != side) {
    unit.interdict = 0;
    unit.moved = 0;
  } else if (unit.type < 1) {
    return;
  } else if (unit.frozen != 0 || unit.attachedToFort > 0 || !IsUnitOnMap(id)) {
    TakeAllPoints(unit);
  } else {
    GrantPoints(id);
  }
}

}  // namespace

int BaseMovementAllowance(UnitId id) {
  unit_s& unit = gUnits[id];
  if (IsHqLevel(unit.hq)) unit.motorized = kMotorizedPermanent;
  if (!IsMotorized(unit)) unit.motorized = kMotorizedNone;

  if (UnitNameContains(id, "Fort")) return 0;
  if (!IsMotorized(unit)) return ToeOf(unit).type == kToeTypeCavalry ? kCavalryAllowance : kFootAllowance;
  if (unit.nat != kNationSovietUnion) return kMotorizedAllowance;
  // The order decides: a motorized Soviet brigade gets 35 even before July 1941, when the others
  // get 25. From then until the end of 1942 a division gets 35, and the rest 50.
  if (UnitNameContains(id, "Brigade")) return kSovietMotorizedAllowance;
  if (DateIsBefore(1941, 7, 1)) return kSovietSurprisedAllowance;
  return gGame.year < 1943 && UnitNameContains(id, "Division") ? kSovietMotorizedAllowance : kMotorizedAllowance;
}

void ResetMovePointsForTurn(Side side, UnitId unit) {
  // An id of 0 or less resets all units, the opponent's included.
  if (unit > 0) return ResetUnitPoints(side, unit);
  for (UnitId id : UnitIds()) ResetUnitPoints(side, id);
}

void SyncStrategicMove(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.move <= 0) {
    unit.curStrat = 0;
    unit.cur = 0;
    return;
  }
  // The lower share wins, and loading decides which value gives way: aboard, curStrat limits cur;
  // otherwise cur limits curStrat. A loaded unit with a `move` of 50 and half its strategic points
  // keeps at most 25.
  const int equivalent = unit.cur * kFullStrategicMove / unit.move;
  if (unit.loaded != kLoadedNone) {
    if (unit.curStrat < equivalent)
      unit.cur = static_cast<std::int16_t>(unit.move * unit.curStrat / kFullStrategicMove);
  } else if (unit.curStrat > equivalent) {
    unit.curStrat = static_cast<std::uint8_t>(std::max(equivalent, 0));
  }
}

}  // namespace qv
