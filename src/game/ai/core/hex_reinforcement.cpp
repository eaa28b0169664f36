// Bringing units to a hex that the computer means to hold.
#include <algorithm>
#include <climits>
#include <optional>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/units/recovery.h"

namespace qv {
namespace {

// Supply trace value from which a unit is harder to take: the second stage refuses it, the third
// waits for pass 2, and the first stage and Sending accept it in pass 0 only when the hex is
// nearer than half its moves.
constexpr int kDeepPocketNetwork = 16'000;
constexpr int kGarrisonReach = 20;
constexpr int kNoScore = 9999;
constexpr int kReinforcedLimit = 95;

int Network(Hex hex) { return gSupplyTrace.get(hex); }
bool InEnemyZone(Hex hex, Side side) { return HexInEnemyZoc(hex, side); }
bool IsOwnSubUnit(UnitId id) { return gUnits[id].subTo == id; }
void SpendMoves(unit_s& unit) { unit.cur = unit.curStrat = 0; }

// Rings, up to `limit`, to the nearest enemy combat units on enemy ground or at sea; `limit` when none.
int EnemyUnitRingDistance(Hex hex, Side side, int limit) {
  const Side enemy = OtherSide(side);
  for (int ring = 1; ring < limit; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex at{x, y};
        // The square also covers nearer rings, already searched, so hexes not exactly `ring` steps
        // away are skipped.
        if (MapHexSteps(hex, at) != ring || !IsHexOnMap(at)) continue;
        if ((HexController(at) == enemy || HexIsWater(at)) && ListSideCombatUnitsInHex(at, enemy) > 0) return ring;
      }
    }
  }
  return limit;
}

// --- Bringing units ---

// What every stage of AIBringUnitsToHex asks of a unit.
bool MayBeBrought(UnitId id, Hex hex) {
  // The side is that of gGame.side, so bringing works for the side to move alone.
  const unit_s& unit = gUnits[id];
  return unit.player == gGame.side && unit.hq <= kHqNone && IsUnitOnMap(id) && unit.frozen == 0 &&
         !IsUnitInTheaterBox(id) && unit.hqSupply >= 0 && AIUnitStatus(id) != UnitStatus::AiLocked &&
         CanUnitEnterHex(id, hex) && ToeOf(unit).obClass != kToeClassCityFort;
}

// A unit already tasked is taken only when it is a big Axis formation.
bool TaskedButBig(UnitId id) {
  // Also true for a unit that is not tasked at all; the stages refuse a unit when this is false.
  return AIUnitStatus(id) != UnitStatus::AiTasked || (gUnits[id].player == kSideAxis && UnitSizeValue(id) >= 9);
}

bool IsLineNation(const unit_s& unit) { return unit.nat == kNationGermany || unit.nat == kNationSovietUnion; }

int BringScore(UnitId id, Hex hex) {
  const int distance = DistanceUnitToHex(id, hex);
  // Leaving an enemy zone counts double: a unit 5 steps away in a zone scores 10 and loses to a
  // free one 9 steps away.
  return InEnemyZone(gUnits[id].hex(), gUnits[id].player) ? distance * 2 : distance;
}

bool FitsFirstStage(UnitId id, Hex hex, int pass) {
  const unit_s& unit = gUnits[id];
  // Pass 0 leaves out motorized units, so one on foot that fits is chosen even when a motorized
  // one is nearer.
  if ((pass == 0 && unit.motorized > 0) || !TaskedButBig(id) || unit.role == 1 || !IsHexTraced(unit.hex()))
    return false;
  if (!IsLineNation(unit) || IsSupportUnit(id) || IsArtilleryTypeUnit(id)) return false;
  // With 20 moves left, such a unit passes at 9 steps and fails at 10. Pass 1 drops this test.
  if (pass == 0 && Network(unit.hex()) >= kDeepPocketNetwork && DistanceUnitToHex(id, hex) >= unit.cur / 2)
    return false;
  return IsUnitNotEncircled(id);
}

bool IsLoneHolderOfFrontPoint(UnitId id) {
  const Hex at = gUnits[id].hex();
  // Taking this unit would leave the front point without a combat unit of its side.
  return FrontPointAt(at) > 0 && ListSideCombatUnitsInHex(at, gUnits[id].player) == 1;
}

