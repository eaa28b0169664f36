/*
 * Takes units and air groups off the front, either on a withdrawal date or by a transfer schedule.
 * A date that comes near starts the `withdraw` count; WithdrawUnits raises it every pass and, when
 * the unit is ready, clears it from play or sends a weak one to refit. A schedule is a queue in
 * `withTurn` and `withDest` whose first entry comes next; its destination either ends the service
 * or names a theatre box. Departures change positions without updating the hex stacks, so these
 * are rebuilt afterwards.
 */
#include "game/turn/units/withdrawals.h"

#include <algorithm>
#include <vector>

#include "engine/saturate.h"
#include "engine/scoped_value.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/orders/unit_status.h"
#include "game/rules/city/key_cities.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/lifecycle/arrival.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/units/arrivals.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/units/roster_changes.h"

namespace qv {
namespace {

constexpr int kNoticeTurns = 5;
// `withdraw` counts up to this on the day, and the unit leaves once it is past it.
constexpr int kWithdrawalDay = 7;
constexpr int kLongestDelayForNotice = 499;
// A weaker unit is refitted before it goes.
constexpr int kToePercentToWithdraw = 75;
constexpr int kFrozenForRefit = 250;
// A unit that is frozen for this long is refitted where it stands.
constexpr int kLongFreeze = 10;

// Units and air groups keep their transfer schedules alike.
template <class Record>
bool IsScheduleDue(const Record& record) {
  // A turn of 0 marks an empty entry. An entry whose turn has passed stays due until it is carried
  // out.
  return record.withTurn[0] > 0 && record.withTurn[0] <= gGame.turn;
}

template <class Record>
void AdvanceSchedule(Record& record) {
  // Both lists move together, so that each turn keeps its destination. std::shift_left returns the
  // end of the moved part, here the last slot, which is zeroed: turns {12, 20, 0} become {20, 0,
  // 0}.
  for (auto* list : {&record.withTurn, &record.withDest}) *std::shift_left(list->begin(), list->end(), 1) = 0;
}

bool EndsService(int destination) { return destination == kDestinationDisband || destination == kDestinationRemove; }

std::string_view EndOfServiceWord(int destination) {
  return destination == kDestinationDisband ? "DISBANDED" : "REMOVED";
}

// True when both are boxes that the log can name.
bool NoteTransfer(BoxId from, BoxId to) {
  NoteBoxContentsChanged(from);
  NoteBoxContentsChanged(to);
  return gTheaterBoxes.contains(from) && gTheaterBoxes.contains(to);
}

void ReportDeparture(UnitId id, std::string_view word) {
  AddGameEvent(LogCategory::Withdraw, u"%s %s %s %s", gUnits[id].name, ToeOf(id).suffix, word, UnitStrengthText(id));
}

void HandSubordinatesUp(UnitId id) {
  const UnitId higher = HigherHq(id);
  // With no HQ on the map above it, the subordinates stay where they are.
  if (gUnits[higher].hq <= kHqNone || !IsUnitOnMap(higher)) return;
  for (UnitId subordinate : UnitsUnder(id)) SetUnitHq(subordinate, higher);
}

void HandAirGroupsUp(UnitId airHq) {
  const UnitId higher = HigherHq(airHq);
  // Unlike ground subordinates, air groups are moved in every case: without an air HQ on the map
  // above, they are left with HQ 0.
  const UnitId heir = UnitIsAirHq(higher) && IsUnitOnMap(higher) ? higher : 0;
  for (AirGroupId group : AirGroupIds()) {
    if (GetAirGroupHq(group) == airHq) SetAirGroupHq(group, heir);
  }
}

void GiveUpCommand(UnitId id) {
  HandSubordinatesUp(id);
  gAirDivs.ClearFollowHqReferences(id);
  if (!UnitIsAirHq(id)) return;
  gAirDivs.RetireAirHq(id);
  // Goes from the end, so that a deletion cannot shift an entry not yet visited. Entry 0 is never
  // looked at.
  for (DirectiveId directive = gAirTask.size() - 1; directive > 0; --directive) {
    if (gAirTask[directive].airHq == id) DeleteAirDirective(directive);
  }
}

bool IsTooWeakToWithdraw(UnitId id) { return UnitToePercent(id) < kToePercentToWithdraw; }

void SendToRefit(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.frozen < kLongFreeze) {
    // Unmarked, it would be taken for destroyed, and be dissolved or raised anew in another slot.
    const ScopedValue withdrawing(unit.withdraw, std::max<std::uint8_t>(unit.withdraw, 1));
    ProcessUnitArrival(id, ArrivalMode::AfterElimination);
  }
  // Set after the arrival, so that these values stand whatever it did to the unit, and set equally
  // when the arrival was skipped.
  gGame.unitStatus[id] = UnitStatus::Refit;
  unit.maxTOE = 100;
  unit.frozen = kFrozenForRefit;
}

// The mark makes it take its men and equipment along.
void WithdrawHq(UnitId id) {
  gUnits[id].withdraw = 1;
  DisbandUnit(id);
}

// Has to follow any disbanding, since it clears the mark WithdrawHq relies on. With `type`,
// `withdraw` and `withdrawTurn` all at 0, neither WithdrawIfDue nor ProcessScheduledWithdrawal
// picks the unit up again.
void LeavePlay(unit_s& unit) {
  unit.x = 0;
  unit.front = 0;
  unit.delay = kDelayLeftPlay;
  unit.withdraw = 0;
  unit.type = 0;
  unit.withdrawTurn = 0;
  unit.attachedToFort = 0;
}

// A unit bound for a theatre box leaves the map, its place in the chain of command and what held it to a hex.
void LeaveMapForBox(UnitId id) {
  unit_s& unit = gUnits[id];
  unit.x = unit.y = 0;
  unit.atCity = 0;
  unit.attachedToFort = 0;
  unit.comPrep = 0;
  SetUnitHq(id, 0);
  ForgetUnitPosition(id);
}

void WithdrawWithoutNotice(UnitId id) {
  unit_s& unit = gUnits[id];
  if (unit.hq <= kHqNone && unit.x > 0) HandSubordinatesUp(id);
  if (UnitIsAirHq(id)) HandAirGroupsUp(id);
  ReportDeparture(id, "WITHDRAWS");
  // A weak unit is refitted and stays in play, returning before LeavePlay. German units are exempt
  // once Side1LostKeyCity holds, and leave however weak they are.
  if (IsTooWeakToWithdraw(id) && !(unit.nat == kNationGermany && Side1LostKeyCity())) {
    SendToRefit(id);
    unit.curStrat = 0;
    unit.cur = 0;
    return;
  }
  if (unit.hq > kHqNone) WithdrawHq(id);
  LeavePlay(unit);
  RebuildHexStacks();
}

void GiveNotice(unit_s& unit, int turn) {
  // Notice on turn 20 for turn 25 gives 20 - 25 + 7 = 2, and notice two turns late gives 9,
  // already past the day. As notice comes at most five turns ahead, the result is at least 2, so
  // the 0 that means "no notice" cannot arise.
  unit.withdraw = Saturate<std::uint8_t>(gGame.turn - turn + kWithdrawalDay);
  AddGameEvent(LogCategory::Withdraw, u"%s %s is scheduled to WITHDRAW on turn %d", unit.name, ToeOf(unit).suffix,
               turn);
}

void AnnounceWithdrawal(unit_s& unit) {
  GiveNotice(unit, unit.withdrawTurn);
  if (unit.subTo < 1) return;
  // Units sharing `subTo` leave together. The unit itself already has a count and is passed over,
  // as is any part whose own count is running.
  for (unit_s& part : gUnits) {
    if (part.subTo == unit.subTo && part.withdraw == 0) GiveNotice(part, unit.withdrawTurn);
  }
}

bool IsTransferDue(const unit_s& unit) {
  // A unit in a theatre box needs no supply to move on. One on the map waits for it, and its entry
  // stays first in the queue meanwhile.
  return unit.type > 0 && unit.delay <= 0 && unit.renameUnit <= 0 && IsScheduleDue(unit) &&
         (unit.theaterBox > 0 || unit.inSupply != 0 || gEditorActive);
}

bool HasSurrendered(const unit_s& unit) { return gGame.nationSurrendered.get(unit.nat); }

// Lack of supply does not hold back Allied Italian units or those of a surrendered nation. A unit
// off the map is judged by what `hhq` refers to, which can be a city instead of a unit: the city
// must be linked, or the unit in supply.
bool HasWayOut(const unit_s& unit) {
  if (unit.inSupply != 0 || unit.nat == kNationAlliedItaly || HasSurrendered(unit)) return true;
  if (unit.x > 0) return false;
  return IsCityLocation(unit.hhq) ? gCities.get(CityOfLocation(unit.hhq)).linkedToMain != 0
                                  : gUnits.get(unit.hhq).inSupply != 0;
}

bool IsReadyToWithdraw(const unit_s& unit) {
  // A count of 7 is not enough here; it takes 8. The second test lets a supplied unit go as soon
  // as its date arrives, whatever the count. A part given notice through `subTo` without a date of
  // its own depends on the count alone.
  if (unit.withdraw > kWithdrawalDay && HasWayOut(unit)) return true;
  return unit.withdrawTurn > 0 && unit.withdrawTurn <= gGame.turn && unit.inSupply != 0;
}

bool MustRefitFirst(UnitId id) {
  const unit_s& unit = gUnits[id];
  return gGame.IsCampaign() && unit.hq <= kHqNone && unit.x > 0 && !HasSurrendered(unit) && IsTooWeakToWithdraw(id);
}

// A static unit has to be given its vehicles back before it can go.
void ChargeForMobilizing(UnitId id, bool allowDebt) {
  if (gGame.unitStatus[id] != UnitStatus::Static) return;
  std::int32_t& points = gGame.adminPoints[gUnits[id].player];
  // With 30 points and a cost of 40, a unit going to refit leaves the side at -10, any other at 0.
  points -= UnitStepsOf50(id, /*fixed=*/true);
  if (!allowDebt) points = std::max(points, 0);
}

void CarryOutWithdrawal(UnitId id) {
  GiveUpCommand(id);
  // Settled before the charge, because only a unit that goes to refit may put the side into debt.
  const bool refits = MustRefitFirst(id);
  ChargeForMobilizing(id, /*allowDebt=*/refits);
  if (refits) return SendToRefit(id);
  ReportDeparture(id, "WITHDRAWS");
  if (gUnits[id].hq > kHqNone) WithdrawHq(id);
  LeavePlay(gUnits[id]);
}

void CarryOutTransfer(UnitId id) {
  unit_s& unit = gUnits[id];
  GiveUpCommand(id);
  ChargeForMobilizing(id, /*allowDebt=*/false);
  RemoveFromTopCommands(unit.player, id);
  const int destination = unit.withDest[0];
  // TransferUnitToBox advances the schedule itself. When the service ends instead, the rest of the
  // queue no longer matters.
  if (!EndsService(destination)) return TransferUnitToBox(id);

  // Logged while the unit still has its name and strength, which disbanding or clearing may wipe.
  ReportDeparture(id, EndOfServiceWord(destination));
  NoteBoxContentsChanged(unit.theaterBox);
  // An HQ is disbanded even when it is only to be removed; any other unit is then just cleared.
  if (unit.hq > kHqNone || destination == kDestinationDisband) {
    DisbandUnit(id);
  } else {
    ClearUnit(id);
  }
  LeavePlay(unit);
}

void WithdrawIfDue(UnitId id) {
  unit_s& unit = gUnits[id];
  // Judged on the supply state as it stood before the next lines may reset it. A due transfer
  // takes precedence over a running withdrawal count.
  const bool transferDue = IsTransferDue(unit);
  if (!transferDue && (unit.withdraw == 0 || !IsUnitOnMap(id))) return;
  if (!IsUnitOnTracedHex(id)) unit.inSupply = 0;
  if (transferDue) return CarryOutTransfer(id);
  // Keeps rising while the unit has no way out. Saturating holds it at 255, where wrapping to 0
  // would cancel the withdrawal.
  unit.withdraw = Saturate<std::uint8_t>(unit.withdraw + 1);
  if (IsReadyToWithdraw(unit)) CarryOutWithdrawal(id);
}

// A delay of one turn is overlooked for a group already in its side's reserve box, or one that
// belongs to no playing side.
bool IsFreeToGo(const airGroup_s& group) {
  return group.delay < 1 ||
         (group.delay == 1 && (!IsPlayingSide(group.player) || group.theaterBox == ReserveBoxOf(group.player)));
}

void EndAirGroup(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const int destination = group.withDest[0];
  AddGameEvent(LogCategory::Withdraw, u"%s (%s) %s", group.name, gAircraft.get(group.airType).name,
               EndOfServiceWord(destination));
  RemoveAirGroupFromAirDiv(id);
  StripAirGroup(id, /*salvage=*/destination == kDestinationDisband);
  NoteBoxContentsChanged(group.theaterBox);
  // Comes last, as the log, the air division and the box all need the record's old contents.
  group = {};
}

}  // namespace

