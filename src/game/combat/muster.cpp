/*
 * Settles which units of both sides fight over a hex, marks them, and sets the disruption and move
 * points they start with. MusterDefenders fills its list from the hex, puts garrisons in place of
 * city forts and blanks entries that do not belong. MusterAttackers works on a list that is
 * already filled and clears the flags of entries that cannot attack. Defenders must be mustered
 * first, because listing them clears every fighting mark, the attackers' included. In AirTransport
 * mode the defenders' list is taken as it stands and the attacker is a single unit.
 */
#include "game/combat/muster.h"

#include <algorithm>

#include "game/air/detection.h"
#include "game/combat/battle.h"
#include "game/combat/battle_context.h"
#include "game/combat/entry_attrition.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_stats.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/units/fatigue.h"

namespace qv {
namespace {

constexpr int kMostDefenders = 255;
constexpr int kBombardmentRange = 2;
constexpr int kUncrossableHexside = 99;
constexpr int kDetectionOfAttacker = 4;

bool SuffersFirstWinter(const unit_s& unit, Hex hex) {
  return unit.player == kSideAxis && unit.nat != kNationFinland && IsFirstWinterHeavySnowHex(hex);
}

// --- The defenders ---

void ListGarrison(UnitId fort, hexUnitList_s& defenders) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    // A unit with a hex of its own is in no fort, so its link is cleared whichever fort it names.
    // This goes on even when the list is full.
    if (unit.x > 0 && unit.y > 0) {
      unit.attachedToFort = 0;
    } else if (unit.attachedToFort == fort && defenders.Size() < kMostDefenders && IsUnitOnMap(id) &&
               IsCombatUnit(id)) {
      MarkFighting(id);
      defenders.Add(id, true);
    }
  }
}

// A city fort does not fight itself: its garrison does.
void ListDefenders(Hex hex, hexUnitList_s& defenders) {
  ListCombatUnitsInHex(hex, SideFilter::Other, &defenders);
  // Has to come before ListGarrison, which sets marks that this would wipe.
  ClearFightingMarks();
  for (UnitId id : HexChain(hex)) gUnits[id].frozen = 0;
  // The range is fixed before the loop starts, so garrison units appended on the way are not
  // visited.
  for (int entry : IdRange(0, defenders.Size())) {
    if (ToeOf(defenders.ids[entry]).obClass != kToeClassCityFort) continue;
    ListGarrison(defenders.ids[entry], defenders);
    // Blanked rather than removed, so the other entries keep their places; later loops pass over
    // an id of 0.
    defenders.ids[entry] = 0;
  }
}

// A unit that fails is not counted, but it stays on the list and still has its disruption set.
bool TakesUpTheFight(UnitId id) {
  unit_s& unit = gUnits[id];
  if (!IsCombatUnit(id) || unit.routed || TestUnitAndAttached(id)) return false;
  MarkFighting(id);
  unit.hidden = 0;
  if (unit.x > 0) unit.attachedToFort = 0;
  return true;
}

// The bombing that the unit has been under since it last fought.
void TurnStoredDamageIntoDisruption(unit_s& unit) {
  for (elementSlot_s& slot : unit.sqd) {
    // With num 10 and dam 35 the slot gets 10 * 35 / 100 = 3 disrupted; dam above 100 is held to
    // num. This replaces dis instead of adding to it.
    if (slot.u > 0 && slot.num > 0) slot.dis = std::min<int>(slot.num, slot.num * unit.dam / 100);
  }
  unit.dam = 0;
}

void DisruptUnitCaughtAboard(UnitId id) {
  for (elementSlot_s& slot : gUnits[id].sqd) {
    if (slot.u < 1 || slot.num < 1) continue;
    // With num 20 and dis 5 a third is 5. The slot gains 5, a roll on 5, and 1, then another 5 if
    // its experience is below a roll on 100; the total stops at 20.
    const int third = (slot.num - slot.dis) / 3;
    int added = third + StreamRandom1(id, third) + 1;
    if (slot.exp < StreamRandom1(id, 100)) added += third;
    slot.dis = std::min<int>(slot.num, slot.dis + added);
  }
}

void DisruptWarships(UnitId taskForce) {
  const int coastalGuns = AmphibHexDefense(gUnits[taskForce].hex(), 0);
  for (UnitId id : UnitsUnder(taskForce)) {
    if (UnitObType(id) != kToeTypeNaval) continue;
    for (elementSlot_s& slot : gUnits[id].sqd) {
      for (int left = slot.num; left > 0; --left) {
        // The roll comes before the test of dis, so each ship uses up a roll even when the whole
        // slot is already disrupted.
        if (!RollsAbove(coastalGuns, 50) || slot.dis >= slot.num) continue;
        ++slot.dis;
        CountBattleParticipantEvent(gUnits[id].player, slot.u, gBattleStage, HitOutcome::Disrupted);
      }
    }
  }
}

