/*
 * Runs one battle's exchange of fire, from an opening range of 20,000 or more, or 250 for an
 * airborne battle, down to kCloseRange. RunFireRounds shortens the range step by step, weighs both
 * sides afresh each time, and then either ends the exchange early or fires a round at the listed
 * units. The rounds work through shared state: the fire counts have to be built before a pass
 * reads them, and an early end leaves its strengths and ranges in the battle record and
 * gBattleRange.
 */
#include "game/combat/fire/fire_rounds.h"

#include <algorithm>
#include <vector>

#include "game/combat/battle.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/combat/fire/barrage.h"
#include "game/combat/fire/battlefield.h"
#include "game/combat/fire/dice.h"
#include "game/combat/fire/element_fire.h"
#include "game/combat/record/battle_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/operation_audit.h"
#include "game/rules/unit/toe_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

constexpr int kShortestOpeningRange = 20'000;
constexpr int kAirborneOpeningRange = 250;
constexpr int kStandOffRange = 7500;  // as near as a bombardment without an assault comes
constexpr int kLongestFireRange = 3000;
constexpr int kLuckRange = 600;  // beyond it a prepared attacker may overrate himself

// A good commander sees sooner that an attack is failing.
constexpr Array<int, 10> kHaltChanceByInitiative = {{0, 0, 0, 0, 10, 20, 40, 60, 80, 90}};
// So small a defence never halts an attack.
constexpr int kTokenDefenceSize = 2;

// The two sides' strengths, in thousandths.
struct Odds {
  std::int64_t attacker;
  std::int64_t defender;
};

bool IsHasty() { return gGame.attackKind == AttackKind::Hasty; }
bool IsAirborne() { return gGame.mapMode == MapMode::AirTransport; }
bool IsAmphibious() { return gGame.mapMode == MapMode::Amphibious; }

bool IsPlayingOpeningScript() {
  return gGame.turn == 1 && gGame.recordedScriptState == ScriptState::Loaded && gGame.IsComputerRun(gGame.side);
}

int DefendingSize() {
  int size = 0;
  for (UnitId id : gGame.battleDefenders.Ids()) {
    if (id > 0 && !IsSupportUnit(id)) size += UnitSizeValue(id);
  }
  return size;
}

// A hasty attacker counts half and never gets the luck, which otherwise adds a roll on his own
// strength. The defender's strength stays as counted.
Odds WeighSides(Side attackSide, Side defendSide, bool withLuck) {
  std::int64_t attacker = std::int64_t{1000} * SumSideCombatValue(attackSide, true);
  const std::int64_t defender = std::int64_t{1000} * SumSideCombatValue(defendSide, false);
  if (IsHasty()) {
    attacker /= 2;
  } else if (withLuck) {
    attacker += Roll(attacker);
  }
  return {attacker, defender};
}

int OpeningRange() {
  constexpr int kRangeStream = 1;
  const int range = kShortestOpeningRange + 1000 * StreamRandom1(kRangeStream, 16);
  return IsAirborne() ? kAirborneOpeningRange : range;
}

