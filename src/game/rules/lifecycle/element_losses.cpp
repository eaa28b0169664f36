// What becomes of single elements that a unit loses.

#include "engine/random.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// The row of the loss tables that belongs to neither side.
constexpr Side kOffMapLossRow = kSideNone;
constexpr int kWoundedPercentOfKilled = 10;

// In tenths, by element category.
constexpr Array<int, kCategoryCount> kCaptureChances = {0, 0, 7, 5, 0, 0, 0, 4, 5, 6};

bool IsTruck(ElementId element) { return gGroundElements[element].type == kClassTruck; }

}  // namespace

// About half of the elements are wrecked, and of these only trucks are counted. A truck that is
// not wrecked is captured without a further test, while other elements need the chance of their
// category: 7 in ten for category 2 makes about 35 percent overall, and a category with 0 is never
// captured.
void ElementCaptureRoll(Hex /*hex*/, ElementId element, Side captor) {
  const Side loser = OtherSide(captor);
  const bool truck = IsTruck(element);
  const bool wrecked = RandomFromOne(100) < 50;
  if (wrecked) {
    if (!truck) return;
    ++gGame.trucksLostInCombat[loser].turn;
    ++gGame.trucksLostInCombat[loser].total;
    return;
  }
  const bool usable = RandomBelow(10) < kCaptureChances.get(GroundElementCategory(element));
  if (!usable && !truck) return;
  // The element joins the pool of the captor's main nation, whichever nation built it.
  ++gGroundPools[MainNationOf(captor)][element];
  ++gGroundBuilt[MainNationOf(captor)][element];
  if (truck) ++gGame.trucksCaptured[loser];
}

void CountEscapedElement(UnitId unit, ElementId element) {
  const Side side = gUnits[unit].player;
  // The battle record is fetched only after this test, as there may be no battle running.
  if (gBattleStage == kStageNoBattle || !IsPlayingSide(side)) return;
  battleRecord_s& battle = CurrentBattle();
  const int category = GroundElementCategory(element);
  battle.menEscaped[side] += gGroundElements[element].men;
  if (category == kCategoryArtillery) ++battle.gunsEscaped[side];
  // Self-propelled artillery counts with the armoured vehicles and not with the guns.
  if (category == kCategorySpArtillery || category == kCategoryAfv) ++battle.afvEscaped[side];
}

void RecordElementWriteOff(UnitId /*unit*/, ElementId element, int casualtyCounter, bool menAreCasualties) {
  CountElementInLossTables(element, kOffMapLossRow);
  // A truck is entered in the loss tables, but its men go neither to the casualties nor to the
  // pool.
  if (IsTruck(element)) return;
  const ground_s& kind = gGroundElements[element];
  if (!menAreCasualties) {
    // The pool is that of the element's own nation, which need not be the unit's.
    ManpowerPool(kind.nat) += kind.men;
    return;
  }
  auto fate = static_cast<Casualty>(casualtyCounter);
  // One draw settles the fate of the element's whole crew: of 100 killed elements about 10 have
  // their men counted as disabled instead.
  if (fate == Casualty::Killed && RandomBelow(100) < kWoundedPercentOfKilled) fate = Casualty::Disabled;
  gGame.menLosses[kOffMapLossRow][fate] += kind.men;
}

void DecrementElementCounter(ElementId element) {
  std::int32_t& damaged = gGame.damagedElementLedger[kOffMapLossRow][element];
  // The count stops at zero, so a repair without a matching entry cannot make it negative.
  if (damaged > 0) --damaged;
}

}  // namespace qv
