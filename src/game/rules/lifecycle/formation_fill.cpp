/*
 * Asks the user for a few numbers and applies them to the units at most two levels under an HQ.
 * Both commands finish their prompts before they touch a unit, then walk the same set from
 * FormationOf. Rebuilding passes its numbers to FillUnitFromToe through the shared gFillSettings,
 * while the supply command writes the stocks into the units itself.
 */
#include "game/rules/lifecycle/formation_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

// Nothing once a prompt is cancelled; the later questions are then not asked.
template <std::size_t N>
std::optional<std::array<int, N>> AskInTurn(const std::u16string_view (&questions)[N]) {
  std::array<int, N> answers{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<int> answer = gFrontend->PromptOptionalInteger(questions[i]);
    if (!answer) return std::nullopt;
    answers[i] = *answer;
  }
  return answers;
}

// The HQ itself is not added. An id outside UnitIds gives an empty set, so the commands then
// change nothing.
std::set<UnitId> FormationOf(UnitId hq) {
  std::set<UnitId> members;
  if (!UnitIds().contains(hq)) return members;
  for (UnitId subordinate : UnitsUnder(hq)) {
    members.insert(subordinate);
    for (UnitId id : UnitsUnder(subordinate)) members.insert(id);
  }
  return members;
}

// Elite grades in the range get 15 more, up to 99: level 90 gives 84 + 15 = 99. Second-rate troops
// get 30 less, but end at 45 or above: level 80 gives 50, while level 60 is first lifted to 75 and
// gives 45.
int ExperienceFor(const unit_s& unit, int level) {
  if (unit.guards >= kEliteGuards && unit.guards <= kEliteSsElite) return std::min(level, 99 - 15) + 15;
  const bool secondRate = unit.guards == kEliteLuftwaffe || (unit.nat >= kNationItaly && unit.nat <= kNationSlovakia);
  return secondRate ? std::max(level, 45 + 30) - 30 : level;
}

// The product is taken in 64 bits and capped at the top, so a large percentage can't wrap around.
// There is no lower bound; the caller turns negative percentages away. A need of 40 at 150 percent
// gives 60.
std::int32_t ShareOf(std::int32_t need, int percent) {
  return std::min<std::int64_t>(std::int64_t{need} * percent / 100, INT32_MAX);
}

}  // namespace

void RebuildFormation(UnitId hq) {
  const auto answers = AskInTurn({u"Enter Formation Percent Strength Level", u"Enter Formation Morale/Exp Level"});
  if (!answers) return;
  const auto [strength, experience] = *answers;
  for (UnitId id : FormationOf(hq)) {
    gFillSettings.strength = strength;
    // Worked out per unit, because the bonus or malus depends on its grade and nation.
    gFillSettings.experience = ExperienceFor(gUnits[id], experience);
    FillUnitFromToe(id, /*fromPools=*/false);
  }
}

void SetFormationSupplyLevels(UnitId hq) {
  const auto answers = AskInTurn({u"Enter Formation Percent Supply Level", u"Enter Formation Percent Ammo Level",
                                  u"Enter Formation Percent Fuel Level", u"Enter Formation Percent Vehicles Level"});
  if (!answers || std::ranges::min(*answers) < 0) return;
  const auto [supply, ammo, fuel, vehicles] = *answers;
  for (UnitId id : FormationOf(hq)) {
    unit_s& unit = gUnits[id];
    // Emptied first, so that the needs of the first round don't depend on what the unit held
    // before.
    unit.sup = unit.ammo = unit.fuel = unit.truck = 0;
    // Twice, because what a unit holds changes what it needs.
    for (int round = 0; round < 2; ++round) {
      SetUnitSupplyRequirement(id);
      unit.sup = ShareOf(unit.sNeed, supply);
      unit.ammo = ShareOf(unit.aNeed, ammo);
      unit.fuel = ShareOf(unit.fNeed, fuel);
      unit.truck = ShareOf(unit.vNeed, vehicles);
    }
  }
}

}  // namespace qv
