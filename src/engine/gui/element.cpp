/*
 * Measures elements and their parts and changes their state bits. Part bounds are relative to the
 * element's position; UpdateBounds joins them and moves the result by that position, giving a
 * rectangle relative to the list's view.
 */
#include "engine/gui/element.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/drop_down.h"

namespace qv {
namespace {

Rect TextBounds(const EngGuiPart& part) {
  return Rect::FromSize(part.offset.x, part.offset.y, TextWidth(part.text, part.font), TextHeight(part.font));
}

Rect ImageBounds(const EngGuiPart& part) {
  const imageSlot_s* image = FindImage(part.image);
  if (!image) return Rect::FromSize(part.offset.x, part.offset.y, 0, 0);
  // The image's origin is the point that lands on the offset: an offset of 10 with a scaled origin
  // of 4 puts the left edge at 6.
  return Rect::FromSize(part.offset.x - ScaleByZoom(image->origin.x, part.scale),
                        part.offset.y - ScaleByZoom(image->origin.y, part.scale), ScaleByZoom(image->width, part.scale),
                        ScaleByZoom(image->height, part.scale));
}

Rect LineBounds(const EngGuiPart& part) {
  constexpr int kLargestHalfWidth = 127;
  const auto [left, right] = std::minmax(part.offset.x, part.lineEnd.x);
  const auto [top, bottom] = std::minmax(part.offset.y, part.lineEnd.y);
  // Thickness is added above and below only: width 5 gives 2 on each side, width 1 gives none.
  return Rect{left, top, right, bottom}.Grown(0, std::clamp(part.lineWidth / 2, 0, kLargestHalfWidth));
}

}  // namespace

bool ChangeStateBit(int& state, ElementState bit, bool on) {
  // Disabled (4) and selected (5) are whole values and not sets of bits, so flipping a bit in them
  // would yield a different state.
  if (state >= kStateDisabled || ((state & bit) != 0) == on) return false;
  state ^= bit;
  return true;
}

Rect PartBounds(const EngGuiPart& part) {
  switch (part.type) {
    case EngGuiPart::Type::Text: return TextBounds(part);
    case EngGuiPart::Type::Image: return ImageBounds(part);
    case EngGuiPart::Type::Box: return {part.offset.x, part.offset.y, part.lineEnd.x, part.lineEnd.y};
    case EngGuiPart::Type::Line: break;
  }
  return LineBounds(part);
}

std::u16string_view EngGuiElement::Text() const {
  for (const EngGuiPart& part : parts) {
    if (!part.text.empty()) return part.text;
  }
  return {};
}

void EngGuiElement::UpdateBounds() {
  Rect all;
  // A menu that reports a box size overrides the parts, even if they are larger.
  if (const std::optional<Size> box = dropDown ? dropDown->BoxSize() : std::nullopt) {
    all = {0, 0, box->width, box->height};
  } else {
    for (const EngGuiPart& part : parts)
      all = &part == &parts.front() ? PartBounds(part) : Enclosing(all, PartBounds(part));
  }
  bounds = all.Moved(position.x, position.y);
}

}  // namespace qv
