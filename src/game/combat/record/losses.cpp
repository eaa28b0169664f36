/*
 * Books lost and damaged elements, their men and the pilots' kills in the game's tables,
 * statistics, pools and running battle. RecordElementLoss books a unit in a theatre box there
 * alone; otherwise trucks take a short path of their own, and other elements go through the loss
 * tables, their men and the attacking pilot. The damaged ledger is raised by
 * RecordElementDestroyed and lowered by RemoveDamagedElementRecord and ReduceSidePool. Clearing
 * the last action or the turn leaves the game totals alone.
 */
#include "game/combat/record/losses.h"

#include <algorithm>

#include "engine/random.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/theatre/box_turn.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

constexpr int kDisabledPercentOfKilled = 10;

// The men of one lost element.
struct LostMen {
  int count;
  Side side;  // whose books they go into
  NationId nation;
  bool ofAxisUnit;
};

LostMen MenOf(UnitId id, ElementId element, Side side) {
  const int count = gGroundElements[element].men;
  // Without a valid unit, the men count as the side's main nation.
  if (!UnitIds().contains(id)) return {count, side, MainNationOf(side), side == kSideAxis};
  return {count, side, gUnits[id].nat, gUnits[id].player == kSideAxis};
}

bool IsTruck(ElementId element) { return gGroundElements[element].type == kClassTruck; }

void CountInRunningBattle(Side side, ElementId element, HitOutcome outcome) {
  if (gBattleStage > kStageNoBattle) CountBattleParticipantEvent(side, element, gBattleStage, outcome);
}

BoxLossKind BoxLossOf(Casualty fate) {
  if (fate == Casualty::Captured) return BoxLossKind::Captured;
  return fate == Casualty::Disabled ? BoxLossKind::Damaged : BoxLossKind::Lost;
}

StatKind StatOf(Casualty fate) {
  if (fate == Casualty::Captured) return StatKind::MenCaptured;
  return fate == Casualty::Disabled ? StatKind::MenDisabled : StatKind::MenKilled;
}

// These statistics also enter the truck in the losses of the turn and of the game.
void CountTruckLoss(ElementId truck, Side side, Casualty fate) {
  if (gGame.mapMode == MapMode::Logistics) {
    AddStatCounter(StatKind::TrucksLostInLogistics, truck, 1, side);
  } else if (fate == Casualty::Captured) {
    AddStatCounter(StatKind::TrucksLostToCapture, truck, 1, side);
    // A captured truck is entered twice: as lost by its side and as taken by the other.
    AddStatCounter(StatKind::TrucksCaptured, truck, 1, OtherSide(side));
  } else {
    AddStatCounter(side == gGame.side ? StatKind::TrucksLostInOwnTurn : StatKind::TrucksLostInEnemyTurn, truck, 1,
                   side);
  }
}

void ReturnMenToPool(const LostMen& men) {
  if (const ElementId manpower = FindGroundElementKindOfType(kClassManpower); manpower > 0) {
    gGroundPools[men.nation][manpower] += men.count;
  }
}

// Answers what became of them, since some of those hit in combat turn out to be only disabled.
Casualty EnterInMenLosses(const LostMen& men, Casualty fate) {
  // Men of this nation enter no book here, and their fate stands without a roll.
  if (men.nation == kNationAlliedItaly) return fate;
  const bool ownArmy = men.ofAxisUnit || men.nation == kNationSovietUnion;
  if (fate == Casualty::Killed && RandomBelow(100) < kDisabledPercentOfKilled) {
    if (ownArmy) {
      gGame.menLosses[men.side].disabled += men.count;
      // CountMenLost has already added these men to MenKilled, so the negative amount takes them
      // out again.
      AddStatCounter(StatKind::MenKilled, 0, -men.count, men.side);
      AddStatCounter(StatKind::MenDisabled, 0, men.count, men.side);
    }
    return Casualty::Disabled;
  }
  // Axis units, Soviets and Americans go into the side's own book; the rest share one.
  MenLosses& losses = ownArmy || men.nation == kNationUsa ? gGame.menLosses[men.side] : gGame.otherNationsMenLosses;
  losses[fate] += men.count;
  return fate;
}

