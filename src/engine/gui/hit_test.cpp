/*
 * Finds the element under a point and keeps the hover bits of all live lists in step with it. A
 * captured list answers first; otherwise windows are tried from the top of the stacking order
 * down, the lists of a window in chain order, and in a list the scroll bars before the elements.
 * The hit carries the list and the element's index, which the highlight step uses to find its
 * target. Lookups by hotkey and by window key walk the same chain without a point.
 */
#include <algorithm>
#include <ranges>

#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"

namespace qv {
namespace {

// The point is relative to the element's origin. It is scaled back to the image's own pixels, so
// at twice the natural zoom a point 10 pixels into the part reads pixel 5. A pixel that cannot be
// read counts as transparent.
bool IsOpaqueAt(const EngGuiPart& part, Point point) {
  const Rect area = PartBounds(part);
  if (part.type != EngGuiPart::Type::Image || !area.Contains(point)) return false;
  const std::optional<Color> pixel = ReadImagePixel(part.image, UnscaleByZoom(point.x - area.left, part.scale),
                                                    UnscaleByZoom(point.y - area.top, part.scale));
  return pixel && AlphaOf(*pixel) != 0;
}

bool IsOnElement(const EngGui& list, const EngGuiElement& element, Point point) {
  if (!element.visible || !list.ScreenBounds(element).Contains(point) || !list.ViewRect().Contains(point)) return false;
  if (!element.IsFixed() && (!list.ScrollArea().Contains(point) || IsElementLeftOut(list, element))) return false;
  if (!element.imageFrames) return true;
  const Point origin = list.ScreenOrigin(element);
  // Parts are tested whatever state they belong to, so a button's clickable shape does not change
  // when it is hovered or pressed.
  return std::ranges::any_of(element.parts, [&](const EngGuiPart& part) {
    return IsOpaqueAt(part, {point.x - origin.x, point.y - origin.y});
  });
}

ElementHit MakeHit(EngGui& list, int id, int index, Point point = {}) {
  return {.id = id, .window = list.window, .x = point.x, .y = point.y, .index = index, .list = &list};
}

ElementHit HitInList(EngGui& list, Point point) {
  for (ScrollAxes axis : {kScrollVertical, kScrollHorizontal}) {
    if (list.ShowsBar(axis) && list.Axis(axis).track.Contains(point)) {
      return MakeHit(list, axis == kScrollVertical ? kHitVerticalBar : kHitHorizontalBar, 0, point);
    }
  }
  // Going backwards lets the element added last win where two overlap. Elements with id 0 never
  // take a hit.
  for (int index = list.Count() - 1; index >= 0; --index) {
    const EngGuiElement& element = list.Elements()[index];
    if (element.id != 0 && element.state < kStateDisabled && IsOnElement(list, element, point)) {
      return MakeHit(list, element.id, index, point);
    }
  }
  return {};
}

// An open drop-down list hides everything under it.
bool IsCovered(const EngGui& list, Point point) {
  // The menu's own row list is exempt, or its rows could not be hit either.
  return IsOverOpenDropDown(point.x, point.y) && OpenDropDown()->RowElements() != &list;
}

ElementHit HitInWindow(int window, Point point) {
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    if (list->window != window || !list->visible || IsCovered(*list, point)) continue;
    if (const ElementHit hit = HitInList(*list, point)) return hit;
  }
  return {};
}

ElementHit FindHit(int window, Point point) {
  if (window != 0) return HitInWindow(window, point);
  // This has to come before WindowAt, which takes a negative x to mean any position.
  if (point.x < 0) return {};
  // A window without a hit passes the point on to the next one below it, until WindowAt returns 0.
  for (window = WindowAt(point.x, point.y); window != 0; window = WindowAt(point.x, point.y, kInputStyles, window)) {
    if (const ElementHit hit = HitInWindow(window, point)) return hit;
  }
  return {};
}

// The windows in which a highlight changed.
std::vector<int> UpdateHighlights(const ElementHit& hit, Point point, bool markHover) {
  std::vector<int> changed;
  const auto highlight = [&](const EngGui& list, EngGuiElement& element, bool on) {
    if (!element.Highlights() || !ChangeStateBit(element.state, kStateHovered, on)) return;
    if (std::ranges::count(changed, list.window) == 0) changed.push_back(list.window);
  };
  EngGuiElement* target = hit && hit.id < kInputTaken ? hit.list->ElementAt(hit.index) : nullptr;
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    for (EngGuiElement& element : list->Elements()) {
      if ((element.state & kStateHovered) == 0 || &element == target) continue;
      // A hit puts out every other highlight. Without one, an element still under the point keeps
      // its highlight, for instance when the search was confined to another window.
      if (hit || IsCovered(*list, point) || !IsOnElement(*list, element, point)) highlight(*list, element, false);
    }
  }
  if (target && markHover) highlight(*hit.list, *target, true);
  return changed;
}

