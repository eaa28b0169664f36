/*
 * Creates pilots, assigns them to air groups, trains them and releases them. AddPilotToAirGroup
 * takes the most experienced free pilot who fits, or else recruits one; both ways end in
 * EnrolPilot, which ties the pilot to the group and raises its pilotNum. ReleasePilot does not
 * lower that count, so its caller has to. Whether a record is taken is decided by IsPilotOnRecord
 * alone, and the searches, the count and the packing of the table share that test.
 */
#include "game/air/pilots.h"

#include "game/air/air_group.h"
#include "game/air/planes.h"
#include "game/air/record_slots.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/save/random_streams.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {

// One past the highest pilot id in use. CreatePilot only raises it; UpdatePilotCount counts
// afresh.
int gPilotCount = 1;

namespace {

constexpr int kMaxExperience = 99;
// How far a new pilot's experience may lie from that of his class.
constexpr int kExperienceSpread = 10;
constexpr int kStepsPerExperiencePoint = 10;

// Where the search for a free record goes on.
PilotId gNextPilot = 1;

int SkillOfGraduates(const airGroup_s& group) {
  return NewPilotSkillForDate(group.nat, gGame.year, gGame.month, group.guards);
}

// Up or down, and no further than keeps `mean` within bounds either way.
int DrawDeviation(AirGroupId group, int mean) {
  // A mean of 95 allows 3 either way, so 92 to 98. The point left free below the maximum is for
  // RaisePilots, which may add 1 to a share.
  const int spread = std::max(0, std::min({kExperienceSpread, mean - 1, kMaxExperience - mean - 1}));
  return StreamRandom3(group, 2 * spread + 1) - spread;
}

std::vector<pilotName_s*> SurnamesOf(NationId nation) {
  std::vector<pilotName_s*> surnames;
  for (pilotName_s& surname : gPilotNames) {
    // The entries are pointed to, not copied, so that GiveSurname can raise their use counts in
    // the table.
    if (surname.nat == nation && !surname.name.empty()) surnames.push_back(&surname);
  }
  return surnames;
}

// The less used of two drawn, which spreads the names evenly without a search.
std::string_view GiveSurname(AirGroupId group, const std::vector<pilotName_s*>& surnames) {
  if (surnames.empty()) return "Pilot";
  const int count = static_cast<int>(surnames.size());
  pilotName_s* first = surnames[StreamRandom3(group, count)];
  pilotName_s* second = surnames[StreamRandom3(group, count)];
  pilotName_s& chosen = second->used < first->used ? *second : *first;
  ++chosen.used;
  return chosen.name;
}

PilotId CreatePilot(AirGroupId groupId, int experience, const std::vector<pilotName_s*>& surnames) {
  const PilotId id = NextFreeSlot(gPilots, gNextPilot, IsPilotOnRecord);
  if (id == 0) return 0;
  gPilotCount = std::max(gPilotCount, id + 1);
  // Clears whatever an earlier pilot left in the record.
  pilot_s& pilot = gPilots[id] = {};
  pilot.name = GiveSurname(groupId, surnames);
  pilot.nat = static_cast<std::uint8_t>(gAirGroups[groupId].nat);
  pilot.exp = static_cast<std::uint8_t>(std::clamp(experience, 0, UINT8_MAX));
  // This status also marks the record as taken; without it the next search could hand out the same
  // record again.
  pilot.status = kPilotReady;
  EnrolPilot(id, groupId);
  return id;
}

// With the pool empty, a group that does not insist on trained pilots takes one straight from school.
PilotId RecruitPilot(AirGroupId id, bool free) {
  const airGroup_s& group = gAirGroups[id];
  const bool fromPool = !free && gGame.pilotPool.get(group.nat) > 0;
  // A free pilot counts as trained but neither draws on the pool nor adds to the turn's new
  // pilots.
  const bool trained = free || fromPool;
  if (!free && group.replaceMode == kReplaceNone) return 0;
  if (!trained && group.replaceMode == kReplaceTrainedPilots) return 0;

  // A recruit straight from school starts around half the graduates' skill: 30 where they have 60.
  const int skill = SkillOfGraduates(group) / (trained ? 1 : 2);
  const PilotId pilot = CreatePilot(id, skill + DrawDeviation(id, skill), SurnamesOf(group.nat));
  if (pilot == 0) return 0;
  // The pool is charged only once the pilot exists, so a full table costs it nothing.
  if (fromPool) --gGame.pilotPool[group.nat];
  if (!free && gGame.newPilotsOfTurn.contains(group.nat)) ++gGame.newPilotsOfTurn[group.nat];
  return pilot;
}

bool FliesFighters(int pilotType) { return pilotType == kPilotTypeFighter || pilotType == kPilotTypeFighterBomber; }

void RaiseToward(std::uint8_t& experience, int gain, int ceiling) {
  // Experience already at or above the ceiling is left alone, never lowered: with a ceiling of 62,
  // 60 + 5 becomes 62 and 70 stays 70.
  if (experience < ceiling) experience = static_cast<std::uint8_t>(std::min(experience + gain, ceiling));
}

int DrawExperienceGain(AirGroupId id, int step) {
  if (step < 1) return 0;
  // Gives step to twice step, in tenths of a point. A step of 4 may draw 7, which then has a 70%
  // chance of becoming one point.
  const int steps = step + StreamRandom3(id, step + 1);
  // The last draw turns what is short of a whole point into the chance of one.
  return (steps + StreamRandom3(id, kStepsPerExperiencePoint)) / kStepsPerExperiencePoint;
}

void AddExperience(AirGroupId id, int gain, std::span<const PilotId> readyPilots) {
  airGroup_s& group = gAirGroups[id];
  const int ceiling = SkillOfGraduates(group);
  RaiseToward(group.exp, gain, ceiling);
  // For a group in a theater box only its own average rises; its pilots are left as they are, just
  // as AddPilotToAirGroup gives it no new ones.
  if (group.theaterBox > 0) return;
  for (PilotId pilot : readyPilots) RaiseToward(gPilots[pilot].exp, gain, ceiling);
}

}  // namespace

