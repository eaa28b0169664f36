/*
 * Gives a side's units in the boxes their turn of rest, training and repair. Units still on their
 * way are detached from their HQ, have their supply needs set and recover some morale, but only
 * those that have arrived go on to their element slots. There each slot gains experience, sheds
 * fatigue and then either repairs its damaged elements or, in reserve, hands in outdated armour.
 */
#include <algorithm>
#include <utility>

#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/opposed_roll.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_quality.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kMostExperience = 99;
constexpr int kTrainedBelow = 91;  // the experience beyond which a box teaches nothing

// How a unit spends the week.
struct Posting {
  int intensity;
  bool inReserve;
  bool quiet;
};

void RecoverMorale(UnitId id, bool quiet) {
  unit_s& unit = gUnits[id];
  const int national = UnitNationalMorale(unit.nat, id, false);
  // A quiet week adds 2 to 7 to the usual 1 to 3. At morale 45 with a national level of 50, the
  // result is 48 to 50, as the national level caps it. Morale already above that level is left
  // alone.
  int gain = quiet && unit.morale < national ? 1 + RandomFromOne(6) : 0;
  gain += RandomFromOne(3);
  if (unit.morale < national) unit.morale = static_cast<std::int16_t>(std::min(unit.morale + gain, national));
}

void GainExperience(const unit_s& unit, elementSlot_s& slot, const Posting& posting) {
  const int before = slot.exp;
  int experience = before;
  // Catching up slows as experience nears morale. With morale 60, experience 20 gains 3, 40 gains
  // 2 and 50 gains 1.
  if (before < unit.morale) experience += 2 * before < unit.morale ? 3 : 4 * before < 3 * unit.morale ? 2 : 1;

  // Captures experience by reference, so the second roll is made against the value already raised
  // above.
  const auto learns = [&] { return RollsBelow(100, gGame.options[unit.player].moraleLevel - experience); };
  if (posting.quiet && experience < kTrainedBelow && experience < unit.morale && learns()) {
    experience += RandomFromOne(3);
  }
  // Unlike the quiet gain, this one may carry experience past the unit's morale.
  if (posting.intensity > 0 && before < kTrainedBelow && learns()) experience += RandomFromOne(posting.intensity);
  slot.exp = static_cast<std::uint8_t>(std::min(experience, kMostExperience));
}

void Rest(const unit_s& unit, elementSlot_s& slot) {
  if (slot.fat > 0) --slot.fat;
  // Testing for more than 4 keeps the result above zero: fatigue 10 drops to 9 and, if the roll
  // succeeds, to 5.
  if (slot.fat > 4 && RollsBelow(100, slot.fat + unit.morale)) slot.fat -= 4;
}

bool IsScrappedArmor(ElementId element) { return gGroundElements[element].armor != 0 && IsElementOutdated(element); }

void HandInForSuccessor(const unit_s& unit, elementSlot_s& slot) {
  // The old type indexes both tables, so the slot must not change type until its ready and damaged
  // elements are handed in. It is left empty, but keeps its experience and fatigue.
  gGroundPools[unit.nat][slot.u] += std::exchange(slot.num, 0);
  gElementReturns[unit.nat][slot.u] += std::exchange(slot.dam, 0);
  slot.u = gGroundElements[slot.u].upgrade;
}

bool WillCannibalize(UnitId id, const elementSlot_s& slot) {
  // Cannibalizing uses up two damaged elements to make one ready, so fewer than two cannot serve.
  if (slot.dam < 2) return false;
  if (gGame.turn <= 1) return true;
  if (gGame.unitStatus[id] == UnitStatus::Refit && RandomBelow(slot.num) + 1 < slot.dam) return true;
  return RollsBelow(slot.num + 1, slot.dam);
}

// What a scenario starts with damaged is on nobody's books.
void Repair(UnitId id, elementSlot_s& slot, int experience) {
  const bool onTheBooks = gGame.turn > 1;
  // There is one try per element damaged at the start, but cannibalizing can use them up sooner.
  // With 5 damaged, one mended and one cannibalized pair leave 2 damaged and add 2 ready.
  for (int tries = slot.dam; tries > 0 && slot.dam > 0; --tries) {
    const bool mended = RollsAbove(experience, 250);
    if (!mended && !WillCannibalize(id, slot)) continue;
    slot.dam -= mended ? 1 : 2;
    ++slot.num;
    if (!onTheBooks) continue;
    DecrementElementCounter(slot.u);
    if (mended) continue;
    // A second element has gone into the repair, so the counter falls again and that element is
    // written off as disabled.
    DecrementElementCounter(slot.u);
    RecordElementWriteOff(id, slot.u, static_cast<int>(Casualty::Disabled), true);
  }
}

void RecoverSlot(UnitId id, elementSlot_s& slot, const Posting& posting) {
  const unit_s& unit = gUnits[id];
  // Kept from before the training, so this turn's gain does not help the repairs.
  const int experience = slot.exp;
  GainExperience(unit, slot, posting);
  Rest(unit, slot);
  if (posting.inReserve && IsScrappedArmor(slot.u)) {
    HandInForSuccessor(unit, slot);
  } else {
    Repair(id, slot, experience);
  }
}

void RecoverUnit(UnitId id) {
  unit_s& unit = gUnits[id];
  SetUnitHq(id, 0);
  unit.atCity = 0;
  SetUnitSupplyRequirement(id);

  const bool arrived = unit.delay < 1;
  const int intensity = gTheaterBoxes[unit.theaterBox].groundIntensity;
  const bool inReserve = IsUnitInReserveBox(id);
  // The reserve counts as quiet whatever its intensity, while a unit on its way never has a quiet
  // week.
  const Posting posting{intensity, inReserve, arrived && (intensity == 0 || inReserve)};
  RecoverMorale(id, posting.quiet);
  if (!arrived) return;
  for (elementSlot_s& slot : unit.sqd) {
    if (ElementIds().contains(slot.u) && slot.num + slot.dam > 0) RecoverSlot(id, slot, posting);
  }
}

}  // namespace

void RecoverTheaterBoxUnits(Side side) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == side && IsUnitInTheaterBox(id, true)) RecoverUnit(id);
  }
}

}  // namespace qv
