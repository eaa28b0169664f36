// What a shortage of stocks or vehicles costs a unit in movement and in combat.
#include <algorithm>
#include <cstdint>

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_draws.h"

namespace qv {
namespace {

// An HQ carries its dumps as elements of one ton each.
constexpr int kSupplyDumpSlot = 1;
constexpr int kFuelDumpSlot = 2;

// The move points of a unit that has all of something, and of one that has none.
struct Allowance {
  int full;
  int least;

  int For(std::int64_t held, int needed) const {
    return held >= needed ? full : static_cast<int>(held * (full - least) / std::max(needed, 1)) + least;
  }
};
constexpr Allowance kMotorizedByVehicles = {50, 6};
constexpr Allowance kCavalryByVehicles = {22, 6};
constexpr Allowance kFootByVehicles = {16, 6};
constexpr Allowance kCavalryBySupplies = {22, 10};
constexpr Allowance kFootBySupplies = {16, 8};

void DrawWhenBelow(UnitId id, int percent) {
  const unit_s& unit = gUnits[id];
  const auto isLow = [&](std::int64_t held, std::int64_t needed) { return held * 100 < needed * percent; };
  if (!unit.motorized) {
    if (isLow(unit.sup, unit.sNeed)) TopUpSupplyForUnit(id);
  } else if (isLow(unit.fuel, unit.fNeed)) {
    DrawFuelForUnit(id);
  }
}

// Vehicles that are out fetching supplies count only in part.
std::int64_t AvailableVehicles(const unit_s& unit) {
  const int level = gGame.options.get(unit.player).logisticsLevel;
  const int divisor = level < 100 ? 4 : level < 110 ? 3 : level < 120 ? 2 : 1;
  return std::int64_t{unit.truck} + unit.trucksUsed / divisor;
}

// A little under the exact share, so that a full stock is not rounded down to one point less.
std::int64_t PoundsPerMovePoint(int need, int movePoints) { return std::int64_t{need} / movePoints * 99 / 100; }

std::int64_t DumpPounds(const unit_s& unit, int slot) {
  return IsHqLevel(unit.hq) ? unit.sqd[slot].num * kPoundsPerTon : 0;
}

int MotorizedMovePoints(const unit_s& unit) {
  const bool hasOwnTransport = unit.hq > kHqNone && unit.hq != kHqAirBase;
  const int byVehicles =
      hasOwnTransport ? kMotorizedByVehicles.full : kMotorizedByVehicles.For(AvailableVehicles(unit), unit.vNeed);
  const std::int64_t fuel = unit.fuel + DumpPounds(unit, kFuelDumpSlot);
  const std::int64_t byFuel = fuel / std::max<std::int64_t>(PoundsPerMovePoint(unit.fNeed, 50), 1);
  return static_cast<int>(std::min<std::int64_t>(byVehicles, byFuel));
}

int MarchingMovePoints(UnitId id) {
  const unit_s& unit = gUnits[id];
  const bool cavalry = UnitNameContains(id, "Cavalry");
  const int byVehicles = (cavalry ? kCavalryByVehicles : kFootByVehicles).For(AvailableVehicles(unit), unit.vNeed);
  std::int64_t bySupplies = (cavalry ? kCavalryBySupplies : kFootBySupplies).For(unit.sup, unit.sNeed);
  if (IsHqLevel(unit.hq) && unit.sup >= unit.sNeed) {
    const std::int64_t perPoint = std::max<std::int64_t>(PoundsPerMovePoint(unit.sNeed, 25) + 1, 1);
    bySupplies = (unit.sup + DumpPounds(unit, kSupplyDumpSlot)) / perPoint;
  }
  return static_cast<int>(std::min<std::int64_t>(byVehicles, bySupplies));
}

}  // namespace

int ComputeSupplyMovePoints(UnitId id) {
  unit_s& unit = gUnits[id];
  if (IsCombatUnit(id) && !IsSupportUnit(id)) {
    DrawWhenBelow(id, 40);
    DrawWhenBelow(id, 30);
  }
  unit.truck = std::max(unit.truck, 0);
  return unit.motorized ? MotorizedMovePoints(unit) : MarchingMovePoints(id);
}

int ScaleByUnitSupply(UnitId id, int value, bool atBattleHex) {
  const unit_s& unit = gUnits[id];
  if (unit.vNeed < 1 || unit.truck >= unit.vNeed) return value;
  if (unit.delay == kDelayEastFront || gGame.unitStatus[id] == UnitStatus::Static) return value;
  if (atBattleHex && GetUnitHex(id) == Hex{gGame.battleDefenders.x, gGame.battleDefenders.y}) return value;

  const std::int64_t vehiclePercent = std::int64_t{unit.truck} * 100 / unit.vNeed;
  const std::int64_t percent = unit.motorized ? vehiclePercent / 2 + 50 : vehiclePercent / 5 + 80;
  return static_cast<int>(value * percent / 100);
}

}  // namespace qv
