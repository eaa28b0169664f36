/*
 * Empties the whole game in one call. ClearGameData tells the front end, drops the two loaded
 * flags, runs one helper for each group of global tables, and lastly resets what was derived from
 * them. Tables empty themselves through their own clear or release, while single large records are
 * overwritten with zero bytes by ZeroRecord.
 */
#include "game/data/clear.h"

#include <cstring>
#include <type_traits>

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/air/flight.h"
#include "game/combat/battle_context.h"
#include "game/combat/fire/fire_rounds.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/data/save_version.h"
#include "game/data/scripts.h"
#include "game/data/server_message.h"
#include "game/data/stat_counters.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/weather.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/frontend.h"
#include "game/log/game_log.h"
#include "game/metrics/metrics.h"
#include "game/rules/hex/hex_control.h"
#include "game/state/run_flags.h"
#include "game/theatre/city_owners.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv {
namespace {

// In place: these records are too large for a blank one on the stack.
template <class Record>
void ZeroRecord(Record& record) {
  // Overwriting the bytes is only sound for plain data. A record that gained a std::string member,
  // for example, would stop the build here instead of having its pointer wiped.
  static_assert(std::is_trivially_copyable_v<Record>);
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

void ClearMap() {
  gHexes.clear();
  gHexControl.clear();
  NoteTerrainChanged();
  // Zeroes the count together with the city slots: 4 + 8192 * 384 = 3,145,732 bytes.
  ZeroRecord(gCities);
  ZeroRecord(gWeather);
  gMapRegions.release();
  gMapTexts.release();
  gCityOwners.release();
}

void ClearDatabase() {
  gDevices.clear();
  gAircraft.clear();
  gGroundElements.clear();
  gGroundTypes.clear();
  gNations.clear();
  gObList.release();
}

void ClearGroundForces() {
  gUnits.clear();
  // The count is a separate variable, so it is reset along with the table to keep the two in step.
  gUnitCount = 0;
  gUnitSupply.clear();
  gLeaders.clear();
  gDunits.clear();
  gAmphibTargets.clear();
  gTheaterBoxes.release();
}

void ClearAirForces() {
  gAirGroups.clear();
  gPlanes.clear();
  gPilots.clear();
  gAirMissionFlights.clear();
  gAirDocs.release();
  gAirTask.release();
  gAirDivs.Clear();
  gAdAssignments.release();
}

void ClearEconomy() {
  gGroundPools.clear();
  gAircraftPools.clear();
  gGroundBuilt.clear();
  gAircraftBuilt.clear();
  gFactories.release();
  ClearFreightLedger();
  ClearHqFreightTable();
}

void ClearScenario() {
  // The running game's options and date are part of this record and become 0 as well;
  // gDefaultGameOptions is left alone.
  ZeroRecord(gGame);
  gSaveVersion = 0;
  gAiScripts.clear();
  gGameEvents.release();
  gCurrentEventIndex = 0;
  gEventTags.release();
  ClearVictoryConditions();
}

void ClearHistory() {
  gLog.release();
  if (!gServerScenarioLoad) gServerMessages.release();  // a challenge's messages outlive the load of its scenario
  gServerGameFinished = false;                          // the download of an ended game sets it after its load
  ResetBattleList();
  ClearBattleContext();
  ClearBattleFireState();
  ZeroRecord(gStatCounters);
  ClearMetricHistories();
}

}  // namespace

void ClearGameData() {
  // Comes first, while the old records are still in place.
  gFrontend->GameCleared();
  // Both flags drop before the first table is emptied, so they are never set over half-cleared
  // data.
  gScenarioLoaded = false;
  gGenericDataLoaded = false;

  ClearMap();
  ClearDatabase();
  ClearGroundForces();
  ClearAirForces();
  ClearEconomy();
  ClearScenario();
  ClearHistory();
  // Has to follow all the helpers: a cache reset sooner could be filled again from a table still
  // waiting to be emptied.
  DropGameCaches();
}

}  // namespace qv