bool IsPilotOnRecord(const pilot_s& pilot) { return pilot.status != kPilotNone || pilot.delay > 0; }

PilotId AddPilotToAirGroup(AirGroupId id, bool free) {
  const airGroup_s& group = gAirGroups[id];
  if (group.theaterBox > 0 || group.pilotNum >= GetAirGroupToeSize(id)) return 0;
  const std::vector<PilotId> available = ListFreePilots(id);
  if (available.empty()) return RecruitPilot(id, free);
  EnrolPilot(available.front(), id);
  return available.front();
}

std::vector<PilotId> RaisePilots(AirGroupId group, int count, int totalExperience) {
  const std::vector<pilotName_s*> surnames = SurnamesOf(gAirGroups[group].nat);
  std::vector<PilotId> pilots;
  int deviation = 0;
  for (int i = 0; i < count; ++i) {
    // The remainder goes to the first pilots: 200 points for 3 give 67, 67 and 66. With deviations
    // of d, -d and 0 the sum is still 200.
    const int share = totalExperience / count + (i < totalExperience % count ? 1 : 0);
    // They come in pairs, one as far above the mean as the other is below.
    deviation = i % 2 == 1 ? -deviation : i + 1 < count ? DrawDeviation(group, totalExperience / count) : 0;
    const PilotId pilot = CreatePilot(group, share + deviation, surnames);
    // The table is full, so the caller may get fewer pilots than it asked for.
    if (pilot == 0) break;
    gPilots[pilot].fatigue = gAirGroups[group].fatigue;
    pilots.push_back(pilot);
  }
  return pilots;
}

