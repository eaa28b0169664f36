/*
 * Runs the menus whose closed box opens a list of rows, with gOpenDropDown as the shared mark of
 * which list is open. Open closes any other list, then builds a temporary EngGui with one element
 * per row, and Close destroys it. A click on a row reaches Choose, which passes the row to the
 * subclass through Select. DrawList paints the background, then the highlights, then the rows, so
 * that the text stays on top.
 */
#include "engine/gui/drop_down.h"

#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/image_fit.h"
#include "engine/gui/panels.h"
#include "engine/gui/scoped_font.h"

namespace qv {
namespace {

constexpr Color kFrameColor = 0xff444444;
constexpr Color kFillColor = 0xff111111;
constexpr Color kActiveFillColor = 0xff333333;

constexpr int kGapBelowBox = 6;
constexpr int kListMargin = 2;
constexpr int kScreenMargin = 10;
constexpr int kScrollBarRoom = 25;
// A list that opens on hover closes when the pointer is this far from it.
constexpr int kLeaveDistance = 15;

// Does not own the menu; the destructor calls Close, so this is cleared before an open menu is
// gone.
DropDownMenu* gOpenDropDown = nullptr;

int RowZoom(const DropDownMenu::Row& row) {
  // A maxWidth or maxHeight of 0 means no limit in that direction.
  const auto limit = [](int length) { return length > 0 ? std::optional(length) : std::nullopt; };
  return FitZoom({ImageWidth(row.image), ImageHeight(row.image)}, limit(row.maxWidth), limit(row.maxHeight));
}

}  // namespace

DropDownHooks gDropDownHooks;

DropDownMenu* OpenDropDown() { return gOpenDropDown; }

void CloseOpenDropDown() {
  if (gOpenDropDown) gOpenDropDown->Close();
}

bool CloseDropDownOnEscape() {
  if (gInput.pendingKey != kKeyEscape || gOpenDropDown == nullptr) return false;
  gInput.pendingKey = 0;
  gOpenDropDown->Close();
  PresentFrame();
  return true;
}

bool IsOverOpenDropDown(int x, int y) { return gOpenDropDown && gOpenDropDown->ListRect().Contains(x, y); }

DropDownMenu::DropDownMenu(ElementRef element, std::vector<Row> rows, int flags)
    : element_(element), rows_(std::move(rows)), flags_(flags), font_(CurrentFontIndex()) {
  if (const GuiWindow_s* window = WindowByIndex(Owner().window)) windowKey_ = window->key;
}

DropDownMenu::~DropDownMenu() { Close(); }

bool DropDownMenu::IsOpen() const { return gOpenDropDown == this; }

void DropDownMenu::Open() {
  CloseOpenDropDown();
  LayOutList();
  gOpenDropDown = this;
}

void DropDownMenu::Close() {
  if (!IsOpen()) return;
  gOpenDropDown = nullptr;
  list_.reset();
  gEngGuiData.redrawPending = true;
}

void DropDownMenu::Toggle() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void DropDownMenu::Choose(int row) {
  // A bad index or a disabled row is ignored and leaves the list open.
  if (row < 0 || row >= std::ssize(rows_) || !rows_[row].enabled) return;
  const auto keepAlive = shared_from_this();  // The choice usually rebuilds the panel that owns the menu.
  Select(rows_[row]);
}

void DropDownMenu::RefreshOwner() const {
  // Uses the window key kept at construction and checks that the window is still open, since a
  // choice may have closed it.
  if (IsWindowOpen(windowKey_)) InvalidateWindow(windowKey_);
}

Rect DropDownMenu::BoxRect() const { return Owner().ScreenBounds(*element_.Get()); }

int DropDownMenu::ItemHeight() const {
  // Rows share the height of the tallest one, so a row's top is its number times that height: a
  // tallest row of 20 with the default gap puts rows at 0, 24 and 48.
  int tallest = 0;
  for (const Row& row : rows_) {
    const int height = FindImage(row.image) ? ScaleByZoom(ImageHeight(row.image), RowZoom(row)) : TextHeight(font_);
    tallest = std::max(tallest, height);
  }
  return tallest + rowGap;
}

// Answers the width that the row needs.
int DropDownMenu::AddItemRow(const Row& row, int id, Point corner) {
  const ElementRef element(list_.get(), list_->NewElement(corner, kPlaceScrolled));
  EngGuiPart* image = list_->AddImagePart(row.image);
  if (image) {
    const Point hotSpot = FindImage(row.image)->origin;
    image->scale = RowZoom(row);
    image->offset = {ScaleByZoom(hotSpot.x, image->scale), ScaleByZoom(hotSpot.y, image->scale)};
    element.Get()->UpdateBounds();
  } else {
    list_->AddTextPart(GuiText(row.label));
  }
  // The element's index equals its row number, because LayOutList adds one element per row, in
  // order, to a fresh list.
  if (row.enabled) element.OnClick(id, [this, index = element.Index()] { Choose(index); });
  return element.Width() + (image ? 2 : 4);
}

void DropDownMenu::LayOutList() {
  const ScopedFont font(font_);
  const Rect box = BoxRect().Moved(listOffset.x, listOffset.y);
  const int rowCount = static_cast<int>(rows_.size());
  const int rowHeight = ItemHeight();
  const int height = std::min(maxVisibleRows, rowCount) * rowHeight;
  int top = box.bottom + kGapBelowBox;
  // A list that would come within 10 of the screen's bottom goes above the box instead. For a box
  // from 700 to 720 on a screen 768 high, five rows of 24 would start at 726 and end at 846, past
  // the limit, so top becomes 700 - 20 - 120 - 2 = 558.
  if (top + height + kListMargin > ScreenHeight() - kScreenMargin) top = box.top - box.Height() - height - kListMargin;

  list_ = std::make_unique<EngGui>();
  // The width is not known until the rows are measured, so the list starts with 0 and gets its
  // real view rectangle below.
  list_->Reset(Owner().window, Rect::FromSize(box.left, top, 0, height));
  list_->vertical.style = Owner().vertical.style;
  list_->vertical.style.step = 0;
  int width = 0;
  for (int row = 0; row < rowCount; ++row) {
    width = std::max(width, AddItemRow(rows_[row], element_.Id() + row + 1, {box.left, top + row * rowHeight}));
  }
  if (rowCount > maxVisibleRows) width += kScrollBarRoom;

  // A row answers the pointer wherever it is lit, not only on its text.
  for (EngGuiElement& row : list_->Elements()) row.bounds = Rect::FromSize(0, row.position.y, width, rowHeight);
  list_->SetViewRect(Rect::FromSize(box.left, top, width, height));
  list_->SetScrollBars(kScrollVertical);
  listRect_ = list_->ViewRect().Grown(kListMargin, kListMargin);
}

void DropDownMenu::FollowPointer() {
  if ((flags_ & kDropDownOpensOnHover) == 0) return;
  if (BoxRect().Contains(gInput.pointer)) {
    // Hovering does not replace a list opened by another menu of the same owner.
    if (!gOpenDropDown || &gOpenDropDown->Owner() != &Owner()) Open();
  } else if (IsOpen() && !listRect_.Grown(kLeaveDistance - 1, kLeaveDistance - 1).Contains(gInput.pointer)) {
    Close();
  }
}

void DropDownMenu::DrawBox(const Rect& clip) const {
  if ((flags_ & kDropDownFramed) == 0) return;
  const Rect box = BoxRect();
  FillRect(box.Grown(1, 1), kFrameColor, &clip);
  FillRect(box, IsOpen() || box.Contains(gInput.pointer) ? kActiveFillColor : kFillColor, &clip);
}

void DropDownMenu::DrawRowHighlights() {
  if (gDropDownHooks.setColors) gDropDownHooks.setColors(*this);
  const Rect& area = list_->ScrollArea();
  for (int row = 0; row < list_->Count(); ++row) {
    // Clipped to the scroll area, so a row scrolled out of view is neither lit nor hovered.
    const Rect rect = list_->ScreenBounds(*list_->ElementAt(row)).Intersection(area);
    const Color color = ItemHighlight(rows_[row], rect.Contains(gInput.pointer));
    if (color != 0 && !rect.IsEmpty()) ShadeRect(rect, color);
  }
}

void DropDownMenu::DrawList() {
  if (!list_) return;
  if (gDropDownHooks.drawBackground) {
    gDropDownHooks.drawBackground(listRect_);
  } else {
    FillRect(listRect_.Grown(1, 1), kFrameColor);
    FillRect(listRect_, kFillColor);
  }
  DrawRowHighlights();
  list_->DrawWithin(ScreenRect());  // It may reach outside its window.
}

}  // namespace qv
