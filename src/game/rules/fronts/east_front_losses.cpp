// What the units and air groups of the East Front box lose.
#include <algorithm>

#include "engine/random.h"
#include "game/combat/record/losses.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/fronts/east_front_box.h"
#include "game/rules/unit/element_values.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

int SeasonalWear() {
  constexpr Array<int, kFrontConditions> kWear = {{1, 2, 2, 3}};
  return kWear.get(gGame.frontCondition);
}

// A numerator below zero empties the stock, and the 64-bit product keeps large stocks from
// overflowing.
void ScaleStock(std::int32_t& stock, int numerator, int denominator) {
  stock = static_cast<std::int32_t>(std::int64_t{stock} * std::max(0, numerator) / denominator);
}

// At severity 5 with a draw of 15, 80 percent is left: 1000 of ammo falls to 800 and then 264,
// 1000 of fuel to 400, and sup is untouched. Attrition cuts sup instead of cutting ammo a second
// time.
void ConsumeStocks(unit_s& unit, int severity) {
  const int percentLeft = 100 - severity - RandomBelow(25);
  ScaleStock(unit.ammo, percentLeft, 100);
  ScaleStock(unit.fuel, percentLeft, 200);
  if (severity > 0) {
    ScaleStock(unit.ammo, 33, 100);
  } else {
    ScaleStock(unit.sup, 90, 100);
  }
}

void LoseTrucks(unit_s& unit, int severity) {
  const bool fighting = severity > 0;
  // In a fight each truck tried has two chances to be lost, so severity 5 gives 10 in 100 twice,
  // or 19 in 100.
  const int chance = 5 + (fighting ? severity : RandomFromOne(SeasonalWear() + 1));
  const int range = fighting ? 100 : 250;
  for (int tried = 0; tried < unit.truck; ++tried) {
    if (RandomBelow(range) < chance || (fighting && RandomBelow(range) < chance)) {
      --unit.truck;
      CountElementInLossTables(FindElementType108(), kEastFrontRow);
    }
  }
}

bool IsTruck(ElementId element) { return gGroundElements[element].type == kClassTruck; }

Casualty DrawWoundedOrKilled() { return RandomBelow(100) < 10 ? Casualty::Disabled : Casualty::Killed; }

void LoseElement(elementSlot_s& slot, int severity) {
  // Taken off first, because WriteOffAtFront expects the element to have left its unit already. At
  // severity 9 the checks then run in turn: 10 in 100 may end in capture, 29 in 100 of the rest
  // are killed or disabled, and half of what remains is only damaged.
  --slot.num;
  if (RandomBelow(100) <= severity) {
    WriteOffAtFront(slot.u, RandomBelow(100) < 66 ? Casualty::Captured : DrawWoundedOrKilled());
  } else if (RandomBelow(100) < severity + 20) {
    WriteOffAtFront(slot.u, DrawWoundedOrKilled());
  } else if (RandomBelow(100) < 50) {
    ++slot.dam;
    ++gGame.damagedElementLedger[kEastFrontRow][slot.u];
    if (IsTruck(slot.u)) AdjustType96Pool(kSideAxis, 1, kNationGermany);
  } else {
    WriteOffAtFront(slot.u, Casualty::Disabled);
  }
}

int DrawElementsAtRisk(UnitId id, const elementSlot_s& slot, int severity) {
  const unit_s& unit = gUnits[id];
  // For severity 1, 10 elements and morale and exp of 49 this gives 40. A loss divisor of 2 and
  // the date then leave 5 before 1944 and 10 from that year on.
  std::int64_t atRisk = std::int64_t{severity} * slot.num * 100 / std::max(1, unit.morale + 1) * 100 / (slot.exp + 1);
  if (unit.hq > kHqNone && IsRefittingAtFront(id)) atRisk /= 10;
  atRisk /= ElementLossDivisor(slot.u);
  atRisk /= DateIsBefore(1944, 1, 1) ? 4 : 2;
  // The cap keeps LoseElements from driving the slot's count below zero.
  return static_cast<int>(std::min<std::int64_t>(atRisk, slot.num));
}

void LoseElements(UnitId id, int severity) {
  unit_s& unit = gUnits[id];
  for (elementSlot_s& slot : unit.sqd) {
    if (slot.u <= 0) continue;
    for (int left = DrawElementsAtRisk(id, slot, severity); left > 0; --left) {
      LoseElement(slot, severity);
      // The survivors learn.
      if (RollsUnder(unit.morale, 100) && slot.exp < 60 + RandomBelow(40)) ++slot.exp;
    }
  }
}

// In hundredths of a plane. Low morale and green crews each triple it.
int DrawAirRisk(AirGroupId id, int severity) {
  const airGroup_s& group = gAirGroups[id];
  int risk = RandomBelow(100) + group.ready;
  // An exp of 70 with a draw of 5 gives skill 7, and its square, 49, is the bound for the
  // performance draw.
  const int skill = (group.exp + RandomBelow(10)) / 10;
  for (int quality : {int{group.morale}, skill * skill}) {
    const int performance = RandomBelow(quality);
    if (performance < StreamRandom1(id, 25)) risk *= 3;
  }
  if (severity > 0) return risk * 3 * severity;
  // Each draw is bounded by the one inside it, so a quiet week's risk usually ends far below its
  // maximum.
  return RandomFromOne(RandomFromOne(RandomFromOne(5) * SeasonalWear() * risk));
}

void CountLostAircraft(AircraftId model) {
  auto& losses = gGame.aircraftLosses;
  for (auto* table : {&losses.lastAction, &losses.turn, &losses.total}) ++(*table)[kEastFrontRow][model];
}

}  // namespace

void WriteOffAtFront(ElementId element, Casualty fate) {
  CountElementInLossTables(element, kEastFrontRow);
  if (!IsTruck(element)) gGame.menLosses[kEastFrontRow][fate] += gGroundElements[element].men;
}

void EastFrontUnitLosses(UnitId id, int severity) {
  unit_s& unit = gUnits[id];
  unit.maxTOE = 100;
  ConsumeStocks(unit, severity);
  LoseTrucks(unit, severity);
  if (severity > 0) LoseElements(id, severity);
}

void EastFrontAirGroupLosses(AirGroupId id, int severity) {
  airGroup_s& group = gAirGroups[id];
  const int risk = DrawAirRisk(id, severity);
  // A risk of 250 puts two planes at risk, and never more than are ready.
  for (int left = std::min<int>(group.ready, risk / 100); left > 0; --left) {
    // The last few planes are spared more often than not.
    if (RandomBelow(10) >= group.ready) continue;
    --group.ready;
    // The higher durab is, the more often the plane is damaged instead of lost.
    if (RollsUnder(50, gAircraft[group.airType].durab)) {
      ++group.damaged;
    } else {
      CountLostAircraft(group.airType);
      if (RandomBelow(200) < group.morale) --group.morale;
    }
  }
}

}  // namespace qv
