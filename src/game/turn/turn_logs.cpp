/*
 * Copies entries of the in-memory game log into text files. Each writer builds a `TurnLog`, which
 * starts with a heading, collects sections by category and is written out in one go. Heading and
 * path both take the turn, date and side from `gGame`, so a log must be written before the side or
 * the date changes.
 */
#include "game/turn/turn_logs.h"

#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/log/game_log.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr int kTitleIndent = 22;
constexpr int kRuleLength = 69;

enum class HeldBack : bool { LeftOut, Included };

class TurnLog {
 public:
  explicit TurnLog(std::u16string_view title) {
    AddLine(Format(u"Scenario: '%s'", gGame.scenarioName));
    AddLine(Format(u"Turn %3.3d %d-%d-%d %s", gGame.turn, gGame.month, gGame.day, gGame.year, gSideNames[gGame.side]));
    AddLine({});
    AddLine(std::u16string(kTitleIndent, u' ').append(title));
    AddLine(std::u16string(kRuleLength, u'_'));
    AddLine({});
  }

  void AddSection(LogCategory category, HeldBack heldBack = HeldBack::LeftOut) {
    for (const log_s& entry : gLog) {
      // Entries flagged as held back reach a file only if the caller asks for them, as the debug
      // log does.
      const bool wanted = heldBack == HeldBack::Included || (entry.flags & kLogHeldBack) == 0;
      if (entry.category == category && wanted) AddLine(entry.text);
    }
    // The blank line is added even when the category had no entries.
    AddLine({});
  }

  // A log that cannot be written is no reason to hold up the turn.
  void Write(std::u16string_view logName) const { platform::WriteTextFile(ToUtf8(BuildTurnLogPath(logName)), text_); }

 private:
  void AddLine(std::u16string_view line) { text_.append(ToNarrow(line)).append("\r\n"); }

  std::string text_;
};

bool IsInEventLog(LogCategory category) {
  // Debug entries join the event log in developer mode only.
  if (category == LogCategory::Debug) return gDeveloperMode;
  return category != LogCategory::Partisan && category != LogCategory::Ammo && category != LogCategory::Training;
}

}  // namespace

std::u16string BuildTurnLogPath(std::u16string_view logName) {
  const std::string folder = BuildSavePath(u"logs", u"");
  // An empty path tells the caller that the folder could not be made.
  if (!platform::MakeFolders(folder)) return {};
  const std::u16string_view gameKind = gGame.pbemGame ? u"PBEM" : gGame.onlineGame ? u"MP" : u"";
  // With the name "EventLog", a PBEM game on turn 7 gives "EventLogPBEM(Turn 007 ", then month,
  // day, year and the first two characters of the side's name.
  return FromUtf8(folder) + Format(u"/%s%s(Turn %3.3d %d-%d-%d %.2s).txt", logName, gameKind, gGame.turn, gGame.month,
                                   gGame.day, gGame.year, gSideNames[gGame.side]);
}

void WriteEventLogFile() {
  TurnLog log(u"Logistic Phase Report");
  // Category codes start at 1, and the sections follow in code order.
  for (int code = 1; code <= kLogCategoryCount; ++code) {
    if (const auto category = static_cast<LogCategory>(code); IsInEventLog(category)) log.AddSection(category);
  }
  log.Write(u"EventLog");
}

void WriteAirExecLogFile() {
  TurnLog log(u"Air Execution Log");
  log.AddSection(LogCategory::AirExecution);
  log.Write(u"AirExecLog");
}

void WriteDebugLogFile() {
  TurnLog log(u"Debug Log");
  log.AddSection(LogCategory::Debug, HeldBack::Included);
  log.Write(u"DebugLog");
}

}  // namespace qv
