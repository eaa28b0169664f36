/*
 * Exports and imports two separate tables, the pilots and the pilot names. Each has its own column
 * list, shared by its writer and reader, and its own slot in a run, so either can be switched off
 * without the other. In a run the names come before the pilots.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/pilot.h"

namespace qv {
namespace {

constexpr auto kPilotColumns = [](auto& c, auto& p, int) {
  c("name", p.name), c("player", p.player), c("nat", p.nat), c("group", p.group), c("pltType", p.pltType);
  c("historical", p.historical), c("exp", p.exp), c("fatigue", p.fatigue), c("status", p.status);
  c("delay", p.delay), c("wound", p.wound), c("nightT", p.nightT), c("plane", p.plane);
  c("expAccum", p.expAccum), c("fatAccum", p.fatAccum), c("kills", p.kills), c("missions", p.missions);
  c("rank", p.rank), c("leader", p.leader), c("aKills", p.aKills);
};

// The "used" field travels with the name, so an import replaces it as well.
constexpr auto kPilotNameColumns = [](auto& c, auto& n, int) { c("name", n.name), c("nat", n.nat), c("used", n.used); };

}  // namespace

bool WritePilotCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gPilots, kPilotColumns); }

bool ReadPilotCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gPilots, kPilotColumns); }

bool WritePilotNameCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gPilotNames, kPilotNameColumns); }

bool ReadPilotNameCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gPilotNames, kPilotNameColumns); }

}  // namespace qv
