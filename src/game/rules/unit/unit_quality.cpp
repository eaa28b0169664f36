/*
 * Averages the element slots of a unit and works out its morale. UnitMoraleNorm adds the bonuses
 * for type and grade to the nation's value for the current quarter; UnitNationalMorale then
 * applies the field division penalty, the limits and, on request, the random draw, in that order.
 * The last two functions change experience and combat preparation in place.
 */
#include "game/rules/unit/unit_quality.h"

#include <algorithm>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/rules/unit/unit_names.h"
#include "game/save/random_streams.h"

namespace qv {
namespace {

constexpr int kHighestMorale = 99;
constexpr int kLowestFieldDivisionMorale = 55;
constexpr int kLowestSovietBrigadeMorale = 50;

// Each slot weighs as much as its ready and damaged elements, but at least `leastWeight`.
template <class Value>
int MeanOverElements(const unit_s& unit, int leastWeight, Value valueOf) {
  // Slots of 8 ready and 2 damaged at value 60 and of 5 ready at 30 give (600 + 150) / 15 = 50. A
  // unit without elements gives 0, as the divisor is held to at least 1.
  int sum = 0;
  int weights = 0;
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u < 1) continue;
    const int weight = std::max(slot.num + slot.dam, leastWeight);
    sum += weight * valueOf(slot);
    weights += weight;
  }
  return sum / std::max(weights, 1);
}

int BaseMorale(const nation_s& nation) {
  const int year = std::clamp<int>(gGame.year, kFirstWarYear, kLastWarYear);
  // Months 1 to 3 give quarter 0, and month 5 gives (5 - 1) / 3 = 1. Both dates are clamped first
  // so that the indexes stay within the table.
  const int quarter = (std::clamp<int>(gGame.month, 1, 12) - 1) / 3;
  return std::clamp(nation.groundMorale[year][quarter] + nation.groundMoraleMod, 1, 100);
}

bool IsSpecialistType(int toeType) {
  return toeType == kToeTypeParachute || toeType == kToeTypeCavalry || toeType == kToeTypeMountainInfantry ||
         toeType == kToeTypeAirLanding;
}

// The first rule that fits wins and bonuses do not add up: a motorized German unit of a specialist
// type gets 5, not 10. An HQ can get only the bonuses tested before the HQ check.
int TypeBonus(NationId nation, const unit_s& unit) {
  const bool motorized = unit.motorized == kMotorizedPermanent;
  if (motorized && nation != kNationGermany && unit.player == kSideAxis) return 5;
  if (IsSpecialistType(ToeOf(unit).type)) return 5;
  if (!motorized || unit.hq > kHqNone) return 0;
  if (nation == kNationGermany) return 10;
  if (nation != kNationSovietUnion || DateIsBefore(1942, 9, 1)) return 0;
  return DateIsBefore(1943, 9, 1) ? 5 : 10;
}

int GradeBonus(const unit_s& unit) {
  switch (unit.guards) {
    case kEliteGuards: return 10;
    // The bonus grows with the game year: 5 up to 1941, 10 in 1942 and 15 from 1943 on.
    case kEliteSsElite: return gGame.year < 1942 ? 5 : gGame.year == 1942 ? 10 : 15;
    case kEliteElite:
    case kEliteLuftwaffeElite:
    case kEliteAllied: return 15;
    default: return 0;
  }
}

}  // namespace

int UnitAverageExperience(UnitId unit) {
  return MeanOverElements(gUnits.get(unit), 0, [](const elementSlot_s& slot) { return slot.exp; });
}

int UnitAverageFatigue(UnitId unit) {
  return MeanOverElements(gUnits.get(unit), 0, [](const elementSlot_s& slot) { return slot.fat; });
}

int UnitRecordAverageExperience(const unit_s& unit) {
  // With a least weight of 1, a slot whose elements are all gone still counts once, whereas the
  // two averages above leave it out.
  return MeanOverElements(unit, 1, [&](const elementSlot_s& slot) { return slot.exp != 0 ? slot.exp : unit.morale; });
}

int UnitMoraleNorm(NationId nation, const unit_s& unit) {
  return BaseMorale(gNations.get(nation)) + TypeBonus(nation, unit) + GradeBonus(unit);
}

int WithinMoraleLimits(int morale, NationId nation, UnitId id) {
  if (nation == kNationSovietUnion && gUnits.get(id).subTo < 1 && UnitNameContains(id, "Brigade")) {
    morale = std::max(morale, kLowestSovietBrigadeMorale);
  }
  return std::min(morale, kHighestMorale);
}

int UnitNationalMorale(NationId nation, UnitId id, bool randomize) {
  const unit_s& unit = gUnits.get(id);
  // These two stand for several nations that share their templates.
  if (id > 0 && (nation == kNationCommonwealth || nation == kNationAmerica)) nation = unit.nat;
  int morale = UnitMoraleNorm(nation, unit);
  if (unit.guards == kEliteLuftwaffe && UnitNameContains(id, "Luftwaffe Field Division")) {
    // The floor also lifts low values: 70 becomes 60, but both 60 and 50 end at 55.
    morale = std::max(morale - 10, kLowestFieldDivisionMorale);
  }
  morale = WithinMoraleLimits(morale, nation, id);
  // A morale of 80 gives 30 + 20 plus a draw for 20, so the result depends on the limits applied
  // above, and the draw advances only when asked for.
  return randomize ? 30 + morale / 4 + StreamRandom1(id, morale / 4) : morale;
}

void ScaleUnitExperience(UnitId unit, int percent) {
  // Integer division rounds down: 75 percent of 50 is 37.
  for (elementSlot_s& slot : gUnits[unit].sqd) slot.exp = static_cast<std::uint8_t>(percent * slot.exp / 100);
}

void ReduceHqUnitsCombatPrep(UnitId hq, int percent) {
  for (UnitId id : UnitsUnder(hq)) {
    std::int16_t& preparation = gUnits[id].comPrep;
    // Units without preparation are skipped, so lowering by 1 cannot take the value below 0.
    if (preparation < 1) continue;
    preparation = static_cast<std::int16_t>(percent <= 0 ? preparation - 1
                                                         : static_cast<std::int16_t>(percent * preparation) / 100);
  }
}

}  // namespace qv
