/*
 * Moves air groups between the reserve box and bases on the map. ReleaseReserveAirGroup gathers
 * its conditions in a ReleaseTerms, takes the first group in id order that meets them and puts it
 * on the base; the front and Soviet routines call it to fill their commands. Two shared tallies,
 * reserve and deployed aircraft, shift with each release and each return to reserve. They also set
 * how much experience a Soviet group needs, so one release can change the terms of the next.
 */
#include "game/ai/air/air_group_moves.h"

#include <algorithm>
#include <array>

#include "game/ai/air/air_basing.h"
#include "game/ai/air/air_command_kinds.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_missions.h"
#include "game/ai/air/special_air_commands.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/ai/front/front_records.h"
#include "game/air/air_base.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/turn/economy/pilot_training.h"

namespace qv {
namespace {

// Groups of this size code stay where they are.
constexpr int kUnmovedSizeCode = 4;
// The computer brings no model older than this out of its reserve.
constexpr int kNewestModelMonths = 12;
// A base more loaded than this is left for the next free one.
constexpr int kBaseLoadPercent = 50;
// Within this many hex steps a group keeps its base.
constexpr int kSameBaseSteps = 10;
constexpr int kGroupsPerCommand = 3;

int AircraftOutOfReserve(const airGroup_s& group) { return group.ready + group.reserve + group.damaged; }

// Never gives 0, since ReleaseReserveAirGroup uses 0 for nothing moved; even a group with no
// aircraft counts as 1.
int SizeOfMovedGroup(const airGroup_s& group) {
  const int aircraft = AircraftOutOfReserve(group);
  if (group.type == kAirSizeGroup || aircraft > 60) return 4;
  if (aircraft > 40) return 3;
  if (aircraft > 25) return 2;
  return 1;
}

bool IsObsoleteTrainer(AircraftId model) {
  return AircraftNameContains(model, "U-2 Rcn") || AircraftNameContains(model, "R-Z");
}

// The AOG that an air HQ commands, found by the HQ's name the first time and kept in the unit.
AirDivId AirDivOfHq(UnitId hq) {
  // Needs a valid HQ. A failed search is repeated at each call, and the result is then below 1,
  // which callers must check.
  unit_s& unit = gUnits[hq];
  if (unit.airDivIndex < 1) {
    // Only a find is kept: -1 in the unit would read as a link to no AOG everywhere else.
    if (const AirDivId found = gAirDivs.FindByName(FormatUnitName(hq)); found > 0) unit.airDivIndex = found;
  }
  return unit.airDivIndex;
}

// The unit's owner, the city's owner and the controller of the hex are stored apart and can
// disagree, so all three must match.
bool BaseHeldBySide(UnitId base, Side side) {
  const unit_s& unit = gUnits.get(base);
  if (unit.player != side || !IsUnitOnMap(base) || !gCities.contains(unit.atCity)) return false;
  const city_s& city = gCities[unit.atCity];
  return city.player == side && HexController({city.x, city.y}) == side;
}

// Years outside 1941 to 1946 take the nearest end of the table: 1943 gives 60, and 1950 gives 70.
int YearlySovietExperienceFloor(int year) {
  static constexpr std::array<int, 6> kFloors = {50, 50, 60, 65, 70, 70};
  return kFloors[std::clamp(year - 1941, 0, 5)];
}

// The experience a Soviet reserve group needs: the year's floor, eased while the reserve is large and raised while
// it is small against the groups at the front.
int SovietExperienceFloor(int reference) {
  const int reserve = gAIAirReserveAircraft;
  const int deployed = gAIAirDeployedAircraft;
  // The new-pilot skill caps the year's floor, so the reserve is not held to more than fresh
  // pilots reach before the adjustments below.
  int floor = std::min(reference, YearlySovietExperienceFloor(gGame.year));
  // The stricter test of each pair must come first, as it implies the looser one. With 1000
  // deployed, a reserve of 1600 gives -15, 1200 gives -10, 700 leaves the floor, 400 gives +5 and
  // 300 gives +10.
  if (reserve * 2 > deployed * 3) return floor - 15;
  if (deployed < reserve) return floor - 10;
  if (reserve < deployed / 3) return floor + 10;
  if (reserve < deployed / 2) return floor + 5;
  return floor;
}

// What one release asks of a group. It is filled once by ReleaseReserveAirGroup and stays fixed
// while the groups are searched.
struct ReleaseTerms {
  UnitId base = 0;
  int aircraftClass = 0;
  UnitId hq = 0;
  AirDivId aog = 0;
  int floor = 0;
  int reference = 0;  // the Soviet new-pilot skill
};

// A second Soviet test beside the floor, measured against the new-pilot skill. With a skill of 60,
// a group needs 45 when more aircraft are deployed than in reserve, and 54 when more than twice as
// many are.
bool IsFreshEnoughForTheFront(const airGroup_s& group, const ReleaseTerms& terms) {
  if (gGame.side != kSideSoviet) return true;
  const int reserve = gAIAirReserveAircraft;
  const int deployed = gAIAirDeployedAircraft;
  if (deployed > reserve && group.exp * 4 < terms.reference * 3) return false;
  return !(deployed > 2 * reserve && group.exp * 10 < terms.reference * 9);
}

// For the other side, a group that already has an HQ may go only to that HQ or to the one directly
// above it. Soviet groups, and releases without an HQ, skip this test.
bool ServesTheCommand(AirGroupId id, const ReleaseTerms& terms) {
  if (gGame.side == kSideSoviet || terms.hq == 0) return true;
  const UnitId hq = GetAirGroupHq(id);
  return hq == 0 || hq == terms.hq || (gUnits.contains(hq) && gUnits[hq].hhq == terms.hq);
}

// Expects an AOG that ReleaseReserveAirGroup has found valid, because its name is read by index
// below.
bool MayLeaveReserveFor(AirGroupId id, const ReleaseTerms& terms) {
  const airGroup_s& group = gAirGroups[id];
  if (group.nat <= 0 || group.airType <= 0 || group.delay > 0) return false;
  if (!AirGroupFitsAirCommand(id, terms.aog) || IsObsoleteTrainer(group.airType)) return false;
  if (MonthsSinceAirTypeIntro(group.airType) > kNewestModelMonths || !IsFreshEnoughForTheFront(group, terms)) {
    return false;
  }
  const unit_s& base = gUnits[terms.base];
  if (group.theaterBox != ReserveBoxOf(base.player) || ReserveAircraftClassOfGroup(id) != terms.aircraftClass ||
      group.type == kUnmovedSizeCode || group.player != gGame.side) {
    return false;
  }
  // The nation may match the base or the commanding HQ; an AOG with "Luftflotte 4" in its name
  // takes groups of any nation.
  const bool nationFits = group.nat == base.nat || (terms.hq > 0 && group.nat == gUnits[terms.hq].nat) ||
                          gAirDivs.divs[terms.aog].name.find(u"Luftflotte 4") != std::u16string::npos;
  if (!nationFits || group.exp < terms.floor) return false;
  // Asks for half the establishment, counted up to 20 aircraft: 12 needs 6, while 30 needs only
  // 10.
  if (AircraftOutOfReserve(group) < std::min(GetAirGroupToeSize(id), 20) / 2) return false;
  return ServesTheCommand(id, terms);
}

void BringOutOfReserve(AirGroupId id, const ReleaseTerms& terms) {
  airGroup_s& group = gAirGroups[id];
  group.theaterBox = kBoxMap;
  group.base = static_cast<std::int16_t>(terms.base);
  group.transferTo = 0;
  group.delay = 0;
  // Marks the group as having moved this turn; RebaseTransportGroups passes over a based group
  // with this set.
  group.traveled = 1;
  SetAirGroupHq(id, terms.hq);
  gAirDivs.AssignAirGroup(id, terms.aog, /*dropEmptied=*/false);
  // The same count leaves one tally and enters the other, so their sum is unchanged by a release.
  const int aircraft = AirGroupAircraftCount(id);
  gAIAirReserveAircraft -= aircraft;
  gAIAirDeployedAircraft += aircraft;
  RebuildAirGroupPlanes(id, /*inPlay=*/true);

  unit_s& base = gUnits[terms.base];
  // The link is completed from whichever side has one: a base without an HQ takes the group's, and
  // a group released without an HQ takes the base's when that is an air HQ.
  if (base.hhq == 0) {
    SetUnitHq(terms.base, GetAirGroupHq(id));
  } else if (terms.hq <= 0 && UnitIsAirHq(base.hhq)) {
    SetAirGroupHq(id, base.hhq);
  }
}

}  // namespace

// Types past the end of the table give 0, which lies outside the classes 1 to 7 that callers ask
// for.
int ReserveAircraftClassOfGroup(AirGroupId group) {
  static constexpr std::array<int, 13> kClassOfType = {1, 1, 7, 2, 3, 4, 1, 6, 5, 6, 6, 6, 3};
  const int type = gAircraft.get(gAirGroups[group].airType).type;
  return type < static_cast<int>(kClassOfType.size()) ? kClassOfType[type] : 0;
}

int ReleaseReserveAirGroup(UnitId base, int aircraftClass, int hqOrAog) {
  ReleaseTerms terms{.base = base, .aircraftClass = aircraftClass};
  // The sign selects the meaning: 412 is HQ 412, whose AOG is looked up, while -37 is AOG 37,
  // whose HQ is looked up.
  if (hqOrAog > 0) {
    terms.hq = hqOrAog;
    terms.aog = AirDivOfHq(terms.hq);
  } else {
    terms.aog = -hqOrAog;
    if (const airDiv_c* div = gAirDivs.Find(terms.aog)) terms.hq = div->GetHq();
  }
  if (!gAirDivs.IsValid(terms.aog) || !BaseHeldBySide(base, gGame.side)) return 0;

  if (gGame.side == kSideSoviet) {
    terms.reference = std::clamp(NewPilotSkillForDate(kNationSovietUnion, gGame.year, gGame.month, 0), 0, 100);
    terms.floor = SovietExperienceFloor(terms.reference);
  } else {
    terms.floor = 50;
  }
  // Stops at the first group that fits, so id order decides and no best match is sought.
  for (AirGroupId id : AirGroupIds()) {
    if (!MayLeaveReserveFor(id, terms)) continue;
    BringOutOfReserve(id, terms);
    return SizeOfMovedGroup(gAirGroups[id]);
  }
  return 0;
}

// With a front record, the record's air HQ replaces the `aog` argument. Otherwise bases are sought
// around the HQ of the AOG, or of its parent when its level rank is below 2, while the groups
// still go to the AOG itself.
int DistributeAirGroupsOfCommand(int frontRecord, int aircraftClass, AirDivId aog) {
  UnitId airHq = 0;
  UnitId frontHq = 0;
  int command = 0;  // what ReleaseReserveAirGroup is given
  if (frontRecord >= 1) {
    const FrontRecord& record = gFrontRecords[frontRecord];
    frontHq = record.hq;
    airHq = record.airHq;
    if (!gUnits.contains(airHq)) return 0;
    // Found by name when the HQ has no link yet, as the release below would find it.
    aog = AirDivOfHq(airHq);
    command = airHq;
  } else {
    const airDiv_c* div = gAirDivs.Find(aog);
    if (!div) return 0;
    const airDiv_c* top = div->LevelRank() < 2 ? gAirDivs.Find(div->parent) : div;
    if (!top) return 0;
    airHq = top->hq;
    frontHq = gUnits.contains(airHq) ? static_cast<int>(gUnits[airHq].hhq) : 0;
    command = -aog;
  }
  // An air HQ off the map has no hex to search around, so the one nearest to the front HQ stands
  // in.
  if (!IsUnitOnMap(airHq)) {
    const Hex front = GetUnitHex(frontHq);
    airHq = gGame.side == kSideAxis ? NearestAirHQOfSide(front) : NearestSovietAirHQ(front);
    if (frontRecord >= 1) command = airHq;
  }
  const Hex around = GetUnitHex(airHq);
  UnitId base = FindFreeAirBaseNear(around, gGame.side);
  int moved = 0;
  while (base > 0 && moved < kGroupsPerCommand) {
    if (ReleaseReserveAirGroup(base, aircraftClass, command) == 0) break;
    ++moved;
    if (frontRecord >= 1) CountFrontAirClasses(frontRecord, /*readyOnly=*/false);
    // The same base is filled until it passes 50 percent load; when no other is free the base
    // becomes 0 and the loop ends.
    if (AirBaseUsagePercent(base) > kBaseLoadPercent) base = FindFreeAirBaseNear(around, gGame.side);
    // Reports the full three even after fewer moves, so a satisfied command looks the same to the
    // caller as a full round.
    if (!AirDivNeedsMore(aog)) return kGroupsPerCommand;
  }
  return moved;
}

void GrowSovietTopAirCommands() {
  if (gGame.side == kSideAxis) return;
  struct Growth {
    int kind;
    int aircraftClass;
    int type;
  };
  static constexpr std::array<Growth, 6> kGrowth = {{
      {kAirCommandAirDefence, 1, -1},
      {kAirCommandFighter, 1, -1},
      {kAirCommandMixed, 1, -2},
      {kAirCommandGroundAttack, 2, -3},
      {kAirCommandBomber, 3, -4},
      {kAirCommandLongRange, 3, -4},
  }};
  for (AirDivId top = gAirDivs.Count() - 1; top >= 1; --top) {
    const airDiv_c& div = gAirDivs.divs[top];
    const int kind = ClassifyAirCommand(top);
    if (div.player != gGame.side || div.LevelRank() != 2 || div.delay > 0 || !AirDivStanceAllowsAI(top)) continue;
    if (kind != kAirCommandHeadquarters && kind != kAirCommandLongRange && kind != kAirCommandAirDefence) continue;
    const UnitId follow = div.followHq;
    const UnitId hq = div.hq;
    for (const Growth& row : kGrowth) {
      if (CountAirCommandsOfKind(top, row.kind) <= 2) continue;
      const AirDivId small = FindSmallSecondLevelCommandOfKind(top, row.kind);
      if (small <= 0) continue;
      const UnitId base = FindFreeAirBaseNear(GetUnitHex(follow), gGame.side);
      airDiv_c& sub = gAirDivs.divs[small];
      if (sub.followHq == 0) sub.SetFollowHq(follow);
      // The released group goes to the top command's HQ, not to the small command. The result is
      // not used: the small command is placed under the top one and gets its asset priority even
      // when no group came.
      ReleaseReserveAirGroup(base, row.aircraftClass, hq);
      sub.SetParent(top);
      for (int i = 0; i < 3; ++i) MoveSubCommandToAirDiv(top, small, row.type, false, false, 999);
      sub.SetAssetPriority(gAirDivs.divs[top].assetPriority);
    }
  }
}

void MoveAirGroupToBase(AirGroupId id, UnitId base, AirDivId aog, UnitId hq) {
  const Hex target = GetUnitHex(base);
  if (!IsHexOnMap(target)) return;
  airGroup_s& group = gAirGroups[id];
  // Within ten steps the group stays on its old base and only a pending transfer is dropped; the
  // new HQ and AOG are set in either case.
  if (MapHexSteps(GetUnitHex(group.base), target) <= kSameBaseSteps) {
    group.transferTo = 0;
  } else {
    // It flies there by way of the reserve, and arrives at once.
    SendAirGroupToReserve(id);
    // Base and box must be set after the trip to the reserve, which puts the group in the reserve
    // box. The planes are rebuilt last, once the group is back on the map.
    group.base = static_cast<std::int16_t>(base);
    group.theaterBox = kBoxMap;
    group.transferTo = 0;
    group.delay = 0;
    group.traveled = 1;
    RebuildAirGroupPlanes(id, /*inPlay=*/true);
  }
  SetAirGroupHq(id, hq);
  gAirDivs.AssignAirGroup(id, aog, /*dropEmptied=*/false);
}

// The reverse of the tally change in BringOutOfReserve. The aircraft are counted before the group
// is sent off.
void SendAIAirGroupToReserve(AirGroupId group) {
  const int aircraft = AirGroupAircraftCount(group);
  SendAirGroupToReserve(group);
  gAIAirDeployedAircraft -= aircraft;
  gAIAirReserveAircraft += aircraft;
}

}  // namespace qv
