#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/ids.h"
#include "game/data/unit.h"

// Reinforcements & Transfers: what arrives, what moves between theatre boxes and what is scheduled to transfer,
// disband or be removed, for the side to move; and the popup that details one unit or air group of it.

namespace qv {

// What a row of the arrivals tables or a line of the popup's transfer table tells of its unit or group.
enum ArrivalKind : int {
  kArrivalArrived = 0,
  kArrivalReinforcement = 1,
  kArrivalInTransit = 2,
  kArrivalTransfer = 3,
  kArrivalDisband = 4,
  kArrivalRemove = 5,
};

std::u16string ArrivalKindText(int kind);
std::u16string ArrivalKindShortText(int kind);

// The unit or air group that the popup shows; the other one is 0.
inline int gArrivalDetailUnit = 0;
inline int gArrivalDetailGroup = 0;

// Cell clicks of the arrivals tables: the popup on the unit or group, and the map on the unit's hex.
int OnArrivalUnitClick(int unit);
int OnArrivalGroupClick(int group);
int OnArrivalHexClick(int unit);

// Calls add(slot, turn, kind, from, to) for each move of a transfer schedule due by `lastTurn`, in slot order. The
// first move leaves `firstFrom`, each later one the box the one before it went to; a disbanding or removal goes to
// kDestinationNoBox.
template <class Schedule, class Add>
void ForEachScheduledMove(const Schedule& withTurn, const Schedule& withDest, int firstFrom, int lastTurn, Add add) {
  for (int j = 0; j < kTransferSlots; ++j) {
    const int turn = withTurn[j];
    if (turn <= 0 || turn > lastTurn) continue;
    const int from = j == 0 ? firstFrom : int{withDest[j - 1]};
    const int destination = withDest[j];
    if (destination == kDestinationRemove) {
      add(j, turn, kArrivalRemove, from, kDestinationNoBox);
    } else if (destination == kDestinationDisband) {
      add(j, turn, kArrivalDisband, from, kDestinationNoBox);
    } else {
      add(j, turn, kArrivalTransfer, from, destination);
    }
  }
}

// One line of the popup's transfer table: the arrival, or the scheduled move in `slot` of the transfer schedule.
struct TransferEntry {
  std::uint8_t kind;
  int turn;
  int from;  // -1 for none
  int to;    // -1 for none
  int slot;  // -1 for the arrival

  bool operator==(const TransferEntry&) const = default;
};

// The arrival, then the moves of the schedule within the scenario, by turn.
std::vector<TransferEntry> BuildUnitTransferHistory(const unit_s& unit, bool arrived);
std::vector<TransferEntry> BuildAirGroupTransferHistory(const airGroup_s& group, bool arrived);

// Takes the move in `slot` out of a transfer schedule; the later ones move up.
void ClearScheduledTransfer(Array<std::int16_t, kTransferSlots>& withTurn,
                            Array<std::int16_t, kTransferSlots>& withDest, int slot);

// The arrival detail window's callbacks.
void BuildArrivalDetail();
void DrawArrivalDetail();
int ArrivalDetailRightClick();
void CloseArrivalDetail();
// Opens the window in the middle of the screen, where its build keeps it.
void OpenArrivalDetailWindow();
// The "[x]" buttons of scheduled transfers (500,000 + record id × 10 + slot), and the location buttons (100 + id).
void ClearUnitTransferSlot(int id);
void ClearGroupTransferSlot(int id);
void OnArrivalUnitLocation(int id);
void OnArrivalGroupLocation(int id);

}  // namespace qv
