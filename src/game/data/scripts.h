#pragma once

#include <cstdint>

#include "game/data/table.h"

namespace qv {

constexpr int kScriptSlots = 4096;

// An order that a scenario's designer gives the computer opponent for one turn.
struct scriptRow_s {
  int32_t side;
  int32_t turn;   // the row is in use while this is above 0
  int32_t fromX;  // the attacking hex; 0 in a move row
  int32_t fromY;
  int32_t toX;  // the target hex; or -1 move toward, -2 transfer to `unit`, with the unit to move in toY
  int32_t toY;
  int32_t unit;  // the unit moved, or the HQ that commands the attack; 0 all
  int32_t type;
  uint8_t reserved32[20];
};
static_assert(sizeof(scriptRow_s) == 52);

// recordedOrder_s::kind, where it is not the map mode of a move.
constexpr int kRecordedBreakDown = 21;
constexpr int kRecordedHqChange = 22;
constexpr int kRecordedAttack = 50;  // plus the kind of battle

// One order of an opening turn, recorded for the computer to replay.
struct recordedOrder_s {
  int16_t kind;
  int16_t x;  // target hex
  int16_t y;
  Array<int16_t, 23> units;  // those that moved or attacked; for an HQ change the unit, then the HQ
};
static_assert(sizeof(recordedOrder_s) == 52);

extern Table<scriptRow_s, kScriptSlots> gAiScripts;
extern Table<recordedOrder_s, kScriptSlots> gRecordedScript;
extern int gRecordedScriptCount;  // not saved: counted again after a load

}  // namespace qv
