#pragma once

#include <cstddef>
#include <cstdint>

#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

inline constexpr int kMaxAirDoctrines = 128;
inline constexpr int kDoctrineColumns = 16;  // one for each AirDirectiveType

// How an air HQ flies each type of directive. Saved as it lies in memory.
struct airDoc_s {
  template <typename T>
  using Columns = Array<T, kDoctrineColumns>;

  std::int32_t owner = 0;             // the air HQ; above 0 while the record is in use
  Columns<std::int32_t> altitude{};   // feet
  Columns<std::int16_t> intensity{};  // 0 low, 1 medium, 2 high
  Columns<std::int16_t> missionPct{};
  Columns<std::int16_t> escortPct{};
  Columns<std::int16_t> readyPct{};  // "Percent to fly"
  Columns<std::int16_t> restPct{};
  std::int16_t pilotExperience = 0;  // the experience threshold of its pilots
  Columns<std::uint8_t> schedule{};  // bit k: flies on day k + 1
  // Priorities run from 0 (ignore) to 3 (high). City targets, from row 1: AFV, aircraft, port, rail yard, manpower,
  // resource, oil, fuel, heavy industry, vehicle, armament, V-weapon, V-weapon launch, U-boat.
  Columns<Array<std::uint8_t, 32>> priorityA{};
  // Ground targets, from row 1: airfield, unit, railway, port, ferry, interdiction, rail yard.
  Columns<Array<std::uint8_t, 15>> priorityB{};
  Columns<std::uint8_t> minWeather{};  // 0 all .. 4 excellent only
  Columns<std::uint8_t> dayNight{};
  Columns<std::uint8_t> partialEscorts{};
  Columns<std::uint8_t> followPath{};
  Columns<std::uint8_t> spareFlag{};
  std::uint8_t autoNavalPatrols = 0;
  std::uint8_t reserved = 0;
};
static_assert(sizeof(airDoc_s) == 1080 && offsetof(airDoc_s, intensity) == 68);
static_assert(offsetof(airDoc_s, pilotExperience) == 228 && offsetof(airDoc_s, priorityA) == 246);
static_assert(offsetof(airDoc_s, minWeather) == 998 && offsetof(airDoc_s, autoNavalPatrols) == 1078);

// Record 0 is an empty default.
extern Vector<airDoc_s> gAirDocs;

// The doctrine that an air HQ uses: its own, else that of the higher HQ it follows; 0 when none. Cached in the unit.
int GetAirDocIndex(UnitId airHq);
// Copies one column's settings from one doctrine to another.
void CopyAirDocSettings(int target, int source, int column);
// Writes a side's default row of the air parameters in the game record.
void SetDefaultSideAirParams(Side side);

}  // namespace qv
