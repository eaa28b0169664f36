/*
 * Turns a hit under the pointer into an action: scroll bar hits go to the scroll bar, and others
 * to an element that has a callback or a menu. The press is shown first, which can redraw all
 * windows and destroy the element or its list. Whatever is needed later is therefore copied
 * beforehand, and the element is looked up again by index and id.
 */
#include <utility>

#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/element_list.h"
#include "engine/gui/scroll_bars.h"
#include "platform/clock.h"

namespace qv {
namespace {

constexpr int kPressFlashMs = 125;

bool TakesClick(const EngGui& list, const EngGuiElement& element, int id) {
  return element.id == id && list.IsEnabled(element) && (element.callback || element.dropDown);
}

// The element that was hit or, when that has nothing to do, the last one with its id that has; else -1.
int FindClickTarget(const ElementHit& hit) {
  EngGui& list = *hit.list;
  const EngGuiElement* element = list.ElementAt(hit.index);
  if (element && TakesClick(list, *element, hit.id)) return hit.index;
  int index = list.Count() - 1;
  while (index >= 0 && !TakesClick(list, list.Elements()[index], hit.id)) --index;
  return index;
}

// Null once the element is gone, which any redraw can bring about.
EngGuiElement* StillThere(EngGui* list, int index, int id) {
  // The list is checked before it is dereferenced, as the pointer may dangle. The id is compared
  // because another element may now have the index.
  EngGuiElement* element = IsLiveList(list) ? list->ElementAt(index) : nullptr;
  return element && element->id == id ? element : nullptr;
}

void ShowPress(EngGui& list, int index) {
  EngGuiElement& element = *list.ElementAt(index);
  const bool pressed = (element.state & kStatePressed) != 0;
  // A toggle keeps its flipped bit as lasting state, so there is no flash and nothing to restore.
  if (element.toggle) {
    ChangeStateBit(element.state, kStatePressed, !pressed);
    return;
  }
  if (pressed || (element.placement & kPlaceNoPressFlash) != 0) return;

  const int id = element.id;
  const std::uint32_t start = platform::NowMs();
  // Replaces the whole state, hover included; the old value is put back after the flash.
  const int state = std::exchange(element.state, kStatePressed);
  RedrawAllWindows();
  // The time spent redrawing counts towards the flash: after a 40 ms redraw, 85 ms remain to
  // sleep.
  const int left = kPressFlashMs - static_cast<int>(platform::NowMs() - start);
  if (left > 0) platform::SleepMs(left);
  if (EngGuiElement* same = StillThere(&list, index, id)) same->state = state;
  RedrawAllWindows();
}

void ClickElement(EngGui& list, int index) {
  // Copies, because ShowPress may remove the element, and the callback may do so while it runs.
  const int id = list.ElementAt(index)->id;
  const ClickHandler callback = list.ElementAt(index)->callback;
  const bool opensMenu = list.ElementAt(index)->dropDown != nullptr;
  // Held so that a row's callback finds its menu even if the press feedback rebuilds the panel.
  const std::shared_ptr<DropDownMenu> openMenu = OpenDropDown() ? OpenDropDown()->shared_from_this() : nullptr;
  // A click on a row of the open menu must not close that menu here; the menu decides this when
  // the row is chosen.
  const bool isRow = openMenu && openMenu->RowElements() == &list;

  ShowPress(list, index);
  RunPressHook();
  if (!opensMenu) {
    if (!isRow) CloseOpenDropDown();
    // TakesClick accepted the element for a callback or a menu, so without a menu the callback is
    // set.
    callback(id);
  } else if (const EngGuiElement* element = StillThere(&list, index, id); element && element->dropDown) {
    element->dropDown->Toggle();
    RedrawAllWindows();
  }
}

}  // namespace

bool ClickHitElement(const ElementHit& hit) {
  if (!hit || !IsLiveList(hit.list) || !hit.list->visible || GetWindowShown(hit.list->window) <= 0) return false;
  if (hit.id == kHitVerticalBar || hit.id == kHitHorizontalBar) {
    if (!gClickButtons.left) return false;
    ClickScrollBar(*hit.list, hit.id == kHitVerticalBar ? kScrollVertical : kScrollHorizontal, {hit.x, hit.y});
    return true;
  }
  hit.list->capturedId = 0;
  const int index = FindClickTarget(hit);
  if (index >= 0) ClickElement(*hit.list, index);
  return index >= 0;
}

}  // namespace qv
