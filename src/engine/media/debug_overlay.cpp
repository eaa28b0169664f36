/*
 * Keeps debug lines sorted by kind and draws them downwards from the top of the screen.
 */
#include "engine/media/debug_overlay.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"

namespace qv {

void ShowDebug_c::AddLine(int kind, std::u16string text, int keep) {
  // The upper bound puts a new line after the older ones of its kind and keeps the order that
  // equal_range needs.
  lines_.insert(std::ranges::upper_bound(lines_, kind, {}, &Line::kind), {kind, std::move(text)});
  const auto ofKind = std::ranges::equal_range(lines_, kind, {}, &Line::kind);
  // With four lines and a keep of 3, the first and oldest goes.
  if (std::ssize(ofKind) > keep) lines_.erase(ofKind.begin(), ofKind.end() - keep);
  AddOverlayDrawer(*this);
}

void ShowDebug_c::Draw() {
  constexpr Color kMagenta = 0xFFFF00FF;
  const int screenFont = CurrentFontIndex();
  SelectFont(FONT_SMALL);
  int y = 0;
  for (const Line& line : lines_) {
    DrawGuiText(0, y, line.text, nullptr, kMagenta);
    y += TextHeight() + 1;
  }
  SelectFontIndex(screenFont);
}

ShowDebug_c& DebugOverlay() {
  static ShowDebug_c overlay;
  return overlay;
}

}  // namespace qv