void SetUnitWithdrawals(Side side) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == side && gUnits[id].withdrawTurn > 0 && IsUnitOnMap(id)) ProcessScheduledWithdrawal(id);
  }
}

void ProcessScheduledWithdrawal(UnitId id) {
  unit_s& unit = gUnits[id];
  // Clears the count along with the date, so a withdrawal already announced is called off too.
  if (gGame.axisExemptFromWithdrawals && unit.player == kSideAxis) {
    unit.withdrawTurn = 0;
    unit.withdraw = 0;
    return;
  }
  // On turn 20 a withdrawal for turn 25 is taken up, while one for turn 26 waits. Dates already
  // past go through as well.
  if (unit.withdrawTurn < 1 || unit.withdrawTurn > gGame.turn + kNoticeTurns) return;
  if (unit.withdraw != 0 || gEditorActive) return;
  // A unit off the map takes over the supply state of the unit it is under, which the test for
  // leaving today then reads.
  if (unit.x < 1 && !IsCityLocation(unit.hhq)) unit.inSupply = gUnits.get(unit.hhq).inSupply;
  // Reached only without earlier notice, since a running count has returned above. A unit out of
  // supply on its day gets a count instead and leaves through WithdrawUnits.
  if (unit.withdrawTurn == gGame.turn && unit.inSupply != 0) {
    WithdrawWithoutNotice(id);
  } else if (unit.delay <= kLongestDelayForNotice) {
    AnnounceWithdrawal(unit);
  }
}

