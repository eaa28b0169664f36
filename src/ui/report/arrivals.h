#pragma once

#include <string>

#include "game/data/ids.h"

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

}  // namespace qv
