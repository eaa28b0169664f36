/*
 * Sets up the global game state for editing the generic data files, and readies it for a scenario
 * save. OpenGenericData loads the files first, because the later steps fill in or build on what
 * they hold.
 */
#include "game/editor/generic_data.h"

#include "game/combat/record/battle_record.h"
#include "game/data/data_files.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/frontend.h"
#include "game/rules/hex/map_repairs.h"
#include "game/save/data_file_store.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {

namespace {

constexpr int kEmptyBattleRecords = 2;

void SetFirstDayOfWar() {
  gGame.day = 22;
  gGame.month = 6;
  gGame.year = 1941;
  gGame.turn = 0;
}

void MakeWholeMapPlayable() {
  MapLimits& map = gGame.mapLimits;
  // An east limit of 0 means that no limits were set; limits that are present stay untouched.
  if (map.east != 0) return;
  map = {.west = 1, .north = 0, .east = 379, .south = 355};
}

}  // namespace

void OpenGenericData() {
  LoadDataFiles(false);
  gFrontend->ReloadTerrainArt();
  SetFirstDayOfWar();
  ResetBattleList(kEmptyBattleRecords);
  gBattleCount = kEmptyBattleRecords;
  gCurrentBattle = 0;
  MakeWholeMapPlayable();
  RebuildHexCityIndex();
  SetAllUnitsSupplyRequirement(kSideAxis, false);
  SetAllUnitsSupplyRequirement(kSideSoviet, false);
  gGame.side = kSideAxis;
  gGame.mapMode = MapMode::Move;
  // The two flags are set as a pair, so that generic data and a scenario do not both count as
  // loaded.
  gGenericDataLoaded = true;
  gScenarioLoaded = false;
}

void PrepareScenarioSave() {
  gGame.pbemGame = false;
  gGame.onlineGame = false;
  gGame.mapMode = MapMode::AirPlanning;  // a turn starts with its air planning
  if (gEditorActive) gGame.ModifiedDataMask() |= kDataScenario;
}

}  // namespace qv
