/*
 * Plays fixed unit moves from two tables and moves naval task forces between fixed hexes. The A
 * moves clear one hex, place their list on turn 3 and then push its units west; the B moves place
 * their list once, without a push. Both drive units by id through the movement routines and mark
 * them AiTasked through their status, so the ids in the tables must match the scenario's units.
 */
#include "game/ai/operations/opening_moves.h"

#include <algorithm>
#include <span>

#include "engine/hex.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/operations/hq_safety.h"
#include "game/ai/operations/scripted_moves.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"

namespace qv {
namespace {

// The same unit may stand in several entries with different hexes, as 234 does here. The entries
// are placed in this order, so moving a line changes which hex is tried last.
constexpr ScriptedMove kListA[] = {{824, {201, 116}}, {244, {201, 117}}, {242, {202, 117}}, {243, {203, 116}},
                                   {234, {203, 116}}, {234, {202, 116}}, {234, {201, 116}}, {249, {203, 116}},
                                   {238, {204, 116}}, {236, {204, 116}}, {246, {204, 116}}, {241, {205, 116}},
                                   {239, {205, 116}}, {681, {205, 116}}};

constexpr ScriptedMove kListB[] = {
    {824, {202, 116}}, {244, {202, 117}}, {245, {203, 116}}, {242, {203, 116}}, {249, {204, 116}}, {243, {204, 116}},
    {238, {205, 116}}, {234, {205, 117}}, {234, {205, 116}}, {234, {204, 116}}, {246, {205, 116}}, {236, {206, 117}},
    {236, {206, 116}}, {236, {205, 116}}, {681, {206, 117}}, {681, {205, 117}}, {830, {206, 117}}, {830, {205, 117}},
    {842, {206, 117}}, {842, {205, 117}}, {239, {206, 117}}, {239, {206, 116}}};

// The push west of list A stops at this column.
constexpr int kPushWestLimit = 201;

// Sweeps the list until a whole round moves nobody, so a unit held up by another gets a new try
// after that one has gone on. A unit listed three times can go three hexes in one round.
void PushWest(std::span<const ScriptedMove> list) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const ScriptedMove& move : list) {
      const unit_s& unit = gUnits[move.unit];
      if (unit.x <= kPushWestLimit) continue;
      // A copy is needed: `unit` is a reference, so its `x` already shows the new column after the
      // move.
      const int before = unit.x;
      AIMoveUnitInto(move.unit, {unit.x - 1, unit.y});
      SetAIUnitStatus(move.unit, UnitStatus::AiTasked);
      moved |= gUnits[move.unit].x != before;
    }
  }
}

}  // namespace

void RunScriptedOpeningMovesA() {
  constexpr Hex kFirstHex{201, 116};
  constexpr Hex kClearedHex{202, 116};
  gFrontend->ShowHexOnMap(kFirstHex, true);
  Hex last = kFirstHex;
  // Axis units are taken off the hex at 202, 116 before the list is placed. Their status is reset
  // and their move points set to 32 first, so that neither an earlier task nor spent moves hold
  // them back.
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].player != kSideAxis || gUnits[id].hex() != kClearedHex) continue;
    SetAIUnitStatus(id, UnitStatus::None);
    gUnits[id].cur = 32;
    AIMoveUnitInto(id, {200, 118});
  }
  // The list is placed on turn 3 alone, while the push below runs on each call. From turn 4 on the
  // units are no longer stood down here.
  if (gGame.turn == 3) {
    for (const ScriptedMove& move : kListA) {
      PlaceScriptedUnit(move, false);
      last = move.hex;
    }
  }
  PushWest(kListA);
  if (gGame.turn < 4) {
    for (const ScriptedMove& move : kListA) StandUnitDown(move.unit, UnitStatus::AiTasked);
  }
  gFrontend->ShowHexOnMap(last);
}

void RunScriptedOpeningMovesB() {
  for (const ScriptedMove& move : kListB) {
    if (!PlaceScriptedUnit(move, true)) gFrontend->ShowHexOnMap(move.hex);
  }
  for (const ScriptedMove& move : kListB) StandUnitDown(move.unit, UnitStatus::AiTasked);
  StandUnitDown(239, UnitStatus::AiTasked);
  SelectCommonHQOfGroupStacks();
}

void RebaseNavalTaskForces(Side side) {
  for (UnitId id : CountedUnitIds()) {
    const unit_s& force = gUnits[id];
    if (force.hq != kHqNavalTaskForce || force.player != side || force.x <= 0) continue;
    // Each zone goes with one city and one home hex, and the force moves only while the Soviet
    // side has that city. Forces in other zones stay where they are.
    const int zone = GetHexSeaZone(force.hex());
    if (zone == 3 && gCities[1549].player == kSideSoviet) {
      MoveUnitToHex(id, {284, 217});
    } else if (zone == 2 && gCities[1467].player == kSideSoviet) {
      MoveUnitToHex(id, {194, 102});
    }
  }
}

}  // namespace qv
