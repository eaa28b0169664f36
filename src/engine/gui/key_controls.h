#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/gfx/geometry.h"
#include "engine/gui/element.h"

// Key controls: rectangles of a window that react to the pointer and to a key. The game uses them, placed off the
// screen, for its keyboard commands.

namespace qv {

inline constexpr int kOffScreen = 99999;
// The control that Escape finds, whatever its key.
inline constexpr int kEscapeControlId = 100'000'000;

struct keyControl_s {
  std::u16string label;
  std::array<int, kStateCount> stateImages{-1, -1, -1, -1, -1, -1};  // slots
  std::array<Color, kStateCount> stateFills{0xa0a0a0, 0xb0b0b0, 0xa0a0a0, 0xb0b0b0, 0x909090, 0x000000};
  Rect rect{};
  Point textPosition{};
  int key = 0;
  int id = 0;  // 0 marks a free slot; a negative id a disabled control
  int state = kStateNormal;
  int window = 0;  // index; 0 means every window
  std::optional<std::uint32_t> lastActivation;
  std::optional<Rect> clip;
  ClickHandler handler;
  std::function<void(keyControl_s&)> preDraw;
  bool imageControl = false;
  bool filled = false;
  bool doublePressGuard = false;  // works only when pressed twice in quick succession
  bool hidden = false;            // still answers its key
  bool switchesWindows = false;   // in place of running the handler
  int hideWindowKey = 0;
  int showWindowKey = 0;
};

// False when the table exists already.
bool InitMenuSystem(int capacity);
void SetMinimumLabelWidth(int width);

// Adds a control to the clip window. An id of 0 takes the next free one; an x of -1 places it below the control
// added last. False when the table is full.
bool AddKeyControl(int id, int x, int y, int key, ClickHandler handler, std::u16string label = {});
// A control sized by its six images (ids from `firstImageId` on) or else by its label.
keyControl_s InitControlRecord(int id, int x, int y, int firstImageId, std::u16string label);
// Its slot, or -1 when the table is full.
int AddControlRecord(keyControl_s control, bool draw);
int NextFreeControlId();
// An id of 0 means every control, a negative window every window.
void RemoveControls(int id, int window);

// The first control of the window, or of every window, that the key works in either letter case. Null for none.
keyControl_s* FindControlByKey(int key, int window);
void SetControlState(int id, int state, bool present);
void DrawControl(keyControl_s& control, bool present, const Rect* clip = nullptr);

// One round of input for key controls and for left clicks on elements; without `take` controls only light up.
// Answers kInputTaken when a control ran, the id of a control that had nothing to run, the hit id of a clicked
// element or scroll bar from 10,000,000 up, else -1.
int DispatchControls(bool take = true, bool pump = true, int sleepMs = 1);

}  // namespace qv
