/*
 * Runs one ground attack on a hex from start to finish. ResolveBattle turns away attacks that
 * cannot take place, musters both sides, damages a city in the hex and hands over to Fight, which
 * opens the record, gathers support and commanders, brings in aircraft, runs the fire rounds and
 * has the result applied. The steps communicate through globals: the sides, attack kind and map
 * mode in gGame, the stage in gBattleStage, and the record behind CurrentBattle(). The books must
 * therefore be cleared before the muster, and CleanUp must wait until the record is closed.
 */
#include "game/combat/battle.h"

#include <algorithm>

#include "engine/random.h"
#include "game/ai/unit_values.h"
#include "game/air/detection.h"
#include "game/air/missions.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_result.h"
#include "game/combat/battle_values.h"
#include "game/combat/fire/fire_rounds.h"
#include "game/combat/muster.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_counts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/record/losses.h"
#include "game/combat/reserves.h"
#include "game/combat/retreat.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/combat_message.h"
#include "game/log/messages.h"
#include "game/rules/city/city_damage.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/defensive_ground.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/preferences.h"
#include "game/turn/units/fatigue.h"
#include "game/turn/units/supply_states.h"

namespace qv {
namespace {

// The percentage by which each pairing of an attacker and a defender damages a city, and the most in one battle.
constexpr int kCityDamagePerPair = 5;
constexpr int kMostCityDamage = 90;

constexpr int kMostDetectionByContact = 9;
// An attacker who knows this much of every defender meets no surprise.
constexpr int kWellDetected = 7;
constexpr int kDetectionAfterBattle = 4;

constexpr int kBattleSoundGroup = 21;
constexpr int kBattleSoundSubGroup = 3;
constexpr int kFirstGunSound = 28;
constexpr int kFirstImpactSound = 31;
// Gun cue 28 + n goes with impact cue 31 + n, for n from 0 to 2.
constexpr int kSoundPairs = 3;

bool IsDropOrLanding() { return gGame.mapMode == MapMode::AirTransport || gGame.mapMode == MapMode::Amphibious; }

void ClearBooksForBattle(Side attackSide, Side defendSide) {
  WaitForPendingFloods();
  ClearLastActionTables();
  ClearBattleFireState();
  gBattleAircraftCounts = {};
  gBattleFlakCounts = {};
  gGame.transportStack.Clear();
  gBattleRange = gBattleAttackValue = gBattleDefendValue = 0;
  gBattleLeadAttacker = 0;
  gCombatMessageText.clear();
  // The beachhead rule in Verdict::Weigh applies in Move mode alone, so any mode other than a drop
  // or landing is replaced here.
  if (!IsDropOrLanding()) gGame.mapMode = MapMode::Move;
  gGame.lossCause = LossCause::Combat;
  gGame.attackSide = static_cast<std::int16_t>(attackSide);
  gGame.defendSide = static_cast<std::int16_t>(defendSide);
}

void OpenRecord(Hex hex) {
  gCurrentBattle = AllocateBattleRecord();
  StampBattleDate();
  battleRecord_s& battle = CurrentBattle();
  battle.attackerSide = gGame.attackSide;
  battle.attackKind = static_cast<std::uint8_t>(gGame.attackKind);
  battle.x = hex.x;
  battle.y = hex.y;
  battle.terrain = HexTerrain(hex);
  battle.groundCondition = GetHexGroundCondition(hex);
  battle.fortLevel = HexFortLevel(hex);
  // Marks the battle as undecided; CloseRecord turns it into kBattleHeld if nothing else has set a
  // result.
  battle.result = kBattleInProgress;
}

// The order matters. Support units and reserves join first because FindBattleCommanders weighs HQs
// by the units that fight under them. The air HQs are then chosen from those commanders, and
// UnitCommandPercent gives everyone full command until a commander is known.
void GatherForces() {
  AddHqSupportUnits();
  CommitReserves(gGame.defendSide);
  CommitReserves(gGame.attackSide);
  FindBattleCommanders();
  RecordBattleCommanders(kAirHqsOfCommanders);
  RecordBattleStartStatistics();
  RefreshBattleValues();
  WriteBattleForcesLines();
  // The record lists its units whether or not anybody is watching.
  BuildBattleSections();
}

// Leaves the stage at ground fire whatever it was before, so it may be called only from that
// stage.
template <class AirWork>
void RunInAirStage(AirWork work) {
  gBattleStage = kStageAirSupport;
  work();
  gBattleStage = kStageGroundFire;
}

// True when some defender is still little known afterwards.
bool ProbeDefenders() {
  bool surprise = false;
  // Runs through to the end even after a surprise is found, because each defender has to be
  // probed.
  for (UnitId id : FightingUnits(gGame.defendSide)) {
    if (gUnits[id].detect < kMostDetectionByContact) ChangeDetectionLevel(id, 1);
    surprise = surprise || gUnits[id].detect < kWellDetected;
  }
  return surprise;
}

// Alert leaders turn a hasty attack that runs into more than they expected into a reconnaissance.
void ConsiderCallingOff() {
  const bool surprise = ProbeDefenders();
  // The probe has already run by now, so contact affects detection in the other kinds of attack
  // too.
  if (!surprise || gGame.attackKind != AttackKind::Hasty || gGame.mapMode == MapMode::Amphibious) return;
  const int attack = SumSideCombatValue(gGame.attackSide, /*attacking=*/true);
  const int defence = SumSideCombatValue(gGame.defendSide, /*attacking=*/false);
  // Attack 250 against defence 120 goes on, since 250 exceeds 240. At 240 the leaders are tested,
  // and a single failed check is enough to keep the attack going.
  if (attack > 2 * defence || !std::ranges::all_of(FightingUnits(gGame.attackSide), LeaderInitiativeCheck)) return;

  battleRecord_s& battle = CurrentBattle();
  // Verdict::Weigh does not sum the values again for a called-off attack but reads these two back
  // from the record, so they must be set together with the attack kind.
  battle.attackerFinalValue = attack;
  battle.defenderFinalValue = defence;
  battle.result = kBattleScouted;
  gGame.attackKind = AttackKind::CalledOff;
}

void PlayBattleSounds(bool atCloseQuarters) {
  if (gPreferences.soundEffectsVolume == 0) return;
  const int pair = RandomFromOne(kSoundPairs) - 1;
  // A pair of 2 plays cues 30 and 33 at close quarters. From afar the gun still varies, but the
  // impact stays at 31.
  for (int sound : {kFirstGunSound + pair, kFirstImpactSound + (atCloseQuarters ? pair : 0)}) {
    gFrontend->PlaySoundCue(kBattleSoundGroup, kBattleSoundSubGroup, sound);
    DelayCentiseconds(atCloseQuarters ? 7 : 8);
  }
}

// A bombardment takes no ground, but HQs and wrecks do not stay under the enemy's eyes unprotected.
void DriveOffSurvivorsOfBombardment(Hex hex) {
  // Nobody is moved while the defender still has a combat unit in the hex, or when the hex is
  // outside the enemy's zone of control.
  if (!HexInEnemyZoc(hex, gGame.defendSide) || HexHasSideCombatUnit(hex, gGame.defendSide)) return;
  hexUnitList_s survivors;
  ListSideUnitsInHex(hex, gGame.defendSide, &survivors);
  for (UnitId id : survivors.Ids()) EvictUnitFromHex(id);
}

void SettleBattle(Hex hex) {
  if (!BattleHasAdjacentAttacker()) return DriveOffSurvivorsOfBombardment(hex);
  // Losses booked between here and the reset below count under the result column instead of ground
  // fire.
  gBattleStage = kStageResult;
  ApplyBattleResult(gGame.attackSide, gGame.defendSide, hex);
  gBattleStage = kStageGroundFire;
  // A successful drop has occupied the hex in ApplyBattleResult, so a hex that the defender still
  // controls means that the landing failed.
  if (gGame.mapMode == MapMode::AirTransport && HexController(hex) == gGame.defendSide) {
    RetreatFailedAirborneLanding(gAirborneBattleUnit);
  }
}

void CloseRecord(Hex hex) {
  // Replaces the figure that the verdict may have set, which counts from the level the fire left.
  // If the fort opened at 5, stood at 4 after the fire and at 3 after the result, the verdict
  // wrote 1 and this writes 2.
  CurrentBattle().fortLevelLost = CurrentBattle().fortLevel - HexFortLevel(hex);
  gFrontend->InvalidateWindow(kWindowCombat);
  // The new trace starts by bringing the zones of control up to date.
  RefreshUnitHexStates(gGame.side, /*retrace=*/true);
  if (CurrentBattle().result == kBattleInProgress) CurrentBattle().result = kBattleHeld;
  RunInAirStage(ProcessReturnedPlanes);
  WriteBattleLossLines();
  BuildLossesReportText();
}

// All slots, since a unit that was eliminated may now lie beyond the unit count.
void StandDown() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (!unit.fighting) continue;
    ForgetEnemyEstimates(id);
    unit.fighting = unit.reserve = 0;
    RemoveUnitDisruption(id);
    SyncStrategicMove(id);
    ChangeDetectionLevel(id, kDetectionAfterBattle);
  }
}

