/*
 * Implements the calls that fill an element list with texts, buttons, lines and boxes. A builder
 * finds its list through CurrentElementList, turns its coordinates into screen points with
 * ToScreen, adds an element and then its parts, and returns an ElementRef for chained changes. The
 * target list and origin are shared state that ScopedElementList swaps for a scope; otherwise the
 * current panel supplies both. Without a list the builders return an empty handle, on which
 * further calls do nothing.
 */
#include "engine/gui/builders.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"

namespace qv {
namespace {

// Set by ScopedElementList.
EngGui* gTargetList = nullptr;
// Unset means that coordinates start from the current panel's corner, even when gTargetList points
// elsewhere.
std::optional<Point> gTargetOrigin;

bool IsText(const EngGuiPart& part) { return part.type == EngGuiPart::Type::Text; }

// The base of most chained setters: an empty handle skips the change and is returned as it came.
template <typename Change>
ElementRef ChangeElement(ElementRef ref, Change change) {
  if (EngGuiElement* element = ref.Get()) change(*element);
  return ref;
}

// Gives the texts colours of their own, starting from the ones they are drawn in now.
template <typename Change>
ElementRef ChangeTextColors(ElementRef ref, Change change) {
  return ChangeElement(ref, [&](EngGuiElement& element) {
    for (EngGuiPart& part : element.parts) {
      if (!IsText(part)) continue;
      // A mask of 0 marks a text still drawn in the class colours. Its normal colour is copied
      // before the mask is set, so AltColor alone keeps the text colour; after Color, the mask is
      // no longer 0 and the chosen colour stays.
      if (part.stateMask == 0) part.color = ref.List()->classColors[kStateNormal];
      part.stateMask = kAllStates;
      change(part);
    }
  });
}

void CenterTexts(EngGuiElement& element, Point center) {
  for (EngGuiPart& part : element.parts) {
    if (!IsText(part)) continue;
    // Offsets count from the element's position. A text 80 wide and 20 high, centred on (0, 0),
    // gets the offset (-40, -10).
    part.offset = {center.x - TextWidth(part.text, part.font) / 2, center.y - TextHeight(part.font) / 2};
  }
  element.UpdateBounds();
}

Point ToScreen(int x, int y) { return {BuilderOrigin().x + x, BuilderOrigin().y + y}; }

}  // namespace

int ElementRef::Id() const { return Get() ? Get()->id : 0; }

int ElementRef::Width() const { return Get() ? ElementWidth(*Get()) : 0; }

Rect ElementRef::Bounds() const {
  if (!Get()) return {};
  // Element bounds are relative to the list's view, so the view's corner is added and the builder
  // origin taken off. With a left bound of 5, a view at 300 and an origin of 280, the result is
  // 25.
  return Get()->bounds.Moved(list_->ViewRect().left - BuilderOrigin().x, list_->ViewRect().top - BuilderOrigin().y);
}

ElementRef ElementRef::Color(qv::Color color) const {
  return ChangeTextColors(*this, [=](EngGuiPart& part) { part.color = color; });
}

ElementRef ElementRef::AltColor(qv::Color background) const {
  return ChangeTextColors(*this, [=](EngGuiPart& part) { part.background = background; });
}

ElementRef ElementRef::Hotkey(int key) const {
  return ChangeElement(*this, [=](EngGuiElement& element) { element.hotkey = key; });
}

ElementRef ElementRef::State(ElementState state) const {
  return ChangeElement(*this, [=](EngGuiElement& element) {
    // A value outside the known states leaves the element as it was.
    if (state >= kStateNormal && state < kStateCount) element.state = state;
  });
}

ElementRef ElementRef::Placement(int placement) const {
  return ChangeElement(*this, [=](EngGuiElement& element) { element.placement = placement; });
}

ElementRef ElementRef::WithId(int id) const {
  return ChangeElement(*this, [&](EngGuiElement& element) { element.id = id == kAutoId ? list_->AutoId(index_) : id; });
}

ElementRef ElementRef::OnClick(int id, ClickHandler callback) const {
  if (!Get()) return *this;
  // With id 0 the callback is stored, but the element is not marked as a button.
  Get()->callback = std::move(callback);
  if (id != 0) Get()->kinds |= kKindButton;
  // This replaces an earlier text colour, so a Color meant to last must be chained after OnClick.
  return WithId(id).Color(list_->buttonTextColor);
}

ElementRef ElementRef::Centered() const {
  return ChangeElement(*this, [](EngGuiElement& element) { CenterTexts(element, {0, 0}); });
}

ElementRef ElementRef::BandOf(const ElementRef& text) const {
  // The list links the two by index, and an index means nothing in another list.
  if (Get() && text.List() == list_) list_->KeepBandWith(index_, text.Index());
  return *this;
}

ElementRef ElementRef::SetTooltip(std::u16string text) const {
  if (!Get()) return *this;
  // Tooltips are filed under window and id, so an id is needed first. Giving the element another
  // id later leaves the text under the old one.
  if (Id() == 0) WithId(kAutoId);
  SetTooltipText(list_->window, Id(), std::move(text));
  return *this;
}

// The outer target is kept in the object, so scopes can nest. The origin is cleared too, or an
// inner list would inherit the outer scope's point.
ScopedElementList::ScopedElementList(EngGui& list)
    : outerList_(std::exchange(gTargetList, &list)), outerOrigin_(std::exchange(gTargetOrigin, std::nullopt)) {}

// The delegated constructor has already saved the outer origin, so setting the new one here loses
// nothing.
ScopedElementList::ScopedElementList(EngGui& list, Point origin) : ScopedElementList(list) { gTargetOrigin = origin; }

ScopedElementList::~ScopedElementList() {
  gTargetList = outerList_;
  gTargetOrigin = outerOrigin_;
}

EngGui* CurrentElementList() {
  if (gTargetList) return gTargetList;
  return gCurrentPanel ? gCurrentPanel->elements.get() : nullptr;
}

Point BuilderOrigin() {
  if (gTargetOrigin) return *gTargetOrigin;
  return gCurrentPanel ? Point{gCurrentPanel->x, gCurrentPanel->y} : Point{};
}

ElementRef CurrentElement() {
  EngGui* list = CurrentElementList();
  return list ? ElementRef(list, list->CurrentIndex()) : ElementRef();
}

ElementRef AddElement(int placement, int x, int y) {
  EngGui* list = CurrentElementList();
  return list ? ElementRef(list, list->NewElement(ToScreen(x, y), placement)) : ElementRef();
}

ElementRef PlaceTextElement(int placement, int x, int y, std::u16string text) {
  const ElementRef element = AddElement(placement, x, y);
  if (element) element.List()->AddTextPart(std::move(text));
  return element;
}

ElementRef PlaceTextButton(int placement, int id, ClickHandler callback, int x, int y, std::u16string text) {
  const ElementRef element = PlaceTextElement(placement, x, y, std::move(text));
  // With neither id nor callback the result is plain text, and it does not take the button colour.
  return id == 0 && !callback ? element : element.OnClick(id, std::move(callback));
}

ElementRef AppendCaption(std::u16string text) {
  const ElementRef ref = CurrentElement();
  return ChangeElement(ref, [&](EngGuiElement& element) {
    ref.List()->AddTextPart(std::move(text));
    const auto image = std::ranges::find(element.parts, EngGuiPart::Type::Image, &EngGuiPart::type);
    // Without an image there is nothing to centre on, and the caption stays where AddTextPart put
    // it.
    if (image == element.parts.end()) return;
    const Rect area = PartBounds(*image);
    // Moves every text of the element to the same centre, earlier captions included.
    CenterTexts(element, {area.left + area.Width() / 2, area.top + area.Height() / 2});
  });
}

ElementRef AddLine(int x1, int y1, int x2, int y2, Color color, int width) {
  return AddLineEx(x1, y1, x2, y2, color, width, kPlaceFixed);
}

ElementRef AddLineEx(int x1, int y1, int x2, int y2, Color color, int width, int placement) {
  const ElementRef element = AddElement(placement, x1, y1);
  if (element) element.List()->AddLinePart(ToScreen(x1, y1), ToScreen(x2, y2), color, width);
  return element;
}

ElementRef AddPaintedBox(const Rect& rect, Color color, EngGuiPart::BoxPainter paint) {
  const ElementRef element = AddElement(kPlaceFixed, rect.left, rect.top);
  // Both corners are converted, as the part takes screen coordinates like the element itself.
  const Point from = ToScreen(rect.left, rect.top);
  const Point to = ToScreen(rect.right, rect.bottom);
  if (element) element.List()->AddBoxPart({from.x, from.y, to.x, to.y}, color, paint);
  return element;
}

void SetElementSortKey(int column, int userValue, int row, int value) {
  EngGuiElement* element = CurrentElement().Get();
  if (!element) return;
  // A change of column restarts the count. Three kNextRow calls in column 2 give rows 0, 1 and 2;
  // an explicit row 10 makes the next one 11; returning to column 2 after another column begins at
  // 0 again.
  if (std::exchange(gEngGuiData.autoRowColumn, column) != column) gEngGuiData.autoRow = 0;
  element->sortColumn = column;
  element->sortRow = row == kNextRow ? gEngGuiData.autoRow : row;
  element->sortValue = value;
  element->userValue = userValue;
  gEngGuiData.autoRow = element->sortRow + 1;
}

void AddElementTooltip(int id, std::u16string text) {
  if (const EngGui* list = CurrentElementList()) AddTooltipText(list->window, id, std::move(text));
}

void SetScrollArea(ScrollAxes bars, int left, int top, int right, int bottom, int scrollToId) {
  EngGui* list = CurrentElementList();
  if (!list) return;
  list->SetClipRect(Rect{left, top, right, bottom}.Moved(BuilderOrigin().x, BuilderOrigin().y));
  list->SetScrollBars(bars);
  // Only the panel's own list may update the saved offsets. A list reached through
  // ScopedElementList would otherwise overwrite the panel's scroll position with its own.
  if (list->ScrollToElement(scrollToId) && gCurrentPanel && gCurrentPanel->elements.get() == list) {
    gCurrentPanel->savedScrollX = list->horizontal.offset;
    gCurrentPanel->savedScrollY = list->vertical.offset;
  }
}

}  // namespace qv
