/*
 * Writes orders into gRecordedScript at the index gRecordedScriptCount. Attacks, break-downs and
 * HQ changes fill an entry and advance the count in one call. A move is built up over several
 * calls of RecordScriptMove and counts only after CloseRecordedMove; until then the next entry is
 * written over it. The writers ask IsRecordingScript first, which also keeps the index inside the
 * limit.
 */
#include "game/rules/move/recorded_moves.h"

#include "game/data/game_record.h"
#include "game/data/scripts.h"

namespace qv {
namespace {

constexpr int kMostRecordedOrders = 4092;

void AppendEntry(int kind, UnitId unit, UnitId hq) {
  if (!IsRecordingScript()) return;
  recordedOrder_s& entry = gRecordedScript[gRecordedScriptCount++];
  entry.kind = static_cast<std::int16_t>(kind);
  entry.units[0] = static_cast<std::int16_t>(unit);
  entry.units[1] = static_cast<std::int16_t>(hq);
}

}  // namespace

bool IsRecordingScript() {
  return gRecordedScriptCount < kMostRecordedOrders && gGame.turn <= 1 && !gGame.IsComputerRun(gGame.side);
}

bool IsOpeningScriptRunning() { return gGame.turn == 1 && gGame.recordedScriptState == ScriptState::Loaded; }

void RecordScriptValue(UnitId unit) { AppendEntry(kRecordedBreakDown, unit, 0); }

void RecordScriptEntry(UnitId unit, UnitId hq) { AppendEntry(kRecordedHqChange, unit, hq); }

void RecordScriptAttack(Hex target) {
  if (!IsRecordingScript()) return;
  recordedOrder_s& entry = gRecordedScript[gRecordedScriptCount++];
  // Wipes what an unclosed move may have left, so that unused unit slots read 0.
  entry = {};
  entry.kind = static_cast<std::int16_t>(kRecordedAttack + static_cast<int>(gGame.attackKind));
  entry.x = static_cast<std::int16_t>(target.x);
  entry.y = static_cast<std::int16_t>(target.y);
  const hexUnitList_s& attackers = gGame.battleAttackers;
  // Only flagged attackers use up a slot; those beyond the entry's last slot are dropped.
  for (int i = 0, slot = 0; i < attackers.Size() && entry.units.contains(slot); ++i) {
    if (attackers.flags[i]) entry.units[slot++] = static_cast<std::int16_t>(attackers.ids[i]);
  }
}

void RecordScriptMove(UnitId unit, int slot, Hex target) {
  if (!IsRecordingScript()) return;
  // The stack's target is set only while recording.
  gGame.selectedStack.target = target;
  recordedOrder_s& entry = gRecordedScript[gRecordedScriptCount];
  entry.kind = static_cast<std::int16_t>(gGame.mapMode);
  entry.x = static_cast<std::int16_t>(target.x);
  entry.y = static_cast<std::int16_t>(target.y);
  entry.units[slot] = static_cast<std::int16_t>(unit);
}

void CloseRecordedMove() {
  if (IsRecordingScript()) ++gRecordedScriptCount;
}

}  // namespace qv