void RedrawChanged(const std::vector<int>& windows) {
  if (windows.size() > 1) {
    RedrawAllWindows();
  } else if (const GuiWindow_s* window = windows.empty() ? nullptr : WindowByIndex(windows.front())) {
    RedrawWindowByKey(0, true, window->key);
  }
}

// A press on its own box is left to the click, which toggles it.
void CloseDropDownOnPressOutside(Point point) {
  const DropDownMenu* menu = OpenDropDown();
  if (menu && gInput.leftClickPending && !menu->ListRect().Contains(point) && !menu->BoxRect().Contains(point)) {
    CloseOpenDropDown();
  }
}

}  // namespace

int WindowAt(int x, int y, int mask, int after) {
  // A modal window ends the search, so nothing beneath it is reached.
  if (after != 0 && x >= 0 && WindowStyleBits(after, mask & kWindowModal) != 0) return 0;
  // Over an open drop-down list the window's rectangle is ignored, so the search also reaches the
  // rows' window where the list hangs outside it; IsCovered then rejects the other lists.
  const bool anywhere = x < 0 || IsOverOpenDropDown(x, y);
  bool searching = after == 0;
  for (int window : StackingOrder() | std::views::reverse) {
    if (!searching) {
      // With the order 1, 2, 3 and `after` 3, window 3 only switches the search on and window 2 is
      // the first one tested.
      searching = window == after;
    } else if ((anywhere || GetWindowGeometry(window).Contains(x, y)) &&
               WindowStyleBits(window, mask & kWindowNoInput) == 0) {
      return window;
    }
  }
  return 0;
}

ElementHit ElementHitTest(int x, int y, bool markHover, bool redraw, int window) {
  const Point point{x, y};
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    if (list->capturedId != 0 && list->visible) return MakeHit(*list, list->capturedId, 0, point);
  }
  // This goes before the search, which asks whether a drop-down is open: once it is closed, the
  // same press reaches what lay under it.
  CloseDropDownOnPressOutside(point);
  ElementHit hit = FindHit(window, point);
  const std::vector<int> changed = UpdateHighlights(hit, point, markHover);
  hit.changed = !changed.empty();
  if (redraw) RedrawChanged(changed);
  return hit;
}

ElementHit FindHotkeyElement(int window, int key) {
  // Key 0 would match elements that have no hotkey.
  if (key == 0) return {};
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    if ((window != 0 && list->window != window) || !list->visible || GetWindowShown(list->window) <= 0) continue;
    for (int index = 0; index < list->Count(); ++index) {
      const EngGuiElement& element = list->Elements()[index];
      if (element.hotkey == key && element.visible && element.Highlights() && element.callback &&
          element.state < kStateDisabled && list->IsEnabled(element)) {
        return MakeHit(*list, element.id, index);
      }
    }
  }
  return {};
}

ElementHit FindElementByKey(int windowKey, int id) {
  const int window = FindWindowIndex(windowKey);
  // The lower bound keeps a failed window lookup from matching lists bound to window 0 or -1.
  // Visibility and state do not matter here.
  for (EngGui* list = gEngGuiList; list && window >= 1; list = list->Next()) {
    const int index = list->window == window ? list->FindElement(id) : -1;
    if (index >= 0) return MakeHit(*list, id, index);
  }
  return {};
}

}  // namespace qv
