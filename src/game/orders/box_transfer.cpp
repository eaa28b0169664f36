/*
 * Moves units, air groups and map regions between the map, which is box 0, and the theatre boxes.
 * The options functions work out whether a force may leave and where to, and the Set functions
 * carry out a move without asking them again. A move changes the force's box at once and leaves
 * the turns still to wait in its delay. It also resets the settings of both boxes and, in many
 * cases, drops the scheduled withdrawals.
 */
#include "game/orders/box_transfer.h"

#include <algorithm>

#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/map_region.h"
#include "game/data/unit.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_names.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

bool IsReserveBox(BoxId box) { return box == kBoxAxisReserve || box == kBoxSovietReserve; }

// Of a unit or an air group. A transfer by hand replaces the schedule, but for the first entry that ends its service.
template <class Force>
void DropScheduledTransfers(Force& force) {
  // The search ends at the first disbanding or removal, which moves to the first slot while the
  // others become zero. A schedule of box 3 on turn 10 and disbanding on turn 20 becomes
  // disbanding on turn 20 alone. Without such an entry the whole schedule is zeroed.
  std::int16_t turn = 0;
  std::int16_t destination = 0;
  for (int slot = 0; slot < kTransferSlots && destination == 0; ++slot) {
    if (force.withDest[slot] != kDestinationDisband && force.withDest[slot] != kDestinationRemove) continue;
    turn = force.withTurn[slot];
    destination = force.withDest[slot];
  }
  force.withTurn = {{turn}};
  force.withDest = {{destination}};
}

template <class Force>
void StartTransfer(Force& force, BoxId to, int turns) {
  // Both boxes are stored one higher, which keeps the map apart from an empty field: a move from
  // box 0 to box 3 stores 1 and 4. The old box must be read before theaterBox is overwritten
  // below.
  force.transferFromBox = static_cast<std::uint8_t>(force.theaterBox + 1);
  force.transferToBox = static_cast<std::uint8_t>(to + 1);
  force.theaterBox = static_cast<std::int16_t>(to);
  force.delay = static_cast<std::int16_t>(turns);
}

void NoteBoxesChanged(BoxId from, BoxId to) {
  for (const BoxId id : {from, to}) {
    if (thBox_s* box = FindTheaterBox(id)) box->ResetSettings();
  }
}

void TakeOffMap(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.x = unit.y = 0;
  unit.atCity = unit.comPrep = 0;
  unit.priority = 0;
  unit.loaded = kLoadedNone;
  SetUnitHq(id, 0);
  gGame.unitStatus[id] = UnitStatus::None;
  if (unit.corps > 0) ClearCorpsMembership(unit.corps, unit.corpsGds);
  // The assault HQ entries are looked up by playing side, so a unit of any other side must not
  // reach the loop.
  if (!IsPlayingSide(unit.player)) return;
  for (AssaultHqEntry& entry : gGame.assaultHqs) {
    if (entry.Of(unit.player) == id) entry.Of(unit.player) = 0;
  }
}

bool MayBeSentTo(UnitId id, BoxId to) {
  const unit_s& unit = gUnits[id];
  if (unit.thBoxLock || unit.theaterBox == to || IsUnitInActiveBox(id)) return false;
  // The way back to the map asks neither for the nation nor for CanUnitTransferToBox, only that
  // the unit is in a real box and did not just arrive.
  if (to == kBoxMap) return unit.theaterBox > kBoxMap && unit.unitArrived == 0;
  return CanUnitTransferToBox(id) && IsNationAllowedInBox(to, unit.nat);
}

template <class Force>
bool IsLockedInBox(const Force& force) {
  // Finnish forces are held in the Finland box even when their own lock is clear.
  return force.thBoxLock || (force.nat == kNationFinland && force.theaterBox == kBoxFinland);
}

template <class Force>
TransferOptions OptionsOf(const Force& force, bool restricted, bool justArrived, std::vector<int> neededFor) {
  using enum TransferBar;
  // The first bar that applies is the only one reported: a locked unit that is also needed for
  // defence comes back as Locked, with no kinds of defence listed.
  if (restricted && !gGame.HasTheaterBoxControl()) return {GameOptions, {}, {}};
  if (IsLockedInBox(force)) return {Locked, {}, {}};
  if (!neededFor.empty()) return {LowDefense, std::move(neededFor), {}};
  if (justArrived) return {JustArrived, {}, {}};

  TransferOptions options;
  for (const BoxId id : TheaterBoxIds()) {
    const thBox_s& box = gTheaterBoxes[id];
    if (box.active && box.player == force.player && id != force.theaterBox && IsNationAllowedInBox(id, force.nat))
      options.destinations.push_back(id);
  }
  return options;
}

}  // namespace

// With a delay of 4 for the box left and 3 for the box entered, a move between ordinary boxes
// takes 5 turns, to the map 4, from the map 3, out of the reserve 2 and into it 3. A box without a
// record, the map's included, makes it 1. The result can fall to 0, as from the reserve into a box
// with a delay of 1, so the two functions below raise it to at least 1.
int TheaterBoxTransferTurns(BoxId from, BoxId to) {
  if (!gTheaterBoxes.contains(from) || !gTheaterBoxes.contains(to)) return 1;
  const int leaving = gTheaterBoxes[from].transferDelay;
  const int entering = gTheaterBoxes[to].transferDelay;
  if (to == kBoxMap) return leaving;
  if (from == kBoxMap) return entering;

  const Side side = gTheaterBoxes[from].player;
  if (IsPlayingSide(side) && from == ReserveBoxOf(side)) return entering - 1;
  if (IsPlayingSide(side) && to == ReserveBoxOf(side)) return leaving - 1;
  return leaving + entering - 2;
}

