// The pickers that score every unit of the side to move for a hex.
#include <algorithm>
#include <climits>
#include <optional>

#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kBoundNear = 16;  // a move target this close to the hex counts as bound for it
// DiscountFarUnit runs after this is added and can still bring the whole score down to 0, bonus
// included.
constexpr int kReachSoonBonus = 30'000;
constexpr int kQuietRearBonus = 10'000;
constexpr int kCannotReachCost = 50'000;
// A reserve must cost less than this to be picked, because the search starts here and compares
// with `<`.
constexpr int kNoReserve = 999'999;
constexpr int kStrongUnitReach = 25;
constexpr int kNoObjectiveUnit = 999;

int Trace(Hex hex) { return gSupplyTrace.get(hex); }
bool IsTraced(Hex hex) { return Trace(hex) >= 1; }

// The value comes from the AI's own table, not from unit_s, so every ranking here is only as
// current as gAIUnitTable.
int Strength(UnitId id) { return gAIUnitTable[id].attack; }

// A `commandUnit` below 1 lifts the restriction, and a unit with front 0 serves any command. Asked
// for a command of front 3, units of fronts 0 and 3 pass and one of front 5 does not.
bool ServesCommandUnit(const unit_s& unit, UnitId commandUnit) {
  return commandUnit < 1 || unit.front == 0 || unit.front == gUnits[commandUnit].front;
}

// The test that every picker makes first.
bool PassesCommonFilter(UnitId id, UnitId commandUnit) {
  const unit_s& unit = gUnits[id];
  if (unit.player != gGame.side || unit.hq > kHqNone || IsAITaskedOrLocked(id) || unit.theaterBox != 0) return false;
  return ServesCommandUnit(unit, commandUnit);
}

// Measures from the unit's move target, not from where it stands; a `tx` below 1 means there is no
// target to measure from. A target 16 steps off still counts, one 17 steps off gives nullopt.
std::optional<int> StepsFromMoveTarget(const unit_s& unit, Hex hex) {
  if (unit.tx < 1) return std::nullopt;
  const int steps = MapHexSteps({unit.tx, unit.ty}, hex);
  return steps <= kBoundNear ? std::optional<int>(steps) : std::nullopt;
}

// The length of a unit's way to the hex as the pickers weigh it: short when it is already bound there.
int WayLength(UnitId id, Hex hex) {
  // The 100 keeps unbound units behind bound ones: a move target 4 steps from the hex gives 5, and
  // 16 steps give 17, while an unbound unit 4 hexes away gives 104. The +1 keeps the scores from
  // dividing by zero when the target is the hex itself.
  const std::optional<int> steps = StepsFromMoveTarget(gUnits[id], hex);
  return steps ? *steps + 1 : DistanceUnitToHex(id, hex) + 100;
}

int TraceSum(UnitId id, Hex hex) { return Trace(gUnits[id].hex()) + Trace(hex); }

bool IsFullySides(Hex hex) { return HexOwner(hex) == gGame.side && HexController(hex) == gGame.side; }

// Into ground the side does not hold, a unit that cannot get there soon is no use.
int DiscountFarUnit(UnitId id, Hex hex, int score, int way) {
  if (IsFullySides(hex)) return score;
  const unit_s& unit = gUnits[id];
  // Both limits must be passed. An unbound motorized unit 4 hexes away has a way of 104, so with
  // `cur` 10 and `curStrat` 60 it drops to 0 (104 > 30 and 104 > 100), while with `cur` 11 this
  // line lets it through.
  if (way > unit.curStrat / 2 && way > 10 * unit.cur) return 0;
  // A way longer than the move points is still accepted on a low trace. The division is of whole
  // numbers: with `cur` 11, a trace sum of 11,999 passes and 12,000 does not.
  if (way > unit.cur && TraceSum(id, hex) / 1000 > unit.cur) return 0;
  return score;
}

bool IsToeClassCityFort(UnitId id) { return ToeOf(id).obClass == kToeClassCityFort; }

