/*
 * Decides who won a battle after the fire and carries out the consequences. ApplyBattleResult
 * builds one Verdict, whose constructor notes the fighting units, the fort level, the engineers'
 * roll and the size of the attack before anything is changed. Weigh then sets the attack and
 * defence values, adjusted for scripts, landings, drops and beachheads. From their odds Apply
 * either takes the hex, with retreat and occupation, or lets the attack fall back at a cost to
 * both sides. Much of this also goes through gBattleRange, gGame and the current record, which
 * Weigh both reads and writes.
 */
#include "game/combat/battle_result.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "game/ai/computer_turn.h"
#include "game/ai/enemy_distance.h"
#include "game/combat/battle.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "game/turn/units/fatigue.h"
#include "game/turn/units/unit_queries.h"

namespace qv {
namespace {

using Value = std::int64_t;

// Gives the integer divisions that follow finer steps. It cancels out in the odds, but the
// products can outgrow an int, hence the 64-bit Value.
constexpr int kValueScale = 1000;
// Compared with odds that are rounded down: 1999 against 1000 gives 1 and does not win, while 2000
// gives 2 and does.
constexpr int kOddsToWin = 2;
constexpr int kOddsAgainstNobody = 100;
constexpr int kPursuitOddsAgainstNobody = 999;
// Being above 0, it makes IsPressedHome false, which sends a called-off attack down the path for
// attacks that were not pressed home.
constexpr int kRangeOfCalledOffAttack = 100;

// Sums of size values: an attack below the first is a probe, one above the second shakes any defence.
constexpr int kSmallestSeriousAttack = 16;
constexpr int kLargestOrdinaryAttack = 30;
// A formation with fewer men counts as a regiment.
constexpr int kFewestMenOfFormation = 2000;

constexpr int kFortLevelProofAgainstDrops = 4;
constexpr int kBeachheadDefenceFactor = 4;
constexpr int kBeachheadLossIntensity = 10;
constexpr int kMostBattleDelay = 9;
constexpr Date kFrontTakesShape{1941, 6, 25};

// What holding its ground costs a defender: move points, in percent of an attack's, and the preparation that it keeps.
struct Strain {
  int movePercent;
  int preparationPercent;
  bool sharedByAttached = true;
};
constexpr Strain kBeaten{150, 0, false};
constexpr Strain kNearlyBeaten{100, 50, false};
constexpr Strain kHardPressed{75, 75};
constexpr Strain kPressed{50, 90};
constexpr Strain kProbed{35, 95};
constexpr Strain kAlarmed{20, 98};

// Negative values become 0 and large ones stop at INT_MAX, so a 64-bit value fits the record and
// the random functions.
int ToInt(Value value) { return static_cast<int>(std::clamp<Value>(value, 0, INT_MAX)); }

bool IsCalledOff() { return gGame.attackKind == AttackKind::CalledOff; }

Value HalvedIfHasty(Value attack) { return gGame.attackKind == AttackKind::Hasty ? attack / 2 : attack; }

void LoseOneMorale(unit_s& unit) { unit.morale = std::max(1, unit.morale - 1); }

// Leaves out entries that are unflagged, no longer fighting, off the map, below full strength or
// in support. A formation with 1500 men adds no more than a regiment, however large its nominal
// size.
int SizeOfAttackingForce() {
  const hexUnitList_s& attackers = gGame.battleAttackers;
  int sum = 0;
  for (int entry : IdRange(0, attackers.Size())) {
    const UnitId id = attackers.ids[entry];
    const unit_s& unit = gUnits.get(id);
    if (!attackers.flags[entry] || !unit.fighting || unit.x < 1) continue;
    if (!IsUnitAtFullStrength(id) || IsSupportUnit(id)) continue;
    const bool remnant = CountUnitMen(id, /*withAttached=*/false, /*withDamaged=*/false) < kFewestMenOfFormation;
    sum += remnant ? std::min(UnitSizeValue(id), kRegimentSizeValue) : UnitSizeValue(id);
  }
  return sum;
}

bool IsOpenDropZone(Hex hex, int fortLevel) {
  constexpr int kCovered[] = {kTerrainRough, kTerrainMountain, kTerrainSwamp,
                              kTerrainCity,  kTerrainUrban,    kTerrainHeavyUrban};
  return !HexHasPort(hex) && fortLevel < kFortLevelProofAgainstDrops &&
         std::ranges::count(kCovered, HexTerrain(hex)) == 0 && !IsTaskForceTargetHex(hex);
}

bool IsBeachhead(Hex hex) {
  return IsTemporaryPort(HexCityId(hex)) ||
         (FindEnemyCityAtOrNext(hex, HexController(hex)) > 0 && HasSeaAccess(hex, /*skipFerry=*/false));
}

void ComeAshore(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  MoveUnitToHex(id, hex);
  // The move may not have brought the unit here. It must then not occupy the hex or be marked as
  // landed.
  if (unit.hex() != hex) return;
  OccupyHex(hex, unit.player, /*hexOnly=*/unit.subTo > 0 || UnitNameContainsAny(id, {"Brigade", "Regiment"}));
  ContactAdjacentEnemyUnits(hex, unit.player);
  unit.inSupply = kSuppliedOffNetwork;
  unit.cur = 0;
  unit.loaded = kLoadedNone;
}

void ThrowBackIntoTheWater(UnitId id) {
  unit_s& unit = gUnits[id];
  DisplaceUnit(id, 0);
  // A failed naval check costs the unit a second displacement. Either one may take it off the map,
  // which is why x is tested before anything else is done.
  if (!LeaderNavalCheck(id)) DisplaceUnit(id, 0);
  if (unit.x < 1) return;
  unit.cur = 0;
  if (HexTerrain(unit.hex()) == kTerrainFerry) {
    RetreatUnit(id, /*pursued=*/false, 0);
    unit.loaded = kLoadedNone;
  } else if (unit.loaded == kLoadedNone) {
    unit.loaded = kLoadedSea;
  }
}

// The weighing of one battle, and all that follows from it.
class Verdict {
 public:
  // The roll and the size are taken here, once, so the later steps work with the same figures even
  // after units have been lost or moved.
  Verdict(Side attackSide, Side defendSide, Hex hex)
      : attackSide_(attackSide),
        defendSide_(defendSide),
        hex_(hex),
        attackers_(FightingUnits(attackSide)),
        defenders_(FightingUnits(defendSide)),
        fortLevel_(HexFortLevel(hex)),
        fortDamage_(RollFortDamage()),
        attackSize_(SizeOfAttackingForce()) {}

