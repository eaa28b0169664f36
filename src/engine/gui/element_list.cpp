/*
 * Keeps the elements of a list and the chain of all live lists. Elements are built step by step:
 * NewElement makes one current, and the part functions then add to the current one, updating its
 * bounds. Positions are stored relative to the view's corner without scrolling, and the screen
 * functions add the corner and subtract the scroll offsets. Dropping elements closes their menus
 * first. The functions at the end walk the chain to act on several lists.
 */
#include "engine/gui/element_list.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/drop_down.h"
#include "engine/text/parse.h"
#include "engine/theme/gui_colors.h"

namespace qv {
namespace {

// Automatic ids lie between those that screens choose and the reserved ones, in a block for each list.
constexpr int kFirstAutoId = 50'000'000;
constexpr int kAutoIdsPerList = 50'000;
// The blocks end just below the reserved results: 50,000,000 plus 1000 times 50,000 is
// 100,000,000, and the first result is 100,000,001.
constexpr int kAutoIdBlocks = 1000;

// Never counted down, so a destroyed list's number is not handed out again.
int gListsMade = 0;

// Orders texts by their first four characters.
std::int64_t PackedTextKey(std::u16string_view text) {
  std::uint64_t key = 0;
  // Packs 16 bits for each character, the first one highest. "AB" gives 0x0041004200000000, so a
  // shorter text sorts before a longer one that begins with it. Texts that share their first four
  // characters get equal keys.
  for (std::size_t i = 0; i < 4; ++i) key = key << 16 | (i < text.size() ? text[i] : 0);
  return static_cast<std::int64_t>(key);
}

std::int64_t SortKey(const EngGuiElement& element, SortMode mode) {
  if (mode == SortMode::Value) return element.sortValue;
  const std::u16string_view text = element.Text();
  // Elements without text get -1, which puts them below the number 0.
  if (text.empty()) return -1;
  return mode == SortMode::Number ? ParseInteger(text) : PackedTextKey(text);
}

}  // namespace

EngGui* gEngGuiList = nullptr;

// Enters itself at the head of the chain, so the newest list comes first. The chain holds plain
// pointers, so a list must stay at its address while it lives.
EngGui::EngGui() : serial_(gListsMade++), next_(std::exchange(gEngGuiList, this)) { UseThemeColors(); }

EngGui::~EngGui() {
  // Done while the list is still in the chain, so that closing its menus finds it live.
  DropElementsFrom(0);
  LeaveScrollGroups();
  // Walks the links themselves, not the lists, so the head needs no special case. The list must be
  // in the chain, or the walk would run off its end.
  EngGui** link = &gEngGuiList;
  while (*link != this) link = &(*link)->next_;
  *link = next_;
}

void EngGui::UseThemeColors() {
  TextStyleColors colors{};
  FillTextStyleColors(colors);
  // The colours lie in a row: first the text colours by state, then the backgrounds by state, with
  // the button text colour last.
  std::copy_n(colors.begin(), kStateCount, classColors.begin());
  std::copy_n(colors.begin() + kStateCount, kStateCount, classBackgrounds.begin());
  buttonTextColor = colors.back();
}

void EngGui::Reset(int windowIndex, const Rect& screenRect) {
  window = windowIndex;
  LeaveScrollGroups();
  ResetParts();
  SetViewRect(screenRect);
  SetScrollBars(kScrollNone);
  UseThemeColors();
}

void EngGui::DropElementsFrom(int start) {
  // A negative start drops everything; one past the end drops nothing and just makes the last
  // element current.
  start = std::clamp(start, 0, Count());
  // A menu whose row is being chosen outlives its element, and must not stay open without it.
  for (int index = start; index < Count(); ++index) {
    if (elements_[index].dropDown) elements_[index].dropDown->Close();
  }
  elements_.resize(start);
  // The last remaining element becomes current, or -1 when none is left, in which case adding a
  // part has no effect.
  current_ = start - 1;
}

void EngGui::Clear() { DropElementsFrom(0); }

void EngGui::ClearElements() {
  Clear();
  // Clearing alone keeps the vector's memory for reuse; this asks for it to be released.
  elements_.shrink_to_fit();
}

// Also scrolls back to the start, as the old offsets belonged to the dropped content.
void EngGui::ResetParts(int start) {
  DropElementsFrom(start);
  horizontal.offset = 0;
  vertical.offset = 0;
  UpdateLayout();
}

int EngGui::NewElement(Point screenPoint, int placement) {
  current_ = Count();
  // May move all elements in memory, so pointers to elements do not survive it, while indices do.
  elements_.emplace_back().placement = placement;
  PlaceElement(current_, screenPoint);
  return current_;
}

// The point is taken as if nothing were scrolled; the scroll offset is applied later, in
// ScreenOrigin.
void EngGui::PlaceElement(int index, Point screenPoint) {
  if (EngGuiElement* element = ElementAt(index)) {
    element->position = {screenPoint.x - view_.left, screenPoint.y - view_.top};
    element->UpdateBounds();
  }
}

EngGuiElement* EngGui::ElementAt(int index) { return index >= 0 && index < Count() ? &elements_[index] : nullptr; }

int EngGui::FindElement(int id) const {
  const auto found = std::ranges::find(elements_, id, &EngGuiElement::id);
  // Id 0 is shared by elements that cannot be hit, so looking for it finds nothing. Of elements
  // with the same id, the first is returned.
  return id == 0 || found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

int EngGui::AutoId(int index) const {
  // List 3 and index 7 give 50,150,007. Numbers wrap round: list 1003 shares the block of list 3,
  // and index 50,007 gives the same id as index 7.
  return kFirstAutoId + serial_ % kAutoIdBlocks * kAutoIdsPerList + index % kAutoIdsPerList;
}

EngGuiPart* EngGui::AddPart(EngGuiPart part, int kind) {
  EngGuiElement* element = Current();
  if (!element) return nullptr;
  element->kinds |= kind;
  element->parts.push_back(std::move(part));
  element->UpdateBounds();
  // The pointer holds until the next part or element is added, which may move the storage. Bounds
  // must be updated again after changing the part through it.
  return &element->parts.back();
}

EngGuiPart* EngGui::AddTextPart(std::u16string text) {
  if (text.empty() || !Current()) return nullptr;
  EngGuiPart part{.text = std::move(text), .font = CurrentFontIndex()};
  // The callback must be set before the text is added, or the text gets no state mask and takes
  // the list's colours.
  if (Current()->callback) {
    part.color = buttonTextColor;
    part.stateMask = kAllStates;
  }
  return AddPart(std::move(part), kKindText);
}

EngGuiPart* EngGui::AddImagePart(int slot, Color color) {
  if (!FindImage(slot)) return nullptr;
  return AddPart({.type = EngGuiPart::Type::Image, .color = color, .image = ResolveImage(slot)}, kKindImage);
}

EngGuiPart* EngGui::AddLinePart(Point screenFrom, Point screenTo, Color color, int width) {
  if (!Current()) return nullptr;
  // Drawing adds this origin back. With the view's left at 100 and the element at 20, a screen x
  // of 150 is stored as 30.
  const Point origin = UnscrolledOrigin(*Current());
  return AddPart({.type = EngGuiPart::Type::Line,
                  .offset = {screenFrom.x - origin.x, screenFrom.y - origin.y},
                  .color = color,
                  .lineEnd = {screenTo.x - origin.x, screenTo.y - origin.y},
                  .lineWidth = width},
                 kKindLine);
}

EngGuiPart* EngGui::AddBoxPart(const Rect& screenRect, Color color, EngGuiPart::BoxPainter paint) {
  // DrawPart calls the painter without a check, so a box without one is refused here.
  if (!Current() || paint == nullptr || screenRect.IsEmpty()) return nullptr;
  const Point origin = UnscrolledOrigin(*Current());
  return AddPart({.type = EngGuiPart::Type::Box,
                  .offset = {screenRect.left - origin.x, screenRect.top - origin.y},
                  .color = color,
                  .lineEnd = {screenRect.right - origin.x, screenRect.bottom - origin.y},
                  .paint = paint},
                 kKindImage);
}

void EngGui::SetViewRect(const Rect& rect) {
  view_ = rect;
  scrollArea_ = rect;
}

// To be called after SetViewRect, which resets the scroll area to the whole view.
void EngGui::SetClipRect(const Rect& rect) { scrollArea_ = rect; }

Point EngGui::UnscrolledOrigin(const EngGuiElement& element) const {
  return {view_.left + element.position.x, view_.top + element.position.y};
}

Point EngGui::ScreenOrigin(const EngGuiElement& element) const {
  Point origin = UnscrolledOrigin(element);
  if (!element.IsFixed()) {
    origin.y -= vertical.offset;
    if ((element.placement & kPlaceScrollsVertically) == 0) origin.x -= horizontal.offset;
  }
  return origin;
}

Rect EngGui::ScreenBounds(const EngGuiElement& element) const {
  const Point origin = ScreenOrigin(element);
  // The bounds already contain the position, so just the shift between position and origin is
  // added. With the view's left at 100, position 20 and bounds from 15, the origin is 120 and the
  // left edge 115.
  return element.bounds.Moved(origin.x - element.position.x, origin.y - element.position.y);
}

// The block is a copy of the bounds at this moment, so call it once the elements are in place;
// moving one later does not update it. It takes in every element from `first` to the end.
void EngGui::KeepTogether(int first) {
  const auto members = elements_ | std::views::drop(std::max(first, 0));
  if (members.empty()) return;
  Rect block = members.front().bounds;
  for (const EngGuiElement& element : members) block = Enclosing(block, element.bounds);
  for (EngGuiElement& element : members) element.block = block;
}

// Each element gets a block of its own, joined with the anchor alone, so the elements do not
// depend on one another. The anchor's block changes only if it lies in the range itself.
void EngGui::KeepWith(int first, int anchor) {
  const EngGuiElement* const owner = ElementAt(anchor);
  if (owner == nullptr) return;
  const Rect bounds = owner->bounds;
  for (EngGuiElement& element : elements_ | std::views::drop(std::max(first, 0)))
    element.block = Enclosing(bounds, element.bounds);
}

void EngGui::KeepBandWith(int band, int text) {
  if (band == text || ElementAt(text) == nullptr) return;
  // Calls add up, one for each line of text behind which the band lies.
  if (EngGuiElement* element = ElementAt(band)) element->bandOf.push_back(text);
}

// Widens each element's block sideways to at least the given span but keeps its own height, so a
// row leaves as a unit when scrolled across.
void EngGui::KeepAcross(int first, int left, int right) {
  for (EngGuiElement& element : elements_ | std::views::drop(std::max(first, 0))) {
    const Rect& own = element.bounds;
    element.block = Rect{std::min(left, own.left), own.top, std::max(right, own.right), own.bottom};
  }
}

void EngGui::KeepTogether(std::span<const int> members) {
  std::optional<Rect> block;
  for (const int index : members) {
    if (const EngGuiElement* element = ElementAt(index)) {
      block = block ? Enclosing(*block, element->bounds) : element->bounds;
    }
  }
  // A second pass, because the block is complete only after all members are joined. Indices
  // without an element are skipped in both.
  for (const int index : members) {
    if (EngGuiElement* element = ElementAt(index)) element->block = block;
  }
}

void EngGui::ComputeSortKeys() {
  if (sortMode == SortMode::None) return;
  for (EngGuiElement& element : elements_) {
    // Elements of other columns keep the key they had.
    if (element.sortColumn == sortColumn) element.sortKey = SortKey(element, sortMode);
  }
}

bool EngGui::IsEnabled(const EngGuiElement& element) const {
  // The filter affects only elements that light up; plain texts and lines stay enabled, and so
  // does everything while the filter is empty.
  if (enableFilter.empty() || !element.Highlights()) return true;
  return std::ranges::any_of(enableFilter, [&](const EnableRule& rule) {
    // Zero matches anything: a rule with window 2 and id 0 enables every element of window 2.
    return (rule.window == 0 || rule.window == window) && (rule.id == 0 || rule.id == element.id);
  });
}

// Compares addresses and never reads through the argument, so it may be asked about a list that is
// already destroyed. Null gives false.
bool IsLiveList(const EngGui* list) {
  for (const EngGui* live = gEngGuiList; live; live = live->Next()) {
    if (live == list) return true;
  }
  return false;
}

void ClearWindowLists(int window) {
  // An open menu's rows are a list too, which must not vanish from the chain during the walk.
  if (OpenDropDown() && OpenDropDown()->Owner().window == window) CloseOpenDropDown();
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    if (list->window == window) list->Clear();
  }
}

void ReleasePointerCaptures() {
  for (EngGui* list = gEngGuiList; list; list = list->Next()) list->capturedId = 0;
}

void ClearPressedElements() {
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    // Hover survives: state 3 becomes 1. Disabled and selected elements are left alone.
    for (EngGuiElement& element : list->Elements()) ChangeStateBit(element.state, kStatePressed, false);
  }
}

}  // namespace qv
