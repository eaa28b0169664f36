/*
 * Gathers figures from the state of the game and books them in the metric sets under the current
 * turn. RecordTurnMetrics adds its values, so it is meant to run once for a side's turn.
 * EndMetricsPhase overwrites instead, which is what lets it be repeated. Both depend on gGame.turn
 * and gGame.side, so these must already stand at the turn being recorded.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/saturate.h"
#include "engine/scoped_value.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/stat_counters.h"
#include "game/data/unit.h"
#include "game/metrics/metric_set.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/box_turn.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"

namespace qv {
namespace {

// Sides count from 1 in the game and from 0 in the metrics, hence the subtraction. Sums arrive in
// 64 bits and are clamped to the range of an int rather than wrapped.
void Record(MetricSetId set, int line, std::int64_t value, Side subject) {
  AddMetricValue(set, line, Saturate<int>(value), subject - 1);
}

// Neither lookup is tested for null, so this is for ids that the built sets are known to hold.
BasicMetric& LineOf(MetricSetId set, MetricLineId line) { return *Metrics().FindSet(set)->FindLine(line); }

// --- Victory points ---

void RecordCampaignVictoryPoints() {
  if (gVictoryConditions.sideTotals.empty()) ResizeSideVpTotals(2);
  // These figures describe the game as a whole and not one side, so they are filed under subject
  // 0.
  const auto record = [](int line, int value) { AddMetricValue(kMetricsVictoryPoints, line, value, 0); };
  record(kMetricVictoryMargin, VictoryPointMargin());  // first, since it raises the high-water mark
  record(kMetricInitiative, gVictoryConditions.initiativePlayer);
  record(kMetricAxisHighWaterMark, gVictoryConditions.axisHighWaterMark);
  record(kMetricSuddenVictoryPoints, CurrentVictoryTarget());
}

void RecordShortVictoryPoints() {
  VpCalculator score;
  score.ComputeVictoryPoints();
  for (Side side : kPlayingSides) {
    const auto record = [=](int line, int value) { Record(kMetricsShortVictoryPoints, line, value, side); };
    // Points for destroyed men and equipment are looked up under the side that lost them and
    // credited to its opponent.
    const auto earnedBy = [&](VpLossCategory losses) { return score.VictoryPointsOfLocation(losses, OtherSide(side)); };
    record(kMetricCitiesVp, score.objectiveScore[side]);
    record(kMetricEnemyMenVp, earnedBy(VpLossCategory::Men));
    record(kMetricEnemyGunsVp, earnedBy(VpLossCategory::Artillery));
    record(kMetricEnemyAfvVp, earnedBy(VpLossCategory::Armour));
    record(kMetricEnemyAircraftVp, earnedBy(VpLossCategory::Aircraft));
    // A negative score is recorded as 0, while the parts above it are booked as they come.
    record(kMetricTotalVp, std::max(score.victoryPoints[side], 0));
  }
}

// --- Order of battle ---

enum Whereabouts { kOnMap, kInBox, kInTransfer, kAnywhere, kWhereaboutsCount };
enum Arm { kMen, kGuns, kAfv, kAircraft, kArmCount };

// Rows follow Whereabouts and columns follow Arm. A value added to either enum, or moved in it,
// needs the same change here, or counts land in the wrong line.
constexpr MetricLineId kStrengthLines[kWhereaboutsCount][kArmCount] = {
    {kMetricMapMen, kMetricMapGuns, kMetricMapAfv, kMetricMapAircraft},
    {kMetricBoxMen, kMetricBoxGuns, kMetricBoxAfv, kMetricBoxAircraft},
    {kMetricTransferMen, kMetricTransferGuns, kMetricTransferAfv, kMetricTransferAircraft},
    {kMetricTotalMen, kMetricTotalGuns, kMetricTotalAfv, kMetricTotalAircraft},
};

struct Strengths {
  std::int64_t counts[kWhereaboutsCount][kArmCount];

  // Books a count twice, under its place and under kAnywhere, so the totals need no pass of their
  // own. 300 men on the map and 200 in a box give 500 anywhere. `where` must therefore be one of
  // the three real places, since kAnywhere itself would count double.
  void Add(Whereabouts where, Arm arm, int count) {
    counts[where][arm] += count;
    counts[kAnywhere][arm] += count;
  }
};

// The tests run from the most definite place to the least, and the first that holds wins, so a
// group is counted in one place at most. A group that fits none of them yields no value and stays
// out of the order of battle.
std::optional<Whereabouts> WhereIsAirGroup(AirGroupId id) {
  if (IsAirGroupPresent(id)) return kOnMap;
  if (IsAirGroupInTheaterBox(id)) return kInBox;
  if (gAirGroups[id].transferFromBox > 0 && gAirGroups[id].theaterBox < 1) return kInTransfer;
  return std::nullopt;
}

std::optional<Whereabouts> WhereIsUnit(UnitId id) {
  if (IsUnitOnMap(id)) return kOnMap;
  if (IsUnitInTheaterBox(id)) return kInBox;
  if (gUnits[id].transferFromBox > 0) return kInTransfer;
  return std::nullopt;
}

// Counts both sides in one pass over the air groups and one over the units. Empty records and
// those of a side that is not playing are skipped before `player` is used as an index.
SidePair<Strengths> CountStrengths() {
  SidePair<Strengths> strengths{};
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.airType <= 0 || group.nat <= 0 || !IsPlayingSide(group.player)) continue;
    if (const auto where = WhereIsAirGroup(id)) {
      strengths[group.player].Add(*where, kAircraft, group.flying + group.ready + group.reserve + group.damaged);
    }
  }
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type <= 0 || !IsPlayingSide(unit.player)) continue;
    if (const auto where = WhereIsUnit(id)) {
      strengths[unit.player].Add(*where, kMen, CountUnitMen(id, false, true));
      strengths[unit.player].Add(*where, kGuns, CountUnitGuns(id, false, true));
      strengths[unit.player].Add(*where, kAfv, CountUnitAfv(id, false, true));
    }
  }
  return strengths;
}

void RecordOrderOfBattle() {
  const SidePair<Strengths> strengths = CountStrengths();
  for (Side side : kPlayingSides) {
    for (int where = 0; where < kWhereaboutsCount; ++where) {
      for (int arm = 0; arm < kArmCount; ++arm) {
        Record(kMetricsOrderOfBattle, kStrengthLines[where][arm], strengths[side].counts[where][arm], side);
      }
    }
  }
}

// --- Losses ---

// Sets rather than adds, so that closing a phase twice does not count it twice.
void SetPhaseLosses(MetricLineId id, Side side, int phase, std::int64_t losses) {
  BasicMetric& line = LineOf(kMetricsLosses, id);
  const int subject = side - 1;
  // The phase is stored before the total is built, because the sum below reads it back.
  line.SetAt(gGame.turn, Saturate<int>(losses), {.subject = subject, .phase = phase});

  std::int64_t total = 0;
  // Slot 0 holds the total itself and is left out. With 10 in phase 1 and 5 in phase 2 the total
  // is 15; closing phase 2 again with 7 makes it 17, not 22.
  for (int each = 1; each < kStatSlots; ++each) total += line.ValueAt(gGame.turn, {.subject = subject, .phase = each});
  line.SetAt(gGame.turn, Saturate<int>(total), {.subject = subject});
}

void RecordPhaseLosses(Side side, int phase) {
  constexpr std::pair<MetricLineId, StatKind> kAircraftLosses[] = {
      {kMetricAircraftCombatLosses, StatKind::AircraftLostInCombat},
      {kMetricAircraftFlakLosses, StatKind::AircraftLostToFlak},
      {kMetricAircraftGroundLosses, StatKind::AircraftLostOnGround},
      {kMetricAircraftOperationalLosses, StatKind::AircraftLostOperationally},
  };
  SetPhaseLosses(kMetricManpowerLosses, side, phase, GetLossTotal(LossTotalKind::Men, side, phase));
  SetPhaseLosses(kMetricGunLosses, side, phase, GetLossTotal(LossTotalKind::Guns, side, phase));
  SetPhaseLosses(kMetricAfvLosses, side, phase, GetLossTotal(LossTotalKind::Afv, side, phase));

  // The total is summed from the same four counters that fill the separate lines, so that it
  // agrees with them.
  std::int64_t aircraft = 0;
  for (const auto& [line, cause] : kAircraftLosses) {
    const int lost = GetStatCounter(cause, side, phase);
    SetPhaseLosses(line, side, phase, lost);
    aircraft += lost;
  }
  SetPhaseLosses(kMetricTotalAircraftLosses, side, phase, aircraft);
}

// --- Air execution ---

void RecordSortiesPerLoss() {
  for (Side side : kPlayingSides) {
    const MetricIndex index{gGame.side - 1, side - 1};
    const auto now = [=](int line) -> std::int64_t {
      return GetMetricValue(kMetricsAirExecution, line, gGame.turn, index);
    };
    // Aircraft lost on the ground flew no sortie for it, so they are taken out first. 240 sorties
    // with 10 losses, 2 of them on the ground, give 240 / 8 = 30. With no loss in flight the ratio
    // is 0, which also keeps the division from meeting a zero.
    const std::int64_t lostInFlight = now(kMetricAirLosses) - now(kMetricLostOnTheGround);
    const int ratio = lostInFlight < 1 ? 0 : static_cast<int>(now(kMetricSorties) / lostInFlight);
    LineOf(kMetricsAirExecution, kMetricSortiesPerLoss).SetAt(gGame.turn, ratio, index);
  }
}

// The air war fills the entries as it goes.
void OpenAirExecutionEntries() {
  // Adding 0 alters no figure and serves to open this turn's entry in each line. One subject is
  // enough, as an entry holds the values of both.
  for (BasicMetric& line : Metrics().FindSet(kMetricsAirExecution)->lines) line.AddNow(0, 0);
  RecordSortiesPerLoss();
}

// --- Production ---

struct Stock {
  // Ties one kind of goods to its two lines, its two city fields and its pool, so that RecordStock
  // can treat the four kinds alike.
  MetricLineId storesLine;
  MetricLineId requiredLine;
  std::int32_t city_s::*store;
  std::int32_t city_s::*required;
  int (*adjustPool)(Side, int delta);
};

constexpr Stock kStocks[] = {
    {kMetricFuelStores, kMetricFuelRequired, &city_s::fuelStore, &city_s::fuelReq, AdjustFuelPool},
    {kMetricOilStores, kMetricOilRequired, &city_s::oilStore, &city_s::oilReq, AdjustOilPool},
    {kMetricSupplyStores, kMetricSupplyRequired, &city_s::supplyStore, &city_s::supplyReq, AdjustSupplyPool},
    {kMetricResourceStores, kMetricResourcesRequired, &city_s::resourceStore, &city_s::resourceReq, AdjustResourcePool},
};

void RecordStock(const Stock& stock, Side side) {
  // A change of 0 leaves the pool as it is and is used here to read its size.
  std::int64_t stores = stock.adjustPool(side, 0);
  std::int64_t required = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side) continue;
    stores += city.*stock.store;
    required += city.*stock.required;
  }
  // The division comes after the sum, so that fractions are dropped once: two cities with half a
  // ton each count as 1 ton, not 0.
  Record(kMetricsProduction, stock.storesLine, stores / kLoadsPerTon, side);
  Record(kMetricsProduction, stock.requiredLine, required / kLoadsPerTon, side);
}

// With what is on its way back to the pools.
std::int64_t PooledBySide(int elementClass, Side side) {
  const ElementId element = FindGroundElementKindOfType(elementClass);
  std::int64_t sum = 0;
  for (NationId nation = 1; nation < kPoolCount; ++nation) {
    if (NationSide(nation) != side) continue;
    // Widened before the addition, so that two large 32-bit amounts cannot overflow.
    sum += std::int64_t{gGroundPools[nation][element]} + gElementReturns[nation][element];
  }
  return sum;
}

void RecordProduction() {
  for (Side side : kPlayingSides) {
    for (const Stock& stock : kStocks) RecordStock(stock, side);
    Record(kMetricsProduction, kMetricManpowerPool, PooledBySide(kClassManpower, side), side);
    Record(kMetricsProduction, kMetricArmamentsPool, PooledBySide(kClassArmaments, side), side);
  }
}

}  // namespace

void RecordTurnMetrics() {
  RecordCampaignVictoryPoints();
  RecordShortVictoryPoints();
  RecordOrderOfBattle();
  OpenAirExecutionEntries();
  RecordProduction();
  RecordTheaterBoxHistory(gGame.side);
}

void EndMetricsPhase() {
  // Both sides are closed, whoever is moving, since either can lose men and equipment in the
  // other's phase.
  for (Side side : kPlayingSides) RecordPhaseLosses(side, CurrentStatSlot());
  if (gGame.mapMode == MapMode::AirPlanning || gGame.mapMode == MapMode::AirExecution) RecordSortiesPerLoss();
}

void RebuildMetricsAfterLoad() {
  // The editor records nothing, and after turn 1 a game already has its history.
  if (gEditorActive || gGame.turn != 1) return;
  if (gGame.side == kSideSoviet) {
    // A scenario that opens with the Soviet turn would have no Axis values for turn 1. The side is
    // switched while they are recorded and put back at the end of this block, before the Soviet
    // ones follow below.
    const ScopedValue axisPart(gGame.side, kSideAxis);
    RecordTurnMetrics();
  }
  RecordTurnMetrics();
}

}  // namespace qv
