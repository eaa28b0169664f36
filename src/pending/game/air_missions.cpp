// Stands in for the flying of missions: the air phase passes with its upkeep done and every aircraft on the ground.
#include "engine/scoped_value.h"
#include "game/ai/hex_values.h"
#include "game/air/aog/assignments.h"
#include "game/air/detection.h"
#include "game/air/directive.h"
#include "game/air/missions.h"
#include "game/combat/record/losses.h"
#include "game/data/game_record.h"
#include "game/data/stat_counters.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/metrics/metrics.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/turn_logs.h"
#include "game/turn/units/offset_moves.h"

namespace qv {
namespace {

// The map mode is set to AirExecution a second time here because RunAirExecution set it just for
// its own scope. Supply goes to the low units of the side opposite the one passed in, while
// interdiction is settled for the side itself.
void SettleAfterExecution(Side side) {
  const ScopedValue phase(gGame.mapMode, MapMode::AirExecution);
  ResupplyLowUnits(OtherSide(side));
  SettleHexInterdiction(side);
  SettleWaterInterdiction(side);
  ApplySeaInterdiction();
  AutoOffsetMoves();
}

// Both ways out of the air phase end here: RunAirPhase after execution, and AskSkipAirExecution
// without it. The flag is set again for the second, which never runs RunAirExecution.
void BeginActionPhase() {
  gGame.airPhaseDone = true;
  gGame.mapMode = MapMode::Move;
  ClearTurnStatistics();
  TraceSupplyNetwork();
  ApplyHexValuesToUnits(gGame.side);
}

}  // namespace

// The flag makes a second call do nothing. It is tested once, at the top, since RunAirExecution
// sets it before the settling has run.
void RunAirPhase() {
  if (gGame.airPhaseDone) return;
  RunAirExecution(gGame.side);
  SettleAfterExecution(gGame.side);
  WriteAirExecLogFile();
  BeginActionPhase();
}

void RunAirExecution(Side /*side*/) {
  const ScopedValue phase(gGame.mapMode, MapMode::AirExecution);
  ClearTurnLossTables();
  CapAllMileage();
  for (int day = 0; day < kAirDaysPerTurn; ++day) RepairAirBases();
  EndMetricsPhase();
  gGame.airPhaseDone = true;
}

// A refusal changes nothing. Consent closes the metrics phase here, as RunAirExecution would have
// done, and passes over the base repairs and the settling.
bool AskSkipAirExecution() {
  if (!gFrontend->ShowMessage(u"Do you want to skip AIR EXECUTION?")) return false;
  EndMetricsPhase();
  BeginActionPhase();
  return true;
}

int AirExecutionDetailLevel(DirectiveId /*directive*/) { return -1; }

void RunGroundSupport() {}
void ProcessReturnedPlanes() {}
void BuildLossesReportText() {}
void ResetAirBattleState() {}

// The floor is 1: a hex worth 0 gives 1, one worth 3 gives 3.
int AirCoverValue(Hex hex) { return HexDefenceValue(hex) > 1 ? HexDefenceValue(hex) : 1; }
bool AirStrikeTargetFilter(UnitId unit) { return IsUnitOnMap(unit) && gUnits[unit].player != gGame.side; }

// No mission has added any interdiction.
void SettleHexInterdiction(Side /*side*/) {}
void SettleWaterInterdiction(Side /*side*/) {}

}  // namespace qv
