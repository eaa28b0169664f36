/*
 * Applies one air attack to a unit: its trucks, its elements and the units attached to it. The
 * strength comes from the enemy's interdiction on the hex or from damage stored in the unit, and
 * is then lessened by the unit's kind and the battle at hand. ApplyInterdictionLosses settles
 * strength, shock, composure and flak once in a Strike, and the Strike functions roll against it
 * item by item. Flak widens the range of those rolls, which makes a hit less likely.
 */
#include "game/rules/unit/interdiction_losses.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/random.h"
#include "game/combat/battle_context.h"
#include "game/combat/record/battle_stats.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kWeakestStrike = 10;
constexpr int kFerryExposure = 5;
// The ranges against which a strike's strength is rolled, before flak widens them.
constexpr int kTruckRange = 1000;
constexpr int kDamageRange = 400;
constexpr int kDestructionRange = 800;

struct Strike {
  int strength = 0;
  int shock = 0;      // the strength before the unit's own kind lessens it
  int composure = 0;  // the range against which the shock is rolled
  int flak = 0;
  bool atSea = false;
};

// An attack uses up a little of the enemy's interdiction. 0 when none comes.
int DrawAirAttack(Hex hex, Side enemy) {
  // Draws of 0 to 25 let the attack through, 26 in 100.
  if (RandomBelow(100) > 25 || !gHexes.contains(hex) || !IsPlayingSide(enemy)) return 0;
  std::uint8_t& interdiction = gHexes[hex].interdiction[enemy];
  const int strength = RandomFromOne(interdiction);
  // A weak roll costs the enemy nothing. It also means that the level is at least 10 when it is
  // lowered, so the unsigned byte cannot wrap round.
  if (strength < kWeakestStrike) return 0;
  --interdiction;
  return strength;
}

int Composure(Side side) {
  const int own = gGame.options.get(side).moraleLevel * 125 / 100;
  // With both morale levels at 100 the result is 125; against an enemy at 110 it is 90 * 125 / 100
  // = 112. The floor is 101.
  return std::max(101, (200 - gGame.options.get(OtherSide(side)).moraleLevel) * own / 100);
}

bool IsSmallAttack() {
  int size = 0;
  for (UnitId id : gGame.battleAttackers.Ids()) size += UnitSizeValue(id);
  // Drawn in its own statement so that the order of the two draws is fixed. The larger the
  // attackers' total size, the less often the attack counts as small.
  const int largeAttack = RandomBelow(30);
  return largeAttack > RandomBelow(size);
}

// The cuts multiply. A strength of 80 on a defender without motor transport is 40, then 10 in a
// hasty attack, then 2 if the attack is small. At sea the battle plays no part. The result can be
// 0, which ends the attack.
int StrengthAgainst(const unit_s& unit, int strength, bool atSea) {
  if (unit.hq > kHqNone) {
    strength /= 8;
  } else if (unit.motorized == kMotorizedNone) {
    strength /= 2;
  }
  if (atSea) return strength;
  if (unit.player != gGame.side && gGame.attackKind == AttackKind::Hasty) strength /= 4;
  return IsSmallAttack() ? strength / 4 : strength;
}