std::vector<PilotId> ListFreePilots(AirGroupId group) {
  std::vector<PilotId> pilots;
  for (PilotId id : CountedPilotIds()) {
    const pilot_s& pilot = gPilots[id];
    if (pilot.group <= 0 && pilot.status == kPilotReady && PilotFitsAirGroup(id, group)) pilots.push_back(id);
  }
  // The sort is stable, so among equals the lower id comes first.
  std::ranges::stable_sort(pilots, std::greater{}, [](PilotId id) { return gPilots[id].exp; });
  return pilots;
}

std::vector<PilotId> ReadyPilotsOf(AirGroupId group) {
  std::vector<PilotId> pilots;
  for (PilotId id : CountedPilotIds()) {
    if (gPilots[id].group == group && gPilots[id].status == kPilotReady) pilots.push_back(id);
  }
  return pilots;
}

// Sorts the ready pilots into their groups in one pass over the table, where calling ReadyPilotsOf
// for each group would scan it every time. The lists suit the GainAirGroupExperience overload that
// takes pilots.
Vector<std::vector<PilotId>> ReadyPilotsByGroup() {
  Vector<std::vector<PilotId>> pilots(kAirGroupSlots);
  for (PilotId id : CountedPilotIds()) {
    const pilot_s& pilot = gPilots[id];
    if (pilot.status == kPilotReady && AirGroupIds().contains(pilot.group)) pilots[pilot.group].push_back(id);
  }
  return pilots;
}

void EnrolPilot(PilotId id, AirGroupId groupId) {
  pilot_s& pilot = gPilots[id];
  airGroup_s& group = gAirGroups[groupId];
  pilot.group = static_cast<std::int16_t>(groupId);
  pilot.plane = -1;
  pilot.player = static_cast<std::uint8_t>(group.player);
  pilot.pltType = static_cast<std::uint8_t>(AirGroupRoleClass(groupId));
  // Counts without checking for an earlier enrolment, so enrolling a pilot twice in a group would
  // count him twice.
  ++group.pilotNum;
}

void ReleasePilot(PilotId id) {
  pilot_s& pilot = gPilots[id];
  // The plane is cleared only if it still names this pilot; one that has since gone to another
  // pilot keeps him.
  if (PlaneIds().contains(pilot.plane) && gPlanes[pilot.plane].pilot == id) gPlanes[pilot.plane].pilot = -1;
  pilot.plane = -1;
  pilot.group = 0;
}

bool PilotFitsAirGroup(PilotId id, AirGroupId group) {
  const pilot_s& pilot = gPilots[id];
  if (pilot.nat != gAirGroups[group].nat) return false;
  const int needed = AirGroupRoleClass(group);
  // A pilot without a type fits any group of his nation, and fighter and fighter-bomber pilots can
  // stand in for each other.
  return pilot.pltType == needed || pilot.pltType == kPilotTypeNone ||
         (FliesFighters(pilot.pltType) && FliesFighters(needed));
}

void DetachPilotsFromGroup(AirGroupId group) {
  for (PilotId id : CountedPilotIds()) {
    if (gPilots[id].group == group) ReleasePilot(id);
  }
  gAirGroups[group].pilotNum = 0;
}

void GainAirGroupExperience(AirGroupId id, int step) {
  // The gain is drawn first, so the scan for ready pilots is spared when it is 0.
  if (const int gain = DrawExperienceGain(id, step); gain > 0) AddExperience(id, gain, ReadyPilotsOf(id));
}

void GainAirGroupExperience(AirGroupId id, int step, std::span<const PilotId> readyPilots) {
  AddExperience(id, DrawExperienceGain(id, step), readyPilots);
}

void UpdatePilotCount() {
  gPilotCount = CountSlots(gPilots, IsPilotOnRecord);
  gNextPilot = 1;
}

void CompactPilotRecords() {
  const SlotMoves moved = PackSlots(gPilots, IsPilotOnRecord);
  // Packing changes pilot ids, so the planes have to be pointed at the new ones. The pilots' own
  // plane numbers stay valid because no plane moves.
  for (PlaneId id : CountedPlaneIds()) gPlanes[id].pilot = moved(gPlanes[id].pilot);
  UpdatePilotCount();
}

}  // namespace qv
