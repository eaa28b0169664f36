#include "game/air/detection.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kFullDetection = 10;
// Each level above this narrows the error of an estimate.
constexpr int kRoughDetection = 7;

// False when the level stays as it was. A maximum of 0 is none.
bool ChangeLevel(std::uint8_t& level, int maximum, int delta) {
  const int ceiling = maximum > 0 ? std::min(maximum, kFullDetection) : kFullDetection;
  const auto changed = static_cast<std::uint8_t>(std::clamp(level + delta, 0, ceiling));
  return std::exchange(level, changed) != changed;
}

// Out by up to a half for a poorly detected unit, and by up to a fifth at full detection.
int DrawEstimate(int value, int detection) {
  if (value < 1) return 0;
  const int error = value / (2 + std::max(0, detection - kRoughDetection));
  const std::int64_t lowered = value - RandomBelow(error);
  return static_cast<int>(std::min<std::int64_t>(lowered + RandomBelow(error), INT_MAX));
}

}  // namespace

void ChangeDetectionLevel(int unitOrCity, int delta) {
  if (IsCityLocation(unitOrCity)) {
    city_s& city = gCities[CityOfLocation(unitOrCity)];
    ChangeLevel(city.depotDetect, city.maxDetect, delta);
    return;
  }
  if (!IsUnitOnMap(unitOrCity)) return;
  unit_s& unit = gUnits[unitOrCity];
  if (ChangeLevel(unit.detect, unit.maxDetect, delta)) ForgetEnemyEstimates(unitOrCity);
}

void ForgetEnemyEstimates(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.reconValue0 = 0;
  unit.reconValue1 = 0;
  unit.airDefence.clear();
}

void EstimateCombatValues(UnitId id) {
  unit_s& unit = gUnits[id];
  if (!gGame.HasFogOfWar(OtherSide(unit.player))) {
    unit.reconValue0 = unit.combatValue0;
    unit.reconValue1 = unit.combatValue1;
    return;
  }
  if (unit.reconValue0 <= 0) unit.reconValue0 = DrawEstimate(unit.combatValue0, unit.detect);
  if (unit.reconValue1 <= 0) unit.reconValue1 = DrawEstimate(unit.combatValue1, unit.detect);
}

void ApplyHexValuesToUnits(Side side) {
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side || unit.inSupply != 0 || !IsUnitOnMap(id)) continue;
    const int trace = gSupplyTrace.get(GetUnitHex(id));
    if (trace > 0) unit.inSupply = static_cast<std::uint8_t>(std::min(trace / kTracePerMovePoint + 1, UINT8_MAX));
  }
}

}  // namespace qv