void WithdrawUnits(Side side) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == side) WithdrawIfDue(id);
  }
  // Once for the whole side, after the loop, since the individual departures leave the stacks out
  // of date.
  RebuildHexStacks();
}

void TransferUnitToBox(UnitId id) {
  unit_s& unit = gUnits[id];
  const BoxId from = unit.theaterBox;
  const BoxId to = unit.withDest[0];
  unit.theaterBox = static_cast<std::int16_t>(to);
  unit.unitArrived = 1;
  // Both boxes are kept one higher than their number, so box 3 is stored as 4.
  unit.transferFromBox = static_cast<std::uint8_t>(from + 1);
  unit.transferToBox = static_cast<std::uint8_t>(to + 1);
  if (to > kBoxMap) LeaveMapForBox(id);
  AdvanceSchedule(unit);

  // Called ahead of the branches because it also marks both boxes as changed, which a unit
  // arriving on the map needs just as much.
  const bool betweenKnownBoxes = NoteTransfer(from, to);
  if (to <= kBoxMap && from > kBoxMap) {
    PlaceArrivingUnit(id, from);
  } else if (betweenKnownBoxes) {
    AddGameEvent(LogCategory::Arrival, u"%s %s TRANSFERRED %s from %s to %s", unit.name, ToeOf(unit).suffix,
                 UnitStrengthText(id), FormatTheaterBoxName(from), FormatTheaterBoxName(to));
  }
}