bool FitsSecondStage(UnitId id) {
  const unit_s& unit = gUnits[id];
  const int network = Network(unit.hex());
  if (!TaskedButBig(id) || network < 1 || network >= kDeepPocketNetwork) return false;
  if (IsSupportUnit(id) || IsArtilleryTypeUnit(id) || IsOwnSubUnit(id) || IsLoneHolderOfFrontPoint(id)) return false;
  // Units of other nations are accepted here, unlike in the first stage, unless they are part of
  // another unit.
  if (unit.subTo >= 1 && !IsLineNation(unit)) return false;
  return IsUnitNotEncircled(id);
}

bool FitsThirdStage(UnitId id, int pass) {
  const unit_s& unit = gUnits[id];
  const int network = Network(unit.hex());
  const bool onPoint = FrontPointAt(unit.hex()) > 0;
  if (network < 1 || (network >= kDeepPocketNetwork && pass < 2)) return false;
  // A tasked unit may be taken at this stage when it stands off the front points; a big Axis
  // formation may be taken even from one.
  if (AIUnitStatus(id) == UnitStatus::AiTasked && onPoint && !(unit.player == kSideAxis && UnitSizeValue(id) >= 9)) {
    return false;
  }
  if (IsSupportUnit(id) || IsArtilleryTypeUnit(id) || IsOwnSubUnit(id)) return false;
  if (UnitSizeValue(id) < 9 && unit.nat != kNationGermany && onPoint) return false;
  return IsUnitNotEncircled(id);
}

bool NeedsBreakingDown(UnitId id) {
  return gUnits[id].player == kSideAxis && gUnits[id].nat == kNationGermany && gUnits[id].subTo < 1;
}

// A unit that shares its hex leaves a neighbour behind; the score is that of the unit that would stay.
int ThirdStageScore(UnitId id, Hex hex) {
  const Hex at = gUnits[id].hex();
  // A lone unit on a front point is scored by plain distance, without the doubling for an enemy
  // zone.
  if (ListSideCombatUnitsInHex(at, gUnits[id].player) <= 1 && FrontPointAt(at) > 0) return DistanceUnitToHex(id, hex);
  hexUnitList_s stack;
  const int listed = ListSideCombatUnitsInHex(at, gUnits[id].player, &stack);
  // With two or more listed, the second stands for the one left behind, or the first when the
  // second is its own subTo. A lone unit is scored as itself.
  UnitId stays = listed >= 2 ? stack.ids[1] : stack.ids[0];
  if (listed >= 2 && IsOwnSubUnit(stays)) stays = stack.ids[0];
  return stays > 0 ? BringScore(stays, hex) : DistanceUnitToHex(id, hex);
}

template <class Fits, class Score>
UnitId Nearest(Hex hex, Fits fits, Score score) {
  UnitId best = 0;
  int bestScore = INT_MAX;
  for (UnitId id : UnitIds()) {
    if (!MayBeBrought(id, hex) || !fits(id)) continue;
    // The strict comparison keeps the first of equal scores in the order of UnitIds, and `best`
    // stays 0 when no unit fits.
    if (const int value = score(id); value < bestScore) {
      bestScore = value;
      best = id;
    }
  }
  return best;
}

// A later stage is tried only when the earlier ones found nobody, so a distant unit of the first
// stage wins over a close one of the third. The passes within a stage loosen its tests in the same
// way.
UnitId ChooseUnitToBring(Hex hex) {
  const auto near = [hex](UnitId id) { return BringScore(id, hex); };
  for (int pass = 0; pass <= 1; ++pass) {
    if (const UnitId id = Nearest(
            hex, [&](UnitId u) { return FitsFirstStage(u, hex, pass); }, near))
      return id;
  }
  if (const UnitId id = Nearest(hex, FitsSecondStage, near)) return id;
  for (int pass = 0; pass <= 2; ++pass) {
    const UnitId id = Nearest(
        hex, [&](UnitId u) { return FitsThirdStage(u, pass); }, [hex](UnitId u) { return ThirdStageScore(u, hex); });
    // The id that the breakdown returns takes the division's place, and no further pass is tried
    // after it.
    if (id > 0) return NeedsBreakingDown(id) ? AIBreakDownDivision(id) : id;
  }
  return 0;
}

