/*
 * Appends a break-down entry while recording is open, setting only its kind and first unit.
 */
#include "game/data/scripts.h"
#include "game/rules/move/recorded_moves.h"

namespace qv {

void RecordScriptValue(UnitId unit) {
  if (!IsRecordingScript()) return;
  recordedOrder_s& entry = gRecordedScript[gRecordedScriptCount++];
  entry.kind = kRecordedBreakDown;
  entry.units[0] = static_cast<std::int16_t>(unit);
}

}  // namespace qv
