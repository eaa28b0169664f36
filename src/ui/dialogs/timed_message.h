#pragma once

#include <string_view>

namespace qv {

// The messages that need no answer. Screens call the functions of game/log/messages.h, which come here.

enum class MessageHold {
  Delay,         // for the message delay
  DelayBlocked,  // the same, taking no input
  UntilInput,    // until a click or a key
};

void HoldMessage(std::u16string_view text, MessageHold hold);
// Shows a line on the combat screen, for the combat message delay and for as long as that is paused.
void HoldCombatMessage(std::u16string_view text);

// The draw callback of the timed message window.
void DrawTimedMessageWindow();

// A notice, a question or the progress of a save is up: the map beneath describes no hex until it goes.
bool IsMessageWaiting();

}  // namespace qv