void SetDefendersDisruption(UnitId id, Hex hex) {
  unit_s& unit = gUnits[id];
  RemoveUnitDisruption(id);
  // Runs before the two steps below because it overwrites dis while they add to it. A task force
  // is passed over and keeps its stored damage.
  if (unit.hq != kHqNavalTaskForce) TurnStoredDamageIntoDisruption(unit);
  if (unit.loaded != kLoadedNone) DisruptUnitCaughtAboard(id);
  if (unit.hq == kHqNavalTaskForce) DisruptWarships(id);
  if (!IsOpeningTurnJune1941() && SuffersFirstWinter(unit, hex)) ApplyFirstWinterDisruption(id);
}

// --- The attackers ---

int PointsChargedForAttack(UnitId id, Hex hex) {
  // An attack cost of 3 and a hexside of 2 make 5. A hexside of 99 or more adds nothing, leaving
  // 3. On the opening turn 5 is halved to 2, and the charge never drops below 1.
  const int crossing = HexsideMoveCost(id, hex);
  const int cost = UnitAttackCost(id) + (crossing < kUncrossableHexside ? crossing : 0);
  return IsOpeningTurnJune1941() ? std::max(1, cost / 2) : cost;
}

bool CanAttackFromWhereItStands(UnitId id, Hex hex, int cost) {
  const unit_s& unit = gUnits[id];
  if (unit.x < 1 || unit.type < 1 || !CanUnitJoinAttack(id, hex)) return false;
  const int distance = MapHexSteps(unit.hex(), hex);
  // The second case ignores move points, so a bombarding unit with 2 points facing a cost of 5
  // still attacks, from one hex away or two. GoIntoTheAttack then stops its points at 0.
  return (distance <= 1 && unit.cur >= cost) || (distance <= kBombardmentRange && IsUnitObType7Or17Or18(id));
}

void CrossTheWater(UnitId id, Hex hex) {
  const int crossing = HexsideMoveCost(id, hex);
  const bool afloat = StandsOnWater(id);
  // A unit afloat is disrupted even when the hexside costs nothing, and a second time if its
  // leader fails the naval check.
  if (crossing > 0 || afloat) ApplyRiverCrossingDisruption(id, crossing);
  if (afloat && !LeaderNavalCheck(id)) ApplyRiverCrossingDisruption(id, crossing);
}

void GoIntoTheAttack(UnitId id, Hex hex, int cost) {
  unit_s& unit = gUnits[id];
  MarkFighting(id);
  ReserveActivationCheck(id, cost, /*withAttached=*/false);
  unit.cur = std::max(0, unit.cur - cost);
  // Old disruption goes before winter and the crossing bring theirs; done later, this would wipe
  // out both.
  RemoveUnitDisruption(id);
  ChangeDetectionLevel(id, kDetectionOfAttacker);
  if (SuffersFirstWinter(unit, hex)) ApplyFirstWinterDisruption(id);
  CrossTheWater(id, hex);
}

int MusterAirborneUnit() {
  // Without a valid airborne unit the list is left untouched and the answer is 0.
  if (!UnitIds().contains(gAirborneBattleUnit)) return 0;
  gGame.battleAttackers.count = 0;
  gGame.battleAttackers.Add(gAirborneBattleUnit, true);
  MarkFighting(gAirborneBattleUnit);
  return 1;
}

}  // namespace

int MusterDefenders(Hex hex) {
  hexUnitList_s& defenders = gGame.battleDefenders;
  if (gGame.mapMode != MapMode::AirTransport) ListDefenders(hex, defenders);
  defenders.x = hex.x;
  defenders.y = hex.y;

  int fit = 0;
  for (int entry : IdRange(0, defenders.Size())) {
    const UnitId id = defenders.ids[entry];
    if (gUnits.get(id).type < 1 || GetUnitHex(id) != hex) {
      defenders.ids[entry] = defenders.flags[entry] = 0;
    } else if (TakesUpTheFight(id)) {
      ++fit;
    }
  }
  // Covers every unit left on the list, including routed ones that cannot fight.
  for (UnitId id : defenders.Ids()) {
    if (id > 0) SetDefendersDisruption(id, hex);
  }
  return fit;
}

int MusterAttackers(Hex hex, bool defended) {
  if (gGame.mapMode == MapMode::AirTransport) return MusterAirborneUnit();

  hexUnitList_s& attackers = gGame.battleAttackers;
  const bool landing = gGame.mapMode == MapMode::Amphibious;
  int formations = 0;
  for (int entry : IdRange(0, attackers.Size())) {
    const UnitId id = attackers.ids[entry];
    if (!UnitIds().contains(id)) {
      attackers.ids[entry] = attackers.flags[entry] = 0;
      continue;
    }
    const int cost = defended && !landing ? PointsChargedForAttack(id, hex) : 0;
    // A landing takes in every valid entry, flagged or not, at no cost. Otherwise the entry must
    // already be flagged and pass the checks of range and move points.
    attackers.flags[entry] = landing || (attackers.flags[entry] && CanAttackFromWhereItStands(id, hex, cost));
    if (!attackers.flags[entry]) continue;
    GoIntoTheAttack(id, hex, cost);
    if (gUnits[id].hq <= kHqNone) ++formations;
  }
  return formations;
}

}  // namespace qv
