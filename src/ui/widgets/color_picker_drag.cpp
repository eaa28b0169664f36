#include <algorithm>

#include "engine/gfx/input_state.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "ui/widgets/color_picker.h"

namespace qv {
namespace {

constexpr int kMargin = 15;
constexpr int kHueBarLeft = 10;  // from the square's right edge
constexpr int kHueBarRight = 30;
constexpr int kDragFrameMs = 15;
constexpr double kFullCircle = 360;

bool IsWithin(int value, int low, int high) { return value >= low && value <= high; }

// Whole percent steps, as a fraction.
double StepsAlong(int pixels, int stepSize) { return std::min(pixels / stepSize, 100) / 100.0; }

// False when the point lies on neither the square nor the bar.
bool PickAt(const ColorPicker& picker, Point point, HsvColor& hsv) {
  const int x = point.x - picker.x;
  const int y = point.y - picker.y - kMargin;
  const int innerWidth = picker.width - 2 * kMargin;
  const int innerHeight = picker.height - 2 * kMargin;

  if (IsWithin(x - kMargin, 0, innerWidth) && IsWithin(y, 0, innerHeight) && innerWidth >= 100 && innerHeight >= 100) {
    hsv.saturation = StepsAlong(x - kMargin, innerWidth / 100);
    hsv.value = 1 - StepsAlong(y, innerHeight / 100);
    return true;
  }
  if (IsWithin(x - picker.width, kHueBarLeft, kHueBarRight) && IsWithin(y, 0, picker.height) && innerHeight > 0) {
    const double hue = kFullCircle / innerHeight * y;
    hsv.hue = hue < kFullCircle ? hue : 0;
    return true;
  }
  return false;
}

int ToChannel(double fraction) { return static_cast<int>(fraction * 255); }

}  // namespace

int DragColorPicker(int /*window*/, int /*x*/, int /*y*/) {
  Color& color = gColorPicker.color;
  // Kept for the whole drag: a grey or black colour would lose its hue on the way through RGB.
  HsvColor hsv = RgbToHsv({RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0});
  // The point pressed counts even when the button is up by now, so that a quick click picks as a drag does.
  for (bool picked = gColorPicker.shown && PickAt(gColorPicker, gInput.pointer, hsv); picked;
       picked = gColorPicker.shown && gInput.leftHeld && PickAt(gColorPicker, gInput.pointer, hsv)) {
    const RgbColor rgb = HsvToRgb(hsv);
    color = Rgb(ToChannel(rgb.red), ToChannel(rgb.green), ToChannel(rgb.blue));
    PumpMessages();
    RedrawAllWindows();
    gRedrawPending = true;
    if (gCurrentScreen == kWindowTagColor) InvalidateWindow(kWindowTagColor);
    if (gInput.leftHeld) platform::SleepMs(kDragFrameMs);
  }
  return kInputHandled;
}

}  // namespace qv
