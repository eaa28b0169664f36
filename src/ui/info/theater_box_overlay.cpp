/*
 * Draws the theater boxes as panels over the map and tells which box, tab or row lies under the
 * mouse. One view per box lasts from one drawing to the next and keeps the chosen tab, the scroll
 * state of its lists and the page built last. Drawing records the screen rectangles that the mouse
 * queries read, so these answer for the latest drawing, and a box out of view answers nothing. A
 * page is built again when the box's revision, the zoom or the tab has changed, or after it was
 * dropped.
 */
#include "ui/info/theater_box_overlay.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/scoped_font.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/object_code.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/text/number_text.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "ui/image_ids.h"
#include "ui/info/theater_box_pages.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_modes.h"
#include "ui/map/zoom.h"
#include "ui/widgets/outline.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

struct Intensity {
  std::u16string_view name;
  Color color;
};

constexpr Intensity kIntensities[] = {{u"NONE", 0xFFFFFFFF},   {u"V.LOW", 0xFF17F406}, {u"LOW", 0xFF35B338},
                                      {u"MEDIUM", 0xFFEFD210}, {u"HIGH", 0xFFD68C30},  {u"V.HIGH", 0xFFEF3F10}};

// Levels beyond the table read as its last entry, so 7 shows V.HIGH like 5. A level must not be
// negative.
const Intensity& IntensityOf(int level) { return kIntensities[std::min<int>(level, std::ssize(kIntensities) - 1)]; }

// The measure of a box's header, which stays legible at the farthest zoom.
int HeaderUnit() { return std::max(HexPixels(), 16); }

// The number is packed with its kind before comparing, so that a unit and an air group of the same
// number are not taken for each other.
bool IsSelectedOnMap(int objectCode) {
  return objectCode == PackHexCode(gSelectedUnit, kObjectUnit) ||
         objectCode == PackHexCode(gSelectedAirGroup, kObjectAirGroup);
}

void DrawCounter(const BoxRow& row, bool hovered, const Rect& area) {
  const bool axis = gGame.side == kSideAxis;
  const Rect& box = row.rect;
  const Color lit = axis ? 0xFFE3E393 : 0xFFAEAD02;
  const Color face = hovered || IsSelectedOnMap(row.objectCode) ? lit : row.color;
  // What comes back is used as the clip for the pictures and texts below, which keeps a counter
  // half scrolled out from drawing past the list.
  const Rect clip = FillRect(box, face, &area);
  DrawImage(row.image, box.left + 1, box.top + 1, &clip);
  DrawImage(row.sizeMarker, box.left + 1, box.top + 1, &clip);

  const ScopedFont font;
  // Dark ink on a light face, judged by the green channel: both lit colours, at 0xE3 and 0xAD, get
  // black.
  const Color ink = GreenOf(face) > 0x80 ? kBlack : kWhite;
  SelectFont(FONT_UNIT);
  DrawGuiText(box.right - TextWidth(row.figure) - 3, box.top + box.Height() / 6, row.figure, &clip, ink);
  SelectFont(FONT_HEADER_SMALL);
  DrawGuiText(box.left + 2, box.bottom - TextHeight(), TruncateToWidth(row.text, box.Width() - 4), &clip, ink);
}

void DrawRow(const BoxRow& row, const Rect& area) {
  constexpr Color kHoverColor = 0xFFFFFF00;
  // Tested against the visible part of the row, so the part scrolled out of the list does not
  // light up. Rows without a click action do not light up at all.
  const bool hovered = row.click && IsMouseInRectFree(row.rect.Intersection(area));
  if (row.kind == BoxRow::Kind::Counter) return DrawCounter(row, hovered, area);
  const Color color = hovered ? kHoverColor : row.color;
  if (row.kind == BoxRow::Kind::Text) {
    DrawGuiText(row.rect.left, row.rect.top, row.text, &area, color);
  } else {
    // Fits the picture to the row's height: a row of 24 pixels shows a picture of 48 at 0.5. The
    // lower limit of 1 keeps a picture without height from dividing by zero.
    const float scale = static_cast<float>(row.rect.Height()) / static_cast<float>(std::max(ImageHeight(row.image), 1));
    DrawImageScaled(row.image, row.rect.left, row.rect.top, &area, color, scale, scale);
  }
}

