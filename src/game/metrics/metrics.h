#pragma once

namespace qv {

class ByteReader;
class ByteWriter;

enum MetricSetId : int {
  kMetricsVictoryPoints = 1,
  kMetricsOrderOfBattle = 2,
  kMetricsAirExecution = 6,
  kMetricsProduction = 7,
  kMetricsTheaterBoxes = 9,
  kMetricsLosses = 10,
  kMetricsShortVictoryPoints = 11,
};

// A line's id is unique only within its set.
enum MetricLineId : int {
  kMetricVictoryMargin = 1,
  kMetricInitiative = 8,
  kMetricAxisHighWaterMark,
  kMetricSuddenVictoryPoints,
  kMetricTotalVp = 12,
  kMetricCitiesVp,
  kMetricEnemyMenVp,
  kMetricEnemyGunsVp,
  kMetricEnemyAfvVp,
  kMetricEnemyAircraftVp,
  kMetricMapMen = 20,
  kMetricMapGuns = 22,
  kMetricMapAfv = 24,
  kMetricMapAircraft = 26,
  kMetricBoxMen = 28,
  kMetricBoxGuns,
  kMetricBoxAfv,
  kMetricBoxAircraft,
  kMetricTransferMen,
  kMetricTransferGuns,
  kMetricTransferAfv,
  kMetricTransferAircraft,
  kMetricTotalMen,
  kMetricTotalGuns,
  kMetricTotalAfv,
  kMetricTotalAircraft,
  kMetricAirLosses = 100,
  kMetricSorties,
  kMetricSortiesPerLoss,
  kMetricAirCombatLosses,
  kMetricFlakLosses,
  kMetricOperationalLosses,
  kMetricNavalPatrolSorties,
  kMetricNavalPatrolLosses,
  kMetricLostOnTheGround,
  kMetricFuelStores = 150,
  kMetricFuelRequired,
  kMetricOilStores,
  kMetricOilRequired,
  kMetricSupplyStores,
  kMetricSupplyRequired,
  kMetricResourceStores,
  kMetricResourcesRequired,
  kMetricManpowerPool,
  kMetricArmamentsPool,
  kMetricManpowerLosses = 309,
  kMetricGunLosses,
  kMetricAfvLosses,
  kMetricTotalAircraftLosses,
  kMetricAircraftCombatLosses,
  kMetricAircraftFlakLosses,
  kMetricAircraftGroundLosses,
  kMetricAircraftOperationalLosses,
};

// Which of a line's values in one turn is meant. Sides count from 0 here: 0 Axis, 1 Soviet.
struct MetricIndex {
  int recorder = 0;  // whose turn it was
  int subject = 0;   // whom the value describes
  int phase = 0;     // 0 the total; 1..3 Axis logistics, air, action; 4..6 the Soviet ones
};

// Records every set's values at the start of a side's turn.
void RecordTurnMetrics();
// Books the losses of the phase that is ending, and after an air phase its sorties per loss. May be repeated.
void EndMetricsPhase();
// Records turn 1 when a scenario starts.
void RebuildMetricsAfterLoad();
// Forgets every recorded value.
void ClearMetricHistories();

// Adds to a line's value of this turn for a subject side (0 or 1).
void AddMetricValue(MetricSetId set, int line, int value, int subject);
// A recorded value; 0 when there is none.
int GetMetricValue(MetricSetId set, int line, int turn, MetricIndex index);
// Stores a value in the lines of that id in every set, as old saves kept them.
void SetMetricValueInAllSets(int line, int turn, int value, MetricIndex index);
// A line of the losses set, summed over the six phases that end with the subject side's logistics of `turn`.
int LastTurnLosses(int line, int turn, int subject);
// Picks the set that the chart screen opens on; an id that no set has changes nothing. Returns the number of sets.
int SelectMetricSet(MetricSetId set);

// The whole save block.
void WriteMetricBlock(ByteWriter& out);
void ReadMetricBlock(ByteReader& in);

}  // namespace qv
