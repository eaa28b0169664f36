/*
 * Finds the doctrine record that an air HQ uses and edits doctrine settings. A lookup tries the
 * index cached in the unit, then scans the table, then climbs the chain of command, and caches
 * what it found. The cached index is only a hint: it counts when that record's owner is still the
 * HQ asked about.
 */
#include "game/air/doctrine.h"

#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {

constinit Vector<airDoc_s> gAirDocs;

namespace {

int OwnDoctrine(UnitId hq) {
  // An inherited doctrine is cached too but fails the owner test, so it is looked up anew and a
  // record of the HQ's own, once made, wins.
  if (const int cached = gUnits[hq].airDocIndex; cached > 0 && gAirDocs.get(cached).owner == hq) return cached;
  for (int index : IdRange(1, gAirDocs.size())) {
    if (gAirDocs[index].owner == hq) return index;
  }
  return 0;
}

}  // namespace

int GetAirDocIndex(UnitId airHq) {
  if (!UnitIds().contains(airHq)) return 0;
  int index = OwnDoctrine(airHq);
  UnitId followed = UnitIsAirHq(airHq) ? HigherHq(airHq) : 0;
  // The level only bounds the number of steps; it is not compared with the HQs met.
  for (int level = kHqCorps; index == 0 && followed > 0 && level >= kHqHighCommand; --level) {
    index = OwnDoctrine(followed);
    followed = HigherHq(followed);
  }
  return gUnits[airHq].airDocIndex = index;
}

// The owner, pilotExperience and autoNavalPatrols are not per column and stay as they are in the
// target.
void CopyAirDocSettings(int target, int source, int column) {
  airDoc_s& to = gAirDocs[target];
  const airDoc_s& from = gAirDocs[source];
  const auto copy = [&](auto... settings) { (((to.*settings)[column] = (from.*settings)[column]), ...); };
  copy(&airDoc_s::altitude, &airDoc_s::intensity, &airDoc_s::missionPct, &airDoc_s::escortPct, &airDoc_s::readyPct,
       &airDoc_s::restPct, &airDoc_s::schedule, &airDoc_s::priorityA, &airDoc_s::priorityB, &airDoc_s::minWeather,
       &airDoc_s::dayNight, &airDoc_s::partialEscorts, &airDoc_s::followPath, &airDoc_s::spareFlag);
}

void SetDefaultSideAirParams(Side side) {
  gGame.airParameters[side].fill(kNormalLevel);
  gGame.airParameterFlags[side].fill(true);
}

}  // namespace qv