void Fight(Hex hex, bool defended) {
  gFrontend->ShowHexOnMap(hex);
  OpenRecord(hex);
  gBattleStage = kStageGroundFire;
  GatherForces();
  gFrontend->OpenCombatScreen();

  const bool atCloseQuarters = BattleHasAdjacentAttacker();
  if (atCloseQuarters && defended) {
    RunInAirStage(RunGroundSupport);
    BuildBattleSections();
    // FollowOpeningScript relies on scripted attacks going in, so none of them may be called off.
    if (!IsOpeningScriptRunning()) ConsiderCallingOff();
  }
  CurrentBattle().attackerValue = gBattleAttackValue;
  CurrentBattle().defenderValue = gBattleDefendValue;
  PlayBattleSounds(atCloseQuarters);
  RunFireRounds(gGame.attackSide, gGame.defendSide);
  SettleBattle(hex);
  CloseRecord(hex);

  gFrontend->HoldCombatScreen();
  ResetAirBattleState();
  StandDown();
}

void ClearAttackOrder() {
  gGame.attackSide = gGame.defendSide = kSideNone;
  gGame.battleAttackers.Clear();
  gGame.battleDefenders.Clear();
}

void CleanUp() {
  // Whatever is booked from now on must not land in the finished record.
  gCurrentBattle = AllocateBattleRecord();
  ClearAttackOrder();
  gGame.transportStack.Clear();
  // ChooseAirHq keeps an air HQ that is already appointed, and FindBattleCommanders leaves the
  // entry of a side without fighting units untouched, so old entries would carry over into the
  // next battle.
  gBattleCommander = gBattleAirHq = {};
  RebuildHexStacks();
  gBattleStage = kStageNoBattle;
  if (gGame.computerTurnActive) {
    ComputeAIUnitStrengths();
  } else {
    ComputeAIUnitStrengthsOnDemand();
  }
  DelayCentiseconds(1);
}

}  // namespace