// --- Sending units ---

struct KindRule {
  // Least UnitKindSizeCode that a unit must have.
  int leastKind = 0;
  bool mobileOnly = false;
  int nation = 0;  // 0: the side's line nation
};

// Turns a kind code into a rule. Code 12 means least kind 12 for the Soviets but kind 9 and mobile
// for the Axis; code 50 gives the Soviets kind 15 from May 1942 and 9 before; code 104 gives kind
// 9 of nation 4. Code 10 must be tested first, or the Soviet case after it would take it as a
// plain least kind.
KindRule KindRuleOf(int code, Side side) {
  if (code == 10) return {3, true};
  if (code < 10 || (code <= 15 && side == kSideSoviet)) return {code};
  if (code <= 15) return {9, true};
  if (code <= 100) {
    if (side != kSideAxis && side != kSideSoviet) return {code};
    return {side == kSideSoviet && !DateIsBefore(1942, 5, 1) ? 15 : 9, true};
  }
  return {9, false, code - 100};
}

// One request for a unit: Fits filters the candidates and Score ranks them, lowest first. Both
// depend on the pass: pass 0 wants a target near the hex, pass 1 drops that and widens the choice
// of HQs, and pass 2 turns to mobile units even when the rule does not ask for them.
struct Sending {
  Hex hex;
  UnitId frontUnit;
  KindRule rule;
  bool strict;
  Side side;

  bool IsOfFront(const unit_s& unit, int pass) const {
    if (frontUnit <= 0) return true;
    const unit_s& front = gUnits[frontUnit];
    // From pass 1 on, a unit of another front also counts when the HQ above its own HQ is the one
    // the front unit answers to.
    return unit.front == front.front || unit.front == 0 || (pass >= 1 && gUnits.get(unit.hhq).hhq == front.hhq);
  }

  bool IsOfNation(const unit_s& unit) const {
    // Soviet units skip the nation test, so a code above 100 sets just the least kind for them.
    if (side == kSideSoviet) return true;
    return unit.nat == (rule.nation > 0 ? rule.nation : kNationGermany);
  }

  bool IsMobileEnough(UnitId id, bool mobileOnly) const {
    const unit_s& unit = gUnits[id];
    // Without the mobile demand, motorized units are refused rather than merely not preferred.
    if (!mobileOnly) return unit.motorized <= 0;
    if (unit.motorized == 1) return true;
    if (unit.player != kSideSoviet) return false;
    if (UnitNameContains(id, "Cavalry")) return true;
    const bool heavyGuns = UnitNameContains(id, "Rocket Brigade") || UnitNameContains(id, "Artillery Division");
    // Such guns pass as mobile only towards a hex with exactly one combat unit on it and outside
    // the enemy's zones.
    return heavyGuns && ListCombatUnitsInHex(hex, SideFilter::All) == 1 && !InEnemyZone(hex, kSideSoviet);
  }

  bool Fits(UnitId id, int pass) const {
    const unit_s& unit = gUnits[id];
    const UnitStatus status = AIUnitStatus(id);
    if (unit.player != side || unit.hq > kHqNone || unit.delay >= 1 || unit.routed != 0 || !IsUnitOnMap(id)) {
      return false;
    }
    if (IsUnitInTheaterBox(id) || ToeOf(unit).obClass == kToeClassCityFort || unit.cur < 0 || unit.hqSupply < 0) {
      return false;
    }
    if (status == UnitStatus::AiTasked || status == UnitStatus::AiLocked) return false;
    // Least kind 1, the last resort of AIGarrisonHex, is what admits these units; the same holds
    // for security units below.
    if (unit.role == 1 && rule.leastKind != 1) return false;
    if (pass == 0 && Network(unit.hex()) >= kDeepPocketNetwork && DistanceUnitToHex(id, hex) >= unit.cur / 2) {
      return false;
    }
    if ((IsOwnSubUnit(id) && gAIPosture >= 1) || !IsOfFront(unit, pass) || !IsOfNation(unit)) return false;
    if (!IsMobileEnough(id, rule.mobileOnly || pass == 2)) return false;
    if (ToeOf(unit).type == kToeTypeSecurity && rule.leastKind != 1) return false;
    if (!IsHexTraced(unit.hex()) || UnitKindSizeCode(id) < rule.leastKind || !CanUnitEnterHex(id, hex)) return false;
    if (TestUnitAndAttached(id)) return false;
    // A target must be set and lie within 12 steps of the hex.
    if (pass == 0 && (unit.tx < 1 || MapHexSteps({unit.tx, unit.ty}, hex) > 12)) return false;
    return IsUnitNotEncircled(id);
  }

