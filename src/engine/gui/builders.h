#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/gui/element_list.h"
#include "engine/gui/gui_text.h"

// What a build callback fills its panel with:
//
//   AddText(20, 10, u"Morale %d", unit.morale).Color(GC_WARNING);
//   AddTextButton(kAutoId, [id] { Disband(id); }, 20, 30, u"Disband").Tooltip(u"Disband %s", name).Hotkey('d');
//
// Coordinates are relative to the panel's corner. Texts are in the current font (see GuiText for what they take).
// Builders with Scroll in their name add to the scrolling area; the others make fixed elements. An image is fitted,
// keeping its shape, between its corner and a right and a bottom limit; a limit of 0 or less is none.

namespace qv {

// An element just built. When a builder had no list or no image the handle is false, and does nothing.
class ElementRef {
 public:
  ElementRef() = default;
  ElementRef(EngGui* list, int index) : list_(list), index_(index) {}

  explicit operator bool() const { return Get() != nullptr; }
  EngGuiElement* Get() const { return list_ ? list_->ElementAt(index_) : nullptr; }
  EngGui* List() const { return list_; }
  int Index() const { return index_; }
  int Id() const;
  int Width() const;
  // Relative to the panel, as the builders take it.
  Rect Bounds() const;

  // The colour of its texts, and of a bar behind them.
  ElementRef Color(qv::Color color) const;
  ElementRef AltColor(qv::Color background) const;
  // An element without an id is given one.
  template <typename Text, typename... Args>
  ElementRef Tooltip(const Text& text, const Args&... args) const {
    return SetTooltip(GuiText(text, args...));
  }
  ElementRef Hotkey(int key) const;
  ElementRef State(ElementState state) const;
  ElementRef Placement(int placement) const;
  ElementRef WithId(int id) const;
  // Makes it a button.
  ElementRef OnClick(int id, ClickHandler callback) const;
  // Centres its texts on its position.
  ElementRef Centered() const;
  // Makes this line the colour band behind the row whose text is `text`, built after it in the same list: the band is
  // drawn exactly when that text is (EngGui::KeepBandWith). A band behind several lines is given a text of each.
  ElementRef BandOf(const ElementRef& text) const;

 private:
  ElementRef SetTooltip(std::u16string text) const;

  EngGui* list_ = nullptr;
  int index_ = -1;
};

// Sends the builders to another list until the end of the scope. Coordinates stay relative to the current panel,
// or become relative to `origin`, a point of the screen.
class [[nodiscard]] ScopedElementList {
 public:
  explicit ScopedElementList(EngGui& list);
  ScopedElementList(EngGui& list, Point origin);
  ScopedElementList(const ScopedElementList&) = delete;
  ScopedElementList& operator=(const ScopedElementList&) = delete;
  ~ScopedElementList();