  // True when the defender was beaten.
  bool Apply() {
    // DamageFort adds to this figure, so it has to start from zero.
    CurrentBattle().engineerFigure = 0;
    ApplyAIBattleAftermath();
    Weigh();
    ApplyFirstWinterMorale();
    RaiseBattleDelay(0);

    // A hex without defending combat units falls even if the attack was not pressed home. A drop
    // has no such shortcut and must win by its odds.
    const bool abandoned = gGame.mapMode != MapMode::AirTransport && !HexHasSideCombatUnit(hex_, defendSide_);
    const bool beaten = (IsPressedHome() && Odds() >= kOddsToWin) || abandoned;
    if (beaten) {
      TakeTheHex();
    } else {
      FallBack();
    }
    return beaten;
  }

 private:
  static bool IsPressedHome() { return gBattleRange <= 0; }

  Value Odds() const { return defence_ < 1 ? kOddsAgainstNobody : attack_ / defence_; }

  // --- The two values ---

  void Weigh() {
    // ConsiderCallingOff changes only the attack kind and the record, so the range has to be set
    // here if the fire has not set one.
    if (IsCalledOff() && IsPressedHome()) gBattleRange = kRangeOfCalledOffAttack;
    if (IsPressedHome()) {
      SendInEngineers();
      attack_ = HalvedIfHasty(Value{SumSideCombatValue(attackSide_, /*attacking=*/true)} * kValueScale);
      defence_ = Value{SumSideCombatValue(defendSide_, /*attacking=*/false)} * kValueScale;
    } else {
      // These are unscaled, unlike the sums above; that does no harm, as both sides are and the
      // verdict works with their ratio.
      attack_ = CurrentBattle().attackerFinalValue;
      defence_ = CurrentBattle().defenderFinalValue;
    }
    FollowOpeningScript();
    if (gGame.mapMode == MapMode::Amphibious) WeighLanding();
    if (gGame.mapMode == MapMode::AirTransport) WeighDrop();
    if (gGame.mapMode == MapMode::Move && attack_ >= kOddsToWin * defence_ && IsBeachhead(hex_)) HoldBeachhead();
    if (!IsPressedHome()) return;
    CurrentBattle().attackerFinalValue = ToInt(attack_);
    CurrentBattle().defenderFinalValue = ToInt(defence_);
  }