void CountMenLost(const LostMen& men, Casualty fate) {
  AddStatCounter(StatOf(fate), 0, men.count, men.side);
  auto& byCause = gGame.lossesByCause[men.side];
  const int cause = static_cast<int>(gGame.lossCause);
  // Disabled men are charged to no cause. If 10 men are killed and the roll is 4, MenKilled gains
  // and loses 10 and MenDisabled gains 10; with a roll of 60 they stay killed and the cause gets
  // 10.
  if (EnterInMenLosses(men, fate) != Casualty::Disabled && byCause.contains(cause)) byCause[cause] += men.count;
}

void CreditAttackingPilot() {
  if (gAirCreditPilot <= 0) return;
  pilot_s& pilot = gPilots[gAirCreditPilot];
  ++pilot.kills;
  // Adds a tenth of what is missing to 100, cut to a whole number: 50 becomes 55, and from 91 on
  // nothing is gained.
  pilot.exp += (100 - pilot.exp) / 10;
  if (gAirCreditGroup <= 0) return;
  airGroup_s& group = gAirGroups[gAirCreditGroup];
  ++group.kills;
  if (UnitIds().contains(group.base)) ++gUnits[group.base].won;
}

}  // namespace

void RecordElementLoss(UnitId unit, int /*slot*/, ElementId element, Side side, Casualty fate, bool countMen) {
  if (const BoxId box = gUnits.get(unit).theaterBox; box > kBoxMap) {
    CountBoxElementLoss(box, element, BoxLossOf(fate), countMen);
    return;
  }
  CountInRunningBattle(side, element, HitOutcome::Destroyed);
  if (IsTruck(element)) {
    // CountTruckLoss enters the truck in the turn and game tables through its statistics, so
    // CountElementInLossTables would count it twice.
    ++gGame.elementLosses.lastAction[side][element];
    CountTruckLoss(element, side, fate);
    return;
  }
  CountElementInLossTables(element, side);
  AddStatCounter(StatKind::ElementsLost, element, 1, side);

  const LostMen men = MenOf(unit, element, side);
  // Counted whether or not `countMen` is set.
  if (fate == Casualty::Captured && side == kSideSoviet) gGame.sovietMenCapturedSinceRecruit += men.count;
  if (countMen) {
    CountMenLost(men, fate);
  } else {
    // The element is lost, but its men go back to their nation's pool.
    ReturnMenToPool(men);
  }
  CreditAttackingPilot();
}

// What is booked is damage: the element joins the damaged ledger and the battle counts it as
// Damaged. A truck goes to AdjustType96Pool instead, under the main nation when it is Soviet or
// when an Axis truck comes with no nation.
void RecordElementDestroyed(ElementId element, Side side, NationId nation) {
  if (IsTruck(element)) {
    const bool toMainNation = side == kSideSoviet || (side == kSideAxis && nation < 1);
    AdjustType96Pool(side, 1, toMainNation ? MainNationOf(side) : nation);
    AddStatCounter(StatKind::TrucksDestroyed, 0, 1, side);
  } else {
    ++gGame.damagedElementLedger[side][element];
  }
  CountInRunningBattle(side, element, HitOutcome::Damaged);
}

void RemoveDamagedElementRecord(ElementId element, Side side) {
  std::int32_t& damaged = gGame.damagedElementLedger[side][element];
  // With nothing in the ledger there is no damaged element to finish off, so the battle is not
  // told either.
  if (damaged <= 0) return;
  --damaged;
  CountInRunningBattle(side, element, HitOutcome::DamagedDestroyed);
}

void ReduceSidePool(ElementId element, Side side, int amount) {
  std::int32_t& damaged = gGame.damagedElementLedger[side][element];
  // Stops at zero: 3 damaged less 5 leaves 0. The running battle is not told of the change.
  damaged = std::max(0, damaged - amount);
}

void CountElementInLossTables(ElementId element, Side side) {
  ++gGame.elementLosses.lastAction[side][element];
  ++gGame.elementLosses.turn[side][element];
  ++gGame.elementLosses.total[side][element];
}

void ClearLastActionTables() {
  // Once this is empty, RemoveDamagedElementRecord does nothing until new damage is booked.
  gGame.damagedElementLedger.clear();
  gGame.elementLosses.lastAction.clear();
  gGame.aircraftLosses.lastAction.clear();
}

void ClearTurnLossTables() {
  ClearLastActionTables();
  gGame.elementLosses.turn.clear();
  gGame.aircraftLosses.turn.clear();
  // Movement losses restart for the side to move alone, combat losses for both sides.
  gGame.trucksLostInMovement[gGame.side].turn = 0;
  for (Side side : kPlayingSides) gGame.trucksLostInCombat[side].turn = 0;
}

}  // namespace qv
