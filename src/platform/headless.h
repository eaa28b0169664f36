#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/events.h"

// Headless mode: no display and no sound, a virtual clock, and input that comes from a script. Drawing gives the
// same pixels as in a real window. The window is always focused. The clock moves only in SleepMs, and by 1 ms each
// time PollEvent finds nothing, so that a loop which only pumps input still sees time pass.
namespace qv::platform {

// Enters headless mode, or starts it afresh: an empty script, no held keys, an empty clipboard, no idle limit.
void StartHeadless();
bool IsHeadless();

// The engine holds one key and one click at a time, so the steps of a script keep a human distance.
inline constexpr int kScriptPauseMs = 250;

// Each of these appends one step, which is due a pause after the step before it was delivered.
void ScriptEvent(const Event& event, int pauseMs = kScriptPauseMs);
void ScriptPointerMove(Point position);
void ScriptButtonDown(Point position, Button button = Button::Left);
void ScriptButtonUp(Point position, Button button = Button::Left);
void ScriptClick(Point position, Button button = Button::Left);
void ScriptDoubleClick(Point position, Button button = Button::Left);
void ScriptWheel(Point position, int notches);  // Positive is away from the user.
void ScriptKeyDown(Key key);                    // With ScriptKeyUp: to hold Shift or Control.
void ScriptKeyUp(Key key);
void ScriptKey(Key key);  // Press and release. Letters and digits type nothing: that is ScriptText.
void ScriptText(std::u16string_view text);
void ScriptResize(Size size);
void ScriptWait(int milliseconds);
// Runs the action from inside the input pump: the way to look at the screen while a modal loop runs.
void ScriptAction(std::function<void()> action);

bool IsScriptFinished();

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the program still waits for input, and the script has none left") {}
};

// Seconds since 1970 for a file written now: the second at which headless mode started, moved on by the virtual
// clock. Real times would make a run that lists files by date depend on the speed of the machine.
std::int64_t HeadlessFileTime();

// Makes PollEvent throw ScriptExhausted once it has found the script empty for this long, in place of hanging a
// test in a modal loop. 0 means no limit.
void SetScriptIdleLimit(int milliseconds);

}  // namespace qv::platform