  // The later orders of a recorded opening count on its attacks succeeding.
  void FollowOpeningScript() {
    if (!gGame.IsComputerRun(gGame.side)) {
      gGame.recordedScriptState = ScriptState::None;
    } else if (IsOpeningScriptRunning() && attack_ < kOddsToWin * defence_) {
      // A defence of 1000 drops to between 500 and 999, and the attack becomes at least twice but
      // less than three times that, so the odds come out at 2.
      defence_ = defence_ / 2 + RandomBelow(ToInt(defence_ / 2));
      attack_ = RandomBelow(ToInt(defence_)) + kOddsToWin * defence_;
    }
  }

  // An open beach is held by one unit at most, and a division spreads along the coast.
  void WeighLanding() {
    if (!HexHasPort(hex_)) {
      Value strongest = 0;
      for (UnitId id : defenders_) {
        const Value strength = Value{UnitBattleStrength(id, /*attacking=*/true)} * ShownCommandPercent(id) / 100;
        // A strength of 300 at 80 percent command counts as 240, and as 80 for a division. Taking
        // the maximum means that further defenders on the beach add nothing.
        strongest = std::max(strongest, UnitSizeValue(id) >= kDivisionSizeValue ? strength / 3 : strength);
      }
      defence_ = 100 * strongest;
    }
    // Attackers on neighbouring land divide the defence: with two such hexes it falls to a third.
    defence_ /= 1 + SumOverHexsides(hex_, [this](const Hexside& edge) {
                  return IsHexOnMap(edge.to) && !HexIsWater(edge.to) && HexHasSideCombatUnit(edge.to, attackSide_);
                });
  }

  void WeighDrop() {
    // Even an empty drop zone offers some random resistance, which also keeps the defence above
    // zero.
    if (defence_ < 1) defence_ = RandomFromOne(kValueScale);
    // In the open a defence of 9000 counts as 3000; elsewhere it counts more than tenfold, at over
    // 90000.
    defence_ = IsOpenDropZone(hex_, fortLevel_) ? defence_ / 3 : (RandomFromOne(kValueScale) + defence_) * 10;
  }

  // With their backs to the sea the defenders bleed rather than give way.
  void HoldBeachhead() {
    for (UnitId id : FightingUnits(OtherSide(gGame.side))) {
      if (!StandsOnMapOrInFort(id) || GetUnitHex(id) != hex_) continue;
      DisplaceUnit(id, kBeachheadLossIntensity);
      LoseOneMorale(gUnits[id]);
    }
    // The rule applies to attacks that would have won. Attack 5000 against defence 2000 has odds
    // of 2, but against 8000 it has 0, so a win here takes eight times the original defence.
    defence_ *= kBeachheadDefenceFactor;
  }

