#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gui/element.h"

namespace qv {

enum ScrollAxes : int {
  kScrollNone = 0,
  kScrollVertical = 1,
  kScrollHorizontal = 2,
  kScrollBoth = 3,
};

struct ScrollBarStyle {
  // Image slots.
  int trackImage = 0;
  int thumbTopImage = 0;
  int thumbMiddleImage = 0;
  int thumbBottomImage = 0;
  int topCapImage = 0;
  int bottomCapImage = 0;
  bool usesImages = false;

  int step = 0;  // when positive, the offset snaps to multiples of it
  Color trackColor = 0xcc111111;
  Color thumbColor = 0xcc888888;
  int thinWidth = 4;
};

// Whether the style has all its six images.
bool IsGeometryValid(const ScrollBarStyle& style);

// One direction of a list's scrolling, in pixels.
struct ScrollAxis {
  int offset = 0;
  int content = 0;
  int increment = 200;  // of a wheel notch, an arrow key or a bar's end cell
  bool allowed = false;
  Rect track{};
  ScrollBarStyle style;
  EngGui* leader = nullptr;  // the list that this one scrolls with, and whose bar it shares
  std::optional<int> dragAnchor;
  std::optional<std::uint32_t> nearTime;  // when the pointer was last near the bar
};

enum class SortMode { None, Number, Text, Value };

// What a window shows and what can be clicked on it. Every panel has one; a screen may keep more for the same
// window, fill them through ScopedElementList and draw them from its draw callback. All live lists form one chain,
// which hit tests, hotkeys and the wheel walk.
class EngGui {
 public:
  EngGui();
  EngGui(const EngGui&) = delete;
  EngGui& operator=(const EngGui&) = delete;
  ~EngGui();

  // Readies the list to be filled: empty, unscrolled, without scroll bars or groups, in the theme's colours,
  // belonging to the window (an index) and lying on `screenRect`.
  void Reset(int windowIndex, const Rect& screenRect);
  // Empties the list and keeps its scroll offsets; ClearElements also gives the memory back.
  void Clear();
  void ClearElements();
  // Drops the elements from `start` on and returns to the top left.
  void ResetParts(int start = 0);
  void Reserve(int count) { elements_.reserve(count); }

  // Adds an element at a point of the screen and makes it the current one. Its index.
  int NewElement(Point screenPoint, int placement = kPlaceFixed);
  void PlaceElement(int index, Point screenPoint);
  void SetCurrentIndex(int index) { current_ = index; }
  int CurrentIndex() const { return current_; }
  // Null for an index out of range. Valid until the next element is added.
  EngGuiElement* ElementAt(int index);
  EngGuiElement* Current() { return ElementAt(current_); }
  const std::vector<EngGuiElement>& Elements() const { return elements_; }
  std::vector<EngGuiElement>& Elements() { return elements_; }
  int Count() const { return static_cast<int>(elements_.size()); }
  // The index of the first element with the id, or -1.
  int FindElement(int id) const;
  // An id for the element at the index that no other element has, the same in every build.
  int AutoId(int index) const;

  // Parts of the current element. An empty text and a missing image add nothing; the new part or null.
  EngGuiPart* AddTextPart(std::u16string text);
  EngGuiPart* AddImagePart(int slot, Color color = kWhite);
  EngGuiPart* AddLinePart(Point screenFrom, Point screenTo, Color color, int width);
  EngGuiPart* AddBoxPart(const Rect& screenRect, Color color, EngGuiPart::BoxPainter paint);

  // The text colour and the bar behind the elements in one state.
  void SetPartState(int state, Color color) { classColors.at(state) = color; }
  void SetAllPartsState(int state, Color background) { classBackgrounds.at(state) = background; }

  // Screen rectangles. The view is also made the scroll area; SetClipRect sets the scroll area alone.
  void SetViewRect(const Rect& rect);
  void SetClipRect(const Rect& rect);
  const Rect& ViewRect() const { return view_; }
  const Rect& ScrollArea() const { return scrollArea_; }
  // Where the element is on the screen at the present scroll offsets.
  Rect ScreenBounds(const EngGuiElement& element) const;
  Point ScreenOrigin(const EngGuiElement& element) const;

  // Allows scrolling in these directions and lays the bars along the scroll area.
  void SetScrollBars(ScrollAxes axes);
  // Scrolls, with the other lists of its scroll groups unless `alone`.
  void Scroll(int dx, int dy, bool alone = false);
  // Sets one offset throughout the scroll group.
  void ScrollTo(ScrollAxes axis, int offset);
  void ClampScroll();
  // Centres the element with this id; false when there is none.
  bool ScrollToElement(int id);
  // Measures the scrolled elements, shares the largest size within the scroll groups and clamps.
  void UpdateLayout();

