#pragma once

#include "game/data/ids.h"
#include "game/data/sides.h"

namespace qv {

// Theatre boxes: where the forces stand that serve away from the map.
constexpr int kBoxMap = 0;
constexpr int kBoxWesternEurope = 1;
constexpr int kBoxItaly = 2;
constexpr int kBoxAfrika = 3;
constexpr int kBoxNorway = 4;
constexpr int kBoxBalkans = 5;
constexpr int kBoxFinland = 6;
constexpr int kBoxAxisReserve = 7;
constexpr int kBoxGarrison = 8;
constexpr int kBoxFarEast = 11;
constexpr int kBoxTranscaucasus = 12;
constexpr int kBoxNorthern = 13;
constexpr int kBoxSovietReserve = 14;
constexpr int kBoxSlots = 15;

// What a transfer schedule may name in place of a box.
constexpr int kDestinationDisband = 101;
constexpr int kDestinationRemove = 102;
constexpr int kDestinationNoBox = 103;

// Entries in the transfer schedule of a unit or an air group.
constexpr int kTransferSlots = 5;

constexpr BoxId ReserveBoxOf(Side side) { return side == kSideAxis ? kBoxAxisReserve : kBoxSovietReserve; }

}  // namespace qv
