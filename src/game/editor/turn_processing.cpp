/*
 * Carries a scenario from an earlier date to its current one by replaying the weekly logistics of
 * both sides, and separately steps through a year of weather. Both jobs drive the live date in
 * gGame and write the scenario's own date back at the end. In the replay the Axis phase opens a
 * week and the Soviet phase closes it. Afterwards the withdrawal and rename turns are cut by the
 * weeks passed, and processFrom moves up to the date reached, so an immediate second call does
 * nothing.
 */
#include <algorithm>

#include "engine/scoped_value.h"
#include "game/data/air_group.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/editor/bulk_functions.h"
#include "game/rules/date_steps.h"
#include "game/save/save_progress.h"
#include "game/turn/economy/factory_growth.h"
#include "game/turn/turn_machine.h"
#include "game/turn/units/arrivals.h"
#include "game/turn/units/withdrawals.h"
#include "game/turn/weather/weather.h"

namespace qv {

namespace {

// A week of logistics is 90 progress units; a run gives up after this many.
constexpr int kWeekProgress = 90;
constexpr int kProgressLimit = 250 * kWeekProgress;
constexpr int kOpenEndTurn = 250;

Date ProcessFromDate() {
  const ProcessFrom& from = gGame.processFrom;
  return {from.year, from.month, from.day};
}

void SetGameDate(Date date) {
  gGame.year = static_cast<std::int16_t>(date.year);
  gGame.month = static_cast<std::int16_t>(date.month);
  gGame.day = static_cast<std::int16_t>(date.day);
}

void SetProcessFrom(Date date, Side side) {
  gGame.processFrom.year = static_cast<std::int16_t>(date.year);
  gGame.processFrom.month = static_cast<std::uint8_t>(date.month);
  gGame.processFrom.day = static_cast<std::uint8_t>(date.day);
  gGame.processFrom.side = static_cast<std::uint8_t>(side);
}

// The logistics steps that carry a scenario forward, for the side in play.
void RunSideLogistics(Side side) {
  ProcessArrivalsAndFrozenUnits(side);
  UpgradeProduction(side);
  WithdrawAirGroups(side);
  WithdrawUnits(side);
  // Tied to the closing phase, so that the weather is set once a week and not once per side.
  if (side == kSideSoviet) SetWeather();
}

// 10 turns less 4 weeks gives 6. 3 turns less 4 weeks gives 1 and not 0, because a withdrawal turn
// of 0 marks an empty slot.
std::int16_t Shortened(int turns, int weeks) { return static_cast<std::int16_t>(turns > weeks ? turns - weeks : 1); }

// Withdrawals and pending renames keep their distance from the new date.
template <class Record>
void ShortenSchedule(Record& record, bool isRecord, bool isRename, int weeks) {
  if (isRename) {
    std::fill(record.withTurn.begin(), record.withTurn.end(), 0);
    record.delay = Shortened(record.delay, weeks);
  } else if (isRecord) {
    for (int slot = 0; slot < 4; ++slot) {
      if (record.withTurn[slot] > 0) record.withTurn[slot] = Shortened(record.withTurn[slot], weeks);
    }
  }
}

void ShortenSchedules(int weeks) {
  // The arguments are two separate tests: a type above 0 with no renameUnit, then a renameUnit
  // above 0. The air groups below are sorted the same way.
  for (unit_s& unit : gUnits) ShortenSchedule(unit, unit.type > 0 && unit.renameUnit<1, unit.renameUnit> 0, weeks);
  SetProgressValue(98);
  for (airGroup_s& group : gAirGroups) {
    ShortenSchedule(group, group.airType > 0 && group.renameGroup<1, group.renameGroup> 0, weeks);
  }
}

}  // namespace

bool OffersProcessTurns() {
  // An unset start takes the current date, so the answer stays false until the scenario's date is
  // moved later.
  if (gGame.processFrom.year <= 0) SetProcessFrom(GetCurrentDate(), gGame.processFrom.side);
  return gGame.processFrom.year > 0 && ProcessFromDate() < GetCurrentDate();
}

void ProcessTurnsFromDate() {
  if (gGame.processFrom.year < 1) SetProcessFrom({1941, 6, 22}, kSideAxis);
  const Date target = GetCurrentDate();
  const Date start = ProcessFromDate();
  if (!(start < target)) return;

  const Side keptSide = gGame.side;
  const std::uint8_t keptEndTurn = gGame.lastTurn;
  const ScopedValue processing(gSaveProgress.processingTurns, true);
  SetGameDate(start);
  gGame.side = gGame.processFrom.side;
  gGame.lastTurn = kOpenEndTurn;
  const int weeks = std::max(1, WeeksUntilDate(target, start));

  BeginSaveProgress();
  int weeksDone = 0;
  int progress = 0;
  while (GetCurrentDate() < target && progress < kProgressLimit) {
    // processFrom.side counts as already played, so the run opens with the side after it. From an
    // Axis start two weekly steps back, the phases are Soviet, Axis, Soviet, Axis.
    Side side = gGame.side + 1;
    if (side > kSideSoviet) {
      side = kSideAxis;
      AdvanceGameDate();
      ++weeksDone;
      progress += kWeekProgress;
    }
    {
      // The scenario's own side stands in gGame.side only while progress is reported. With one of
      // four weeks done, the value is 90 / 4 = 22.
      const ScopedValue shownSide(gGame.side, static_cast<std::int16_t>(keptSide));
      SetProgressValue(std::min(progress / weeks, 90));
    }
    gGame.side = static_cast<std::int16_t>(side);
    RunSideLogistics(side);
  }
  // Reaching the target date ends the loop right after the Axis phase, so a scenario that stands
  // at the Soviet side still needs the Soviet phase of that week.
  if (keptSide == kSideSoviet && gGame.side == kSideAxis) {
    gGame.side = kSideSoviet;
    RunSideLogistics(kSideSoviet);
  }

  SetProgressValue(92);
  ShortenSchedules(weeksDone);
  gGame.lastTurn = keptEndTurn;
  gGame.turn = 1;
  // The steps can land past the target, so the exact date is written back.
  SetGameDate(target);
  gGame.side = static_cast<std::int16_t>(keptSide);
  SetProcessFrom(target, keptSide);
  SetProgressValue(100);
  EndSaveProgress();
}

void GenerateYearOfWeather() {
  const Date kept = GetCurrentDate();
  const ScopedValue turn(gGame.turn);
  const ScopedValue endTurn(gGame.lastTurn, static_cast<std::uint8_t>(kOpenEndTurn));
  const auto yearDone = [&kept] {
    const Date now = GetCurrentDate();
    if (now.year != kept.year + 1 || now.month != kept.month) return false;
    return now.day >= kept.day || (kept.day > 7 && now.day < kept.day - 7);
  };
  while (!yearDone()) {
    AdvanceGameDate();
    // Set after the date has advanced, so the week of the starting date is not drawn again.
    SetWeather();
  }
  SetGameDate(kept);
}

}  // namespace qv
