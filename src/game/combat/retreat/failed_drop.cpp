// An airborne unit that has not taken its drop zone scatters, and gathers on a neighbouring hex if it can.

#include <vector>

#include "game/combat/participants.h"
#include "game/combat/record/combat_predicates.h"
#include "game/combat/retreat.h"
#include "game/combat/retreat/retreating_slot.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/move/placement.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// The full pressure put on a unit that leaves its drop zone; DisplaceUnit may still ease it.
constexpr int kBreakOutIntensity = 100;

// The drop hex, if usable, is always the first rally hex; RetreatFailedAirborneLanding relies on
// that order.
struct DropZone {
  int scatter = 0;
  std::vector<Hex> rallyHexes;
};

// Water counts as hostile ground, since nobody can gather there.
bool IsHostile(Hex hex, Side side) { return HexIsWater(hex) || ListSideUnitsInHex(hex, OtherSide(side)) > 0; }

bool HasRoom(Hex hex, Side side) { return IsHexOnMap(hex) && ListSideUnitsInHex(hex, side) < kStackingLimit; }

// Adds up how disordered the landing is, then halves it. A clear, empty centre gives 1, and two
// neighbours holding friends add 2 each: 5, halved to 2. An unusable centre with six hostile
// neighbours gives 16 + 36, halved to 26.
DropZone Survey(Hex centre, Side side) {
  DropZone zone;
  if (IsMarkedTaskForceTarget(centre) || !HasRoom(centre, side) || IsHostile(centre, side)) {
    zone.scatter = 16;
  } else {
    zone.scatter = ListSideUnitsInHex(centre, side) > 0 ? 6 : 1;
    zone.rallyHexes.push_back(centre);
  }
  for (const Hexside& edge : Hexsides(centre)) {
    if (!HasRoom(edge.to, side)) continue;
    const bool beach = IsMarkedTaskForceTarget(edge.to);
    const bool hostile = IsHostile(edge.to, side);
    // Friends in the hex take precedence over the other cases, but they do not make a marked
    // target a rally hex.
    zone.scatter += ListSideUnitsInHex(edge.to, side) > 0 ? 2 : beach ? 4 : hostile ? 6 : 0;
    if (!beach && !hostile) zone.rallyHexes.push_back(edge.to);
  }
  zone.scatter /= 2;
  return zone;
}

// Each ready element of the slot may be damaged in the scatter; one that is not may be tired by it.
void ScatterSlot(UnitId id, int index, int scatter) {
  elementSlot_s& slot = gUnits[id].sqd[index];
  const int skill = slot.exp + 200;
  for (int left = slot.num; left > 0; --left) {
    // Both counts are live, so every element damaged makes the next one less likely: 10 against 0
    // becomes 9 against 1.
    if (RollsBelow(skill, scatter) && RollsAbove(slot.num, slot.dam)) {
      // DamageReady books only against the unit's own side, so neither a hex nor a captor is
      // needed.
      RetreatingSlot(id, index, {}, kSideNone).DamageReady();
    } else if (RollsBelow(slot.fat, 80) && (RandomBelow(skill) < scatter || RandomBelow(slot.num) < 1)) {
      ++slot.fat;
    }
  }
}

void Scatter(UnitId id, int scatter) {
  for (int index = 0; index < kElementSlots; ++index) {
    if (gUnits[id].sqd[index].u >= 1) ScatterSlot(id, index, scatter);
  }
}

void BreakOutTo(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  ShowTimedMessage(u"%s %s retreats", unit.name, ToeOf(unit).suffix);
  // Losses come before the move, because DisplaceUnit takes the unit's present hex as the place
  // where things are left to the enemy.
  DisplaceUnit(id, kBreakOutIntensity);
  SetHexControl(hex, unit.player);
  MoveUnitToHex(id, hex);
}

void Perish(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  // Both messages read the live unit record, so they must precede its elimination.
  ShowTimedMessage(u"%s %s is destroyed !!!", unit.name, ToeOf(unit).suffix);
  ShowTimedMessage(u"%s %s is destroyed - unable to retreat (%d,%d)", unit.name, ToeOf(unit).suffix, hex.x, hex.y);
  EliminateUnit(id, /*rebuild=*/true);
}

}  // namespace

void RetreatFailedAirborneLanding(UnitId id) {
  MarkTaskForceTargets();
  // Marking them switches to the amphibious mode.
  gGame.mapMode = MapMode::AirTransport;
  const Side side = gUnits[id].player;
  // A reference into the game record: writing the rally hex to it further down moves the stored
  // target, while `dropHex` keeps the old one.
  Hex& dropTarget = gGame.transportStack.target;
  const Hex dropHex = dropTarget.x > 0 ? dropTarget : gUnits[id].hex();

  const DropZone zone = Survey(dropHex, side);
  // Scattering comes before the unit's fate is decided, so even one that holds its drop hex pays
  // for it.
  Scatter(id, zone.scatter);
  for (UnitId attached : UnitsUnder(id)) {
    if (TravelsWithItsHq(attached)) Scatter(attached, zone.scatter);
  }

  const bool held = HexController(dropHex) == side;
  if (zone.rallyHexes.empty()) {
    // Come down among the enemy with every way out closed, it cannot stay where it is.
    if (!held && gUnits[id].hex() == dropHex && ListSideUnitsInHex(dropHex, OtherSide(side)) > 0) Perish(id, dropHex);
    return;
  }
  // Held and usable, the drop hex needs no retreat.
  if (held && zone.rallyHexes.front() == dropHex) return;
  const Hex rally = zone.rallyHexes[RandomBelow(static_cast<int>(zone.rallyHexes.size()))];
  if (gGame.mapLimits.Contains(rally.x, rally.y)) dropTarget = rally;
  // If the drop hex is not held but was usable, it is among the choices, and drawing it is fatal:
  // with three neighbours open, that is one chance in four. A large enough unit that holds an
  // unusable drop hex passes both tests and stays.
  if (TestUnitAndAttached(id) || UnitSizeValue(id) < kDivisionSizeValue || (!held && rally == dropHex)) {
    Perish(id, rally);
  } else if (!held) {
    BreakOutTo(id, rally);
  }
}

}  // namespace qv
