/*
 * Lets detection fade for units on the map and raises it again where the two sides touch. One pass
 * covers both sides: each unit fades first, and if it stands in an enemy zone of control it is
 * sighted itself and then probes the enemies in adjoining hexes. Since fading and probing share
 * the pass, a unit probed before its own turn still fades afterwards, so the order of units
 * affects the result.
 */
#include "game/turn/units/land_recon.h"

#include <algorithm>

#include "game/air/detection.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/units/stream_rolls.h"

namespace qv {
namespace {

constexpr int kDetectionPerSighting = 2;
constexpr int kDetectionInContact = 5;
constexpr int kMostExtraSightings = 2;

// By element class.
constexpr auto kReconWeights = [] {
  // Classes not listed keep a weight of 0 and add nothing to the scouting strength.
  Array<int, kGroundTypeSlots> weights{};
  for (int type : {7, 11, 19, 49}) weights.items[type] = 4;
  for (int type : {3, 12, 16, 50}) weights.items[type] = 2;
  for (int type : {1, 13, 20, 24, 40, 64, 65}) weights.items[type] = 1;
  return weights;
}();

void Sight(UnitId id) {
  gUnits[id].hidden = 0;
  ChangeDetectionLevel(id, kDetectionPerSighting);
}

void Probe(UnitId enemy, int scouts) {
  Sight(enemy);
  const int screen = ReconStrength(enemy);
  // The added 2 keeps a chance open for units without any scouts. An enemy is sighted at most
  // three times per probe, and the first failed roll ends it.
  for (int i = 0; i < kMostExtraSightings && UnitRollsAbove(enemy, scouts + 2, screen + 2); ++i) Sight(enemy);
}

void PatrolTheFront(UnitId id) {
  unit_s& unit = gUnits[id];
  Sight(id);
  const int scouts = ReconStrength(id);
  for (const Hexside& edge : Hexsides(unit.hex())) {
    for (UnitId other : HexChain(edge.to)) {
      if (gUnits[other].player == OtherSide(unit.player)) Probe(other, scouts);
    }
  }
  // Contact guarantees this minimum, however far the detection had faded.
  unit.detect = std::max<std::uint8_t>(unit.detect, kDetectionInContact);
}

}  // namespace

void AutoLandRecon() {
  if (gGame.turn < 1) return;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    const bool airBase = unit.hq == kHqAirBase;
    if (unit.type < 1 || (unit.x < 1 && !airBase) || !IsUnitOnMap(id)) continue;
    ForgetEnemyEstimates(id);
    ChangeDetectionLevel(id, airBase ? -1 : -1 - StreamRandom1(id, 5));
    if (HexInEnemyZoc(unit.hex(), unit.player)) PatrolTheFront(id);
  }
}

int ReconStrength(UnitId id) {
  int strength = 0;
  for (const elementSlot_s& slot : gUnits[id].sqd) {
    // 10 elements of class 7 and 30 of class 3 give 10 * 4 + 30 * 2 = 100.
    if (slot.num > 0) strength += slot.num * kReconWeights.get(ElementClass(slot.u));
  }
  return strength;
}

}  // namespace qv
