#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace qv::platform {

// Digits and letters have their upper-case ASCII code: Key{'A'}.
enum class Key : uint8_t {
  kNone = 0,
  kBackspace = 0x08,
  kTab = 0x09,
  kReturn = 0x0D,
  kShift = 0x10,
  kControl = 0x11,
  kAlt = 0x12,
  kEscape = 0x1B,
  kSpace = 0x20,
  kPageUp = 0x21,
  kPageDown,
  kEnd,
  kHome,
  kLeft,
  kUp,
  kRight,
  kDown,
  kInsert = 0x2D,
  kDelete,
  kF1 = 0x70,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

// These keys also arrive as a character of the same code.
constexpr bool IsControlCharacter(Key key) {
  return key == Key::kBackspace || key == Key::kTab || key == Key::kReturn || key == Key::kEscape;
}

enum class Button : uint8_t { kLeft, kRight };

inline constexpr int kWheelNotch = 120;

struct Event {
  enum class Kind : uint8_t {
    kCloseRequested,
    kExposed,
    kResized,
    kMinimized,
    kRestored,
    kFocusGained,
    kFocusLost,
    kKeyDown,
    kKeyUp,
    kCharacter,  // Typed text; also Return, Escape, Backspace and Tab.
    kPointerMoved,
    kButtonDown,
    kButtonUp,
    kDoubleClick,  // Comes in place of the second kButtonDown.
    kWheel,
  };

  Kind kind = Kind::kExposed;
  Point position{};  // Pointer events, in window pixels.
  Size size{};       // kResized.
  Key key = Key::kNone;
  char16_t character = 0;
  Button button = Button::kLeft;
  int wheelDelta = 0;  // kWheelNotch for each notch away from the user.
};

// The next waiting event of the window, or of the script in headless mode. Never blocks.
std::optional<Event> PollEvent();

// Whether the key is held, as of the last event polled.
bool IsShiftHeld();
bool IsControlHeld();

}  // namespace qv::platform
