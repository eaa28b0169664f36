/*
 * Draws a labelled rectangle over the map in separate layers, so that a derived counter's Draw can
 * pick the ones it wants. The fills and the label take their colour from one helper, which fades
 * inactive counters and brightens the one under the pointer, and they are clipped to the map. The
 * label is placed from an anchor that the centring methods compute from the rectangle, so these
 * must run before DrawText, and again whenever the rectangle moves.
 */
#include "ui/map/art/map_counter.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/hex_grid.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_modes.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kInactiveAlpha = 0x66;
constexpr int kHighlightPercent = 110;
constexpr int kLowerBandPercent = 30;
constexpr int kLightBackground = 126;  // the luminance from which the label is dark
constexpr Color kDarkText = 0xFF333333;
constexpr int kHoverGrowth = 2;
constexpr int kSidePanelFrame = 11;

// Fading sets the alpha and brightening keeps it, so an inactive counter under the pointer gets
// both.
Color Shown(const mapCounter_c& counter, Color color) {
  if (counter.inactive) color = SetColourAlpha(color, kInactiveAlpha);
  return counter.IsHighlighted() ? ScaleColour(color, kHighlightPercent) : color;
}

void ShadeInMap(const Rect& rect, Color color) {
  const Rect clip = MapClipRect();
  ShadeRect(rect, color, &clip);
}

}  // namespace

mapCounter_c::mapCounter_c(const Rect& rect, Color color, std::u16string label, Color textColor, int ownerA, int ownerB)
    : rect(rect),
      color(color),
      label(std::move(label)),
      textColor(textColor),
      ownerA(ownerA),
      ownerB(ownerB),
      scroll{gMapGrid.scrollX, gMapGrid.scrollY} {}

void mapCounter_c::DrawBackground() { ShadeInMap(rect, Shown(*this, color)); }

// The growth is written into rect itself, so whatever is drawn or hit-tested afterwards uses the
// larger rectangle.
void mapCounter_c::DrawHoverFrame() {
  if (inactive) return;
  const bool highlighted = IsHighlighted();
  if (highlighted) {
    rect.left -= kHoverGrowth;
    rect.top -= kHoverGrowth;
  }
  DrawFrameShadow(CounterFrameOf(CounterFrameKind::Shadow), rect, highlighted ? 1 : 0);
}

void mapCounter_c::DrawTwoToneBackground(int bandHeight) {
  const Color shown = Shown(*this, color);
  ShadeInMap(rect, shown);
  // This darker fill lies on top of the first one. A channel of 200 becomes 60 here, or 66 when
  // highlighting has already raised it to 220.
  ShadeInMap({rect.left, rect.top + bandHeight, rect.right, rect.bottom}, ScaleColour(shown, kLowerBandPercent));
}

void mapCounter_c::DrawTypeFrame() {
  if (!inactive) DrawFlagStrip(type, rect);
  DrawFrame(CounterFrameOf(type), rect, inactive);
}

void mapCounter_c::DrawText() {
  // Overwrites the stored text colour on each draw. The choice rests on the plain background
  // colour, so hovering cannot flip the label between light and dark.
  textColor = Shown(*this, ColourLuminance(color) < kLightBackground ? GC_MAIN_TEXT : kDarkText);
  const Point origin = CenteredTextOrigin({labelAnchor.x, labelAnchor.y - 1}, label);
  const Rect clip = MapClipRect();
  DrawGuiText(origin.x, origin.y, label, &clip, textColor);
}

void mapCounter_c::CentreLabel() { CentreLabelInBand(rect.Height()); }

void mapCounter_c::CentreLabelInBand(int bandHeight) {
  labelAnchor = {rect.left + rect.Width() / 2, rect.top + bandHeight / 2};
}

void mapCounter_c::ShiftLabel(int dx, int dy) { labelAnchor = {labelAnchor.x + dx, labelAnchor.y + dy}; }

bool mapCounter_c::IsHighlighted() const {
  const Point mouse = gInput.pointer;
  if (!rect.Contains(mouse) || IsOverOpenDropDown(mouse.x, mouse.y)) return false;
  // The panel hides counters only while a map selection is active. With a screen of 1920 and a
  // panel of 300, it covers x from 1610 on.
  const bool overSidePanel = mouse.x > ScreenWidth() - gSidePanelWidth - kSidePanelFrame && IsMapSelectionActive();
  return !overSidePanel && !IsSpecialMapModeActive();
}

Color ScaleColour(Color color, int percent) {
  // Capped because brightening can overflow a channel: 240 at 110 percent would be 264.
  const auto scale = [percent](int channel) { return std::min(channel * percent / 100, 255); };
  return Argb(AlphaOf(color), scale(RedOf(color)), scale(GreenOf(color)), scale(BlueOf(color)));
}

}  // namespace qv