  int Score(UnitId id, int pass) const {
    const unit_s& unit = gUnits[id];
    // The added 100 keeps scores by distance behind those by target, which run from 1 to 17.
    int near = DistanceUnitToHex(id, hex) + 100;
    int network = (Network(unit.hex()) + Network(hex)) / 1000;
    const bool hasTarget = unit.tx > 0;
    if (frontUnit > 0 && strict && ListSideCombatUnitsInHex(hex, side) == 0 && hasTarget) {
      near = std::min(unit.cur + 20, near);
      network = 1;
    }
    int score = kNoScore;
    if ((rule.mobileOnly || pass == 2) && unit.y > 213 && gAIPosture < 1) {
      score = near + 100;
    } else if (hasTarget && MapHexSteps({unit.tx, unit.ty}, hex) <= 16) {
      // A unit whose target lies 4 steps from the hex scores 5, however far away it stands itself.
      score = MapHexSteps({unit.tx, unit.ty}, hex) + 1;
    } else if (gAINoGoCache.get(unit.hex()) && near < 17) {
      score = 2;
    } else if (unit.curStrat / 2 >= near || 10 * unit.cur >= near || pass >= 1) {
      score = pass >= 1 || unit.cur >= near || unit.cur >= network ? near : kNoScore;
    }
    // A unit that cannot arrive soon is put back, not refused: a score of 5 becomes 305 and still
    // wins when nothing lower is found.
    return CanUnitReachHexSoon(id, hex) ? score : score + 300;
  }
};

bool PutsSentUnitOnHex(UnitId id, Hex hex, bool strict) {
  const unit_s& unit = gUnits[id];
  // Compares the moves left with the full allowance, so it must be asked before the unit is
  // advanced.
  return strict || (unit.cur == unit.move && HexController(hex) == HexOwner(hex) && Network(hex) < 6000 &&
                    !DateIsBefore(1941, 10, 15));
}

// Puts a unit that has advanced as far as it could onto the hex, where it may; true when it stands there.
bool PutOnto(UnitId id, Hex hex, bool adjacent) {
  unit_s& unit = gUnits[id];
  // The advance may have used up the moves, so at least one is given back before the relocation.
  // Success is then read from the unit's position.
  unit.cur = std::max<int>(unit.cur, 1);
  AIRelocateUnit(id, hex, adjacent);
  return unit.hex() == hex;
}

bool BringOnto(UnitId id, Hex hex, bool adjacent) {
  AIAdvanceUnitTo(id, hex);
  return PutOnto(id, hex, adjacent);
}

// --- Holding ---

int CombatUnitsOfSide(Hex hex, Side side) { return ListSideCombatUnitsInHex(hex, side); }

// `units`: the defenders counted so far.
bool IsHeldEnough(int units, int rings) { return units > 2 || (units > 1 && rings > 9) || (units >= 1 && rings > 14); }

UnitId StrongestReinforcement(Hex hex, UnitId frontHq) {
  // From August 1942 the Soviets ask for size 15, then 9, then 5, so a large formation is
  // preferred and a small one still accepted. In other cases 9 is the one size tried.
  if (gGame.side == kSideSoviet && !DateIsBefore(1942, 8, 1)) {
    for (int size : {15, 9, 5}) {
      if (const UnitId id = PickUnitForHexByStrength(hex, frontHq, size)) return id;
    }
    return 0;
  }
  return PickUnitForHexByStrength(hex, frontHq, 9);
}