bool CanGetThere(UnitId id, Hex hex, int leastSize) {
  return UnitSizeValue(id) >= leastSize && CanUnitEnterHex(id, hex) && IsUnitNotEncircled(id);
}

// Sends the picked unit; `clearsAlways` spends its moves even when it did not arrive, `leastCur` is the move points
// an advance leaves it at least.
void SendPicked(UnitId id, Hex hex, bool relocate, bool clearsAlways, int leastCur) {
  unit_s& unit = gUnits[id];
  // Worked out before the advance, which may spend `cur`, because the test wants a unit that has
  // not moved yet. Without `relocate`, more than an advance needs full moves, a hex whose owner
  // and controller agree, and a trace below 9000. Before the date given here even `relocate`
  // brings just the advance.
  const bool onlyAdvance =
      (!relocate && (unit.cur != unit.move || HexOwner(hex) != HexController(hex) || Trace(hex) >= 9000)) ||
      DateIsBefore(1941, 10, 15);
  AIAdvanceUnitTo(id, hex);
  // Stands before the return so that a unit that only advances gets it too. The motorized picker
  // asks for 1, which keeps the unit above the `cur` floor of IsMotorizedCandidate.
  if (unit.cur < leastCur) unit.cur = static_cast<std::int16_t>(leastCur);
  if (onlyAdvance) return;
  if (relocate) AIRelocateUnit(id, hex, false);
  // With `cur` at 0 the candidate tests of the three pickers that send units reject this one, so
  // it is not picked again while its moves stay spent. Cavalry that did not arrive keeps what it
  // has left.
  if (clearsAlways || unit.hex() == hex) {
    unit.curStrat = 0;
    unit.cur = 0;
  }
}

// A score of 0 means "no candidate": `most` starts at 0 and only a larger score replaces it. The
// earliest unit therefore wins a tie, and the result is 0 when nothing scores above 0.
template <class Score>
UnitId HighestScoring(Score score) {
  UnitId best = 0;
  int most = 0;
  for (UnitId id : CountedUnitIds()) {
    if (const int value = score(id); value > most) {
      most = value;
      best = id;
    }
  }
  return best;
}

int ReachSoonBonus(UnitId id, Hex hex) { return CanUnitReachHexSoon(id, hex) ? kReachSoonBonus : 0; }

// The score of a gun or cavalry unit: strength for its distance, and much more when it can get there soon.
int NearUnitScore(UnitId id, Hex hex) {
  // The +1 avoids a division by zero for a unit already on the hex. Strength 50 at distance 9
  // scores 5, but strength 8 there is rounded down to 0 and needs the reach bonus to be picked at
  // all.
  const int way = DistanceUnitToHex(id, hex) + 1;
  return DiscountFarUnit(id, hex, Strength(id) / way + ReachSoonBonus(id, hex), way);
}

bool IsMotorizedCandidate(UnitId id, UnitId commandUnit, Hex hex, int leastSize, bool boundOnly) {
  const unit_s& unit = gUnits[id];
  if (!PassesCommonFilter(id, commandUnit) || unit.delay >= 1 || unit.motorized != 1 || unit.cur < 1) return false;
  // The Soviet side may use any of its nationalities; otherwise the unit must be German.
  if (unit.player != kSideSoviet && unit.nat != kNationGermany) return false;
  if (!IsUnitOnMap(id) || IsToeClassCityFort(id) || !IsTraced(unit.hex())) return false;
  if (boundOnly && !StepsFromMoveTarget(unit, hex)) return false;
  return CanGetThere(id, hex, leastSize);
}

