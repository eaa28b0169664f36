// How well stocked an air base is, and how crowded.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/air/air_base.h"
#include "game/data/unit.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

// Stocks run to millions of pounds: the product is taken in 64 bits.
int Percent(std::int64_t part, std::int64_t whole) {
  // Rounds toward zero: 2 of 3 gives 66. The whole must not be 0, which the callers check first.
  const std::int64_t percent = part * 100 / whole;
  return static_cast<int>(
      std::clamp<std::int64_t>(percent, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A higher code means a poorer stock. The limits are exclusive, so exactly 80 percent gives 1 and
// exactly 40 gives 3.
int StockCode(int percent) {
  if (percent > 80) return 0;
  if (percent > 60) return 1;
  if (percent > 40) return 2;
  return 3;
}

// Runs the other way from StockCode: the code rises with the percentage, and up to 120 percent
// counts as 0.
int CrowdingCode(int percent) {
  if (percent > 160) return 3;
  if (percent > 140) return 2;
  if (percent > 120) return 1;
  return 0;
}

}  // namespace

// A need or load below 1 answers 0 instead of being divided by. An unknown kind also answers 0.
int AirBaseStatusPercent(UnitId id, int kind) {
  const unit_s& base = gUnits.get(id);
  switch (kind) {
    case kBaseFuel: return base.fNeed <= 0 ? 0 : Percent(base.fuel, base.fNeed);
    case kBaseAmmo: return base.aNeed < 1 ? 0 : Percent(base.ammo, base.aNeed);
    case kBaseSupply: return base.sNeed < 1 ? 0 : Percent(base.sup, base.sNeed);
    case kBaseAirSupport: {
      const int load = AirBaseSupportLoad(id);
      return load < 1 ? 0 : Percent(CountUnitAircraftElements(id, false, false), load);
    }
    case kBaseCapacity: return AirBaseUsagePercent(id);
    default: return 0;
  }
}

std::array<int, kBaseStatusKinds> AirBaseStatusCodes(UnitId base) {
  std::array<int, kBaseStatusKinds> codes{};
  for (int kind = 0; kind < kBaseStatusKinds; ++kind) {
    const int percent = AirBaseStatusPercent(base, kind);
    // Capacity is the one kind where a high percentage is bad, so it has its own scale.
    codes[kind] = kind == kBaseCapacity ? CrowdingCode(percent) : StockCode(percent);
  }
  return codes;
}

void ResupplyAirBase(UnitId base) {
  DrawFuelForUnit(base, false, 20);
  DrawSupplyForUnit(base);
  TopUpSupplyForUnit(base, false);
}

}  // namespace qv