void ResolveBattle(Side attackSide, Side defendSide, Hex hex) {
  const FightingRoster roster;
  const bool possible = IsDropOrLanding() || HasPossibleAttackers(hex);
  if (!possible || gGame.turn >= gGame.lastTurn) return CleanUp();

  ClearBooksForBattle(attackSide, defendSide);
  // Defenders come first because the attackers' muster has to be told whether there are any.
  const int defenders = MusterDefenders(hex);
  const int attackers = MusterAttackers(hex, defenders > 0);
  // No record is open yet and the undo is still allowed, so withdrawing the order and the fighting
  // marks is enough.
  if (attackers == 0) {
    ClearAttackOrder();
    ClearFightingMarks();
    return;
  }

  // Taking back the move before it would give the attackers their points again and leave the enemy his losses.
  gUndoAllowed = false;
  gFrontend->KeepAlive();
  if (const CityId city = HexCityId(hex); city > 0) {
    // Three attackers against four defenders do 5 * 3 * 4 = 60 percent; five against four would do
    // 100 and are held to 90. Without defenders the city takes 0.
    DamageCityFactories(city, std::min(kMostCityDamage, kCityDamagePerPair * attackers * defenders));
  }
  RecordScriptAttack(hex);
  Fight(hex, defenders > 0);
  CleanUp();
}

}  // namespace qv
