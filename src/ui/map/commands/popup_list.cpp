/*
 * Opens, draws and operates the popup over the map. Opening stores just a position and what the
 * menu is about; `Draw` then rebuilds the rows from the game, sizes the frame to them, gives them
 * their hit rectangles and paints the main list before the open submenu. Clicks, hovering and the
 * wheel work on the rectangles, submenu box and scroll limit that drawing left behind. Rows of all
 * lists share one vector, and a submenu is known by the index of the row that opens it.
 */
#include "ui/map/commands/popup_list.h"

#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/scoped_font.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/state/screen.h"
#include "ui/air/air_menus.h"
#include "ui/air/air_task_views.h"
#include "ui/map/art/record_art.h"
#include "ui/map/commands/map_menus.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_modes.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"
#include "ui/widgets/popup_frame.h"

namespace qv {

popupList_c gMapPopup;

namespace {

// The most entries a submenu shows at once; a longer one scrolls.
constexpr int kPageRows = 30;
constexpr int kScreenMargin = 21;
constexpr int kNarrowPadding = 30;
constexpr int kWidePadding = 40;
constexpr int kFootHeight = 35;
constexpr int kSubmenuOverlap = 5;
// How far the pointer may stray from an open submenu before it closes.
constexpr int kSubmenuHoverMargin = 30;
constexpr Color kHighlightColor = 0x22AAAAAA;

// In a special map mode no row counts as under the pointer, so none lights up or takes a click.
bool IsMouseOn(const Rect& rect) { return rect.Contains(gInput.pointer) && !IsSpecialMapModeActive(); }

// Pushes a frame back onto the screen; one that hangs on an anchor goes to the anchor's left instead.
Rect FitOnScreen(Rect rect, const Rect* anchor) {
  // The side panel covers the right edge while something is selected on the map, so its width is
  // taken off. With a 1920 pixel screen and no selection the limit is 1899.
  const int right = ScreenWidth() - (IsMapSelectionActive() ? gSidePanelWidth : 0) - kScreenMargin;
  // A frame from 1700 to 1950 then moves 51 left to end at 1899. With an anchor whose left edge is
  // 1500 it moves 450 left instead and ends at 1500, clear of the anchor.
  if (rect.right > right) rect = rect.Moved((anchor ? anchor->left : right) - rect.right, 0);
  // The minimum with 0 lets a frame move up but never down.
  return rect.Moved(0, std::min(0, ScreenHeight() - kScreenMargin - rect.bottom));
}

void DrawFrame(const Rect& rect) { DrawPopupFrameStyled(rect, 0, FrameShade::Normal); }

void DrawSymbolHeader(const Rect& frame, int symbol) {
  constexpr float kSymbolScale = 0.4F;
  // The double rule is drawn even without a symbol. It lies just below four lines of 20 pixels,
  // the height of the header that the transfer menus write.
  for (const int y : {80, 82}) DrawLine(frame.left + 1, frame.top + y, frame.right - 1, frame.top + y, 0x88AAAAAA);
  if (symbol <= 0) return;
  DrawImageScaled(symbol, frame.right - ImageWidth(symbol) / 2 - 5, frame.top + 15, nullptr, kWhite, kSymbolScale,
                  kSymbolScale);
}

void DrawScrollBar(const Rect& box, int scroll, int entries) {
  constexpr float kWidth = 4;
  const int x = box.right - 7;
  // The thumb covers the same share of the track as the page does of the entries. With 60 entries
  // scrolled to the end, at 600 pixels, it starts 2 + 600 * 30 / 60 = 302 below the top; the box
  // is 605 high, so the thumb is 300 long and ends at 602, just inside the track.
  const int thumbTop = box.top + 2 + scroll * kPageRows / entries;
  DrawLine(x, box.top + 2, x, box.bottom - 2, 0xFF666666, nullptr, kWidth);
  DrawLine(x, thumbTop, x, thumbTop + (box.Height() - 4) * kPageRows / entries, 0xFFBBBBBB, nullptr, kWidth);
}

void DrawRow(const popupRow_s& row, const Rect& box, int y, bool isOpen) {
  const int x = box.left + row.offset.x;
  if (row.kind == popupRow_s::Kind::Separator) {
    DrawLine(x, y, box.right - 2, y, row.color, &box);
    return;
  }
  Color color = row.color != 0 ? row.color : GC_MAIN_TEXT;
  if (row.action || row.opensSubmenu) {
    // The row that opened the submenu stays lit while the pointer is away in that submenu.
    const bool hovered = isOpen || IsMouseOn(row.hitRect);
    if (hovered) ShadeRect({box.left + 2, y - 2, box.right - 2, y - 2 + kPopupLineHeight}, kHighlightColor, &box);
    // A row that can be clicked takes its colour from the theme, whatever colour it was given.
    color = hovered ? GC_MOUSEOVER_TEXT : GC_CLICKABLE_TEXT;
  }
  SelectFont(row.font);
  DrawGuiText(x, y, row.text, &box, color);
  if (row.opensSubmenu) DrawGuiText(box.right - 25, y, u">", &box, color);
}

}  // namespace

void popupList_c::OpenAtCursor(Hex hex) {
  hex_ = hex;
  OpenAtCursor(PopupKind::MapHex, 0);
}

void popupList_c::OpenAtCursor(PopupKind kind, int id) {
  const Point origin = MapOrigin();
  // Only the corner counts, since `Draw` works out the size from the rows.
  OpenAtRect(Rect::FromSize(gInput.pointer.x - origin.x, gInput.pointer.y - origin.y + kMapTopOffset, 0, 0), kind, id);
}

void popupList_c::OpenAtRect(const Rect& rect, PopupKind kind, int id) {
  frame_ = rect;
  kind_ = kind;
  id_ = id;
  scroll_ = maxScroll_ = 0;
  openSubmenu_ = kPopupMainList;
  // Until the next draw there is nothing to hit, so a click cannot run an action of the previous
  // menu.
  rows_.clear();
  gMapPopupOpen = gRedrawPending = true;
}

void popupList_c::Draw() {
  const ScopedFont font;
  drawnPointer_ = gInput.pointer;
  const int lines = BuildRows();
  const int padding = kind_ == PopupKind::MapHex ? kNarrowPadding : kWidePadding;
  // The fitted place is stored back, so the next draw starts from it. Five lines give a height of
  // 5 * 20 + 35 = 135.
  frame_ = FitOnScreen(Rect::FromSize(frame_.left, frame_.top, RowsTextWidth(kPopupMainList) + padding,
                                      lines * kPopupLineHeight + kFootHeight),
                       nullptr);
  DrawFrame(frame_);
  if (kind_ == PopupKind::Unit && UnitIds().contains(id_)) DrawSymbolHeader(frame_, LoadUnitSymbolArt(id_));
  if (kind_ == PopupKind::AirGroup && AirGroupIds().contains(id_)) DrawSymbolHeader(frame_, LoadAirGroupSymbolArt(id_));

  // The order matters: the search for a hovered opener needs the rectangles, the rows need to know
  // which opener is lit, and the submenu comes last because it may overlap the list.
  PlaceRows(kPopupMainList, frame_, 0);
  FollowMouseToSubmenu();
  DrawRows(kPopupMainList, frame_, 0);
  DrawSubmenu();
}

bool popupList_c::HandleClick() {
  // From the end, since a submenu may lie over the rows before it.
  const auto hit = std::find_if(rows_.rbegin(), rows_.rend(),
                                [](const popupRow_s& row) { return row.action && IsMouseOn(row.hitRect); });
  // Headings, notes and separators have no action, so a click on them is left to the caller.
  if (hit == rows_.rend()) return false;
  // An action that asks a question has the popup redrawn, which replaces the rows.
  const popupRow_s row = *hit;
  PumpMessages();
  // A row of a submenu leaves the popup open, unless its action closes it.
  if (row.parent == kPopupMainList) {
    // A row's question would otherwise stand over the menu that asked it.
    gMapPopupOpen = false;
    RefreshMap();
  }
  row.action();
  gRedrawPending = true;
  return true;
}

bool popupList_c::ScrollSubmenu() {
  if (!IsMouseOverSubmenu()) return false;
  // A positive wheel delta scrolls towards the first entry.
  scroll_ = std::clamp(scroll_ - gInput.wheelDelta, 0, maxScroll_);
  RedrawAllWindows();
  return true;
}

int popupList_c::BuildRows() {
  rows_.clear();
  PopupMenu menu(rows_);
  switch (kind_) {
    case PopupKind::None: break;
    case PopupKind::Unit: BuildUnitTransferMenu(menu, id_); break;
    case PopupKind::AirGroup: BuildAirGroupTransferMenu(menu, id_); break;
    case PopupKind::MapHex: BuildMapContextMenu(menu, hex_); break;
    case PopupKind::TheaterBox: BuildTheaterBoxMenu(menu, id_); break;
    case PopupKind::AirDirective:
      if (gAirTask.contains(id_)) AirTaskMapView::Build(id_).BuildPopupMenu(menu);
      break;
    case PopupKind::AirDivCommands: AirDivCommandMenu(menu, id_); break;
    case PopupKind::AirBase: AirBaseMenu(menu, id_); break;
    case PopupKind::AirGroupBase: AirGroupBaseMenu(menu, id_); break;
  }
  return menu.lines();
}

int popupList_c::RowsTextWidth(int parent) const {
  int widest = 0;
  for (const popupRow_s& row : rows_) {
    if (row.parent != parent) continue;
    // The offset is included, so the width runs from the left edge of the list. Measuring leaves
    // the current font as it was.
    widest = std::max(widest, row.offset.x + TextWidth(row.text, SelectFont(row.font, /*makeCurrent=*/false)));
  }
  return widest;
}

bool popupList_c::IsMouseOverSubmenu() const {
  return openSubmenu_ != kPopupMainList &&
         IsMouseInRectFree(submenuBox_.Grown(kSubmenuHoverMargin, kSubmenuHoverMargin));
}

void popupList_c::FollowMouseToSubmenu() {
  const int count = static_cast<int>(rows_.size());
  // The rows have just been rebuilt, so the remembered index may be past the end or belong to a
  // row that opens nothing now.
  const bool stays = IsMouseOverSubmenu() && openSubmenu_ < count && rows_[openSubmenu_].opensSubmenu;
  // On the submenu itself, openers of the main list that lie beneath it are ignored. In the margin
  // around it the submenu stays, but an opener under the pointer takes over; farther out it closes
  // unless its own opener is hovered.
  if (stays && IsMouseOn(submenuBox_)) return;
  if (!stays) openSubmenu_ = kPopupMainList;
  for (int index = 0; index < count; ++index) {
    if (rows_[index].opensSubmenu && IsMouseOn(rows_[index].hitRect)) openSubmenu_ = index;
  }
}

// Rows that are scrolled out of the box take no clicks.
void popupList_c::PlaceRows(int parent, const Rect& box, int scroll) {
  for (popupRow_s& row : rows_) {
    if (row.parent != parent) continue;
    // With a scroll of 40 the third row, at offset 45, lands 5 below the top of the box, while the
    // first lies wholly above it and is left with an empty rectangle.
    row.hitRect =
        Rect::FromSize(box.left, box.top + row.offset.y - scroll, box.Width(), kPopupLineHeight).Intersection(box);
  }
}

void popupList_c::DrawRows(int parent, const Rect& box, int scroll) const {
  // The index counts the rows of other lists too, because `openSubmenu_` is a position in the
  // whole vector.
  for (int index = 0; const popupRow_s& row : rows_) {
    if (row.parent == parent) DrawRow(row, box, box.top + row.offset.y - scroll, index == openSubmenu_);
    ++index;
  }
}

void popupList_c::DrawSubmenu() {
  // Cleared first, so that no box of a closed submenu stays behind to catch the pointer.
  submenuBox_ = {};
  if (openSubmenu_ == kPopupMainList) return;
  // Notes share the line of an entry and separators take none, so the entries alone give the
  // height.
  const int entries = static_cast<int>(std::ranges::count_if(
      rows_, [&](const popupRow_s& row) { return row.parent == openSubmenu_ && row.kind == popupRow_s::Kind::Entry; }));
  if (entries == 0) return;
  // In pixels: 42 entries leave 12 out of view, which makes 240.
  maxScroll_ = std::max(0, entries - kPageRows) * kPopupLineHeight;
  // The list may have become shorter since the wheel was last turned.
  scroll_ = std::min(scroll_, maxScroll_);

  const Rect opener = rows_[openSubmenu_].hitRect;
  const int width = RowsTextWidth(openSubmenu_) + (maxScroll_ > 0 ? kWidePadding : kNarrowPadding);
  const int height = std::min(entries, kPageRows) * kPopupLineHeight + kSubmenuOverlap;
  // With the opener as anchor, a submenu that does not fit on the right opens on the left of it.
  submenuBox_ =
      FitOnScreen(Rect::FromSize(opener.right - kSubmenuOverlap, opener.top - kSubmenuOverlap, width, height), &opener);
  DrawFrame(submenuBox_);
  if (maxScroll_ > 0) DrawScrollBar(submenuBox_, scroll_, entries);
  PlaceRows(openSubmenu_, submenuBox_, scroll_);
  DrawRows(openSubmenu_, submenuBox_, scroll_);
}

}  // namespace qv
