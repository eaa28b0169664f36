// How dangerous a voyage is, and what it costs.
#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/move/undo.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/ships.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kMostPathDanger = 180;
constexpr int kMostDamagePerHit = 100;
constexpr int kRescuedPercent = 60;
// The higher the figure, the harder to hit.
constexpr int kTaskForceEvasion = 200;
constexpr int kConvoyEvasion = 200;
constexpr int kTroopShipEvasion = 500;

// By step of the voyage last rated, from its destination back.
Array<int, kMaxMovePath> gStepDanger;

// At least 1 whoever controls the hex, so no step of a freshly rated path reads 0, which
// DangerousSteps takes for the end.
int ControlDanger(Hex hex) {
  const Side controller = HexController(hex);
  return controller == gGame.side ? 1 : controller == kSideNeutral ? 2 : 15;
}

// Interdiction counts only from one full level up: exactly kInterdictionPerLevel gives 1. Away
// from land it is cut, so 10 becomes 5, or 2 in the amphibious map mode.
int InterdictionDanger(Hex hex) {
  const int danger = EnemyInterdictionAt(hex, gGame.side) - (kInterdictionPerLevel - 1);
  if (danger <= 0) return 0;
  if (HasAdjacentLandHex(hex)) return danger;
  return danger / (gGame.mapMode == MapMode::Amphibious ? 5 : 2);
}

// The length of the run before the first 0. Halving can turn a 1 into 0 and so shorten the run
// that later calls see.
int DangerousSteps() {
  return static_cast<int>(std::ranges::find_if(gStepDanger, [](int danger) { return danger < 1; }) -
                          gStepDanger.begin());
}

// Each hit makes the next less likely.
void HalveDanger() {
  for (int step : IdRange(0, DangerousSteps())) gStepDanger[step] /= 2;
}

// A step of danger 50 hits on rolls of 1 to 49 out of 200, for 1 to 5 damage, and is then down to
// 25. The damage adds up in the unit's record and stops at 255, the most its byte holds.
void RollTaskForceDamage(unit_s& force) {
  for (int step : IdRange(0, DangerousSteps())) {
    if (RandomFromOne(kTaskForceEvasion) >= gStepDanger[step]) continue;
    const int damage = std::min(RandomFromOne(gStepDanger[step] / 10), kMostDamagePerHit);
    if (damage <= 0) continue;
    force.dam = static_cast<std::uint8_t>(std::min(force.dam + damage, UINT8_MAX));
    ShowTimedMessage(u"Naval TF takes %d damage", damage);
    HalveDanger();
  }
}

int RollShipHits(ShipKind kind, int ships) {
  int hits = 0;
  for (int step : IdRange(0, DangerousSteps())) {
    for (int ship = 1; ship <= ships; ++ship) {
      const int evasion = RandomBelow(kind == ShipKind::Cargo ? kConvoyEvasion : kTroopShipEvasion);
      // Both sides roll, and a tie misses. At danger 50 a cargo ship is hit about 12 times in 100,
      // a troop ship about 5.
      if (evasion >= RandomBelow(gStepDanger[step])) continue;
      ++hits;
      HalveDanger();
      if (gStepDanger[step] < 1) break;
      CountElementInLossTables(ShipElement(kind), gGame.side);
      ShowTimedMessage(u"Transport #%d (out of %d) is HIT !!!", ship, ships);
      gUndoAllowed = false;
    }
  }
  return hits;
}

struct MenOverboard {
  int lost = 0;
  int disabled = 0;
};

void RollElementsAboard(UnitId id, int ships, int hits, MenOverboard& men) {
  for (int slot = 0; slot < kElementSlots; ++slot) {
    const elementSlot_s& elements = gUnits[id].sqd[slot];
    const int crew = gGroundElements.get(elements.u).men;
    // The count is taken once, before any loss can change the slot, so each element gets one roll.
    // With 3 hits on 10 ships it is caught 3 times in 10.
    for (int left = elements.num; left > 0; --left) {
      if (RandomFromOne(ships) > hits) continue;
      if (RandomBelow(100) < kRescuedPercent) {
        DamageElementAtSea(id, slot);
        men.disabled += crew;
      } else {
        DrownElement(id, slot);
        men.lost += crew;
      }
      gUndoAllowed = false;
    }
  }
}

void RollTroopLosses(UnitId unit, int ships, int hits) {
  MenOverboard men;
  RollElementsAboard(unit, ships, hits, men);
  for (UnitId id : UnitsUnder(unit)) {
    if (gUnits[id].x < 1 && gUnits[id].delay < 1 && IsSupportUnit(id)) RollElementsAboard(id, ships, hits, men);
  }
  if (men.lost > 0 || men.disabled > 0) ShowTimedMessage(u"Men lost: %d~Men disabled: %d", men.lost, men.disabled);
}

}  // namespace

// Keeps the danger of each step for the loss rolls, so it must run before EaseVoyageDanger and
// DamageNavalTaskForce.
int SeaPathDanger() {
  gStepDanger.clear();
  int total = 1;
  int step = 0;
  for (Hex hex : OrderMovePath()) {
    const int storm = RandomBelow(10) < gHexes.get(hex).weather ? 1 : 0;
    gStepDanger[step] = ControlDanger(hex) + InterdictionDanger(hex) + storm;
    total += gStepDanger[step++];
  }
  // Ten calm enemy hexes without interdiction total 151, so the sum lands between 75 and 158 and
  // the rating between 7 and 15.
  int danger = RandomBelow(10) + total / 2;
  danger += RandomBelow(total / 2);
  return danger == 0 ? 0 : std::clamp(danger / 10, 1, kMostPathDanger);
}

void EaseVoyageDanger(int divisor) {
  // A danger of 1 is harmless, but one of 0 would end the voyage's rolls.
  for (int step : IdRange(0, DangerousSteps())) gStepDanger[step] = std::max(gStepDanger[step] / divisor, 1);
}

// Rolls on the path last rated. A task force takes the damage in its own record, so no ships are
// taken and the result is 0. A unit below 1 means a convoy, whose sea zone the caller must give;
// for others it comes from the unit's hex.
int DamageNavalTaskForce(UnitId unit, int ships, int seaZone) {
  const bool convoy = unit < 1;
  if (!convoy && gUnits[unit].hq == kHqNavalTaskForce) {
    RollTaskForceDamage(gUnits[unit]);
    return 0;
  }
  const ShipKind kind = convoy ? ShipKind::Cargo : ShipKind::Transport;
  if (!convoy) seaZone = GetHexSeaZone(GetUnitHex(unit));
  const int hits = RollShipHits(kind, ships);
  if (hits == 0) return 0;
  if (!convoy) RollTroopLosses(unit, ships, hits);
  TakeShips(kind, gGame.side, std::max(seaZone, kSeaZoneNone), hits);
  return hits;
}

}  // namespace qv