  ScrollAxis& Axis(ScrollAxes axis) { return axis == kScrollVertical ? vertical : horizontal; }
  const ScrollAxis& Axis(ScrollAxes axis) const { return axis == kScrollVertical ? vertical : horizontal; }
  int VisibleLength(ScrollAxes axis) const;
  // The content is longer than the scroll area, and this list is not a follower.
  bool ShowsBar(ScrollAxes axis) const;
  // The size of one scroll-bar cell.
  int BarCellWidth() const;
  int BarCellHeight() const;

  // Makes the elements from `first` on, once built, one block: a row of several lines, which the scroll area shows
  // whole or leaves out whole, as it does a single element.
  void KeepTogether(int first);
  // The same for elements built apart, such as a row with a figure that is known only once the rows below it are.
  void KeepTogether(std::span<const int> members);
  // Makes the elements from `first` on, once built, go with the element at `anchor`: each is left out when it or the
  // anchor would be cut, while the anchor goes by its own bounds alone, as marks that mean nothing without their text.
  void KeepWith(int first, int anchor);
  // Makes the line at `band`, a colour band behind a row, go with the row's text at `text`: it is drawn, clipped to the
  // scroll area, exactly when the text is not left out along the rows, so neither the head nor the foot of the area
  // shows a band without its text, nor hides the band of a row shown whole. A band behind several lines goes with a
  // text of each, and is drawn while any of them is.
  void KeepBandWith(int band, int text);
  // Makes the elements from `first` on, once built, go with a stretch from `left` to `right` in the coordinates of
  // their own bounds, such as a column's heading in another list that scrolls sideways with this one: each is left
  // out when it, or the stretch at its own height, would be cut.
  void KeepAcross(int first, int left, int right);

  // Fills the sort keys of the elements in the sort column, for a screen that orders its rows by them.
  void ComputeSortKeys();
  // False when the enable filter shuts the element out.
  bool IsEnabled(const EngGuiElement& element) const;

  // Draws inside its window, or inside other limits.
  void Draw();
  void DrawWithin(const Rect& limits);

  EngGui* Next() const { return next_; }

  int window = 0;  // index; none below 1
  bool visible = true;
  int capturedId = 0;  // wins every hit test until the next PumpMessages

  std::array<Color, kStateCount> classColors{};
  std::array<Color, kStateCount> classBackgrounds{};
  Color buttonTextColor = 0;
  Color backgroundColor = 0;                    // fills the window
  std::function<void(const Rect& view)> frame;  // drawn in place of the background colour

  ScrollAxis horizontal;
  ScrollAxis vertical;

  // When not empty, only the buttons that match an entry work. 0 matches any window or id.
  struct EnableRule {
    int window = 0;
    int id = 0;
  };
  std::vector<EnableRule> enableFilter;

  SortMode sortMode = SortMode::None;
  int sortDirection = 0;
  int sortColumn = 0;
  bool keepsSort = true;  // a panel build applies the window's remembered sort

 private:
  void UseThemeColors();
  EngGuiPart* AddPart(EngGuiPart part, int kind);
  // Where the element would be on the screen were nothing scrolled.
  Point UnscrolledOrigin(const EngGuiElement& element) const;
  void DropElementsFrom(int start);
  void LeaveScrollGroups();
  int MeasureContent(ScrollAxes axis) const;
  void ScrollAlong(ScrollAxes axis, int distance);
  void ClampAxis(ScrollAxes axis);
  template <typename Visit>
  void ForEachInGroup(ScrollAxes axis, Visit visit);

  std::vector<EngGuiElement> elements_;
  int current_ = -1;
  int serial_;
  Rect view_{};
  Rect scrollArea_{};
  EngGui* next_ = nullptr;
};

// The newest live list; Next() leads to the others.
extern EngGui* gEngGuiList;

// For a pointer that was kept across a callback.
bool IsLiveList(const EngGui* list);
// Empties every list of the window.
void ClearWindowLists(int window);
// Binds the list to a window by index; -1 takes it out of all input.
inline void SetEngGuiUserWord(EngGui& list, int window) { list.window = window; }
// Makes the list scroll with the leader in these directions.
void LinkScroll(EngGui& list, EngGui& leader, ScrollAxes axes);
void ReleasePointerCaptures();
void ClearPressedElements();

// Along a direction that the list scrolls, what its scroll area would cut is left out until scrolling brings it in
// whole: a text, a picture, or a button drawn only with images. One longer than the area is cut as before, or it could
// never be seen. The elements of a block (EngGui::KeepTogether) are left out, lines and all, when their block would be
// cut, and a row's band (EngGui::KeepBandWith) with its row's text. Whether the list leaves out this part of a scrolled
// element, or the whole element, which then takes no clicks.
bool IsPartLeftOut(const EngGui& list, const EngGuiElement& element, const EngGuiPart& part);
bool IsElementLeftOut(const EngGui& list, const EngGuiElement& element);

// A line whose thickness, if it is horizontal, stays inside the clip rectangle.
void DrawLineInClip(int x1, int y1, int x2, int y2, Color color, const Rect* clip, int width);

}  // namespace qv
