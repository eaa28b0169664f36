/*
 * Answers where units and air groups stand in relation to the boxes, what a box holds and which
 * box covers a hex. Having arrived means a delay below 1, and most strength figures rest on the
 * lists of arrived forces built here. The last function is the exception: it changes state by
 * taking air groups into a reserve box.
 */
#include "game/theatre/box_queries.h"

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/unit.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_counts.h"
#include "game/state/map_layers.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

bool IsBoxInPlay(BoxId box) { return box > kBoxMap && gTheaterBoxes.contains(box) && gTheaterBoxes[box].active; }

bool IsReserveOf(Side side, BoxId box) { return IsPlayingSide(side) && box == ReserveBoxOf(side); }

bool IsShownOver(const thBox_s& box, Hex hex) {
  return gTheaterBoxView && box.active && box.player == gGame.side && box.mapRect.Contains(hex);
}

int SumOverUnits(BoxId box, int (*count)(UnitId, bool withAttached, bool withDamaged)) {
  int sum = 0;
  // Damaged elements are counted and attached units are not.
  for (UnitId id : UnitsInBox(box)) sum += count(id, false, true);
  return sum;
}

}  // namespace

bool IsUnitInTheaterBox(UnitId id, bool arriving) {
  const unit_s& unit = gUnits.get(id);
  // The transfer field holds the box number plus one. A unit bound for box 3 has 3 as its box and
  // 4 as its transfer, and passes with arriving set even while its delay runs.
  return IsBoxInPlay(unit.theaterBox) && (unit.delay < 1 || (arriving && unit.transferToBox == unit.theaterBox + 1));
}

bool IsUnitInReserveBox(UnitId id, bool arriving) {
  // The first test must come first: it makes sure that the box exists and is active.
  return IsUnitInTheaterBox(id, arriving) && IsReserveOf(gUnits[id].player, gUnits[id].theaterBox);
}

// The box's active flag is not required: a unit in an inactive box passes, and so does one still
// travelling to its reserve.
bool IsUnitInActiveBox(UnitId id) { return gUnits.get(id).theaterBox > kBoxMap && !IsUnitInReserveBox(id); }

bool IsAirGroupInTheaterBox(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  return IsBoxInPlay(group.theaterBox) && group.delay < 1;
}

bool IsAirGroupInReserveBox(AirGroupId id) {
  return IsAirGroupInTheaterBox(id) && IsReserveOf(gAirGroups[id].player, gAirGroups[id].theaterBox);
}

bool IsAirGroupInActiveBox(AirGroupId id) {
  return gAirGroups.get(id).theaterBox > kBoxMap && !IsAirGroupInReserveBox(id);
}

bool IsNationAllowedInBox(BoxId box, NationId nation) {
  // The map, the Axis reserve and all nations of the Soviet side are settled here, so the limits
  // below concern only the other nations. Italy may go to five boxes, Finland to one, and a nation
  // without a case to any.
  if (box == kBoxMap || box == kBoxAxisReserve || NationSide(nation) == kSideSoviet) return true;
  switch (nation) {
    case kNationRumania:
    case kNationHungary:
    case kNationSlovakia: return box == kBoxGarrison;
    case kNationFinland: return box == kBoxFinland;
    case kNationItaly:
      return box == kBoxWesternEurope || box == kBoxItaly || box == kBoxAfrika || box == kBoxBalkans ||
             box == kBoxGarrison;
    default: return true;
  }
}

// The list is a copy, so a caller may move units while going through it. An inactive box is not
// refused.
std::vector<UnitId> UnitsInBox(BoxId box) {
  std::vector<UnitId> units;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.theaterBox == box && unit.delay < 1 && unit.type > 0) units.push_back(id);
  }
  return units;
}

std::vector<AirGroupId> AirGroupsInBox(BoxId box) {
  std::vector<AirGroupId> groups;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    if (group.theaterBox == box && group.delay < 1 && group.airType > 0) groups.push_back(id);
  }
  return groups;
}

int BoxMenCount(BoxId box) { return SumOverUnits(box, CountUnitMen); }
int BoxGunCount(BoxId box) { return SumOverUnits(box, CountUnitGuns); }
int BoxAfvCount(BoxId box) { return SumOverUnits(box, CountUnitAfv); }

int BoxAircraftCount(BoxId box) {
  int aircraft = 0;
  for (AirGroupId id : AirGroupsInBox(box)) {
    const airGroup_s& group = gAirGroups[id];
    // Planes in reserve and under repair count as well as ready ones.
    aircraft += group.ready + group.reserve + group.damaged;
  }
  return aircraft;
}

BoxId TheaterBoxOfHex(Hex hex) {
  const RegionId region = gHexes.get(hex).region;
  // A hex without a region belongs to the map itself.
  return region > 0 ? gMapRegions.get(region).theaterBox : kBoxMap;
}

bool IsHexInBoxArea(BoxId box, Hex hex) { return gTheaterBoxes.contains(box) && IsShownOver(gTheaterBoxes[box], hex); }

bool IsHexInTheaterBoxArea(Hex hex) {
  for (const thBox_s& box : gTheaterBoxes) {
    if (IsShownOver(box, hex)) return true;
  }
  return false;
}

void AdmitAirGroupsDueInReserve(BoxId box) {
  thBox_s& reserve = gTheaterBoxes[box];
  // Nothing happens unless the box is the reserve of its own side.
  if (box != ReserveBoxOf(reserve.player)) return;
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    // The delay must be exactly 1: groups at 0 are already on the map, and those at 2 or more wait
    // for a later turn.
    if (group.airType < 1 || group.player != reserve.player || group.theaterBox != kBoxMap || group.delay != 1)
      continue;
    if (group.renameGroup > 0) continue;
    // With the delay cleared, the group counts as arrived at once.
    group.delay = 0;
    group.theaterBox = static_cast<std::int16_t>(box);
    reserve.ResetSettings();
  }
}

}  // namespace qv
