/*
 * Draws the scroll bars of an element list and turns wheel, keys, clicks and drags into scrolling.
 * A Bar is a short-lived view of one axis; what must last, such as the drag anchor and the time
 * the pointer was last near, lives in the list's ScrollAxis. ClickScrollBar jumps and sets the
 * anchor, after which ScrollByInput, called repeatedly, continues the drag until the button is up.
 * Keys and held end cells share one repeat timer.
 */
#include "engine/gui/scroll_bars.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/drop_down.h"
#include "platform/clock.h"

namespace qv {
namespace {

constexpr int kNearDistance = 20;
constexpr std::uint32_t kFullBarLingerMs = 1000;
// About 16 steps a second.
constexpr std::uint32_t kRepeatMs = 62;
constexpr int kShortestThumb = 8;

// One timer for all lists and both axes, so a step on one delays the next on any other.
std::uint32_t gLastRepeat = 0;

// A scroll bar measured along its own direction, so that one piece of code serves both.
class Bar {
 public:
  // The initialisers build on each other: cell_ and Along need axis_, start_ and end_ need cell_.
  // The members are therefore declared in this order. A vertical track from 100 to 500 with cells
  // of 20 gives a range from 120 to 480, which the examples below use.
  Bar(EngGui& list, ScrollAxes axis)
      : list_(list),
        axis_(axis),
        scroll_(list.Axis(axis)),
        cell_(IsVertical() ? list.BarCellHeight() : list.BarCellWidth()),
        start_(Along({scroll_.track.left, scroll_.track.top}) + cell_),
        end_(Along({scroll_.track.right, scroll_.track.bottom}) - cell_) {}

  void Draw(const Rect& clip) const {
    // This call also records that the pointer is near, so drawing the bar is what keeps it at full
    // width.
    if (HoverLeaveDelay(list_, axis_)) {
      DrawThin(clip);
    } else if (scroll_.style.usesImages && IsGeometryValid(scroll_.style)) {
      DrawFromImages(clip);
    } else {
      DrawPlain(clip);
    }
  }

  void ScrollBy(int distance) const { list_.Scroll(IsVertical() ? 0 : distance, IsVertical() ? distance : 0); }

  // Leaving the track pauses the drag but keeps the anchor, so it goes on when the pointer returns
  // with the button still held.
  bool Drag(Point pointer) const {
    if (!scroll_.dragAnchor || !scroll_.track.Contains(pointer)) return false;
    const int distance = ContentDistance(Along(pointer) - *scroll_.dragAnchor);
    // The anchor stays put until the move is worth a step, so slow moves add up. With content of
    // 1800 and a step of 20, 3 pixels make 15 and do nothing; a fourth makes 20 and scrolls.
    if (distance == 0 || std::abs(distance) < scroll_.style.step) return false;
    ScrollBy(distance);
    scroll_.dragAnchor = Along(pointer);
    return true;
  }

  // Brings the start of the thumb to the click: at 210, 90 pixels into the range, the offset
  // becomes 450 of 1800. The anchor set here lets a held button turn into a drag. The end cells
  // are refused, as ScrollByRepeat handles them.
  bool JumpTo(Point click) const {
    if (Along(click) < start_ || Along(click) >= end_) return false;
    scroll_.dragAnchor = Along(click);
    list_.ScrollTo(axis_, ContentDistance(Along(click) - start_));
    list_.Scroll(0, 0);
    return true;
  }

  // -1 or 1 when an arrow key or an end cell asks for a step, else 0.
  int KeyDirection() const {
    if (gInput.pendingKey == (IsVertical() ? kKeyUp : kKeyLeft)) return -1;
    return gInput.pendingKey == (IsVertical() ? kKeyDown : kKeyRight) ? 1 : 0;
  }

  // The track includes both end cells, so a pointer on it but outside the range is on one of them.
  int EndCellDirection(Point pointer) const {
    if (!list_.ShowsBar(axis_) || !scroll_.track.Contains(pointer)) return 0;
    return Along(pointer) < start_ ? -1 : Along(pointer) >= end_ ? 1 : 0;
  }

 private:
  bool IsVertical() const { return axis_ == kScrollVertical; }
  int Along(Point point) const { return IsVertical() ? point.y : point.x; }

  // The stretch of the track between two positions.
  Rect Section(int from, int to) const {
    const Rect& track = scroll_.track;
    return IsVertical() ? Rect{track.left, from, track.right, to} : Rect{from, track.top, to, track.bottom};
  }

  int ContentDistance(int trackDistance) const {
    // A track too short for its end cells leaves no range to divide by.
    if (end_ - start_ < 1) return 0;
    // The product is taken in 64 bits, since long content times a track distance can exceed an
    // int.
    return static_cast<int>(std::int64_t{trackDistance} * scroll_.content / (end_ - start_));
  }

