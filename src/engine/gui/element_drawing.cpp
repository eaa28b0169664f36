/*
 * Draws a list's elements and decides which of them scrolling leaves out. DrawWithin settles the
 * layout, paints the background, then draws the elements in list order and the scroll bars on top.
 * A text or picture that the scroll area's edge would cut is omitted whole, while lines and boxes
 * that stand alone are clipped. Blocks and row bands are judged together with the elements they
 * belong to.
 */
#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/element_list.h"
#include "engine/gui/scoped_font.h"
#include "engine/gui/scroll_bars.h"
#include "engine/gui/windows.h"

namespace qv {
namespace {

// Edges included, since a thin line's bounds have no area.
bool Touches(const Rect& a, const Rect& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

void DrawPart(const EngGui& list, const EngGuiPart& part, Point origin, int state, const Rect& clip) {
  const int x = origin.x + part.offset.x;
  const int y = origin.y + part.offset.y;
  switch (part.type) {
    case EngGuiPart::Type::Line:
      DrawLineInClip(x - 1, y - 1, origin.x + part.lineEnd.x - 1, origin.y + part.lineEnd.y - 1, part.color, &clip,
                     part.lineWidth);
      break;
    case EngGuiPart::Type::Box:
      // Painted whole: a painter may stretch its art over the box.
      if (const Rect box{x, y, origin.x + part.lineEnd.x, origin.y + part.lineEnd.y}; !box.Intersection(clip).IsEmpty())
        part.paint(box, part.color);
      break;
    case EngGuiPart::Type::Image: DrawImage(part.image, x, y, &clip, part.color, {.zoom = part.scale}); break;
    case EngGuiPart::Type::Text:
      if (part.font != CurrentFontIndex()) SelectFontIndex(part.font);
      // The part's own colour applies just in the normal state and with a mask; otherwise the
      // list's colour for the state is used.
      DrawGlyphText(x, y, part.stateMask != 0 && state == kStateNormal ? part.color : list.classColors.at(state),
                    part.text, &clip);
      break;
  }
}

// True for a span that would fit in the area but sticks out of it. With an area from 100 to 200, a
// text from 195 to 207 is cut, and one ending at exactly 200 is not. A span longer than the area
// is never called cut, since it could then not be shown at any scroll position.
bool CutAlong(bool scrolls, int low, int high, int areaLow, int areaHigh) {
  return scrolls && high - low <= areaHigh - areaLow && (low < areaLow || high > areaHigh);
}

bool CutUpOrDown(const EngGui& list, const Rect& rect) {
  const Rect& area = list.ScrollArea();
  return CutAlong(list.vertical.allowed, rect.top, rect.bottom, area.top, area.bottom);
}

// A direction in which the list may not scroll does not count, as no scrolling could bring the
// rest into view.
bool CutByScrolling(const EngGui& list, const Rect& rect) {
  const Rect& area = list.ScrollArea();
  return CutUpOrDown(list, rect) || CutAlong(list.horizontal.allowed, rect.left, rect.right, area.left, area.right);
}

// What a part shows: a picture's transparent margin is nothing that an edge could cut.
Rect ShownBounds(const EngGuiPart& part) {
  const Rect whole = PartBounds(part);
  const imageSlot_s* image = part.type == EngGuiPart::Type::Image ? FindImage(part.image) : nullptr;
  // Without a known opaque area the full image rectangle has to serve.
  if (!image || image->visible.IsEmpty()) return whole;
  const Rect& visible = image->visible;
  return {whole.left + ScaleByZoom(visible.left, part.scale), whole.top + ScaleByZoom(visible.top, part.scale),
          whole.left + ScaleByZoom(visible.right, part.scale), whole.top + ScaleByZoom(visible.bottom, part.scale)};
}

bool IsTextOrPicture(const EngGuiPart& part) {
  return part.type == EngGuiPart::Type::Text || part.type == EngGuiPart::Type::Image;
}

bool IsImageButton(const EngGuiElement& element) {
  // The check for parts is needed because all_of is true for an empty range.
  return element.callback && !element.parts.empty() && std::ranges::all_of(element.parts, [](const EngGuiPart& part) {
           return part.type == EngGuiPart::Type::Image;
         });
}

// A rectangle given like the element's bounds.
Rect OnScreen(const EngGui& list, const EngGuiElement& element, const Rect& rect) {
  // The difference between the two bounds holds the view's corner and the scroll offset. If the
  // element's top is 50 in the list and 130 on the screen, the rectangle moves down by 80.
  const Rect bounds = list.ScreenBounds(element);
  return rect.Moved(bounds.left - element.bounds.left, bounds.top - element.bounds.top);
}

// A block goes with its lines, so no lone line of it is drawn at the area's edge either.
bool IsBlockLeftOut(const EngGui& list, const EngGuiElement& element) {
  return CutByScrolling(list, OnScreen(list, element, *element.block));
}

// Looks up and down only, so a row scrolled partly sideways still keeps its band. One text or
// picture that is not cut is enough to keep the row, and a row that has neither counts as shown.
bool IsRowTextLeftOut(const EngGui& list, const EngGuiElement& row) {
  if (row.IsFixed()) return false;
  if (row.block) return CutUpOrDown(list, OnScreen(list, row, *row.block));
  const Point origin = list.ScreenOrigin(row);
  bool hasText = false;
  for (const EngGuiPart& part : row.parts) {
    if (!IsTextOrPicture(part)) continue;
    hasText = true;
    if (!CutUpOrDown(list, ShownBounds(part).Moved(origin.x, origin.y))) return false;
  }
  return hasText;
}

// A band goes by its row's texts alone, up and down: its own bounds reach past them, and across the row it spans the
// columns, some of which may be scrolled out while the row shows. Behind a row of several lines it shows while any of
// them does.
bool IsBandLeftOut(const EngGui& list, const EngGuiElement& band) {
  const std::vector<EngGuiElement>& elements = list.Elements();
  // An index outside the list makes the test false, so the band is then drawn.
  return std::ranges::all_of(band.bandOf, [&](int text) {
    return text >= 0 && text < std::ssize(elements) && IsRowTextLeftOut(list, elements[text]);
  });
}

void DrawElement(const EngGui& list, const EngGuiElement& element, const Rect& clip) {
  const Rect bounds = list.ScreenBounds(element);
  if (!element.visible || !Touches(bounds, clip)) return;
  if (IsElementLeftOut(list, element)) return;
  // The box goes first so that the element's texts lie over it.
  if (element.dropDown) element.dropDown->DrawBox(clip);

  // The disabled look is chosen for this drawing alone; the stored state is untouched and returns
  // when the filter no longer excludes the element.
  const int state = list.IsEnabled(element) ? element.state : kStateDisabled;
  const Point origin = list.ScreenOrigin(element);
  for (const EngGuiPart& part : element.parts) {
    // Bit n stands for state n: hovered and pressed together are state 3, which tests bit value 8.
    // A mask of 0 passes in every state.
    if (part.stateMask != 0 && (part.stateMask & 1 << state) == 0) continue;
    if (IsPartLeftOut(list, element, part)) continue;
    const Color background = part.stateMask != 0 ? part.background : list.classBackgrounds.at(state);
    // The bar covers the whole element, so it is drawn once, with the first part. If that part is
    // skipped above, there is no bar.
    if (background != 0 && &part == &element.parts.front()) ShadeRect(bounds.Grown(2, 2), background, &clip);
    DrawPart(list, part, origin, state, clip);
  }
}

}  // namespace

// The order of the tests matters: a fixed element is never left out, a block outranks a band, and
// both outrank the part's own bounds.
bool IsPartLeftOut(const EngGui& list, const EngGuiElement& element, const EngGuiPart& part) {
  if (element.IsFixed()) return false;
  if (element.block) return IsBlockLeftOut(list, element);
  if (!element.bandOf.empty()) return IsBandLeftOut(list, element);
  if (!IsTextOrPicture(part)) return false;
  const Point origin = list.ScreenOrigin(element);
  return CutByScrolling(list, ShownBounds(part).Moved(origin.x, origin.y));
}

bool IsElementLeftOut(const EngGui& list, const EngGuiElement& element) {
  // An element without parts must be caught here, since all_of below would report it as left out
  // and its menu's box would not be drawn.
  if (element.IsFixed() || element.parts.empty()) return false;
  if (element.block) return IsBlockLeftOut(list, element);
  if (!element.bandOf.empty()) return IsBandLeftOut(list, element);
  // Judged by the full bounds, margins included, so that all its images come and go together
  // whatever state is showing.
  if (IsImageButton(element)) return CutByScrolling(list, list.ScreenBounds(element));
  return std::ranges::all_of(element.parts, [&](const EngGuiPart& part) { return IsPartLeftOut(list, element, part); });
}

void DrawLineInClip(int x1, int y1, int x2, int y2, Color color, const Rect* clip, int width) {
  // A thick level line becomes a rectangle around y: width 5 at y 20 covers 18 to 23, the lower
  // edge excluded.
  if (y1 == y2 && width > 1) {
    ShadeRect({std::min(x1, x2), y1 - width / 2, std::max(x1, x2), y1 - width / 2 + width}, color, clip);
  } else {
    DrawLine(x1, y1, x2, y2, color, clip, static_cast<float>(width));
  }
}

void EngGui::Draw() { DrawWithin(GetWindowClipRect(window)); }

void EngGui::DrawWithin(const Rect& limits) {
  if (!visible) return;
  // Has to precede any use of view_ and scrollArea_ below.
  UpdateLayout();
  // The frame replaces the plain background and gets the whole view, whereas the fill covers just
  // the limits.
  if (frame) {
    frame(view_);
  } else if (backgroundColor != 0) {
    FillRect(limits, backgroundColor);
  }

  const ScopedFont font;
  const Rect viewClip = view_.Intersection(limits);
  const Rect scrollClip = scrollArea_.Intersection(limits);
  for (const EngGuiElement& element : elements_) {
    // Runs before the element is drawn, so the box appears with what the pointer has just changed.
    if (element.dropDown && element.visible) element.dropDown->FollowPointer();
    DrawElement(*this, element, element.IsFixed() ? viewClip : scrollClip);
  }
  DrawScrollBars(*this, limits);
}

}  // namespace qv
