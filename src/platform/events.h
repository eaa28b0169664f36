#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace qv::platform {

// Digits and letters have their upper-case ASCII code: Key{'A'}.
enum class Key : uint8_t {
  None = 0,
  Backspace = 0x08,
  Tab = 0x09,
  Return = 0x0D,
  Shift = 0x10,
  Control = 0x11,
  Alt = 0x12,
  Escape = 0x1B,
  Space = 0x20,
  PageUp = 0x21,
  PageDown,
  End,
  Home,
  Left,
  Up,
  Right,
  Down,
  Insert = 0x2D,
  Delete,
  F1 = 0x70,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// These keys also arrive as a character of the same code.
constexpr bool IsControlCharacter(Key key) {
  return key == Key::Backspace || key == Key::Tab || key == Key::Return || key == Key::Escape;
}

enum class Button : uint8_t { Left, Right };

inline constexpr int kWheelNotch = 120;

struct Event {
  enum class Kind : uint8_t {
    CloseRequested,
    Exposed,
    Resized,
    Minimized,
    Restored,
    FocusGained,
    FocusLost,
    KeyDown,
    KeyUp,
    Character,  // Typed text; also Return, Escape, Backspace and Tab.
    PointerMoved,
    ButtonDown,
    ButtonUp,
    DoubleClick,  // Comes in place of the second ButtonDown.
    Wheel,
  };

  Kind kind = Kind::Exposed;
  Point position{};  // Pointer events, in window pixels.
  Size size{};       // kResized.
  Key key = Key::None;
  char16_t character = 0;
  Button button = Button::Left;
  int wheelDelta = 0;  // kWheelNotch for each notch away from the user.
};

// The next waiting event of the window, or of the script in headless mode. Never blocks.
std::optional<Event> PollEvent();

// Whether the key is held, as of the last event polled.
bool IsShiftHeld();
bool IsControlHeld();

}  // namespace qv::platform
