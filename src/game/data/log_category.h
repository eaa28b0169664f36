#pragma once

#include <cstdint>

namespace qv {

// The heading under which the reports list a line of the game log.
enum class LogCategory : std::uint8_t {
  Free = 0,  // an entry that the next line reuses
  FactoryDamage = 1,
  Freight = 2,
  TheaterBox = 3,
  AirExecution = 4,
  Partisan = 5,
  Population = 6,
  Replacement = 7,
  Ammo = 8,
  Rename = 9,
  Surrender = 10,
  Arrival = 11,
  Leader = 12,
  Upgrade = 13,
  Supply = 14,
  Withdraw = 15,
  Production = 16,
  Training = 17,
  LossByPhase = 18,
  Version = 19,
  Debug = 20,
};
inline constexpr int kLogCategoryCount = 20;

}  // namespace qv