  void ApplyFirstWinterMorale() const {
    // True unless the Axis value is more than double the other side's, whichever of them attacks.
    const bool hardFought = attackSide_ == kSideAxis ? attack_ <= 2 * defence_ : defence_ <= 2 * attack_;
    if (!hardFought || !IsFirstWinterHeavySnowHex(hex_)) return;
    for (UnitId id : FightingUnits(kSideAxis)) {
      if (gUnits[id].nat != kNationFinland) LoseOneMorale(gUnits[id]);
    }
  }

  // --- The hex ---

  int RollFortDamage() const {
    int engineers = 0;
    for (UnitId id : attackers_) engineers += UnitEngineerValue(id);
    // The division comes first, so damage goes in steps of 10: a total of 250 gives 20, and
    // anything below 100 gives none.
    return (StreamRandom1(1, 100) + engineers) / 100 * 10;
  }

  void LowerFort(int points) const {
    std::int32_t& fort = gHexControl[hex_].fortPoints;
    fort = std::max(0, fort - points);
  }

  // Unlike a bare LowerFort, this also books the points as the engineers' work in the record.
  void DamageFort(int points) const {
    CurrentBattle().engineerFigure += points;
    LowerFort(points);
  }

  void ReportLowerFort() const {
    const int level = HexFortLevel(hex_);
    if (level >= fortLevel_) return;
    LogCombatMessage(1, u"Defender fort level reduced to %d", level);
    CurrentBattle().fortLevelLost = fortLevel_ - level;
  }

  void SendInEngineers() {
    // The reduced figure stays in the member and is used again if the attack fails. A roll of 30
    // against level 3 leaves 10, of which NearlyWin later applies another 5 and FailAfterHardFight
    // 2.
    fortDamage_ /= std::max(1, fortLevel_);
    if (fortDamage_ < 1) return;
    DamageFort(fortDamage_);
    ReportLowerFort();
  }

  void RaiseBattleDelay(int points) const {
    std::uint8_t& delay = gHexes[hex_].battleDelay;
    // Raising by 0 still has an effect, as it brings a delay above the limit down to it.
    delay = std::min(kMostBattleDelay, delay + points);
  }

  // The closer the fight, the longer it holds up those who pass through the hex afterwards.
  int BattleDelay(bool enemyNear) const {
    // A deliberate attack at odds of 4 adds 3, at 7 it adds 2, and from 10 upwards 1.
    if (gGame.attackKind == AttackKind::Deliberate) return Odds() < 5 ? 3 : Odds() < 10 ? 2 : 1;
    return !IsCalledOff() && (Odds() < 10 || enemyNear) ? 1 : 0;
  }

  // --- The units ---

  void StrainDefenders(Strain strain) const {
    for (UnitId id : defenders_) {
      unit_s& unit = gUnits[id];
      // If the attack costs 6 move points, a beaten defender has 9 more counted as moved and a
      // probed one 2, as fractions are dropped.
      unit.moved += AttackMoveCost(gGame.attackKind, unit.motorized) * strain.movePercent / 100;
      unit.comPrep = unit.comPrep * strain.preparationPercent / 100;
      if (strain.sharedByAttached) ReduceHqUnitsCombatPrep(id, strain.preparationPercent);
    }
  }

  void ApplyMorale(const std::vector<UnitId>& losers, const std::vector<UnitId>& winners) const {
    for (UnitId id : losers) ApplyDefeatMoraleLoss(id);
    for (UnitId id : winners) ApplyVictoryMoraleGain(id);
    // Attacking uses up half the preparation, won or lost.
    for (UnitId id : attackers_) gUnits[id].comPrep /= 2;
  }

  int PursuitOdds() const {
    const Value attack = HalvedIfHasty(Value{SumSidePursuitValue(attackSide_, /*attacking=*/true)} * 100);
    // Both sums carry the factor 100, so it cancels out in the ratio and merely softens the
    // rounding when a hasty attack is halved.
    const Value defence = Value{SumSidePursuitValue(defendSide_, /*attacking=*/false)} * 100;
    return defence < 1 ? kPursuitOddsAgainstNobody : ToInt(attack / defence);
  }

