#pragma once

#include <cstdint>
#include <vector>

#include "game/data/dates.h"
#include "game/data/ids.h"

// A campaign's victory conditions: the initiative, the victory cities and the dated checks.

namespace qv {

// A negative day stands for the last day of the month.
struct VictoryDate {
  std::int16_t year = 0;
  std::int16_t month = 0;
  std::int16_t day = 0;

  static VictoryDate Of(Date date);
  Date ToDate() const { return {year, month, day}; }
  // Year in the low 16 bits, month in the high ones.
  int PackedYearMonth() const { return static_cast<std::uint16_t>(year) | month * 0x10000; }
  bool IsReached() const { return !PackedDateIsBefore(PackedYearMonth(), day); }
};

struct sideVp_s {
  std::int16_t cities = 0;  // counted only for the side with the initiative
  std::int16_t bonus = 0;
  std::int16_t events = 0;
};

// The player wins outright with a margin of `vp` on the date.
struct suddenVictoryLevel_s {
  std::uint8_t player = 0;
  std::int16_t vp = 0;
  VictoryDate date;
};

// Turns are 0 while unset.
struct victoryCity_s {
  std::int32_t city = 0;
  std::int16_t vp = 0;
  std::int16_t axisTargetTurn = 0;
  std::int16_t sovietTargetTurn = 0;
  std::int16_t reserved = 0;
  std::int16_t axisCaptureTurn = 0;
  std::int16_t sovietCaptureTurn = 0;
  std::int16_t otherCaptureTurn = 0;
};

// The Axis loses outright unless its high-water mark has reached this one by the date.
struct axisSuddenLoss_s {
  std::int16_t highWaterMark = 0;
  VictoryDate date;
};

struct victoryConditions_c {
  std::uint8_t initiativePlayer = 0;  // 0 while unset
  std::int16_t axisHighWaterMark = 0;
  std::vector<sideVp_s> sideTotals;  // the Axis first; empty in a game without victory cities
  std::vector<suddenVictoryLevel_s> suddenVictoryLevels;
  std::vector<victoryCity_s> victoryCities;
  std::int16_t initiativeSwitchPct = 0;  // the fall from the high-water mark that costs the Axis the initiative
  VictoryDate initiativeSwitchStart;
  VictoryDate initiativeSwitchEnd;
  std::vector<axisSuddenLoss_s> axisSuddenLosses;
};

extern victoryConditions_c gVictoryConditions;

// Forgets the initiative, the totals, the sudden victory levels and the cities; the rest stays.
void ClearVictoryConditions();
// Resizes `sideTotals`; new entries are zero.
void ResizeSideVpTotals(int count);
// The totals of a playing side; null for any other, and in a game that keeps none.
sideVp_s* SideVpTotals(Side side);
// Gives both sides a total, and the initiative settings that are unset their defaults.
void ApplyVictoryConditionDefaults();
// Lists the city with 10 points and its historical target turns, unless it is listed already.
void AddVictoryCity(CityId city);
// Sets both target turns to the weeks from today until each side historically took the city.
void SetTargetTurnsFromHistory(victoryCity_s& entry);

}  // namespace qv