  // The reverse of ContentDistance, by way of rounded thousandths: 450 of 1800 is 250 thousandths,
  // and 250 * 360 + 500 over 1000 gives 90. Empty content counts as 1 to avoid a division by zero.
  int TrackDistance(int contentDistance) const {
    const std::int64_t thousandths = std::int64_t{contentDistance} * 1000 / std::max(1, scroll_.content);
    return static_cast<int>((thousandths * (end_ - start_) + 500) / 1000);
  }

  Rect Thumb() const {
    // The thumb's share of the range is the visible share of the content, but at least 8 pixels if
    // the range has them. For 400 visible of 36000 the share is only 4, so it becomes 8.
    const int length = std::max(TrackDistance(list_.VisibleLength(axis_)), std::min(kShortestThumb, end_ - start_));
    // A lengthened thumb would run past the end: at offset 35600 it would start at 476, so it is
    // held at 472.
    const int from = std::min(start_ + TrackDistance(scroll_.offset), end_ - length);
    return Section(from, from + length);
  }

  void DrawThin(const Rect& clip) const {
    Rect edge = scroll_.track;
    if (IsVertical()) {
      edge.left = edge.right - scroll_.style.thinWidth;
    } else {
      edge.top = edge.bottom - scroll_.style.thinWidth;
    }
    ShadeRect(edge, scroll_.style.trackColor, &clip);
    ShadeRect(edge.Intersection(Thumb()), scroll_.style.thumbColor, &clip);
  }

  void DrawPlain(const Rect& clip) const {
    ShadeRect(scroll_.track, scroll_.style.trackColor, &clip);
    ShadeRect(IsVertical() ? Thumb().Grown(-2, 0) : Thumb().Grown(0, -2), scroll_.style.thumbColor, &clip);
    // With cells of 20 the first tip is at 107 and widens downwards to 111; the second is at 492
    // and widens upwards to 488.
    DrawArrow(start_ - cell_ / 2 - 3, 1, clip);
    DrawArrow(end_ + cell_ / 2 + 2, -1, clip);
  }

  // A triangle that widens from its tip in the given direction.
  void DrawArrow(int tip, int direction, const Rect& clip) const {
    constexpr int kArrowLength = 5;
    const int halfThickness = (IsVertical() ? scroll_.track.Width() : scroll_.track.Height()) / 2;
    for (int step = 0; step < kArrowLength; ++step) {
      const Rect slice = Section(tip + step * direction, tip + step * direction + 1);
      const int inset = step - halfThickness;
      ShadeRect(IsVertical() ? slice.Grown(inset, 0) : slice.Grown(0, inset), scroll_.style.thumbColor, &clip);
    }
  }

  void DrawFromImages(const Rect& clip) const {
    const ScrollBarStyle& style = scroll_.style;
    const Rect thumb = Thumb();
    const int from = Along({thumb.left, thumb.top});
    const int to = Along({thumb.right, thumb.bottom});
    // The top piece goes first and the bottom piece gets what is left. A thumb of 8 pixels with
    // end images of 10 shows only a cut top piece, and the other two stretches are empty.
    const int topEnd = std::min(from + ImageLength(style.thumbTopImage), to);
    const int bottomStart = std::max(to - ImageLength(style.thumbBottomImage), topEnd);
    Tile(style.topCapImage, start_ - cell_, start_, clip);
    Tile(style.trackImage, start_, end_, clip);
    Tile(style.thumbTopImage, from, topEnd, clip);
    Tile(style.thumbMiddleImage, topEnd, bottomStart, clip);
    Tile(style.thumbBottomImage, bottomStart, to, clip);
    Tile(style.bottomCapImage, end_, end_ + cell_, clip);
  }

  // At least 1, or the loop in Tile would not advance for an image without size.
  int ImageLength(int image) const { return std::max(1, IsVertical() ? ImageHeight(image) : ImageWidth(image)); }

  void Tile(int image, int from, int to, const Rect& clip) const {
    // Clipping to the stretch cuts off the last tile where it does not fit whole.
    const Rect area = Section(from, to).Intersection(clip);
    for (int at = from; at < to; at += ImageLength(image)) {
      const Rect tile = Section(at, to);
      DrawImage(image, tile.left, tile.top, &area);
    }
  }