// From 24,000 the steps lead to 14,000, 9,000, 6,500, 4,000, 1,500, 375 and 225. At very short
// range the result can drop below zero, which the lower limit in NextRange catches.
int RangeAfterAdvance(int range) {
  if (IsAmphibious() && range < 2000) return range - 100;
  if (range < 400) return range - 150;
  if (range < 600) return range - 200;
  if (range < 4000) return range / 4;
  if (range > 20'000) return range - 10'000;
  if (range > 10'000) return range - 5000;
  return range - 2500;
}

// From 700 the advance gives 175, which the rule against rushing turns into 200 to 299. That is
// still nearer than before, so the range falls with every step.
int NextRange(int previous) {
  int range = RangeAfterAdvance(previous);
  if (IsHasty() && range > 8000) range -= 4000;
  if (HexController(BattleHex()) == gGame.side) range /= 4;
  // Nobody rushes from afar straight to close quarters.
  if (range <= 200 && previous >= 300) return 200 + RandomBelow(100);
  // This floor ends the loop in RunFireRounds, after a last round at kCloseRange itself.
  return std::max(range, kCloseRange);
}

// In percent. An initiative above 9 counts as 9, and one below 4 gives no chance at all.
int HaltChance(Side attackSide) {
  const leader_s& commander = gLeaders.get(gUnits.get(gBattleCommander[attackSide]).leader);
  return kHaltChanceByInitiative[std::min<int>(commander.initiative, kHaltChanceByInitiative.size() - 1)];
}

// There is no turning back from a landing or from street fighting.
bool CanAttackBeHalted() {
  return DefendingSize() > kTokenDefenceSize && !IsAirborne() && !IsAmphibious() && !IsBattleInTown();
}

// With 70,000 against 100,000 the attack may halt below 500, by the commander's chance. With
// 45,000 it halts for certain once the range is below 300.
bool RollHalt(const Odds& odds, int range, int haltChance) {
  if (4 * odds.attacker < 3 * odds.defender && range < 500 && RollsPercent(haltChance)) return true;
  return 2 * odds.attacker < odds.defender && range < 300;
}

void RecordEarlyEnd(const Odds& odds, int range, int lastFireRange) {
  battleRecord_s& battle = CurrentBattle();
  battle.attackerFinalValue = Saturate<std::int32_t>(odds.attacker);
  battle.defenderFinalValue = Saturate<std::int32_t>(odds.defender);
  battle.haltRange = lastFireRange;
  gBattleRange = range;
}

// Multiplied out, so that no division rounds and a need of 0 does not divide.
bool IsBelowPercent(std::int64_t held, std::int64_t need, int percent) { return 100 * held < percent * need; }

void DrawLowStocks(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsBelowPercent(unit.ammo, unit.aNeed, 60)) DrawSupplyForUnit(id);
  if (IsBelowPercent(unit.fuel, unit.fNeed, 60)) DrawFuelForUnit(id);
  if (IsBelowPercent(unit.sup, unit.sNeed, 40)) TopUpSupplyForUnit(id);
}

void FireBarrage(const std::vector<UnitId>& fighting) {
  BuildBattleFireCounts(true);
  for (UnitId id : fighting) ApplyBarrageToUnit(id);
}

// Beyond kLongestFireRange the round only renews the counts and the display.
void FireRound(const std::vector<UnitId>& fighting, int range) {
  CurrentBattle().fireRange = range;
  gFrontend->InvalidateWindow(kWindowCombat);
  BuildBattleFireCounts(false);
  if (range > kLongestFireRange) return;

  for (UnitId id : fighting) ResolveAntiArmourFireAtUnit(id, range);
  // The anti-armour pass has cost elements on both sides, so the general pass needs a fresh count
  // of who can still fire.
  BuildBattleFireCounts(false);
  for (UnitId id : fighting) {
    DrawLowStocks(id);
    ResolveFireAtUnit(id, range);
  }
}

}  // namespace

void RunFireRounds(Side attackSide, Side defendSide) {
  const AuditedScope audit(AuditedOperation::FireRounds);
  const bool mayBreakOff = !IsPlayingOpeningScript();
  const bool mayHalt = mayBreakOff && CanAttackBeHalted();
  const int haltChance = HaltChance(attackSide);
  const ClosedBattle battle;
  const std::vector<UnitId>& fighting = battle.Units();
  UpdateGroundElementRanges();
  gAirCreditPilot = gAirCreditGroup = 0;

  const Odds opening = WeighSides(attackSide, defendSide, true);
  // The 1 added keeps an empty defence from dividing by zero. It also means that 300,000 against
  // 100,000 is stored as 2, not 3.
  gBattleOpeningOdds = Saturate<int>(opening.attacker / std::max<std::int64_t>(opening.defender + 1, 1));
  if (gGame.mapMode == MapMode::Move && gGame.attackKind == AttackKind::Deliberate) FireBarrage(fighting);

  int lastFireRange = kShortestOpeningRange;
  // `lastFireRange` is updated only after a round has been fired, so inside the loop it still
  // holds the range of the round before.
  for (int range = OpeningRange(); range > kCloseRange; lastFireRange = range) {
    range = NextRange(range);
    // Luck counts only beyond 600 and RollHalt looks only below 500, so a halt is judged on the
    // bare strengths.
    const Odds odds = WeighSides(attackSide, defendSide, range > kLuckRange);
    if (mayBreakOff && range < kStandOffRange && !BattleHasAdjacentAttacker()) {
      RecordEarlyEnd(odds, range, lastFireRange);
      return;
    }
    if (mayHalt && RollHalt(odds, range, haltChance)) {
      // A halted attack stays where it last fired, so the new range is dropped and the last one is
      // recorded twice.
      RecordEarlyEnd(odds, lastFireRange, lastFireRange);
      LogCombatMessage(kMessageLevelEvents, u"Attack halted at range %d", lastFireRange);
      break;
    }
    FireRound(fighting, range);
  }
  RestoreBattleAmmo();
}

}  // namespace qv