// One box on the screen: the tab that the player chose, and where its parts were last drawn.
class BoxView {
 public:
  void Draw(BoxId id);
  // Without a content rectangle the mouse queries and List() answer nothing, but the tab, the
  // scroll state and the page are kept for when the box comes back.
  void Hide() { content_.reset(); }
  void DropPage() { builtFor_.reset(); }

  bool IsUnderMouse() const { return content_ && IsMouseInRectFree(*content_); }
  const TheaterBoxItem* ItemUnderMouse() const;
  // Leads to the list of the current tab inside this view, so the caller can change its scroll
  // state; null while the box is hidden.
  TheaterBoxList* List() { return content_ ? &lists_[static_cast<int>(tab_)] : nullptr; }
  void SelectTab(BoxTab tab) { tab_ = tab; }

 private:
  struct PageKey {
    // Whatever changes a page's rows must show in one of these fields, or the old page stays until
    // DropPage.
    int revision;
    int zoom;
    BoxTab tab;
    friend bool operator==(const PageKey&, const PageKey&) = default;
  };
  struct Total {
    int icon;
    int count;
  };

  void UpdatePage(BoxId id, int width);
  void DrawTitle(BoxId id);
  void DrawTotals() const;
  void DrawIntensities(const thBox_s& box, int right) const;
  void DrawTabs(int top, int bottom);
  void DrawPage(const Rect& area);
  void DrawScrollBar(TheaterBoxList& list, int offset) const;

  std::optional<Rect> content_;  // none while the box is not on view
  BoxTab tab_ = BoxTab::Status;
  // One list per tab, so each tab keeps its own scroll position when the player switches.
  Array<TheaterBoxList, kBoxTabs> lists_{};
  std::vector<TheaterBoxItem> headerItems_;
  // Empty before the first build and after DropPage; an empty key equals no other, so the next
  // Draw builds the page.
  std::optional<PageKey> builtFor_;
  BoxPage page_;
  std::vector<Total> totals_;
};

// Indexed by box id. The views stay in place for the whole run, which the tab actions rely on,
// since they hold a pointer to their view.
Array<BoxView, kBoxSlots> gBoxViews;

void BoxView::UpdatePage(BoxId id, int width) {
  // Read a second time after the build, so the key stored has the revision as the build left it.
  // The width is not part of it: Draw takes it from the box's full width, not from the part inside
  // the window.
  const auto key = [&] { return PageKey{gTheaterBoxes[id].revision, MapZoom(), tab_}; };
  if (builtFor_ == key()) return;
  page_ = BuildBoxPage(id, tab_, width);
  builtFor_ = key();
  totals_ = {{kMenImage, BoxMenCount(id)}};
  // At the farthest zoom the header has room for men and aircraft alone; guns and armour come
  // between them from the next zoom on.
  if (MapZoom() > kZoomFarthest)
    totals_.insert(totals_.end(), {{kGunsImage, BoxGunCount(id)}, {kAfvImage, BoxAfvCount(id)}});
  totals_.push_back({kAircraftImage, BoxAircraftCount(id)});
}

void BoxView::DrawTitle(BoxId id) {
  const thBox_s& box = gTheaterBoxes[id];
  const int unit = HeaderUnit();
  const Point corner{content_->left + unit / 2, content_->top + unit / 3};
  const float scale = static_cast<float>(MapZoom()) / kZoomNear;
  const int flag = ImageSlotById(SideChipImage(box.player));
  DrawImageScaled(flag, corner.x, corner.y, &*content_, kWhite, scale, scale);
  // The name starts beyond the flag as drawn, or one header unit from the corner if the flag is
  // narrower than that.
  const int x = corner.x + std::max(unit, ImageWidth(flag) * MapZoom() / kZoomNear + 6);
  const int end = DrawGuiText(x, corner.y, box.name, &*content_, kWhite);
  // Flag and name together form one item that stands for the box itself, ending where the name's
  // text ended.
  headerItems_.push_back({{corner.x, corner.y, end, corner.y + TextHeight()}, PackHexCode(id, kObjectTheaterBox)});
}

