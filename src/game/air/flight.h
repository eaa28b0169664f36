#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

inline constexpr int kMaxAirFlights = 1000;
inline constexpr int kFlightRoleBomber = 1;

// The aircraft of one air group on one mission. Saved as it lies in memory.
struct airFlight_s {
  std::int32_t airGroup = 0;  // 0: the record is free
  std::int32_t mission = 0;   // an AirDirectiveType, or a later code for transfers and transport
  Hex origin;
  Hex target;
  std::uint8_t done = 0;
  std::uint8_t role = 0;    // kFlightRoleBomber, or 0
  std::uint8_t diving = 0;  // tactical bombers attack at close range
  Array<std::uint8_t, 233> reserved{};
};
static_assert(sizeof(airFlight_s) == 260);

// An entry of the air order table, which saves carry along unchanged.
struct airOrder_s {
  Array<std::uint8_t, 53> reserved{};
};

extern Array<airFlight_s, kMaxAirFlights> gAirMissionFlights;
extern Array<airOrder_s, 8> gAirOrders;

}  // namespace qv