  EngGui& list_;
  ScrollAxes axis_;
  ScrollAxis& scroll_;
  int cell_;
  int start_;  // of the thumb's range, between the end cells
  int end_;
};

bool IsRowListOfOpenDropDown(const EngGui& list) { return OpenDropDown() && OpenDropDown()->RowElements() == &list; }

// Neither the list that owns the open menu nor the menu's own row list counts as blocked by it.
bool IsOtherDropDownOpen(const EngGui& list) {
  return OpenDropDown() && &OpenDropDown()->Owner() != &list && !IsRowListOfOpenDropDown(list);
}

bool ScrollByWheel(EngGui& list, Point pointer) {
  if (gInput.wheelDelta == 0 || !list.vertical.allowed || IsOtherDropDownOpen(list)) return false;
  Rect area = list.ScrollArea();
  ++area.right;
  ++area.bottom;
  // The rows of an open menu may reach beyond the window and are not cut to it. Any other list
  // gives way where the menu covers it.
  if (!IsRowListOfOpenDropDown(list)) {
    if (IsOverOpenDropDown(pointer.x, pointer.y)) return false;
    area = area.Intersection(GetWindowGeometry(list.window));
  }
  // A turn that nobody took stays pending, and is not meant for a list that the pointer reaches later.
  if (!area.Contains(pointer) || !area.Contains(gInput.wheelPosition)) return false;
  // One increment per turn, whatever its size; only the sign counts. Clearing the delta keeps a
  // second list from taking the same turn.
  list.Scroll(0, gInput.wheelDelta > 0 ? -list.vertical.increment : list.vertical.increment);
  gInput.wheelDelta = 0;
  return true;
}

bool ScrollByRepeat(EngGui& list, ScrollAxes axis, Point pointer) {
  if (!list.ShowsBar(axis) || platform::NowMs() - gLastRepeat < kRepeatMs) return false;
  const Bar bar(list, axis);
  int direction = bar.KeyDirection();
  if (direction != 0) {
    // The key is used up only when this bar acts on it. While the timer runs or the bar is hidden
    // it stays pending.
    gInput.pendingKey = 0;
  } else if (gInput.leftHeld || gInput.leftClickPending) {  // a quick click is over before the next frame
    direction = bar.EndCellDirection(pointer);
  }
  if (direction == 0) return false;
  bar.ScrollBy(direction * list.Axis(axis).increment);
  gLastRepeat = platform::NowMs();
  RunPressHook();
  return true;
}

}  // namespace

bool IsGeometryValid(const ScrollBarStyle& style) {
  // The smallest of the six slots decides, so a single one below 1 is enough for the plain look.
  return std::min({style.trackImage, style.thumbTopImage, style.thumbMiddleImage, style.thumbBottomImage,
                   style.topCapImage, style.bottomCapImage}) >= 1;
}

// True asks for the thin bar. A pointer last seen near at 5000 ms keeps the bar full until 6000.
// While another list's menu is open, nearness is not even recorded.
bool HoverLeaveDelay(EngGui& list, ScrollAxes axis) {
  if (IsOtherDropDownOpen(list)) return true;
  ScrollAxis& scroll = list.Axis(axis);
  if (scroll.track.Grown(kNearDistance, 0).Contains(gInput.pointer)) scroll.nearTime = platform::NowMs();
  return !scroll.nearTime || platform::NowMs() - *scroll.nearTime > kFullBarLingerMs;
}

void DrawScrollBars(EngGui& list, const Rect& clip) {
  for (ScrollAxes axis : {kScrollVertical, kScrollHorizontal}) {
    if (list.ShowsBar(axis)) Bar(list, axis).Draw(clip);
  }
}

bool ScrollByInput(EngGui& list, Point pointer) {
  // Comes before the early return, so a released button ends the drag even in a list that no
  // longer scrolls.
  if (!gInput.leftHeld) {
    list.vertical.dragAnchor.reset();
    list.horizontal.dragAnchor.reset();
  }
  if (list.vertical.content <= list.VisibleLength(kScrollVertical) && !list.ShowsBar(kScrollHorizontal)) return false;
  // While an anchor is set, wheel and keys are not looked at for this list.
  if (list.vertical.dragAnchor) return Bar(list, kScrollVertical).Drag(pointer);
  if (list.horizontal.dragAnchor) return Bar(list, kScrollHorizontal).Drag(pointer);
  return ScrollByWheel(list, pointer) || ScrollByRepeat(list, kScrollVertical, pointer) ||
         ScrollByRepeat(list, kScrollHorizontal, pointer);
}

void ClickScrollBar(EngGui& list, ScrollAxes axis, Point click) {
  if (!Bar(list, axis).JumpTo(click)) return;
  RunPressHook();
  // The list knows its window by index, but the redraw wants the key.
  if (const GuiWindow_s* window = WindowByIndex(list.window)) RedrawWindowByKey(0, true, window->key);
}

}  // namespace qv