void WithdrawAirGroups(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.player != side || group.airType < 1 || group.renameGroup > 0) continue;
    if (!IsScheduleDue(group) || !IsFreeToGo(group)) continue;
    group.delay = 0;
    if (EndsService(group.withDest[0])) {
      EndAirGroup(id);
    } else {
      TransferAirGroupToBox(id);
    }
  }
  // The air divisions follow once every due group of the side has been moved or ended.
  gAirDivs.RunWithdrawals(side);
}

void TransferAirGroupToBox(AirGroupId id) {
  airGroup_s& group = gAirGroups[id];
  const BoxId from = group.theaterBox;
  // Air groups are not sent straight to the map: a destination that is no box beyond it becomes
  // the side's reserve.
  const BoxId to = group.withDest[0] > kBoxMap ? group.withDest[0] : ReserveBoxOf(group.player);
  group.theaterBox = static_cast<std::int16_t>(to);
  group.base = group.transferTo = 0;
  ReleaseAirGroupFromCommand(id);
  AdvanceSchedule(group);
  if (NoteTransfer(from, to)) {
    AddGameEvent(LogCategory::Arrival, u"%s (%s) TRANSFERRED (rdy %d, dam %d, res %d) from %s to %s", group.name,
                 gAircraft.get(group.airType).name, group.ready, group.damaged, group.reserve,
                 FormatTheaterBoxName(from), FormatTheaterBoxName(to));
  }
  if (to == kBoxAxisReserve || to == kBoxSovietReserve) group.groupArrived = 1;
}

}  // namespace qv