  // The defenders must be gone before the hex is occupied and its zone of control updated, and
  // attackers still on the water come ashore last, into a hex that is already theirs.
  void TakeTheHex() const {
    ApplyMorale(defenders_, attackers_);
    StrainDefenders(kBeaten);
    for (UnitId id : FightingUnits()) RemoveUnitDisruption(id);
    RetreatBeatenDefenders(gGame.battleDefenders, PursuitOdds());

    RaiseBattleDelay(BattleDelay(!DateIsBefore(kFrontTakesShape) && HexInEnemyZoc(hex_, attackSide_)));
    OccupyHex(hex_, attackSide_, /*hexOnly=*/true);
    UpdateHexZoc(hex_);
    for (UnitId id : FightingUnits()) {
      if (StandsOnWater(id) && IsCombatUnit(id)) ComeAshore(id, hex_);
    }
    // A graver result that the retreat may have recorded is kept.
    if (CurrentBattle().result < kBattleRetreated) CurrentBattle().result = kBattleRetreated;
  }

  void FallBack() const {
    ApplyMorale(attackers_, defenders_);
    if (!IsPressedHome()) {
      BeRepulsed();
    } else {
      // Attack 1500 against defence 1000 nearly wins, and so does an attack of size 31 or more at
      // any odds. At 900 against 1000 a force of size 10 is repulsed, while one of size 20 fails
      // after a hard fight.
      if (2 * attack_ >= 3 * defence_ || attackSize_ > kLargestOrdinaryAttack) {
        NearlyWin();
      } else if (attack_ < defence_ && attackSize_ < kSmallestSeriousAttack) {
        BeRepulsed();
      } else {
        FailAfterHardFight();
      }
      ReportLowerFort();
    }

    RaiseBattleDelay(BattleDelay(IsHexEnemyZocForSide(attackSide_, hex_, /*strict=*/false)));
    for (UnitId id : FightingUnits()) {
      if (StandsOnWater(id)) ThrowBackIntoTheWater(id);
    }
  }

  void NearlyWin() const {
    StrainDefenders(kNearlyBeaten);
    CurrentBattle().infantryFigure = attackSize_;
    ApplyAttackerAfterLosses(attackSide_);
    // The fort loses one whole level that is not credited to the engineers, and then half of their
    // damage, which is.
    LowerFort(kFortPointsPerLevel);
    DamageFort(fortDamage_ / 2);
  }

  void FailAfterHardFight() const {
    StrainDefenders(kHardPressed);
    ApplyAttackerAfterLosses(attackSide_);
    if (fortDamage_ / 4 > 0) CurrentBattle().infantryFigure = attackSize_;
    DamageFort(fortDamage_ / 4);
  }

  void BeRepulsed() const {
    if (attack_ >= defence_ / 2) {
      StrainDefenders(kPressed);
    } else if (attack_ >= defence_ / 5) {
      StrainDefenders(kProbed);
    }
    if (attack_ >= defence_ / 10) StrainDefenders(kAlarmed);
    ApplyAttackerAfterLosses(attackSide_);
  }

  // Members are initialised in the order of these declarations, not in that of the constructor's
  // list. attackers_ has to stay ahead of fortDamage_, because RollFortDamage walks through it.
  Side attackSide_;
  Side defendSide_;
  Hex hex_;
  std::vector<UnitId> attackers_;
  std::vector<UnitId> defenders_;
  int fortLevel_;   // as the fire left it
  int fortDamage_;  // in fort points
  int attackSize_;
  Value attack_ = 0;
  Value defence_ = 0;
};

}  // namespace

bool ApplyBattleResult(Side attackSide, Side defendSide, Hex hex) {
  ClearBattleCredits();
  return Verdict(attackSide, defendSide, hex).Apply();
}

}  // namespace qv