void BoxView::DrawTotals() const {
  const int zoom = MapZoom();
  const float scale = zoom < kZoomFar ? 0.8F : zoom < kZoomMedium ? 1.0F : zoom < kZoomNear ? 1.1F : 1.5F;
  const int unit = HeaderUnit();
  const int y = content_->top + unit * 3 / 2;
  int x = content_->left + unit / 2;
  // The figures run on from left to right, each starting where the last one ended plus a quarter
  // unit, so longer numbers push the rest along.
  for (const auto& [icon, count] : totals_) {
    DrawImageScaled(ImageSlotById(icon), x, y, &*content_, kWhite, scale, scale);
    x += static_cast<int>(static_cast<float>(ImageWidth(-icon)) * scale);
    x = DrawGuiText(x, y, FormatNumberGrouped(count), &*content_, 0xAAFFFFFF) + unit / 4;
  }
}

// The bars keep to the box's own right edge: where the box runs past the window's, they go out of view with it rather
// than over its title.
void BoxView::DrawIntensities(const thBox_s& box, int right) const {
  // Puts the box font back on leaving; DrawTabs and the page are drawn after this and count on it.
  const ScopedFont font;
  SelectFont(FONT_HEADER_SMALL);
  const Intensity levels[] = {IntensityOf(box.groundIntensity), IntensityOf(box.airIntensity)};
  const std::u16string texts[] = {Format(u"GND COM: %s", levels[0].name), Format(u"AIR COM: %s", levels[1].name)};
  // At the farthest zoom the bars shrink to plain strips of 15 by 5 pixels and colour alone tells
  // the level. Otherwise both take the width of the longer text.
  const bool labelled = MapZoom() > kZoomFarthest;
  const int width = labelled ? std::max(TextWidth(texts[0]), TextWidth(texts[1])) + 4 : 15;
  const int height = labelled ? TextHeight() : 5;
  Rect bar = Rect::FromSize(right - width - HeaderUnit() / 4, content_->top + HeaderUnit() / 5, width, height);
  for (const int line : {0, 1}) {
    FillRect(bar, levels[line].color, &*content_);
    if (labelled) DrawGuiText(bar.left + 2, bar.top, texts[line], &*content_, kBlack);
    bar = bar.Moved(0, height + 1);
  }
}

void BoxView::DrawTabs(int top, int bottom) {
  static constexpr std::u16string_view kNames[kBoxTabs] = {u"status", u"ground", u"air"};
  constexpr Color kLineColor = 0x44888888;
  const int size = HexPixels();
  // Tabs are wider in proportion when zoomed far out: with a hex of 20 pixels they take 110 pixels
  // there and 80 at nearer zooms.
  const int width = MapZoom() < kZoomFar ? size * 11 / 2 : 4 * size;
  const int lineWidth = MapZoom() < kZoomMedium ? 1 : 2;
  for (const int place : IdRange(0, kBoxTabs)) {
    const int left = content_->left + place * width;
    const Rect rect = Rect{left + size / 10, top, left + width - size / 10, bottom}.Intersection(*content_);
    // A tab cut off by the window's edge is neither drawn nor offered to the mouse.
    if (rect.IsEmpty()) continue;
    const BoxTab tab = static_cast<BoxTab>(place);
    const bool hovered = tab != tab_ && IsMouseInRectFree(rect);
    // The current tab gets no shade and no item, so a click on it does nothing. Choosing another
    // one changes the page key, and the next Draw builds that page.
    if (tab != tab_) {
      ShadeRect(rect, hovered ? 0x88444444 : 0x88222222);
      headerItems_.push_back({.rect = rect, .click = [this, tab] { tab_ = tab; }});
    }
    DrawRectOutline(rect, hovered ? 0x44AAAAAA : kLineColor, lineWidth);
    const Point origin = CenteredTextOrigin({left + width / 2, (top + bottom) / 2}, kNames[place]);
    DrawGuiText(origin.x, origin.y, kNames[place], &rect,
                tab == tab_ ? kBoxHeadingColor
                : hovered   ? 0xFFBBBBBB
                            : 0xFFAAAAAA);
  }
  DrawLine(content_->left, bottom, content_->right, bottom, kLineColor, &*content_, static_cast<float>(lineWidth));
}