 private:
  EngGui* outerList_;
  std::optional<Point> outerOrigin_;
};

// The list that the builders add to (null when there is none), the point of the screen that their coordinates
// start from, and the element added last.
EngGui* CurrentElementList();
Point BuilderOrigin();
ElementRef CurrentElement();

// An element without parts yet.
ElementRef AddElement(int placement, int x, int y);

// Texts. The two functions behind all the rest.
ElementRef PlaceTextElement(int placement, int x, int y, std::u16string text);
ElementRef PlaceTextButton(int placement, int id, ClickHandler callback, int x, int y, std::u16string text);

template <typename... Text>
ElementRef AddText(int x, int y, const Text&... text) {
  return PlaceTextElement(kPlaceFixed, x, y, GuiText(text...));
}

template <typename... Text>
ElementRef AddScrollText(int x, int y, const Text&... text) {
  return PlaceTextElement(kPlaceScrolled, x, y, GuiText(text...));
}

template <typename... Text>
ElementRef AddTextButton(int id, ClickHandler callback, int x, int y, const Text&... text) {
  return PlaceTextButton(kPlaceFixed, id, std::move(callback), x, y, GuiText(text...));
}

template <typename... Text>
ElementRef AddScrollTextButton(int id, ClickHandler callback, int x, int y, const Text&... text) {
  return PlaceTextButton(kPlaceScrolled, id, std::move(callback), x, y, GuiText(text...));
}

// Centred on (x, y) in both directions.

template <typename... Text>
ElementRef AddTextCentered(int x, int y, const Text&... text) {
  return AddText(x, y, text...).Centered();
}

template <typename... Text>
ElementRef AddScrollTextCentered(int x, int y, const Text&... text) {
  return AddScrollText(x, y, text...).Centered();
}

template <typename... Text>
ElementRef AddTextButtonCentered(int id, ClickHandler callback, int x, int y, const Text&... text) {
  return AddTextButton(id, std::move(callback), x, y, text...).Centered();
}

// Cut to a width in pixels.

template <typename... Text>
ElementRef AddTextFitted(int x, int y, int width, const Text&... text) {
  return PlaceTextElement(kPlaceFixed, x, y, TruncateToWidth(GuiText(text...), width));
}

template <typename... Text>
ElementRef AddScrollTextFitted(int x, int y, int width, const Text&... text) {
  return PlaceTextElement(kPlaceScrolled, x, y, TruncateToWidth(GuiText(text...), width));
}

template <typename... Text>
ElementRef AddTextButtonFitted(int id, ClickHandler callback, int x, int y, int width, const Text&... text) {
  return PlaceTextButton(kPlaceFixed, id, std::move(callback), x, y, TruncateToWidth(GuiText(text...), width));
}

template <typename... Text>
ElementRef AddScrollTextButtonFitted(int id, ClickHandler callback, int x, int y, int width, const Text&... text) {
  return PlaceTextButton(kPlaceScrolled, id, std::move(callback), x, y, TruncateToWidth(GuiText(text...), width));
}

// Adds a caption to the current element, centred on its first image.
ElementRef AppendCaption(std::u16string text);

template <typename... Text>
ElementRef AppendText(const Text&... text) {
  return AppendCaption(GuiText(text...));
}

// Images, placed and fitted by their visible pixels. A slot may also be given as a negated image id.
ElementRef AddImage(int slot, int x, int y, int right = 0, int bottom = 0);
ElementRef AddScrollImage(int slot, int x, int y, int right = 0, int bottom = 0);
ElementRef AddImageById(int imageId, int x, int y, int right = 0, int bottom = 0);
ElementRef AddScrollImageById(int imageId, int x, int y, int right = 0, int bottom = 0);

// Image buttons. When the image is a cell of a sheet, the cells of the same size that follow it are the button's
// looks in the states 1 to 4 (hovered, pressed, both, disabled).
ElementRef AddImageButton(int imageId, int id, ClickHandler callback, int x, int y, int right = 0, int bottom = 0,
                          bool pressFlash = true);
ElementRef AddImageButtonSlot(int slot, int id, ClickHandler callback, int x, int y, int right = 0, int bottom = 0,
                              Color color = kWhite);
ElementRef AddScrollImageButton(int slot, int id, ClickHandler callback, int x, int y, int right = 0, int bottom = 0);
// With a tint for each state.
ElementRef AddImageButtonColors(int slot, int id, ClickHandler callback, int x, int y, int right, int bottom,
                                std::span<const Color> colors);

// More images for the current element, fitted by their whole size; the Scroll forms make the element scroll.
ElementRef AddImageToElement(int slot, int x, int y, int right = 0, int bottom = 0, Color color = kWhite);
ElementRef AddScrollImageToElement(int slot, int x, int y, int right = 0, int bottom = 0, Color color = kWhite);
ElementRef AddImageToElementAt(int imageId, int x, int y, Color color = kWhite);
ElementRef AddScrollImageToElementAt(int imageId, int x, int y, Color color = kWhite);
// Fitted by the visible pixels: its own, or those of a reference image so that several line up.
ElementRef AddImageToElementTrimmed(int slot, int x, int y, int right = 0, int bottom = 0);
ElementRef AddImageToElementSized(int slot, int x, int y, int right, int bottom, int referenceSlot);

// Lines, blended and centred on the segment; a wide one makes a row's background.
ElementRef AddLine(int x1, int y1, int x2, int y2, Color color, int width = 1);
ElementRef AddLineEx(int x1, int y1, int x2, int y2, Color color, int width, int placement);
// A box that `paint` fills in the colour each time the list is drawn.
ElementRef AddPaintedBox(const Rect& rect, Color color, EngGuiPart::BoxPainter paint);

// For the current element.
inline void SetElementColor(Color color) { CurrentElement().Color(color); }
inline void SetElementAltColor(Color background) { CurrentElement().AltColor(background); }
// As a row, the one after the column's previous row.
inline constexpr int kNextRow = -999999;
void SetElementSortKey(int column, int userValue, int row, int value);

// The hover text of the elements with this id; the first text given stays.
void AddElementTooltip(int id, std::u16string text);

template <typename... Text>
void SetElementTooltip(int id, const Text&... text) {
  AddElementTooltip(id, GuiText(text...));
}

// Where the scrolled elements show. `scrollToId` brings an element that has been added already into view.
void SetScrollArea(ScrollAxes bars, int left, int top, int right, int bottom, int scrollToId = 0);

// The eight images that follow an image id, as slots.
struct ButtonImageSet {
  std::array<int, 8> images{};
  Color highlightColor = 0;
};
ButtonImageSet LoadButtonImageSet(int firstId);

}  // namespace qv
