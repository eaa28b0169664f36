#pragma once

#include <string>
#include <string_view>

// Text copies of the game log, one file for each log, turn and side.

namespace qv {

// The path of this turn's file of the named log, in the game's "logs" folder, which it creates.
std::u16string BuildTurnLogPath(std::u16string_view logName);
// Writes the logistics report.
void WriteEventLogFile();
// Writes the air execution entries.
void WriteAirExecLogFile();
// Writes the timing and debugging entries.
void WriteDebugLogFile();

}  // namespace qv