void BoxView::DrawScrollBar(TheaterBoxList& list, int offset) const {
  const bool axis = gGame.side == kSideAxis;
  const Rect track{list.rect.right + 1, list.rect.top, content_->right - 2, list.rect.bottom};
  const int shown = track.Height();
  // The thumb takes the share of the track that the view takes of the content: with 200 pixels
  // shown of 800 and an offset of 300 it is 50 high and starts 75 down. Called when something is
  // hidden, so the content height is above zero here.
  list.thumb = Rect::FromSize(track.left, track.top + shown * offset / list.contentHeight, track.Width(),
                              std::max(shown * shown / list.contentHeight, 4));
  FillRect(track, axis ? GC_SCROLL_BAR_AX : GC_SCROLL_BAR_SU);
  FillRect(list.thumb, axis ? GC_SCROLL_SLIDER_AX : GC_SCROLL_SLIDER_SU);
}

void BoxView::DrawPage(const Rect& area) {
  TheaterBoxList& list = *List();
  // Set before the early return, so that a list without room is left with an empty rectangle and
  // no thumb from the drawing before.
  list.rect = area;
  list.thumb = {};
  list.contentHeight = page_.height;
  if (area.IsEmpty()) return;
  const int hidden = std::max(page_.height - area.Height(), 0);
  // The percentage applies to the hidden part, not to the whole page: 800 pixels of rows in a list
  // of 200 hide 600, and 50 percent moves them up by 300.
  const int offset = hidden * list.scrollPercent / 100;
  if (hidden > 0) DrawScrollBar(list, offset);
  for (BoxRow& row : page_.rows) {
    // Stored for rows out of view as well, because ItemUnderMouse searches them all and old
    // positions would give false hits.
    row.rect = row.place.Moved(area.left, area.top - offset);
    if (!row.rect.Intersection(area).IsEmpty()) DrawRow(row, area);
  }
}

void BoxView::Draw(BoxId id) {
  constexpr int kBorder = 10;
  const thBox_s& box = gTheaterBoxes[id];
  const Point origin = MapOrigin();
  const Point first = HexCorner({box.mapRect.x0, box.mapRect.y0});
  const Point last = HexCorner({box.mapRect.x1, box.mapRect.y1});
  const Rect map = MapClipRect();

  // The header stays in view while the top of the box is scrolled out of it.
  Rect frame = Rect{first.x, first.y, last.x, last.y}.Moved(origin.x, origin.y);
  frame.top = std::max(frame.top, map.top);
  // Once the top has been pushed down so far that the two borders fill what is left, the box is
  // hidden.
  if (frame.Height() <= 2 * kBorder) return Hide();
  // Cut to the map on the right and at the foot, while `frame` keeps the full extent, which the
  // page width and the intensity bars are measured from.
  content_ = {frame.left, frame.top, std::min(frame.right, map.right), std::min(frame.bottom, map.bottom)};
  DrawPopupFrame(frame.Grown(-kBorder, -kBorder));
  DrawRectOutline(frame, box.highlight ? 0x88FFFF22 : 0x88FFFFFF, 2);

  const int unit = HeaderUnit();
  const int margin = unit / 4;
  const int barWidth = MapZoom() / 400 + 2;
  const int tabsBottom = frame.top + unit * 7 / 2;
  UpdatePage(id, frame.Width() - margin - barWidth);
  SelectFont(BoxFont());
  // The header's items are collected anew in each drawing, as their rectangles move with the map.
  headerItems_.clear();
  DrawTitle(id);
  DrawTotals();
  DrawIntensities(box, frame.right);
  // The tabs span 2.6 to 3.5 header units below the top: at the least unit of 16 that is 41 to 56
  // pixels.
  DrawTabs(frame.top + unit * 13 / 5, tabsBottom);
  // The margin keeps the rows off the box's frame; where the box runs past the foot of the map there is no frame to
  // keep off, and the rows go down to the window's edge.
  const int pageBottom = frame.bottom - kBorder >= map.bottom ? map.bottom : content_->bottom - margin;
  DrawPage({frame.left + margin, tabsBottom + margin, content_->right - barWidth, pageBottom});
}

