#include "game/rules/command/chain_of_command.h"

#include <algorithm>
#include <array>

#include "game/data/dates.h"
#include "game/data/unit.h"
#include "game/rules/command/leader_checks.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kFreeCommandDistance = 5;
constexpr int kPenaltyPerLevel = 2;

// A unit breaks down into itself and two more. An entry is 0 where a part is missing.
using Parts = std::array<UnitId, 2>;

// By parent, the parts found last. They spare the search for as long as both still belong to it.
Table<Parts, kUnitSlots> gKnownParts;

Parts OtherPartsOf(UnitId parent) {
  const auto isPart = [&](UnitId id) {
    return id > 0 && id != parent && gUnits[id].subTo == parent && gUnits[id].player == gUnits[parent].player;
  };
  Parts& parts = gKnownParts[parent];
  if (std::ranges::all_of(parts, isPart)) return parts;

  parts = {};
  std::size_t found = 0;
  for (UnitId id : UnitIds()) {
    if (!isPart(id)) continue;
    parts[found++] = id;
    if (found == parts.size()) break;
  }
  return parts;
}

// From the given date on, Soviet armies lead their divisions without corps in between.
int LevelsPenalty(UnitId unit, Date sovietArmiesLeadFrom) {
  const unit_s& hq = gUnits[HigherHq(unit)];
  if (hq.hq == kHqArmy && hq.nat == kNationSovietUnion && !DateIsBefore(sovietArmiesLeadFrom)) return 0;
  return kPenaltyPerLevel * (kHqCorps - hq.hq);
}

}  // namespace

UnitId HigherHq(UnitId unit) {
  const int hq = gUnits.get(unit).hhq;
  return UnitIds().contains(hq) ? hq : 0;
}

int SkippedLevelsPenalty(UnitId unit) { return LevelsPenalty(unit, {1942, 1, 1}); }

int HqLevelCommandPenalty(UnitId unit) {
  return gUnits.get(unit).hq > kHqNone ? 0 : LevelsPenalty(unit, {1941, 12, 1});
}

int ExcessCommandDistance(UnitId unit, UnitId hq) {
  return hq > 0 ? std::max(0, DistanceUnitToUnit(unit, hq) - kFreeCommandDistance) : 0;
}

int CommandDistancePenalty(int excessHexes, UnitId hq) {
  const int levelsAboveCorps = std::max(0, kHqCorps - gUnits[hq].hq);
  return excessHexes / (1 + levelsAboveCorps);
}

int MixedCommandCount(UnitId unit) {
  const UnitId parent = gUnits.get(unit).subTo;
  if (!UnitIds().contains(parent)) return 0;

  const Parts parts = OtherPartsOf(parent);
  const int own = gUnits[parent].hhq;
  const int first = parts[0] > 0 ? gUnits[parts[0]].hhq : own;
  const int second = parts[1] > 0 ? gUnits[parts[1]].hhq : own;
  return (first != own) + (second != own && second != first);
}

void ForgetBrokenDownParts() { gKnownParts.clear(); }

}  // namespace qv
