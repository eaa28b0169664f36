/*
 * Moves air operational groups off the map and back by their schedules. RunWithdrawals picks the
 * side's groups whose front turn is due, and RunWithdrawalStep lets the front destination choose
 * between Withdraw and ReturnToMap before it drops that entry. Withdraw leaves a code in
 * div.delay, which ReturnToMap reads and resets to 0.
 */
#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/text/names.h"

namespace qv {

namespace {

// Neither delay is ever counted down.
constexpr int kDelayDisbanded = 999;
constexpr int kDelayWithdrawn = 1000;  // plus the box

AirDivId FindHeir(const airDiv_c& div) {
  const bool hasParent = div.level != kAirDivArmyLevel && gAirDivs.IsValid(div.parent);
  return hasParent ? div.parent : gAirDivs.NearestTopAirDiv(div.Id());
}

// Without an heir the groups go to the reserve, and the lower AOGs stay where they are.
void HandOverCommand(airDiv_c& div) {
  const AirDivId heir = FindHeir(div);
  // A copy is walked, so the loop holds even if reassigning a group edits div.groups.
  for (AirGroupId group : std::vector(div.groups)) {
    if (heir > 0) {
      gAirDivs.AssignAirGroup(group, heir, /*dropEmptied=*/false);
    } else {
      SendAirGroupToReserve(group);
    }
  }
  div.groups.clear();
  if (heir == 0) return;
  for (AirDivId child : std::vector(div.children)) gAirDivs.divs[child].SetParent(heir);
}

void Withdraw(airDiv_c& div, int destination) {
  HandOverCommand(div);
  if (destination >= kBoxSlots) {
    AddGameEvent(LogCategory::Arrival, u"%s air operational group DISBANDED", div.name);
    div.delay = kDelayDisbanded;
  } else {
    AddGameEvent(LogCategory::Arrival, u"%s air operational group WITHDRAWN to %s ", div.name,
                 FormatTheaterBoxName(destination));
    // Box 3 is stored as 1003, and ReturnToMap gets it back as 1003 - 1000. The 999 of a disbanded
    // group is not above 1000, so its return names no box.
    div.delay = kDelayWithdrawn + destination;
  }
}

void ReturnToMap(airDiv_c& div) {
  if (div.delay > kDelayWithdrawn) {
    AddGameEvent(LogCategory::Arrival, u"%s air operational group ARRIVED from %s", div.name,
                 FormatTheaterBoxName(div.delay - kDelayWithdrawn));
  } else {
    AddGameEvent(LogCategory::Arrival, u"%s air operational group ARRIVED", div.name);
  }
  div.delay = 0;
}

}  // namespace

void airDiv_c::RunWithdrawalStep() {
  if (withDest.front() == kBoxMap) {
    ReturnToMap(*this);
  } else {
    Withdraw(*this, withDest.front());
  }
  // std::shift_left answers the end of what it moved, here the last slot: {5, 9, 0} becomes {9, 0,
  // 0}. Turn and destination at the same place form one entry, so both lists must move together.
  for (auto* schedule : {&withTurn, &withDest}) *std::shift_left(schedule->begin(), schedule->end(), 1) = 0;
  Recompute();
}

void airDivList_c::RunWithdrawals(Side side) {
  for (airDiv_c& div : divs) {
    const int due = div.withTurn.front();
    // One entry is run per call, even if the next one is due as well.
    if (div.player == side && due > 0 && due <= gGame.turn) div.RunWithdrawalStep();
  }
  Refresh();
}

}  // namespace qv