int MotorizedScore(UnitId id, Hex hex, bool relocate) {
  const int way = WayLength(id, hex);
  // Strength is multiplied before the whole-number division so that long ways still tell units
  // apart: strength 60 gives 120 over a way of 5, and 5 over a way of 104.
  const int score = Strength(id) * 10 / way + ReachSoonBonus(id, hex);
  // A relocation into the quiet rear also skips the discount for far units, so a distant unit
  // keeps its score and gains 10,000 on top.
  const bool quietRear =
      relocate && Trace(hex) < 3000 && TraceSum(id, hex) < 6000 && DistanceToNearestEnemy(hex, gGame.side, 6) > 5;
  return quietRear ? score + kQuietRearBonus : DiscountFarUnit(id, hex, score, way);
}

bool TouchesEnemy(UnitId id) { return HexAdjacentToEnemyHex(gUnits[id].hex(), gUnits[id].player); }

// `hhq` can hold a city location instead of a unit, so each value is checked before it indexes
// gUnits. The comparison begins with the HQ above the unit's own HQ and goes one level further up.
bool IsUnderCommandOf(const unit_s& unit, UnitId commandUnit) {
  const int hq = unit.hhq;
  if (hq < 1 || IsCityLocation(hq)) return false;
  const int above = gUnits[hq].hhq;
  if (above == commandUnit) return true;
  return above > 0 && !IsCityLocation(above) && gUnits[above].hhq == commandUnit;
}

bool ServesLineUnit(const unit_s& unit, UnitId lineUnit, UnitId commandUnit) {
  if (lineUnit < 1 || unit.front == 0 || unit.front == gUnits[lineUnit].front) return true;
  // A unit of another front can still be lent: freely when that front's mode is below 1, otherwise
  // only when it stands under the same command.
  if (const FrontRecord* front = gFrontRecords.contains(unit.front) ? &gFrontRecords[unit.front] : nullptr;
      front && static_cast<int>(front->mode) < 1) {
    return true;
  }
  return IsUnderCommandOf(unit, commandUnit);
}

bool IsLineCandidate(UnitId id, Hex hex, int leastSize, UnitId lineUnit, UnitId commandUnit, int pass) {
  const unit_s& unit = gUnits[id];
  // The 0 switches off the front test of the common filter; ServesLineUnit below takes its place
  // with looser rules.
  if (!PassesCommonFilter(id, 0) || unit.delay >= 1 || IsToeClassCityFort(id) || !IsTraced(unit.hex())) return false;
  if (!ServesLineUnit(unit, lineUnit, commandUnit) || unit.motorized != 0 || unit.cur <= 0) return false;
  if (!CanUnitEnterHex(id, hex) || (unit.player == kSideAxis && unit.nat != kNationGermany)) return false;
  // A unit in contact with the enemy is left where it is, except an Axis unit that is not
  // encircled.
  if (TouchesEnemy(id) && (unit.player != kSideAxis || !IsUnitNotEncircled(id))) return false;
  const int size = UnitSizeValue(id);
  // Up to 1942, hexes with y up to 140 take no unit larger than 11: size 12 is refused at y 140
  // and accepted at y 141.
  if (size < leastSize || (size > 11 && hex.y <= 140 && gGame.year <= 1942)) return false;
  if (pass == 0 && !StepsFromMoveTarget(unit, hex)) return false;
  // On a trace of 16,000 or more the first pass also wants the hex nearer than half the move
  // points: with `cur` 12, 5 hexes pass and 6 do not.
  if (pass == 0 && Trace(unit.hex()) > 15'999 && DistanceUnitToHex(id, hex) >= unit.cur / 2) return false;
  return IsUnitNotEncircled(id);
}

bool IsReserveCandidate(UnitId id, Hex hex, UnitId commandUnit, int leastSize, bool fullStrength, int pass) {
  const unit_s& unit = gUnits[id];
  if (unit.player != gGame.side || !IsCombatUnit(id) || IsToeClassCityFort(id) || IsAITaskedOrLocked(id)) return false;
  if (unit.routed || unit.theaterBox != 0 || !IsTraced(unit.hex()) || !ServesCommandUnit(unit, commandUnit)) {
    return false;
  }
  // Motorized units are a last resort, admitted in the second pass alone and just for hexes with y
  // below 180.
  if (unit.motorized != 0 && !(pass == 1 && hex.y < 180)) return false;
  if (unit.cur <= 0) return false;
  if (!((unit.player == kSideAxis && IsUnitNotEncircled(id)) || !TouchesEnemy(id))) return false;
  if (fullStrength ? !IsUnitAtFullStrength(id) : TestUnitAndAttached(id, false)) return false;
  if (!CanUnitEnterHex(id, hex)) return false;
  // Exactly half the move points is still near enough here: with `cur` 12, 6 hexes pass. The
  // second pass drops the limit.
  const bool nearEnough = Trace(unit.hex()) < 16'000 || DistanceUnitToHex(id, hex) <= unit.cur / 2 || pass == 1;
  return nearEnough && UnitSizeValue(id) >= leastSize;
}

// Weak and near is cheap: strength 20 at distance 4 costs 100, while strength 30 already bound
// nearby costs 30 and wins. A unit that cannot arrive soon pays 50,000 more, which puts it behind
// reachable units costing less than that.
int ReserveCost(UnitId id, Hex hex) {
  const int way = StepsFromMoveTarget(gUnits[id], hex) ? 1 : DistanceUnitToHex(id, hex) + 1;
  return Strength(id) * way + (CanUnitReachHexSoon(id, hex) ? 0 : kCannotReachCost);
}

bool IsObjectiveEnemyUnit(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  return unit.player == OtherSide(side) && unit.hq <= kHqNone && IsCombatUnit(id) && IsUnitOnMap(id) &&
         IsTraced(unit.hex());
}

}  // namespace