// One more unit for the hex; the one that came, or 0.
UnitId ReinforceOnce(Hex hex, UnitId frontHq) {
  const UnitId candidate = StrongestReinforcement(hex, frontHq);
  if (candidate == 0) {
    // The unit brought here is not reported, so the caller's round passes without raising its
    // count.
    AIBringUnitsToHex(hex, true);
    return 0;
  }
  AIAdvanceUnitTo(candidate, hex);
  unit_s& unit = gUnits[candidate];
  // The status is set once the unit stands on the hex; a candidate that falls short keeps the
  // status it had and another unit is brought instead.
  if (unit.hex() == hex) {
    SetAIUnitStatus(candidate, UnitStatus::AiTasked);
    SpendMoves(unit);
    return candidate;
  }
  if (PutOnto(candidate, hex, true)) {
    SetAIUnitStatus(candidate, UnitStatus::AiTasked);
    return candidate;
  }
  return AIBringUnitsToHex(hex, true);
}

// The units on the hex dig in for as long as they have moves, and each rallies to the front point's HQ.
void PrepareDefenders(Hex hex, int front) {
  const Side side = gGame.side;
  hexUnitList_s units;
  ListSideCombatUnitsInHex(hex, side, &units);
  const int point = FrontPointAt(hex);
  const UnitId frontHq = front > 0 ? gFrontRecords.get(front).hq : 0;
  for (UnitId id : units.Ids()) {
    unit_s& unit = gUnits[id];
    // A support unit digs in with the moves of its HQ. Foot units count threefold: 12 moves add
    // 36, and a unit at 80 stops at 100.
    int moves = IsSupportUnit(id) ? gUnits.get(unit.hhq).cur : unit.cur;
    if (unit.motorized <= 0) moves *= 3;
    unit.comPrep = static_cast<std::int16_t>(std::min(unit.comPrep + moves, 100));
    RaiseUnitMorale(id);
    SetAIUnitStatus(id, UnitStatus::AiTasked);
    // The front point's own HQ takes precedence. Without one, the front's HQ takes over a unit
    // only if it is neither the unit's HQ nor the one above that, so units already in its chain
    // keep their HQ.
    const UnitId pointHq = point > 0 ? gFrontPoints[point].hqs[1] : 0;
    if (pointHq > 0) {
      if (unit.hhq != pointHq) SetUnitHq(id, pointHq);
    } else if (frontHq > 0 && unit.hhq != frontHq && gUnits.get(unit.hhq).hhq != frontHq) {
      SetUnitHq(id, frontHq);
    }
  }
}

}  // namespace

UnitId AIBringUnitsToHex(Hex hex, bool adjacent) {
  const UnitId id = ChooseUnitToBring(hex);
  if (id == 0) return 0;
  AIAdvanceUnitTo(id, hex);
  AIRelocateUnit(id, hex, adjacent);
  // The status is set and the id returned even when the unit has not reached the hex, so the
  // result tells who was sent, not who arrived.
  SetAIUnitStatus(id, UnitStatus::AiTasked);
  return id;
}

UnitId AISendUnitsToHex(Hex hex, UnitId frontUnit, int kindCode, bool strict) {
  const Sending sending{hex, frontUnit, KindRuleOf(kindCode, gGame.side), strict, gGame.side};
  UnitId best = 0;
  // The first pass that finds a unit ends the search, so scores are compared within one pass.
  for (int pass = 0; pass <= 2 && best == 0; ++pass) {
    int bestScore = INT_MAX;
    for (UnitId id : UnitIds()) {
      if (!sending.Fits(id, pass)) continue;
      if (const int score = sending.Score(id, pass); score < bestScore) {
        bestScore = score;
        best = id;
      }
    }
  }
  if (best == 0) return 0;
  if (!PutsSentUnitOnHex(best, hex, strict)) {
    // The unit moves towards the hex and keeps its status, since it is not placed there.
    AIAdvanceUnitTo(best, hex);
    return best;
  }
  BringOnto(best, hex, false);
  const Hex at = gUnits[best].hex();
  if (IsHexOnMap(at) && !gAINoGoCache.get(at)) SetAIUnitStatus(best, UnitStatus::AiTasked);
  return best;
}

