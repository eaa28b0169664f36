/*
 * Wears down a side's units and air groups in its active boxes, one box at a time, air before
 * ground. The box's intensity is looked up as a chance, each force that has arrived rolls against
 * it, and one that sees action takes losses at a level worked out from the same chance. Men,
 * planes, trucks and stocks are taken from the records here, while the box's books are kept
 * through the counting calls. The loss report runs after all boxes, when the books hold this run's
 * losses.
 */
#include <algorithm>

#include "engine/random.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/element_values.h"
#include "game/save/random_streams.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/economy/pilot_training.h"
#include "game/turn/supply/element_kinds.h"

// The abstract war in the boxes. A box's intensity gives the chance that a unit sees action in a week, and a quarter of
// that chance is the level of the action.

namespace qv {
namespace {

constexpr Array<int, 6> kChanceByIntensity = {1, 4, 8, 12, 16, 24};
// Dividing the chances above by this gives levels 0, 1, 2, 3, 4 and 6, so level 0 arises only at
// intensity 0, and the branches for a level below 1 serve such quiet boxes.
constexpr int kChancePerLevel = 4;
// The chance is out of so many.
constexpr Array<int, kAircraftRoleCount> kOddsByAircraftRole = {100, 100, 150, 200, 200, 300, 100,
                                                                300, 300, 200, 200, 150, 200, 99'999};
constexpr int kCapturedPercent = 66;

template <int N>
int EntryOrLast(const Array<int, N>& table, int index) {
  // Only the upper end is clamped: intensity 9 reads the sixth entry, 24, but an index must not be
  // negative.
  return table[std::min(index, N - 1)];
}

// Forces that fail a roll of their morale or skill suffer threefold.
int PanicFactor(int unitOrGroup, int quality) {
  const int roll = RandomBelow(quality);
  // Callers multiply the answers of two calls, so failing both rolls makes the losses nine times
  // as heavy.
  return roll < StreamRandom1(unitOrGroup, 25) ? 3 : 1;
}

void LearnFromAction(airGroup_s& group, int severity) {
  const int before = group.exp;
  for (const int ceiling : {100, 80, 60}) {
    // Every roll uses the experience held at the start, and the first failure or ceiling ends the
    // learning. From 59 two steps can lead to 61, but the third is barred by its ceiling of 60.
    if (!RollsBelow(before, severity + 50) || group.exp >= ceiling) return;
    ++group.exp;
  }
}

void HitReadyPlane(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  --group.ready;
  // A damaged plane stays with the group and only changes column; otherwise it is gone and goes on
  // the box's books.
  if (RollsBelow(50, gAircraft.get(group.airType).durab)) {
    ++group.damaged;
    return;
  }
  CountBoxAircraftLoss(id, group.airType);
  if (RandomBelow(200) < group.morale) --group.morale;
}

void RollAirGroupBoxLosses(AirGroupId id, int level) {
  airGroup_s& group = gAirGroups[id];
  const int severity = level * 3;
  // Read before the group learns, so points gained in this action do not affect its own losses.
  const int experience = group.exp;
  int hundredths = RandomBelow(100) + group.ready;
  LearnFromAction(group, severity);

  // The draw rounds by chance: experience 57 gives skill 6 on a draw of 3 or more, otherwise 5.
  const int skill = (RandomBelow(10) + experience) / 10;
  hundredths *= PanicFactor(id, group.morale);
  hundredths *= PanicFactor(id, skill * skill);
  // Counted in hundredths of a plane. With 20 ready, a draw of 50, no panic and level 2, 70 * 6 is
  // 420, or 4 hits. At level 0 nested draws replace the multiplier and favour small results.
  hundredths = severity < 1 ? RandomFromOne(RandomFromOne(RandomFromOne(5) * hundredths)) : hundredths * severity;

  for (int hits = std::min<int>(hundredths / 100, group.ready); hits > 0; --hits) {
    // The count of ready planes falls as hits land, so small groups are often spared: with three
    // left about three hits in ten land, and with none left none do.
    if (RandomBelow(10) < group.ready) HitReadyPlane(id);
  }
}

// Widened before multiplying so that large stocks do not overflow; fractions are dropped.
int Share(int amount, int parts, int whole) { return static_cast<int>(std::int64_t{amount} * parts / whole); }

void SpendStocks(unit_s& unit, int level) {
  // At level 2 a draw of 10 gives 88: 1000 ammo becomes 880 and then 290, and 1000 fuel becomes
  // 440, because fuel is divided by 200.
  const int keptPercent = 100 - level - RandomBelow(25);
  unit.ammo = Share(unit.ammo, keptPercent, 100);
  unit.fuel = Share(unit.fuel, keptPercent, 200);
  if (level < 1) {
    unit.sup = Share(unit.sup, 90, 100);
  } else {
    unit.ammo = Share(unit.ammo, 33, 100);
  }
}

// What the rarer mishaps are rolled against.
int OddsAtLevel(int level) { return level < 1 ? 250 : 100; }

void LoseTrucks(unit_s& unit, int level) {
  const ElementId truck = FindGroundElementKindOfType(kClassTruck);
  const int chance = 5 + (level < 1 ? RandomFromOne(2) : level);
  const auto mishap = [&] { return RandomBelow(OddsAtLevel(level)) < chance; };
  for (int i = 0; i < unit.truck; ++i) {
    const bool brokenDown = mishap();
    // The second roll, for outright loss, is made only from level 1 up and only for a truck that
    // has not broken down.
    if (!brokenDown && (level < 1 || !mishap())) continue;
    --unit.truck;
    CountBoxElementLoss(unit.theaterBox, truck, brokenDown ? BoxLossKind::Damaged : BoxLossKind::Lost, false);
  }
}

int RollSlotHits(UnitId id, const elementSlot_s& slot, int level, int spirit) {
  const int skill = (slot.exp + RandomBelow(10)) / 10;
  int hundredths = RandomBelow(100) + slot.num;
  hundredths *= PanicFactor(id, spirit * spirit);
  hundredths *= PanicFactor(id, skill * skill);
  if (gGame.unitStatus[id] == UnitStatus::Refit && gUnits[id].hq > kHqNone) hundredths /= 10;
  // The lower bound of 1 guards against dividing by zero.
  hundredths /= std::max(ElementLossDivisor(slot.u), 1);

  if (level > 0) {
    hundredths *= level * 2;
  } else if (RandomFromOne(100) > 60) {
    hundredths = RandomFromOne(hundredths);
  }
  // The cap lets the caller remove one element per hit without taking the slot below zero.
  return std::min<int>(hundredths / 100, slot.num);
}

void HitElement(UnitId id, elementSlot_s& slot, int level) {
  const unit_s& unit = gUnits[id];
  const BoxId box = unit.theaterBox;
  --slot.num;
  // The outcomes are tried in turn, each only if the one before failed. Just one of them, the
  // damaged count further down, keeps the element in the slot; the others remove it from the unit
  // for good.
  if (StreamRandom1(id, OddsAtLevel(level)) < level + 1) {
    if (RandomBelow(100) < kCapturedPercent) {
      BookBoxElementLoss(box, slot.u, BoxLossKind::Captured);
    } else {
      CountBoxElementLoss(box, slot.u, BoxLossKind::Lost, true);
    }
  } else if (StreamRandom1(id, 100) < level + 20) {
    CountBoxElementLoss(box, slot.u, BoxLossKind::Lost, true);
  } else if (StreamRandom1(id, 100) < 40) {
    ++slot.dam;
    CountBoxElementDamage(box, slot.u);
    if (slot.u == FindElementType108()) AdjustType96Pool(unit.player, 1, MainNationOf(unit.player));
  } else {
    BookBoxElementLoss(box, slot.u, BoxLossKind::Damaged);
  }
  // Fatigue under 60 always passes the second test; from there it passes ever more rarely, and the
  // rise stops at 99.
  if (RollsBelow(unit.morale, 100) && slot.fat < 60 + RandomBelow(40)) ++slot.fat;
}

void RollUnitBoxLosses(UnitId id, int level) {
  unit_s& unit = gUnits[id];
  const int spirit = (unit.morale + RandomBelow(10)) / 10;
  SpendStocks(unit, level);
  LoseTrucks(unit, level);
  for (elementSlot_s& slot : unit.sqd) {
    if (!ElementIds().contains(slot.u)) continue;
    for (int hits = RollSlotHits(id, slot, level, spirit); hits > 0; --hits) HitElement(id, slot, level);
  }
}

void RunAirAttrition(BoxId box) {
  const int chance = EntryOrLast(kChanceByIntensity, gTheaterBoxes[box].airIntensity);
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.theaterBox != box) continue;
    // Cleared ahead of the filters below, so that groups still on their way are detached as well.
    SetAirGroupHq(id, 0);
    SetAirGroupAirDiv(id, 0);
    if (group.delay > 0 || group.type > kAirSizeFlight || !gAircraft.contains(group.airType)) continue;
    const int odds = EntryOrLast(kOddsByAircraftRole, gAircraft[group.airType].type);
    if (RandomBelow(odds) < chance) RollAirGroupBoxLosses(id, chance / kChancePerLevel);
  }
}

void RunGroundAttrition(BoxId box) {
  const int chance = EntryOrLast(kChanceByIntensity, gTheaterBoxes[box].groundIntensity);
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.theaterBox != box) continue;
    SetUnitHq(id, 0);
    if (unit.delay > 0) continue;
    // An HQ has an extra roll. At chance 8 this lifts its risk from 8 to about 10 percent, and
    // since either roll leads to the same single call, no unit suffers twice in one run.
    const bool raided = unit.hq > kHqNone && RandomBelow(300) < chance;
    if (raided || RandomBelow(100) < chance) RollUnitBoxLosses(id, chance / kChancePerLevel);
  }
}

}  // namespace

void RunTheaterBoxCombat(Side side) {
  for (BoxId box : TheaterBoxIds()) {
    if (!gTheaterBoxes[box].active || gTheaterBoxes[box].player != side) continue;
    RunAirAttrition(box);
    RunGroundAttrition(box);
  }
  RunRbPilotTraining(side);
  RunTbPilotTraining(side);
  ReportTheaterBoxLosses(side);
}

}  // namespace qv
