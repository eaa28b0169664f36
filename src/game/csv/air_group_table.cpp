/*
 * Writes the air group table to CSV and reads it back, with a single column list serving both
 * directions. The slot helpers call kAirGroupColumns with a header collector, a writer or a reader
 * as `c`, and each call to `c` names a column and hands over its field. Columns are matched by
 * position, so the order of these calls is the file format: a new or moved column makes existing
 * files read wrongly.
 */
#include "game/air/aog/membership.h"
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/air_group.h"

namespace qv {
namespace {

// Written as the HQ that the group's AOG gives it; read through SetAirGroupHq, which in the editor only stores it.
struct AirGroupHqColumn {
  // The table's row index. The header pass builds the column with row 0 but calls neither Get nor
  // Set.
  AirGroupId group;

  int Get() const { return GetAirGroupHq(group); }
  void Set(int hq) const { SetAirGroupHq(group, hq); }
};

constexpr auto kAirGroupColumns = [](auto& c, auto& g, int row) {
  // The comma operator works from left to right, so the columns of one statement keep their
  // written order.
  c("name", g.name), c("player", g.player), c("type", g.type), c("airType", g.airType), c("leader", g.leader);
  c("prim", g.prim), c("subNum", g.subNum), c("base", g.base), c("startBase", g.startBase);
  c("mission", g.mission), c("secMission", g.secMission), c("target", g.target), c("passenger", g.passenger);
  c("transferTo", g.transferTo), c("traveled", g.traveled), c("subTo", g.subTo), c("subId", g.subId);
  c("maxRg", g.maxRg), c("trainedAs", g.trainedAs), c("morale", g.morale), c("exp", g.exp);
  c("tactic", g.tactic), c("moved", g.moved), c("patX", g.patX), c("patY", g.patY), c("landing", g.landing);
  c("flying", g.flying), c("takeoff", g.takeoff), c("assigned", g.assigned), c("ready", g.ready);
  c("fueling", g.fueling), c("maint", g.maint), c("reserve", g.reserve), c("moving", g.moving);
  c("damaged", g.damaged), c("total", g.total), c("altTarget", g.altTarget), c("depart0", g.depart0);
  c("depart1", g.depart1), c("nat", g.nat), c("delay", g.delay), c("replaceDelay", g.replaceDelay);
  c("detachment", g.detachment), c("detachedFrom", g.detachedFrom), c("navDev", g.navDev);
  c("radarDev", g.radarDev), c("kills", g.kills), c("changed", g.changed), c("pilotNum", g.pilotNum);
  c("nowReady", g.nowReady), c("nowDamaged", g.nowDamaged), c("nowReserve", g.nowReserve);
  c("nightFly", g.nightFly), c("guards", g.guards), c("withdraw", g.withdraw), c("aKills", g.aKills);
  c("upgradeAllow", g.upgradeAllow), c("upgradeDone", g.upgradeDone), c("fatigue", g.fatigue);
  c("replaceMode", g.replaceMode), c("navalTrain", g.navalTrain), c("navalOnly", g.navalOnly);
  c("airTask", g.airTask);
  // When this is read, the fields listed above are already filled from the line, while those below
  // still hold their former values.
  c("airHQ", AirGroupHqColumn{row});
  c("traveledDay", g.traveledDay), c("curWS", g.curWS), c("hqChange", g.hqChange);
  c("missionPct", g.missionPct), c("trainPct", g.trainPct), c("restPct", g.restPct);
  c("groupArrived", g.groupArrived), c("toTravel", g.toTravel), c("airSym", g.airSym);
  c("infoLink", g.infoLink), c("theaterBox", g.theaterBox), c("thBoxLock", g.thBoxLock);
  // The two arrays alternate: withTurn 0, withDest 0, withTurn 1 and so on. The size of withTurn
  // bounds both.
  for (int i = 0; i < g.withTurn.size(); ++i) {
    c({"withTurn %d", i}, g.withTurn[i]);
    c({"withDest %d", i}, g.withDest[i]);
  }
};

}  // namespace

bool WriteAirGroupCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gAirGroups, kAirGroupColumns); }

bool ReadAirGroupCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gAirGroups, kAirGroupColumns); }

}  // namespace qv
