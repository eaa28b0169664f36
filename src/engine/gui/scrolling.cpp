/*
 * Moves element lists along two axes and keeps their offsets within their content, for one list or
 * for a group that scrolls together. A group is a leader and the lists whose leader pointer names
 * it; it is found afresh by walking gEngGuiList. UpdateLayout measures the members, gives them one
 * shared content length and clamps them, and the scrolling methods run it so that their limits are
 * current. Changes made through SetScrollBars or LinkScroll leave offsets unclamped until that
 * next happens.
 */
#include <algorithm>

#include "engine/gfx/images.h"
#include "engine/gui/element_list.h"

namespace qv {
namespace {

constexpr int kDefaultBarCell = 17;
constexpr ScrollAxes kEachAxis[] = {kScrollVertical, kScrollHorizontal};

// To a multiple of the step: in the direction of travel, or to the nearest without one.
int Snap(int offset, int step, int direction) {
  if (step <= 0) return offset;
  // With step 20, an offset of 45 becomes 60 going down, 40 going up and 40 without a direction.
  // The division truncates, so this holds for offsets from 0 up, which ScrollAlong ensures by
  // clamping first.
  const int bias = direction > 0 ? step - 1 : direction < 0 ? 0 : step / 2;
  return (offset + bias) / step * step;
}

}  // namespace

template <typename Visit>
void EngGui::ForEachInGroup(ScrollAxes axis, Visit visit) {
  // A follower starts from its leader, so a call on either one reaches the same lists.
  const EngGui* leader = Axis(axis).leader ? Axis(axis).leader : this;
  for (EngGui* list = gEngGuiList; list; list = list->next_) {
    if (list == leader || list->Axis(axis).leader == leader) visit(*list);
  }
}

void EngGui::LeaveScrollGroups() {
  for (ScrollAxes axis : kEachAxis) {
    for (EngGui* list = gEngGuiList; list; list = list->next_) {
      // Clears both this list's own link and the links of lists that follow it, so that no leader
      // pointer to it remains.
      if (list == this || list->Axis(axis).leader == this) list->Axis(axis).leader = nullptr;
    }
  }
}

void LinkScroll(EngGui& list, EngGui& leader, ScrollAxes axes) {
  for (ScrollAxes axis : kEachAxis) {
    if ((axes & axis) == 0 || &list == &leader) continue;
    list.Axis(axis).leader = &leader;
    // Zero marks the length as unmeasured; the next UpdateLayout fills it in for the whole group.
    list.Axis(axis).content = 0;
    leader.Axis(axis).content = 0;
  }
}

int EngGui::BarCellWidth() const {
  const int width = ImageWidth(vertical.style.thumbMiddleImage);
  return width > 0 ? width : kDefaultBarCell;
}

int EngGui::BarCellHeight() const {
  const int height = ImageHeight(vertical.style.thumbMiddleImage);
  return height > 0 ? height : kDefaultBarCell;
}

void EngGui::SetScrollBars(ScrollAxes axes) {
  vertical.allowed = (axes & kScrollVertical) != 0;
  horizontal.allowed = (axes & kScrollHorizontal) != 0;
  const Rect& area = scrollArea_;
  vertical.track = {area.right - BarCellWidth(), area.top, area.right, area.bottom};
  // The vertical bar takes the rightmost strip inside the area, while the horizontal one lies
  // below the area and stops short of the vertical bar's column.
  horizontal.track = {area.left, area.bottom, area.right - BarCellWidth(), area.bottom + BarCellHeight()};
  // No clamping yet: the rows are often added after their area is set.
  for (ScrollAxes axis : kEachAxis) Axis(axis).content = MeasureContent(axis);
}

int EngGui::VisibleLength(ScrollAxes axis) const {
  return axis == kScrollVertical ? scrollArea_.Height() : scrollArea_.Width();
}

bool EngGui::ShowsBar(ScrollAxes axis) const {
  const ScrollAxis& scroll = Axis(axis);
  return scroll.allowed && !scroll.leader && VisibleLength(axis) < scroll.content;
}

int EngGui::MeasureContent(ScrollAxes axis) const {
  const bool down = axis == kScrollVertical;
  // Turns a view-relative edge into a distance from the area's start: view top 10, area top 30 and
  // an element bottom of 120 give 100.
  const int shift = down ? view_.top - scrollArea_.top : view_.left - scrollArea_.left;
  int content = 0;
  for (const EngGuiElement& element : elements_) {
    // An element with no parts takes room only where it was given a size, as the area of a widget that draws itself.
    if (element.IsFixed() || (element.parts.empty() && element.bounds.IsEmpty())) continue;
    content = std::max(content, (down ? element.bounds.bottom : element.bounds.right) + shift);
  }
  return content;
}

void EngGui::UpdateLayout() {
  for (ScrollAxes axis : kEachAxis) {
    int content = 0;
    // The maximum must be complete before the first clamp. Members measuring 300 and 500 both get
    // 500, so the shorter one can keep pace with the longer.
    ForEachInGroup(axis, [&](const EngGui& list) { content = std::max(content, list.MeasureContent(axis)); });
    ForEachInGroup(axis, [&](EngGui& list) {
      list.Axis(axis).content = content;
      list.ClampAxis(axis);
    });
  }
}

void EngGui::ClampAxis(ScrollAxes axis) {
  ScrollAxis& scroll = Axis(axis);
  // The inner max gives content shorter than the area the single offset 0, and keeps the upper
  // bound from falling below the lower, which std::clamp requires.
  scroll.offset = std::clamp(scroll.offset, 0, std::max(0, scroll.content - VisibleLength(axis)));
}

void EngGui::ClampScroll() { UpdateLayout(); }

void EngGui::ScrollAlong(ScrollAxes axis, int distance) {
  ScrollAxis& scroll = Axis(axis);
  if (scroll.allowed) scroll.offset += distance;
  ClampAxis(axis);
  if (distance != 0 || axis == kScrollVertical) scroll.offset = Snap(scroll.offset, scroll.style.step, distance);
  // Snapping can overshoot the end: with a limit of 210 and step 20, 210 snaps to 220 going down
  // and comes back to 210 here.
  ClampAxis(axis);
}

void EngGui::Scroll(int dx, int dy, bool alone) {
  UpdateLayout();
  for (ScrollAxes axis : kEachAxis) {
    const int distance = axis == kScrollVertical ? dy : dx;
    if (alone) {
      ScrollAlong(axis, distance);
    } else {
      ForEachInGroup(axis, [&](EngGui& list) { list.ScrollAlong(axis, distance); });
    }
  }
}

void EngGui::ScrollTo(ScrollAxes axis, int offset) {
  ForEachInGroup(axis, [&](EngGui& list) { list.Axis(axis).offset = offset; });
  UpdateLayout();
}

bool EngGui::ScrollToElement(int id) {
  const EngGuiElement* element = ElementAt(FindElement(id));
  if (!element) return false;
  const Rect target = element->bounds.Moved(view_.left - scrollArea_.left, view_.top - scrollArea_.top);
  if (horizontal.allowed) ScrollTo(kScrollHorizontal, target.left - scrollArea_.Width() / 2);
  if (vertical.allowed) ScrollTo(kScrollVertical, target.top - scrollArea_.Height() / 2);
  // ScrollTo clamps but does not snap; a zero distance brings the vertical offset to the nearest
  // step.
  Scroll(0, 0);
  return true;
}

}  // namespace qv
