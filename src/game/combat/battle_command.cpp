// Who commands a battle on the ground and in the air, and what it costs a unit to serve under a stranger.

#include <climits>
#include <map>
#include <vector>

#include "game/air/directive.h"
#include "game/combat/battle_context.h"
#include "game/combat/battle_values.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"

namespace qv {
namespace {

// --- On the ground ---

constexpr int kFullCommand = 100;
// Given when the two chains do not meet, however much the climb had already cost.
constexpr int kUnrelatedCommand = 50;
// Ends the climb when both chains have stopped short of each other and would never meet.
constexpr int kMostChainSteps = 10;
// Percentage points, by HQ level: for reporting straight to such an HQ, and for orders that must pass through one.
constexpr Array<int, 2, kHqHighCommand> kDirectReportPenalty = {{20, 10}};
// Charged for each HQ that either chain climbs to, the meeting point included.
constexpr Array<int, 3, kHqHighCommand> kDetourPenalty = {{10, 5, 3}};

// The formation that the unit is attached to; 0 when it reports to an HQ.
UnitId ParentFormation(UnitId unit) {
  // A unit counts as attached when it has no place of its own on the map (x below 1) and its
  // superior is not an HQ.
  const UnitId parent = HigherHq(unit);
  return gUnits[unit].x < 1 && parent > 0 && gUnits[parent].hq <= kHqNone ? parent : 0;
}

// Skips one level of attachment: an attached unit answers to the HQ of its parent formation, not
// to the parent.
UnitId CommandingHq(UnitId unit) {
  const UnitId parent = ParentFormation(unit);
  return HigherHq(parent > 0 ? parent : unit);
}

// 0 at the top of a chain.
UnitId NextHqUp(UnitId hq) { return hq < 1 || gUnits[hq].hq == kHqHighCommand ? 0 : HigherHq(hq); }

// The two chains are climbed in turn, neither overtaking the other, until they meet.
int CommandPercentBetween(UnitId hq, UnitId commander) {
  // Suppose the unit's HQ and the commander are different HQs one level below the same high
  // command. The direct report leaves 100 - 10 = 90, the first climb to the high command costs 10
  // and the second another 10, so the unit serves at 70 percent.
  int percent = kFullCommand - kDirectReportPenalty.get(gUnits[hq].hq);
  const auto climb = [&percent](UnitId& from, UnitId other) {
    const UnitId next = NextHqUp(from);
    const UnitId othersNext = NextHqUp(other);
    // A chain waits if it has arrived, has nothing above it, or would reach a higher HQ than the
    // other chain's next one. Lower hq numbers are higher levels.
    if (from == other || next == 0 || (othersNext > 0 && gUnits[next].hq < gUnits[othersNext].hq)) return;
    from = next;
    percent -= kDetourPenalty.get(gUnits[next].hq);
  };
  for (int step = 0; step < kMostChainSteps && hq != commander; ++step) {
    climb(hq, commander);
    climb(commander, hq);
  }
  return hq == commander ? percent : kUnrelatedCommand;
}

// --- In the air ---

bool IsAirHq(UnitId id) { return gUnits.get(id).airHq != 0; }

template <class Ids, class Test>
std::vector<UnitId> UnitsOnMap(const Ids& ids, Side side, Test passes) {
  std::vector<UnitId> units;
  for (UnitId id : ids) {
    if (gUnits[id].player == side && passes(id) && IsUnitOnMap(id)) units.push_back(id);
  }
  return units;
}

// The nearest, unless one of the nation is at most twice as far. 0 without any.
UnitId NearestPreferringNation(const std::vector<UnitId>& units, Hex hex, NationId nation) {
  // Starting at half of INT_MAX lets the distance be doubled below without overflow, even when no
  // unit was offered. The strict comparison keeps the first of equally distant units.
  struct Nearest {
    UnitId unit = 0;
    int distance = INT_MAX / 2;

    void Offer(UnitId other, int otherDistance) {
      if (otherDistance < distance) *this = {other, otherDistance};
    }
  } any, compatriot;
  for (UnitId id : units) {
    any.Offer(id, DistanceUnitToHex(id, hex));
    if (gUnits[id].nat == nation) compatriot.Offer(id, DistanceUnitToHex(id, hex));
  }
  // With the nearest at 4 hexes, a compatriot at 8 is preferred, but one at 9 is not.
  return compatriot.unit > 0 && compatriot.distance <= 2 * any.distance ? compatriot.unit : any.unit;
}

// Tries the closest tie first: the air HQ of the commander's support directive, then one under the
// commander, then one under the commander's superior, and at last the owner of the nearest air
// base. Returns 0 when none of these yields anything.
UnitId AirHqServing(UnitId commander, Side side) {
  if (const DirectiveId directive = FindSupportDirective(commander); directive > 0) {
    if (IsAirHq(gAirTask[directive].airHq)) return gAirTask[directive].airHq;
  }
  const auto nearest = [=](const auto& ids, auto passes) {
    return NearestPreferringNation(UnitsOnMap(ids, side, passes), GetUnitHex(commander), gUnits[commander].nat);
  };
  for (UnitId hq : {commander, HigherHq(commander)}) {
    if (const UnitId airHq = hq > 0 ? nearest(UnitsUnder(hq), IsAirHq) : 0) return airHq;
  }
  const UnitId base =
      nearest(CountedUnitIds(), [](UnitId id) { return gUnits[id].hq == kHqAirBase && IsAirHq(gUnits[id].hhq); });
  return base > 0 ? HigherHq(base) : 0;
}

// Lower hq numbers rank higher; among equals the first one listed stays.
UnitId HighestAirHq(Side side) {
  UnitId highest = 0;
  for (UnitId id : UnitsOnMap(CountedUnitIds(), side, UnitIsAirHq)) {
    if (highest == 0 || gUnits[id].hq < gUnits[highest].hq) highest = id;
  }
  return highest;
}

// While an air mission is executed, its own HQ serves the side that flies it and the other side
// gets its highest air HQ. Otherwise an HQ already appointed is kept, and a side without a
// commander gets no new one.
UnitId ChooseAirHq(Side side) {
  if (gGame.mapMode == MapMode::AirExecution) {
    const UnitId flying = gAirTask.get(gSelectedAirDirective).airHq;
    return gUnits.get(flying).player == side ? flying : HighestAirHq(side);
  }
  if (gBattleAirHq[side] > 0 || gBattleCommander[side] < 1) return gBattleAirHq[side];
  return AirHqServing(gBattleCommander[side], side);
}

UnitId AirHqCovering(UnitId unit) {
  const bool drop = unit == kAirHqOfDropHex;
  if (!drop && IsAirHq(HigherHq(unit))) return HigherHq(unit);
  return NearestPreferringNation(UnitsOnMap(CountedUnitIds(), kSideAxis, IsAirHq),
                                 drop ? gGame.transportStack.target : GetUnitHex(unit), gUnits.get(unit).nat);
}

// An HQ of 0 or one outside the playing sides changes nothing, so callers may pass on a search
// that found none. The global and the record are set together to keep them in agreement.
void AppointAirHq(UnitId hq) {
  const unit_s& unit = gUnits.get(hq);
  if (hq < 1 || !IsPlayingSide(unit.player)) return;
  gBattleAirHq[unit.player] = hq;
  CurrentBattle().hq[unit.player] = {static_cast<std::int16_t>(hq), unit.type};
}

}  // namespace

// Full command is the answer wherever the chain of command does not apply: no commander found, an
// amphibious attacker, a superior that is a city, a fort, or a parent formation of another side.
// The other units are measured from their HQ to the side's commander.
int UnitCommandPercent(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsPlayingSide(unit.player) || gBattleCommander[unit.player] < 1) return kFullCommand;
  if (gGame.mapMode == MapMode::Amphibious && unit.player == gGame.attackSide) return kFullCommand;
  if (IsCityLocation(unit.hhq) || ToeOf(unit).type == kToeTypeFort) return kFullCommand;
  if (const UnitId parent = ParentFormation(id); parent > 0 && gUnits[parent].player != unit.player) {
    return kFullCommand;
  }
  return CommandPercentBetween(CommandingHq(id), gBattleCommander[unit.player]);
}

