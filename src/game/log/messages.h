// Messages from the rules to the player. While `gMessagesSuppressed` is set none is shown or written.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/format.h"

namespace qv {

// Shows the text for the player's message delay; not during the computer's turn unless the display is forced.
void ShowTimedMessage(std::u16string_view text);
// The same in anybody's turn, and taking no input meanwhile.
void ShowTimedNotice(std::u16string_view text);
// Shows the text until the player clicks or presses a key.
void ShowMessageAndWait(std::u16string_view text);
// Shows a line on the combat screen when the player's message level is at least `level`.
void LogCombatMessage(int level, std::u16string_view text);
// True when such a line would be shown or written, and so is worth putting together.
bool IsCombatMessageWanted(int level);
// Pauses, except in the computer's turn with combat messages off.
void DelayCentiseconds(int centiseconds);

template <typename First, typename... Rest>
void ShowTimedMessage(std::u16string_view format, const First& first, const Rest&... rest) {
  ShowTimedMessage(Format(format, first, rest...));
}

template <typename First, typename... Rest>
void ShowTimedNotice(std::u16string_view format, const First& first, const Rest&... rest) {
  ShowTimedNotice(Format(format, first, rest...));
}

template <typename First, typename... Rest>
void ShowMessageAndWait(std::u16string_view format, const First& first, const Rest&... rest) {
  ShowMessageAndWait(Format(format, first, rest...));
}

template <typename First, typename... Rest>
void LogCombatMessage(int level, std::u16string_view format, const First& first, const Rest&... rest) {
  // Battles report every shot, so lines that nobody will read are not formatted.
  LogCombatMessage(level, IsCombatMessageWanted(level) ? Format(format, first, rest...) : std::u16string());
}

}  // namespace qv
