// Coastal defences, and what it costs to cross the beach.
#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/amphibious_orders.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/ships.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

constexpr int kMostGunLevel = 100;  // far above any real fort; keeps the cubes in range
constexpr int kFootSeamanship = 100;
constexpr int kOtherSeamanship = 90;
constexpr int kWarshipSeamanship = 500;

// A fort's guns count with the cube of its level, one level less away from a port.
int CoastalGuns(Hex hex) {
  // Integer division counts full fort levels only. Level 3 gives 3 * 3 * 3 = 27 in a port, but 2 *
  // 2 * 2 = 8 elsewhere; a hex with neither fort nor port comes to -1.
  const int level = gHexControl.get(hex).fortPoints / kFortPointsPerLevel - (HexHasPort(hex) ? 0 : 1);
  const int bounded = std::clamp(level, -1, kMostGunLevel);
  return bounded * bounded * bounded;
}

struct ShipToll {
  int sailed = 0;
  int hit = 0;

  // Whether one element was aboard a ship that was hit.
  bool Strikes() const { return RandomBelow(sailed) < hit; }
};

struct Approach {
  ShipToll transports;
  ShipToll cargo;
  int confusion = 0;  // falls from 60 without preparation to 5 at the most
};

int LandingDanger(int number) {
  const amphibOrder_s& assault = gAmphibTargets[number];
  const int weather = gHexes.get(assault.beach()).weather;
  // Weather counts by its square: a value of 1 adds 4, a value of 3 adds 36.
  return assault.pathAttrition + 4 * weather * weather + AmphibHexDefense(assault.beach(), number);
}

// Preparation also works by its square, so the first half brings most of the gain: 0 gives 60, 45
// gives 90'000 / 5625 = 16, and 90 gives 90'000 / 18'000 = 5.
int Confusion(int preparation) { return 90'000 / (16'500 * preparation * preparation / 8100 + 1500); }

ShipToll RunInUnderFire(UnitId taskForce, ShipKind kind, int danger) {
  // The number that sailed is fixed before the rolls, because DamageShip lowers the ready count
  // during the loop.
  ShipToll toll{.sailed = ShipsOf(taskForce, kind).num};
  for (int ship = 0; ship < toll.sailed; ++ship) {
    const int luck = RandomBelow(100);
    // Two rolls meet here, so the danger is not itself the chance: with a danger of 50 a ship is
    // hit about one time in four.
    if (luck >= RandomBelow(danger)) continue;
    DamageShip(taskForce, kind);
    ++toll.hit;
  }
  return toll;
}

ShipToll TollSoFar(UnitId taskForce, ShipKind kind) {
  const elementSlot_s& ships = ShipsOf(taskForce, kind);
  // Reads the toll back from the task force's slots instead of rolling again. With 8 ships ready
  // and 2 damaged, 2 of 10 count as hit, including any damaged before the landing.
  return {ships.num + ships.dam, ships.dam};
}

int Seamanship(UnitId id, const Approach& approach) {
  const int shipsHit = approach.transports.hit + approach.cargo.hit;
  // Each ship hit takes one point off, which makes confusion a little more likely to do damage.
  return (IsUnitObType4Or5Or13Or24(id) ? kFootSeamanship : kOtherSeamanship) - shipsHit;
}

void CrossBeach(UnitId id, const Approach& approach, int seamanship) {
  for (int slot = 0; slot < kElementSlots; ++slot) {
    // Counts down from a copy, since both kinds of loss lower the slot's ready number.
    for (int left = gUnits[id].sqd[slot].num; left > 0; --left) {
      // An element suffers one fate at most: a hit transport drowns it, and only if it escapes
      // that can a hit cargo ship or confusion damage it.
      if (approach.transports.Strikes()) {
        DrownElement(id, slot);
      } else if (approach.cargo.Strikes() || RandomFromOne(seamanship) < approach.confusion) {
        DamageElementAtSea(id, slot);
      }
    }
  }
}

}  // namespace

int AmphibHexDefense(Hex hex, int taskForceNumber) {
  const int own = HexIsWater(hex) ? 0 : CoastalGuns(hex);
  const Hex beach = gAmphibTargets.get(taskForceNumber).beach();
  return own + SumOverHexsides(hex, [=](const Hexside& edge) {
           if (!IsHexOnMap(edge.to) || HexController(edge.to) != OtherSide(gGame.side)) return 0;
           if (gHexControl[edge.to].fortPoints < 2 * kFortPointsPerLevel) return 0;
           // When an assault is given, guns beside its path count a quarter, but those of the
           // beach itself count in full: 27 becomes 6 for a neighbour that is not the target.
           return CoastalGuns(edge.to) / (taskForceNumber > 0 && edge.to != beach ? 4 : 1);
         });
}

void AmphibiousLandingLosses(UnitId unit, int taskForceNumber) {
  Approach approach;
  approach.confusion = Confusion(gUnits[unit].amphibPrep);
  if (gUnits[unit].hq == kHqNavalTaskForce) {
    const int danger = LandingDanger(taskForceNumber);
    approach.transports = RunInUnderFire(unit, ShipKind::Transport, danger);
    approach.cargo = RunInUnderFire(unit, ShipKind::Cargo, danger);
  } else {
    const UnitId taskForce = gAmphibTargets[taskForceNumber].taskForce;
    approach.transports = TollSoFar(taskForce, ShipKind::Transport);
    approach.cargo = TollSoFar(taskForce, ShipKind::Cargo);
    CrossBeach(unit, approach, Seamanship(unit, approach));
  }
  for (UnitId id : UnitsUnder(unit)) {
    // Only units held off the map cross with their headquarters, and they share the toll worked
    // out above.
    if (gUnits[id].x >= 1) continue;
    const bool warship = gUnits[id].hq <= kHqNone && IsObType25Class3Unit(id);
    CrossBeach(id, approach, warship ? kWarshipSeamanship : Seamanship(id, approach));
  }
}

}  // namespace qv
