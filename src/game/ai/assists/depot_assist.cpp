// The player hands the placement of depots to the computer for one turn, for admin points.
#include "game/ai/assists/depot_placement.h"
#include "game/ai/computer_turn.h"
#include "game/ai/operations/axis_depots.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kAssistAdminPoints = 5;
constexpr int kMostDepotsPerUse = 10;
constexpr int kPasses = 3;

// A traced city of the side, undecided this turn, that has a depot or could be supplied to one.
bool IsRearDepotCandidate(CityId id, Side side) {
  const city_s& city = gCities[id];
  const int trace = gSupplyTrace.get(city.hex());
  if (city.player != side || trace <= 0 || gCitySupply[id].depotDecided != 0 || !IsCityOnMap(id)) return false;
  return city.depot > 0 || trace < 1000 || gHexes[city.hex()].railDamage == 1;
}

// A port takes an export depot for the first priority and an import depot for the second.
int NewDepotKind(const city_s& city, int priority) {
  if (city.portValue == 0) return kDepotRailyard;
  return priority == 1 ? kDepotExportPort : priority == 2 ? kDepotImportPort : kDepotRailyard;
}

// Rates the side's rear cities, removing refused depots and setting new ones while fewer than ten were set.
int SetRearAreaDepots(Side side, int count) {
  for (CityId id : CityIds()) {
    if (!IsRearDepotCandidate(id, side)) continue;
    city_s& city = gCities[id];
    int& decided = gCitySupply[id].depotDecided;
    const int priority = RearDepotPriority(id);
    if (priority < 0) {
      city.depot = kDepotNone;
      decided = 1;
      continue;
    }
    city.priority = static_cast<std::int8_t>(priority);
    if (count >= kMostDepotsPerUse) {
      decided = 1;
    } else if (city.depot == kDepotNone) {
      ++count;
      decided = 1;
      city.depot = static_cast<std::uint8_t>(NewDepotKind(city, priority));
    }
  }
  return count;
}

}  // namespace

void RunDepotAIAssist(Side side) {
  if (!CheckAdminPoints(side, kAssistAdminPoints)) {
    ShowTimedMessage(u"Not enough AP points, requires 5 available AP");
    return;
  }
  if (!gFrontend->ShowMessage(u"ALLOW AI TO MANAGE DEPOTS Y/N ")) return;
  gFrontend->ShowProgressWindow(u"depot ai assist");
  gFrontend->SetProgressLine(u"starting", 1);
  ++gGame.depotAssistRuns;
  gDepotAssistUsed = true;
  TraceSupplyNetwork();

  int count = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    gFrontend->SetProgressLine(u"setting front line depots", 20 * pass + 10);
    count = SetFrontLineDepotsNear(side, count);
    gFrontend->SetProgressLine(u"setting rear area depots", 20 * pass + 30);
    count = SetRearAreaDepots(side, count);
    if (count >= kMostDepotsPerUse) break;
  }
  gFrontend->SetProgressPercent(100);
  AdjustAdminPoints(side, -(count + 1) / 2, true);
  gFrontend->CloseProgressWindow();
}

}  // namespace qv
