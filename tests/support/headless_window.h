#pragma once

#include "engine/gfx/geometry.h"
#include "platform/headless.h"

namespace qv {

// A focused, black, headless game window for the length of a test, with one font that every FONT_ id selects.
// Script its input with platform::ScriptClick and its kin; look with ScreenPixel. A modal loop
// that outlasts the script throws platform::ScriptExhausted. Images, fonts, theme and input are dropped at the end.
class HeadlessWindow {
 public:
  static constexpr int kFontId = 1;

  explicit HeadlessWindow(int width = 1280, int height = 768);
  ~HeadlessWindow();
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;
};

// A modal loop that waits on a worker thread polls with no input, and on a loaded machine the worker may not finish
// within the ordinary idle limit's polls. Tests that run server operations lift the limit to this.
inline constexpr int kWorkerWaitIdleLimitMs = 60'000'000;

// An image of one colour, to stand in for art; returns its slot.
int MakeSolidImage(int id, int width, int height, Color color);

// How many pixels of the area on the screen have that colour, alpha aside.
int CountScreenPixels(const Rect& area, Color color);

}  // namespace qv
