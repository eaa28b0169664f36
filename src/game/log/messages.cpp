/*
 * Decides whether a message from the rules reaches the player, then hands it to the front end. The
 * suppression flag is tested before anything is shown or written; after it come the computer's
 * turn, the display override and the player's combat message level, as each kind of message
 * requires. Combat lines can also go to a text file, whatever their level.
 */
#include "game/log/messages.h"

#include "engine/text/unicode.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/log/combat_message.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/turn/turn_logs.h"
#include "platform/files/files.h"

namespace qv {
namespace {

// The `displayOverride` from which timed messages appear in the computer's turn too.
constexpr int kOverrideShowsMessages = 2;
constexpr int kMillisecondsPerCentisecond = 10;

bool IsShownOnCombatScreen(int level) { return gCombatScreenShown && gPreferences.combatMessageLevel >= level; }

// A file that cannot be written just loses the line.
void DumpCombatMessage(int level, std::u16string_view text) {
  gFrontend->KeepAlive();
  const std::string line = ToNarrow(Format(u"%d,%d,%s", gCurrentBattle, level, text)) + "\r\n";
  platform::AppendTextFile(ToUtf8(BuildTurnLogPath(u"CombatMessages")), line);
}

}  // namespace

void ShowTimedMessage(std::u16string_view text) {
  if (gMessagesSuppressed) return;
  if (gGame.computerTurnActive && gGame.displayOverride < kOverrideShowsMessages) return;
  gFrontend->ShowTimedMessage(text);
}

void ShowTimedNotice(std::u16string_view text) {
  if (!gMessagesSuppressed) gFrontend->ShowTimedNotice(text);
}

void ShowMessageAndWait(std::u16string_view text) {
  if (!gMessagesSuppressed) gFrontend->ShowMessageAndWait(text);
}

// With the dump on, every level is wanted, because the file takes lines that the screen leaves
// out.
bool IsCombatMessageWanted(int level) {
  return !gMessagesSuppressed && (gCombatMessageDump || IsShownOnCombatScreen(level));
}

void LogCombatMessage(int level, std::u16string_view text) {
  if (gMessagesSuppressed) return;
  if (gCombatMessageDump) DumpCombatMessage(level, text);
  // Cleared even when the new line is not for the screen, so that an older line does not stay up
  // beside later events.
  gCombatMessageText.clear();
  if (IsShownOnCombatScreen(level)) gFrontend->ShowCombatMessage(text);
}

// Hands the front end milliseconds: 50 becomes 500.
void DelayCentiseconds(int centiseconds) {
  if (gGame.computerTurnActive && gPreferences.combatMessageLevel < 1) return;
  gFrontend->Delay(centiseconds * kMillisecondsPerCentisecond);
}

}  // namespace qv