UnitId PickObType7Or17Or18UnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate) {
  // A unit from the reserve box ends the search: no unit on the map is scored, and SendPicked does
  // not run for the boxed one.
  if (const UnitId boxed = PullUnitFromReserveBox(hex, commandUnit, ReserveKind::Artillery); boxed > 0) return boxed;
  const UnitId picked = HighestScoring([&](UnitId id) {
    if (!PassesCommonFilter(id, commandUnit) || !IsUnitObType7Or17Or18(id) || !IsUnitOnMap(id)) return 0;
    if (gUnits[id].cur <= 0 || !IsTraced(gUnits[id].hex()) || !CanGetThere(id, hex, leastSize)) return 0;
    return NearUnitScore(id, hex);
  });
  if (picked > 0) SendPicked(picked, hex, relocate, true, 0);
  return picked;
}

UnitId PickObType6UnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate) {
  if (const UnitId boxed = PullUnitFromReserveBox(hex, commandUnit, ReserveKind::Cavalry); boxed > 0) return boxed;
  const UnitId picked = HighestScoring([&](UnitId id) {
    const unit_s& unit = gUnits[id];
    if (!PassesCommonFilter(id, commandUnit) || UnitObType(id) != kToeTypeCavalry || IsToeClassCityFort(id)) return 0;
    // Cavalry standing on a hex that is set in gAITargetGrid is not drawn away from it.
    if (!IsUnitOnMap(id) || gAITargetGrid.get(unit.hex()) != 0 || unit.cur <= 0 || !IsTraced(unit.hex())) return 0;
    return CanGetThere(id, hex, leastSize) ? NearUnitScore(id, hex) : 0;
  });
  if (picked > 0) SendPicked(picked, hex, relocate, false, 0);
  return picked;
}

UnitId PickMotorizedUnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate) {
  if (const UnitId boxed = PullUnitFromReserveBox(hex, commandUnit, ReserveKind::Motorized); boxed > 0) return boxed;
  UnitId picked = 0;
  for (int pass = 0; pass < 2 && picked == 0; ++pass) {
    // Without a command unit both passes ask the same question, so bound units get no first call;
    // WayLength still favours them in the score.
    const bool boundOnly = pass == 0 && commandUnit > 0;
    picked = HighestScoring([&](UnitId id) {
      return IsMotorizedCandidate(id, commandUnit, hex, leastSize, boundOnly) ? MotorizedScore(id, hex, relocate) : 0;
    });
  }
  if (picked > 0) SendPicked(picked, hex, relocate, true, 1);
  return picked;
}

