#pragma once

#include <string_view>

#include "engine/text/format.h"

// The message window. It always offers "Yes" and "No", so one call serves notices and questions alike; it blocks until
// the player answers, and is true for yes. "~" breaks a line. A text given alone is shown as it stands.
namespace qv {

// While set, the window is drawn as the picture of the exit question.
inline bool gMessageHasBackground = false;

// With `closeFrontPanel` the screen in front is closed meanwhile.
bool ShowModalMessage(bool closeFrontPanel, std::u16string_view text);

inline bool ShowMessage(std::u16string_view text) { return ShowModalMessage(true, text); }
inline bool ShowMessageModeless(std::u16string_view text) { return ShowModalMessage(false, text); }

template <class First, class... Rest>
bool ShowMessage(std::u16string_view format, const First& first, const Rest&... rest) {
  return ShowMessage(Format(format, first, rest...));
}

template <class First, class... Rest>
bool ShowMessageModeless(std::u16string_view format, const First& first, const Rest&... rest) {
  return ShowMessageModeless(Format(format, first, rest...));
}

// The callbacks of its panel.
void BuildMessageWindow(int window);
void DrawMessageWindow(int window);
// Escape answers "No", as closing any other window does.
int MessageWindowKey(int window, int key);

// Takes the tooltip under the pointer off the screen, and draws the screen without it, before a command closes that
// screen: the last picture of a closed screen stays under the prompts and questions that come next.
void TakeDownTooltip();

// Asks "Exit the game ?" and on yes ends the main loop.
bool ConfirmExitGame();

}  // namespace qv