int AirGroupBoxTransferTurns(BoxId from, BoxId to) { return std::max(1, TheaterBoxTransferTurns(from, to) / 2); }

int UnitBoxTransferTurns(BoxId from, BoxId to) { return std::max(1, TheaterBoxTransferTurns(from, to)); }

bool IsReserveArrivalHex(Hex hex) {
  const thBox_s* reserve = FindTheaterBox(ReserveBoxOf(gGame.side));
  return reserve != nullptr && reserve->arrival == hex;
}

bool IsUnitFreeInTheaterBox(UnitId id) {
  // Without theatre box control, standing in the reserve is all that counts; the lock and the
  // defence needs are not looked at.
  if (!gGame.HasTheaterBoxControl()) return IsUnitInReserveBox(id);
  thBox_s* box = FindTheaterBox(gUnits[id].theaterBox);
  return !gUnits[id].thBoxLock && (box == nullptr || box->FindUnitDefense(id).empty());
}

TransferOptions UnitTransferOptions(UnitId id) {
  const unit_s& unit = gUnits[id];
  TransferOptions options = OptionsOf(unit, unit.theaterBox != ReserveBoxOf(unit.player), unit.unitArrived != 0,
                                      gTheaterBoxes[unit.theaterBox].FindUnitDefense(id));
  if (options.bar != TransferBar::None) return options;
  // Without box control, a unit with a withdrawal in its first slot may go only to the map, which
  // is put back at the front below.
  if (!gGame.HasTheaterBoxControl() && unit.withTurn[0] > 0) options.destinations.clear();
  options.destinations.insert(options.destinations.begin(), kBoxMap);
  return options;
}

TransferOptions AirGroupTransferOptions(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  // Unlike a unit, an air group with a scheduled withdrawal is barred altogether when there is no
  // box control. The map is not added to its destinations here.
  return OptionsOf(group, !IsAirGroupInReserveBox(id) || group.withTurn[0] > 0, group.groupArrived != 0,
                   gTheaterBoxes[group.theaterBox].FindGroupDefense(id));
}

void SetUnitTransfer(UnitId id, BoxId to, bool keepSchedule, bool rebuildStacks) {
  unit_s& unit = gUnits[id];
  const BoxId from = unit.theaterBox;
  if (from == kBoxMap) {
    // The subordinates pass to the next HQ up. This must come before TakeOffMap, which sets the
    // unit's own HQ to 0.
    for (const UnitId subordinate : UnitsUnder(id)) SetUnitHq(subordinate, unit.hhq);
  }
  StartTransfer(unit, to, UnitBoxTransferTurns(from, to));
  if (to > kBoxMap) {
    TakeOffMap(id);
  } else if (from == ReserveBoxOf(unit.player) && gTheaterBoxes.contains(from)) {
    unit.ax = gTheaterBoxes[from].arrival.x;
    unit.ay = gTheaterBoxes[from].arrival.y;
  }
  NoteBoxesChanged(from, to);

  // The schedule survives only when one end is a reserve box and either the other end is the map
  // or the caller asked to keep it. From the reserve to the map it stays even with keepSchedule
  // false; from the reserve to another box it goes unless keepSchedule is true.
  const bool viaReserve = IsReserveBox(from) || IsReserveBox(to);
  const bool viaMap = from == kBoxMap || to == kBoxMap;
  if (!viaReserve || !(keepSchedule || viaMap)) DropScheduledTransfers(unit);
  if (rebuildStacks) RebuildHexStacks();
  // Taking back an earlier move would bring the unit back to its hex and call off the transfer, while the units that
  // it handed to its own HQ stayed there.
  gUndoAllowed = false;
}

int TransferUnitsToBox(std::span<const UnitId> units, BoxId to) {
  int sent = 0;
  for (const UnitId unit : units) {
    if (!MayBeSentTo(unit, to)) continue;
    SetUnitTransfer(unit, to, /*keepSchedule=*/false, /*rebuildStacks=*/false);
    ++sent;
  }
  // Once for the whole batch, in place of a rebuild after each unit.
  RebuildHexStacks();
  return sent;
}

void SetAirGroupTransfer(AirGroupId id, BoxId to) {
  airGroup_s& group = gAirGroups[id];
  const BoxId from = group.theaterBox;
  // A group whose delay is still running is not started on a second transfer, so its boxes and
  // remaining turns stay as they are.
  if (group.delay < 1) {
    RemoveAirGroupFromAirDiv(id);
    StandDownForTransfer(id);
    StartTransfer(group, to, AirGroupBoxTransferTurns(from, to));
  }
  NoteBoxesChanged(from, to);
  if (to != kBoxMap || !IsReserveBox(from)) DropScheduledTransfers(group);
}

// The target must be 0 or a box that exists, since it is indexed without a test. The old box gives
// up the region first, because the byte that names it is then overwritten.
void AssignRegionToBox(RegionId region, BoxId to) {
  std::uint8_t& assigned = gMapRegions[region].theaterBox;
  if (assigned > kBoxMap && gTheaterBoxes.contains(assigned)) gTheaterBoxes[assigned].EraseMember(region);
  assigned = static_cast<std::uint8_t>(to);
  if (to > kBoxMap) gTheaterBoxes[to].AddMember(region);
}

}  // namespace qv