void AIGarrisonHex(Hex hex, bool lock) {
  const Side side = gGame.side;
  const UnitStatus status = lock ? UnitStatus::AiLocked : UnitStatus::AiTasked;
  // Searching one step beyond the reach lets an enemy at exactly 20 be told from none within it.
  if (HexController(hex) != side || DistanceToNearestEnemy(hex, side, kGarrisonReach + 1) > kGarrisonReach) return;
  if (IsHexTraced(hex)) {
    if (!HexHasFerryNeighbour(hex)) DisbandType20UnitsInHex(hex);
    // The stack is tidied before it is listed below, so the garrison is chosen from the units that
    // remain.
    AIPullUnitsOutOfHex(hex, side, 3);
    AIThinStackInHex(hex, side, 0);
  }
  hexUnitList_s units;
  if (ListSideCombatUnitsInHex(hex, side, &units) > 0) {
    const UnitId first = units.ids[0];
    // Only the first unit listed is considered. If it is on foot and at full strength it becomes
    // the garrison, and no other unit is fetched.
    if (gUnits[first].motorized <= 0 && IsUnitAtFullStrength(first)) {
      SetAIUnitStatus(first, status);
      SpendMoves(gUnits[first]);
      return;
    }
  }
  if (!IsHexTraced(hex)) return;
  UnitId garrison = PickUnitForHexByStrength(hex, 0, 9);
  // Below a side level of 110, a strong unit whose distance uses up its moves is passed over for
  // the weaker choices that follow.
  const bool tooFar =
      garrison > 0 && SideLevelPercent(side) < 110 && DistanceUnitToHex(garrison, hex) >= gUnits[garrison].cur;
  if (garrison == 0 || tooFar) {
    // Each fallback runs when the one before found nobody: least strength 1, then the choice by
    // distance, then sending by kind 9 and by kind 1.
    garrison = PickUnitForHexByStrength(hex, 0, 1);
    if (garrison == 0) garrison = PickUnitForHexByDistance(hex, 0, 9);
    if (garrison == 0) garrison = AISendUnitsToHex(hex, 0, 9, false);
    if (garrison == 0) garrison = AISendUnitsToHex(hex, 0, 1, false);
    if (garrison == 0) return;
  }
  // A unit that falls short gets neither the status nor the loss of its moves.
  if (BringOnto(garrison, hex, false)) {
    SetAIUnitStatus(garrison, status);
    SpendMoves(gUnits[garrison]);
    gUnits[garrison].loaded = kLoadedNone;
  }
}

// Returns the ring distance, which is `distance`, when no enemy unit is found nearer; otherwise
// the number of own combat units on the hex at the end, or 0 when the hex is not held or not
// traced.
int AIReinforceHex(Hex hex, int front, int distance) {
  const Side side = gGame.side;
  if (HexController(hex) != side) return 0;
  AIGarrisonHex(hex, false);
  const int rings = EnemyUnitRingDistance(hex, side, distance);
  if (rings >= distance) return rings;
  if (!IsHexTraced(hex) || HexController(hex) != side) return 0;
  const UnitId frontHq = front > 0 ? gFrontRecords.get(front).hq : 0;
  DisbandType20UnitsInHex(hex);
  AIPullUnitsOutOfHex(hex, side, 9);
  if (rings < 6 || CombatUnitsOfSide(hex, side) > 2) AIThinStackInHex(hex, side, 0);
  HoldUnitsInHex(hex);
  // Counted after the thinning. With the enemy 9 rings away or nearer three units are wanted, at
  // 10 to 14 two, and from 15 one.
  int counted = CombatUnitsOfSide(hex, side);
  // A unit that is brought only when no candidate was found does not count.
  for (int round = 0; round < 3 && !IsHeldEnough(counted, rings); ++round) {
    const UnitId came = ReinforceOnce(hex, frontHq);
    if (came == 0) continue;
    gUnits[came].maxTOE = kReinforcedLimit;
    ++counted;
    if (InEnemyZone(hex, side)) AssignSovietSupportToUnit(came);
  }
  // Arrivals may have crowded the hex again, so it is thinned once more before the defenders are
  // prepared.
  if (gAIPosture < 1 && CombatUnitsOfSide(hex, side) > 2 && hex.y > 104 && HexAdjacentToEnemyHex(hex, side)) {
    AIThinStackInHex(hex, side, 0);
  }
  PrepareDefenders(hex, front);
  // Counted afresh, since `counted` may include a unit that was sent but did not arrive.
  return CombatUnitsOfSide(hex, side);
}

}  // namespace qv