// The computer's units are spared the penalty here, so this can differ from UnitCommandPercent for
// the same unit.
int ShownCommandPercent(UnitId unit) {
  return gGame.IsComputerRun(gUnits[unit].player) ? kFullCommand : UnitCommandPercent(unit);
}

void FindBattleCommanders() {
  for (Side side : kPlayingSides) {
    const CombatRole role = side == gGame.attackSide ? CombatRole::Attack : CombatRole::Defence;
    std::map<UnitId, std::int64_t> strengthOfHq;
    for (UnitId id : FightingUnits(side)) {
      const UnitId hq = CommandingHq(id);
      // The added 1 lets a unit without any combat value still count towards its HQ.
      if (hq > 0) strengthOfHq[hq] += UnitEffectiveCombatValue(id, role, {.noAttached = true}) + 1;
    }
    std::int64_t most = 0;
    for (const auto& [hq, strength] : strengthOfHq) {
      // Equal strength passes this test, so a tie goes to the HQ with the higher id, as the map is
      // walked in order of id.
      if (strength < most) continue;
      most = strength;
      gBattleCommander[side] = hq;
    }
  }
}

void RecordBattleCommanders(UnitId unit) {
  // The special value appoints for both sides from their commanders, which FindBattleCommanders
  // must have set before; a real unit gets just the air HQ covering it.
  if (unit != kAirHqsOfCommanders) return AppointAirHq(AirHqCovering(unit));
  for (Side side : kPlayingSides) AppointAirHq(ChooseAirHq(side));
}

}  // namespace qv
