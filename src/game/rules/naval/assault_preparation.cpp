/*
 * Builds up units for an amphibious assault while they train in port. UpdateAmphibiousPreparation
 * goes through the side's task forces and its combat units fit for a landing, and looks for a task
 * force with a target in the same port. Units that have one copy its target and gain preparation
 * up to the cap; the others lose both, unless they are already loaded for the sea.
 */
#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

constexpr int kFullPreparation = 90;
constexpr int kPortValuePerPoint = 200;
constexpr int kPreparationShared = 54;  // each week, among the size values in the port

bool IsAssaultFormation(UnitId id) { return IsCombatUnit(id) && IsAmphibiousEligible(id); }

// The task force with which the side's units in the hex can train; 0 when there is none.
UnitId PreparingTaskForce(Hex hex, Side side) {
  if (HexIsWater(hex) || !HexHasPort(hex) || IsTemporaryPort(HexCityId(hex))) return 0;
  const UnitId taskForce = FindNavalTaskForceInHex(hex, side);
  return taskForce > 0 && gUnits[taskForce].atx >= 1 ? taskForce : 0;
}

int WeeklyPreparation(Hex port) {
  int size = 0;
  for (UnitId id : HexChain(port)) {
    if (gUnits[id].player != gGame.side || !IsAssaultFormation(id)) continue;
    size += UnitSizeValue(id) + (gUnits[id].motorized == kMotorizedPermanent ? 1 : 0);
  }
  // A total size below one has to leave here, because the next line divides by it.
  if (size < 1 || FindNavalTaskForceInHex(port, gGame.side) == 0) return 0;
  // The second term is shared, so a crowded port trains more slowly: a port value of 1000 and a
  // total size of 6 give 1000 / 200 + 54 / 6 = 14.
  return gCities[HexCityId(port)].portValue / kPortValuePerPoint + kPreparationShared / size;
}

}  // namespace

bool IsAmphibiousEligible(UnitId unit) {
  if (gUnits[unit].hq > kHqNone) return false;
  return UnitSizeValue(unit) <= (ToeOf(unit).type == kToeTypeArmor ? kLargestHeavyLandingSize : kDivisionSizeValue);
}

void UpdateAmphibiousPreparation(Side side) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || (unit.hq != kHqNavalTaskForce && !IsAssaultFormation(id))) continue;
    if (const UnitId taskForce = PreparingTaskForce(unit.hex(), side)) {
      unit.atx = gUnits[taskForce].atx;
      unit.aty = gUnits[taskForce].aty;
      unit.amphibPrep =
          static_cast<std::uint8_t>(std::min(unit.amphibPrep + WeeklyPreparation(unit.hex()), kFullPreparation));
    } else if (unit.loaded < kLoadedSea) {
      unit.atx = 0;
      unit.aty = 0;
      unit.amphibPrep = 0;
    }
  }
}

}  // namespace qv