UnitId PickStrongUnitForHex(Hex hex, UnitId commandUnit, int leastSize) {
  return HighestScoring([&](UnitId id) {
    const unit_s& unit = gUnits[id];
    if (!PassesCommonFilter(id, commandUnit) || IsToeClassCityFort(id) || unit.motorized != 0 || unit.cur <= 1)
      return 0;
    const int distance = DistanceUnitToHex(id, hex);
    if (distance > kStrongUnitReach || UnitSizeValue(id) < leastSize || !CanUnitEnterHex(id, hex)) return 0;
    // Morale 60 at 10 hexes scores 66, and morale 55 at 3 hexes scores 68 and wins. A sum of 0 or
    // less, such as morale 9 at 25 hexes, is not picked.
    return IsUnitAtFullStrength(id) ? unit.morale + 16 - distance : 0;
  });
}

UnitId PickLineUnitForHex(Hex hex, int leastSize, UnitId unit) {
  // The command is the HQ above the given unit; a city location in its place becomes 0, since it
  // is no unit to compare with.
  const int above = gUnits.get(unit).hhq;
  const UnitId commandUnit = IsCityLocation(above) ? 0 : above;
  // The second pass, which no longer asks that units be bound near the hex, runs only when the
  // first found nobody.
  for (int pass = 0; pass < 2; ++pass) {
    UnitId best = 0;
    // Starting below 0 lets a candidate whose score rounds down to 0 be picked, unlike in
    // HighestScoring.
    int most = -1;
    for (UnitId id : CountedUnitIds()) {
      if (!IsLineCandidate(id, hex, leastSize, unit, commandUnit, pass)) continue;
      // Of equals, the later unit.
      if (const int score = Strength(id) * 10 / WayLength(id, hex); score >= most) {
        most = score;
        best = id;
      }
    }
    if (best > 0) return best;
  }
  return 0;
}

UnitId PickReserveUnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool fullStrength) {
  for (int pass = 0; pass < 2; ++pass) {
    UnitId best = 0;
    int least = kNoReserve;
    for (UnitId id : CountedUnitIds()) {
      if (!IsReserveCandidate(id, hex, commandUnit, leastSize, fullStrength, pass)) continue;
      // Strictly less, so the earliest of equally cheap units is taken.
      if (const int cost = ReserveCost(id, hex); cost < least) {
        least = cost;
        best = id;
      }
    }
    if (best > 0) return best;
  }
  return 0;
}

UnitId FindNearestTracedUnit(Hex hex, Side side, int limit) {
  UnitId nearest = 0;
  int best = INT_MAX;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq > kHqNone || !IsUnitOnMap(id) || !IsTraced(unit.hex())) continue;
    const int distance = DistanceUnitToHex(id, hex);
    // The limit itself is still within reach, and of equally near units the later one is returned.
    if (distance <= limit && distance <= best) {
      best = distance;
      nearest = id;
    }
  }
  return nearest;
}

int NearestObjectiveUnitDistance(int unitOrLocation) {
  // The owner of the city, or the player of the unit, decides whose enemies are looked for, not
  // the side to move.
  const Side side = IsCityLocation(unitOrLocation) ? gCities.get(CityOfLocation(unitOrLocation)).player
                                                   : gUnits.get(unitOrLocation).player;
  int nearest = kNoObjectiveUnit;
  for (UnitId id : CountedUnitIds()) {
    if (!IsObjectiveEnemyUnit(id, side)) continue;
    // The minimum starts at 999, so a distance beyond that also comes back as 999.
    nearest = std::min(nearest, DistanceUnitToHex(unitOrLocation, gUnits[id].hex()));
  }
  return nearest;
}

}  // namespace qv
