/*
 * Asks the player for a number and stores it in a unit, an HQ or a whole formation. Every prompt
 * passes through AskWithin, so the setters see only values in range, and these fit the narrow
 * fields they are cast to. Supply priority spreads by PropagateSupplyPriority, while freezing and
 * role spread through the recursive helper here.
 */
#include <optional>

#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/unit_orders.h"

namespace qv {
namespace {

constexpr int kFormationDepth = 4;
constexpr int kLongestFreeze = 255;
constexpr int kLongestAirSupplyRange = 10;
constexpr int kThawedMotorizedMove = 50;
constexpr int kThawedFootMove = 16;

// A cancelled prompt and an answer out of range both give nullopt, which keeps 0 usable as a real
// answer.
std::optional<int> AskWithin(std::u16string_view question, int lowest, int highest) {
  const std::optional<int> answer = gFrontend->PromptOptionalInteger(question);
  return answer && *answer >= lowest && *answer <= highest ? answer : std::nullopt;
}

// Writes the field in the unit itself and in up to four levels below it. The member pointer lets
// freezing and role share one walk.
void SetThroughFormation(UnitId id, std::uint8_t unit_s::*field, int value, int depth = kFormationDepth) {
  gUnits[id].*field = static_cast<std::uint8_t>(value);
  if (depth == 0) return;
  for (UnitId subordinate : UnitsUnder(id)) SetThroughFormation(subordinate, field, value, depth - 1);
}

}  // namespace

void SetHqSupplyPriority(UnitId hq, int priority) {
  // Must be stored before the call below, which reads the priority from the HQ's record.
  gUnits[hq].priority = static_cast<std::int8_t>(priority);
  PropagateSupplyPriority(hq);
}

void SetSupplyPriority(UnitId hq) {
  if (const auto priority = AskWithin(u"Set Supply Priority: 0-4", 0, kMaxSupplyPriority)) {
    SetHqSupplyPriority(hq, *priority);
  }
}

void SetAirSupplyRange(UnitId base) {
  if (const auto range = AskWithin(u"Set air supply range (1..10)", 1, kLongestAirSupplyRange)) {
    gUnits[base].airSupplyRg = static_cast<std::uint8_t>(*range);
  }
}

void FreezeUnit(UnitId id) {
  const auto turns = AskWithin(u"Enter Turns Unit is Frozen", 0, kLongestFreeze);
  if (!turns) return;
  unit_s& unit = gUnits[id];
  unit.frozen = static_cast<std::uint8_t>(*turns);
  // Any number above 0 only sets the freeze. Entering 0 thaws the unit, which then gets movement
  // points at once, 50 if permanently motorized and 16 otherwise, and its air groups have their
  // travelled distance cleared.
  if (*turns > 0) return;
  unit.move = unit.cur = unit.motorized == kMotorizedPermanent ? kThawedMotorizedMove : kThawedFootMove;
  for (AirGroupId group : AirGroupIds()) {
    if (gAirGroups[group].base == id) gAirGroups[group].traveled = 0;
  }
}

void FreezeFormation(UnitId hq) {
  if (const auto turns = AskWithin(u"Enter Turns Formation is Frozen", 0, kLongestFreeze)) {
    // Sets the frozen field alone: unlike FreezeUnit, an answer of 0 hands out no movement points.
    SetThroughFormation(hq, &unit_s::frozen, *turns);
  }
}

void SetFormationRole(UnitId hq) {
  if (const auto role = AskWithin(u"Enter Role: 0=none 1=Security 2=Defense 3=Attack", kRoleNone, kRoleAttack)) {
    SetThroughFormation(hq, &unit_s::role, *role);
  }
}

}  // namespace qv