const TheaterBoxItem* BoxView::ItemUnderMouse() const {
  if (!IsUnderMouse()) return nullptr;
  const auto find = [](const auto& items) -> const TheaterBoxItem* {
    const auto item = std::ranges::find_if(items, IsMouseInRectFree, &TheaterBoxItem::rect);
    return item == items.end() ? nullptr : &*item;
  };
  // Inside the list the rows are searched, elsewhere the header, so a row scrolled up behind the
  // tabs cannot take their click. The pointer leads into this view's own items and does not
  // outlast the next Draw.
  return IsMouseInRectFree(lists_[static_cast<int>(tab_)].rect) ? find(page_.rows) : find(headerItems_);
}

bool IsOnShow(BoxId box) {
  // The range is checked before the box is looked up, so any number may be passed, 0 included.
  return gTheaterBoxView && box > 0 && box < kBoxSlots && gTheaterBoxes.contains(box) && gTheaterBoxes[box].active &&
         gTheaterBoxes[box].player == gGame.side;
}

// Answers the first box on show that passes the test, in the order of TheaterBoxIds(), or 0 if
// none does.
template <class Test>
BoxId FindShownBox(Test test) {
  for (const BoxId box : TheaterBoxIds()) {
    if (IsOnShow(box) && test(box)) return box;
  }
  return 0;
}

}  // namespace

void DrawTheaterBoxOverlay() {
  const ScopedFont font;
  const HexRect view = GetVisibleHexRect();
  for (const BoxId box : TheaterBoxIds()) {
    const thBox_s::Area& area = gTheaterBoxes[box].mapRect;
    // Two rectangles of hexes that share at least an edge row or column count as overlapping.
    if (IsOnShow(box) && area.x0 <= view.x1 && area.x1 >= view.x0 && area.y0 <= view.y1 && area.y1 >= view.y0) {
      gBoxViews[box].Draw(box);
    } else {
      // Needed for boxes that have just left the view: otherwise their last rectangles would go on
      // catching the mouse.
      gBoxViews[box].Hide();
    }
  }
}

void DropTheaterBoxPages() {
  for (BoxView& view : gBoxViews) view.DropPage();
}

BoxId FindTheaterBoxUnderMouse() {
  return IsMouseOverSidePanel() ? 0 : FindShownBox([](BoxId box) { return gBoxViews[box].IsUnderMouse(); });
}

// Asks the box's area on the map rather than the last drawing, so it also finds a box that is
// scrolled out of view.
BoxId FindTheaterBoxAtHex(Hex hex) {
  return FindShownBox([hex](BoxId box) { return IsHexInBoxArea(box, hex); });
}

const TheaterBoxItem* TheaterBoxItemUnderMouse(BoxId box) {
  return IsOnShow(box) ? gBoxViews[box].ItemUnderMouse() : nullptr;
}

// Works for a box that is not on show yet: ShowUnitFromRow picks the ground tab before the map is
// brought to the box. The id must be a valid one, as it is not checked here.
void SelectTheaterBoxTab(BoxId box, BoxTab tab) { gBoxViews[box].SelectTab(tab); }

TheaterBoxList* FindTheaterBoxList(BoxId box) { return IsOnShow(box) ? gBoxViews[box].List() : nullptr; }

}  // namespace qv
