// Moving a unit to another template.

#include <algorithm>

#include "game/data/dates.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/slot_fit.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"

namespace qv {
namespace {

constexpr int kLeastExperienceAfterConversion = 20;

struct ConversionPass {
  SlotFit fit;
  int experiencePercent;
};

// The passes run from the closest fit to the loosest, and each keeps less experience: 70 becomes
// 70, 63 or 56.
constexpr ConversionPass kConversionPasses[] = {
    {SlotFit::SameElement, 100}, {SlotFit::Upgrade, 90}, {SlotFit::SameClass, 80}};

// A last year of 0 means that the template does not expire.
bool HasExpired(const oblist_s& toe) {
  constexpr int kLastDayOfMonth = -1;
  return toe.lastYear > 0 && !DateIsBefore(toe.lastYear, toe.lastMonth, kLastDayOfMonth);
}

ToeId FindConversionTarget(const unit_s& unit, std::string_view toeName) {
  const bool guards = unit.guards == kEliteGuards || toeName.find("Guards") != std::string_view::npos;
  ToeId toe = FindToeLikeToe(unit.type, toeName, guards);
  // A Soviet unit without a match in its own class tries again with reference 0, which admits
  // Soviet templates of every class.
  if (toe == 0 && unit.nat == kNationSovietUnion) toe = FindToeLikeToe(0, toeName, guards);
  // FindToeLikeToe tests only the first month, so the end of service is tested here. If the newest
  // match has expired, the answer is 0 and no older one is tried.
  return HasExpired(gObList.get(toe)) ? 0 : toe;
}

ElementSlots EmptyLayoutOf(const oblist_s& toe) {
  ElementSlots layout{};
  for (int line = 0; line < kElementSlots; ++line) layout[line].u = toe.sqd[line];
  return layout;
}

void ReturnLeftovers(const unit_s& unit) {
  for (const elementSlot_s& slot : unit.sqd) {
    if (ElementsIn(slot) < 1) continue;
    gGroundPools[unit.nat][slot.u] += ElementsIn(slot);
    // Ready elements give back their full crews and damaged ones a single man each: 3 ready of 10
    // men and 2 damaged return 32 men.
    ManpowerPool(unit.nat) += slot.num * gGroundElements[slot.u].men + slot.dam;
  }
}

}  // namespace

bool ConvertUnitToToeByName(UnitId id, std::string_view toeName, bool keepExperience) {
  unit_s& unit = gUnits[id];
  const ToeId toe = FindConversionTarget(unit, toeName);
  if (toe == 0) return false;

  // Nothing in the unit changes before this line, so a failed search leaves it as it was.
  unit.type = toe;
  ElementSlots layout = EmptyLayoutOf(gObList[toe]);
  for (const ConversionPass& pass : kConversionPasses) {
    MoveFittingElements(unit.sqd, layout, pass.fit, [&](const elementSlot_s& source, elementSlot_s& target) {
      target.u = source.u;
      target.num += source.num;
      target.dam += source.dam;
      target.fat = source.fat;
      target.exp = keepExperience ? source.exp : source.exp * pass.experiencePercent / 100;
    });
  }
  // Must run before the new layout replaces the slots, because it credits the pools with what the
  // passes left in the old ones.
  ReturnLeftovers(unit);
  // The floor covers all slots of the layout, those that received no elements included.
  for (elementSlot_s& slot : layout) slot.exp = std::max<int>(slot.exp, kLeastExperienceAfterConversion);
  unit.sqd = layout;
  return true;
}

}  // namespace qv
