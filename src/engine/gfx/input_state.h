#pragma once

#include <cstdint>

#include "engine/gfx/geometry.h"
#include "platform/events.h"

namespace qv {

// A key code is a typed character, a digit or upper-case letter pressed with Control, or a special key.
constexpr int SpecialKeyCode(platform::Key key) { return static_cast<int>(key) << 8; }

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyPageUp = SpecialKeyCode(platform::Key::PageUp);
inline constexpr int kKeyPageDown = SpecialKeyCode(platform::Key::PageDown);
inline constexpr int kKeyEnd = SpecialKeyCode(platform::Key::End);
inline constexpr int kKeyHome = SpecialKeyCode(platform::Key::Home);
inline constexpr int kKeyLeft = SpecialKeyCode(platform::Key::Left);
inline constexpr int kKeyUp = SpecialKeyCode(platform::Key::Up);
inline constexpr int kKeyRight = SpecialKeyCode(platform::Key::Right);
inline constexpr int kKeyDown = SpecialKeyCode(platform::Key::Down);
inline constexpr int kKeyInsert = SpecialKeyCode(platform::Key::Insert);
inline constexpr int kKeyDelete = SpecialKeyCode(platform::Key::Delete);
inline constexpr int kKeyF1 = SpecialKeyCode(platform::Key::F1);
inline constexpr int kKeyF2 = SpecialKeyCode(platform::Key::F2);
inline constexpr int kKeyF3 = SpecialKeyCode(platform::Key::F3);
inline constexpr int kKeyF4 = SpecialKeyCode(platform::Key::F4);
inline constexpr int kKeyF5 = SpecialKeyCode(platform::Key::F5);
inline constexpr int kKeyF6 = SpecialKeyCode(platform::Key::F6);
inline constexpr int kKeyF7 = SpecialKeyCode(platform::Key::F7);
inline constexpr int kKeyF8 = SpecialKeyCode(platform::Key::F8);
inline constexpr int kKeyF9 = SpecialKeyCode(platform::Key::F9);
inline constexpr int kKeyF10 = SpecialKeyCode(platform::Key::F10);
inline constexpr int kKeyF11 = SpecialKeyCode(platform::Key::F11);
inline constexpr int kKeyF12 = SpecialKeyCode(platform::Key::F12);

// What the user has done, as DrainWindowEvents records it. The dispatchers read it and clear what they consume.
struct InputState {
  Point pointer;
  Point lastMove;       // The same, but never overwritten by the game.
  Point click{-1, -1};  // Of the last press of either button; x is -1 once consumed.
  Point dragOrigin;     // Of the left press, while the button is held; otherwise (0, 0).

  bool leftClickPending = false;
  bool rightClickPending = false;
  bool mapClickPending = false;      // A left press, for the map's click handlers.
  bool elementClickPending = false;  // A left press, for the text entry; the release clears it.
  bool leftHeld = false;
  bool leftReleased = false;
  bool leftDoubleClick = false;
  bool rightDoubleClick = false;

  int wheelDelta = 0;  // platform::kWheelNotch for each notch away from the user.
  Point wheelPosition;
  bool wheelShift = false;
  bool wheelControl = false;

  int pendingKey = 0;   // A key code; 0 for none.
  bool typing = false;  // While set, keys wait their turn in place of overwriting the pending one.
  // As they were when the pending key was pressed: a quick hand has let go of them before the key is dispatched.
  bool keyShift = false;
  bool keyControl = false;
  platform::Key keyDown = platform::Key::None;
  bool shiftReported = false;  // As gEngine.onModifierChange last heard.
  bool controlReported = false;

  uint32_t pressTime = 0;  // Of the last left press or activation, as is activationTime.
  uint32_t activationTime = 0;
  uint32_t rightPressTime = 0;
  bool activated = false;  // The window has had the focus at least once.
};

extern InputState gInput;

// Records a key, pointer or focus event in gInput, or lets it skip the video that plays.
void RecordInputEvent(const platform::Event& event);

}  // namespace qv