// Flak is no help aboard a train or a ship, or against naval guns.
int DrawFlakCover(UnitId id, Hex hex) {
  const unit_s& unit = gUnits[id];
  if (unit.loaded != kLoadedNone || HasNavalTaskForceNear(hex, OtherSide(unit.player))) return 1;
  // The height is drawn from 1000 to 19,999 feet, and weapons that cannot reach it add nothing.
  const int flak = UnitFlakAtAltitude(id, 1000 + RandomBelow(19'000));
  return UnitSizeValue(id) < kDivisionSizeValue ? 3 * flak : flak;
}

// A truck carries a ton of one of the stocks, the larger ones more likely.
void LoseTruckLoad(unit_s& unit) {
  // Summed in 64 bits and clamped, since RandomBelow takes an int.
  const std::int64_t stocks = std::int64_t{unit.sup} + unit.ammo + unit.fuel;
  const std::int64_t pick = RandomBelow(static_cast<int>(std::clamp<std::int64_t>(stocks, 0, INT_MAX)));
  // The pick falls into stretches as long as the stocks. With 3000 supplies, 2000 ammunition and
  // 1000 fuel, a pick of 3500 leaves 500 after the supplies and so hits the ammunition.
  std::int32_t& stock = pick < unit.sup ? unit.sup : pick - unit.sup < unit.ammo ? unit.ammo : unit.fuel;
  // A stock of less than a ton is left alone, so none goes below zero.
  if (stock >= kPoundsPerTon) stock -= kPoundsPerTon;
}

void StrikeTrucks(UnitId id, const Strike& strike) {
  unit_s& unit = gUnits[id];
  // The number of rolls is fixed at the start, as the truck count falls inside the loop. Strength
  // 100 against flak 200 has a range of 1200, so about one truck in twelve is lost.
  for (int left = unit.truck; left > 0; --left) {
    if (StreamRandom1(id, strike.flak + kTruckRange) >= strike.strength) continue;
    --unit.truck;
    RecordElementLoss(0, 0, FindElementType108(), unit.player, Casualty::Killed, true);
    LoseTruckLoad(unit);
  }
}

void StrikeReadyElements(UnitId id, elementSlot_s& slot, const Strike& strike) {
  const unit_s& unit = gUnits[id];
  const int elementClass = gGroundElements.get(slot.u).type;
  // Supply and fuel elements are lost outright, without a roll, and leave the loop below nothing
  // to do.
  if (elementClass == kClassSupply || elementClass == kClassFuel) slot.num = 0;

  for (int left = slot.num; left > 0; --left) {
    // A hit moves one element from fit to damaged. An element that escapes can still be disrupted
    // by the shock, but not at sea, nor when all that remain are disrupted already.
    if (StreamRandom1(id, strike.flak + kDamageRange) < strike.strength) {
      --slot.num;
      ++slot.dam;
      RecordElementDestroyed(slot.u, unit.player, unit.nat);
    } else if (!strike.atSea && slot.num > slot.dis &&
               RandomBelow(strike.flak / 100 + strike.composure) < strike.shock) {
      ++slot.dis;
      CountBattleParticipantEvent(unit.player, slot.u, kStageAirSupport, HitOutcome::Disrupted);
    }
  }
}

void StrikeElements(UnitId id, const Strike& strike) {
  for (int index = 0; index < kElementSlots; ++index) {
    elementSlot_s& slot = gUnits[id].sqd[index];
    if (slot.u <= 0) continue;
    // Taken before the fit elements are struck, so that one damaged by this strike cannot be
    // destroyed by it too.
    const int damagedBefore = slot.dam;
    StrikeReadyElements(id, slot, strike);
    for (int left = damagedBefore; left > 0; --left) {
      if (StreamRandom1(id, strike.flak + kDestructionRange) >= strike.strength) continue;
      --slot.dam;
      RecordElementLoss(id, index, slot.u, gUnits[id].player, Casualty::Killed, true);
    }
  }
}

}  // namespace

void ApplyInterdictionLosses(UnitId id, bool atSea, bool useStoredDamage) {
  unit_s& unit = gUnits[id];
  const Hex hex = GetUnitHex(id);
  // Stored damage is taken and cleared in one step, so it strikes once; it needs no draw and uses
  // up none of the enemy's interdiction.
  int shock = useStoredDamage ? std::exchange(unit.dam, 0) : DrawAirAttack(hex, OtherSide(unit.player));
  if (shock < 1) return;
  // Raised before the cuts, so that shock and strength both grow on a ferry hex.
  if (HexTerrain(hex) == kTerrainFerry) shock *= kFerryExposure;
  const int strength = StrengthAgainst(unit, shock, atSea);
  if (strength < 1) return;

  const Strike strike{strength, shock, Composure(unit.player), DrawFlakCover(id, hex), atSea};
  StrikeTrucks(id, strike);
  StrikeElements(id, strike);
  for (UnitId attached : UnitsUnder(id)) {
    // Attached units without a map position share the parent's strike, with its flak cover and
    // composure, but their trucks are not rolled for.
    if (attached != id && gUnits[attached].x < 1 && gUnits[attached].delay < 1) StrikeElements(attached, strike);
  }
}

}  // namespace qv
