/*
 * Draws at most one box of text per call: the description of the hovered hex or, failing that, a
 * tooltip. Both texts can arrive in gHoverText, so TakeTooltip runs first and moves a toolkit text
 * out; what stays behind belongs to the map. A chain of tests then decides whether the pointer
 * really is over visible map, and an empty description makes DrawHexPopup report false, which lets
 * the tooltip have its turn. HoverBox does the layout for both kinds: it measures in the font
 * selected when it is built, so the font has to be chosen before that.
 */
#include "ui/screens/bar/hover_overlay.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/gui/scoped_font.h"
#include "engine/gui/windows.h"
#include "engine/text/draw_text.h"
#include "engine/text/parse.h"
#include "engine/text/wrap_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/text/picture_markup.h"
#include "ui/dialogs/timed_message.h"
#include "ui/map/hover/hover_pictures.h"
#include "ui/map/map_modes.h"
#include "ui/screens/bar/attack_cursor.h"
#include "ui/shell/app_state.h"
#include "ui/shell/modifier_keys.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// The value of hexPopupLocation that makes the pop-up follow the hovered hex; other values are a
// fixed place packed into one number.
constexpr int kAtCursor = -1;

// A text broken into lines, with its pictures.
class HoverBox {
 public:
  // Pictures are taken out of the markup first, so that only the remaining text is wrapped, to
  // half the screen's width. The cleaned lines are stored as strings of their own because the
  // parsed text ends with this constructor.
  explicit HoverBox(std::u16string_view markup) {
    constexpr int kMostLines = 40;
    IllustratedText parsed = ParsePicMarkup(markup);
    pictures_ = std::move(parsed.pictures);
    for (const std::u16string_view line : WrapText(parsed.text, kMostLines, ScreenWidth() / 2)) {
      lines_.push_back(CleanText(line));
      width_ = std::max(width_, TextWidth(lines_.back()));
    }
  }

  bool empty() const { return lines_.empty(); }

  // The corner nearest to the wanted one at which the text stays clear of the panel's right edge and lowest tenth.
  Point CornerWithin(Point wanted, const Rect& panel) const {
    const int floor = panel.bottom * 9 / 10;
    const int y = wanted.y + TextsHeight() + 4 > floor ? floor - TextsHeight() + 4 : wanted.y;
    // The right edge wins over the wanted place: with the panel ending at 1000 and a text 300
    // wide, x is at most 680.
    return {std::min(wanted.x, panel.right - width_ - 20), y};
  }

  // The box starts from the text's size and grows right and down until each picture fits. Picture
  // offsets count from the corner, and sizes are whole pixels: an image 200 wide at 50 percent and
  // offset 250 pushes the right edge to corner.x + 350.
  Rect BoundsAt(Point corner) const {
    Rect bounds = Rect::FromSize(corner.x, corner.y, width_ + 8, TextsHeight());
    for (const MarkupPicture& picture : pictures_) {
      const auto scaled = [&](int length) { return length * picture.scalePercent / 100; };
      bounds.right = std::max(bounds.right, corner.x + picture.x + scaled(ImageWidth(picture.image)));
      bounds.bottom = std::max(bounds.bottom, corner.y + picture.y + scaled(ImageHeight(picture.image)));
    }
    return bounds;
  }

  // The frame goes down first, then the pictures, then the text, so that neither is hidden by the
  // frame and the words stay readable over a picture.
  void Draw(Point corner) const {
    DrawPopupFrame(BoundsAt(corner));
    for (const MarkupPicture& picture : pictures_) {
      // The cast comes before the division; in whole numbers 50 / 100 would give a scale of 0.
      const float scale = static_cast<float>(picture.scalePercent) / 100;
      DrawImageScaled(picture.image, corner.x + picture.x, corner.y + picture.y, nullptr, picture.color, scale, scale);
    }
    int y = corner.y;
    for (const std::u16string& line : lines_) {
      DrawTextClipped(corner.x, y, nullptr, kWhite, u" %s ", line);
      y += lineHeight_;
    }
  }

 private:
  int TextsHeight() const { return lineHeight_ * static_cast<int>(lines_.size()); }

  std::vector<std::u16string> lines_;
  std::vector<MarkupPicture> pictures_;
  int width_ = 0;
  // Read from the font selected at construction, so a box must be drawn in the same font it was
  // built with.
  int lineHeight_ = TextHeight() + 1;
};

// A screen put in front of the map leaves the description of the hex that was under the pointer, which is no tooltip.
void DropDescriptionOfClosedMap() {
  // Remembers the state between calls, so the text is cleared only on the first call after the map
  // closes. The exchange stands first in the condition because it must run each time, whatever the
  // other tests say.
  static bool mapWasOpen = false;
  const bool mapIsOpen = IsWindowOpen(kWindowMap);
  if (std::exchange(mapWasOpen, mapIsOpen) && !mapIsOpen && HoveredTooltip() == nullptr) gHoverText.clear();
}

// The toolkit puts tooltips where the map puts its descriptions, but they have a delay and a place of their own.
std::u16string TakeTooltip() {
  DropDescriptionOfClosedMap();
  // Without a hovered tooltip, the text still counts as the toolkit's when no map is open and
  // gHoverTextEnabled is off, since then no hex can have supplied it.
  const bool fromToolkit = HoveredTooltip() != nullptr || (!IsWindowOpen(kWindowMap) && !gHoverTextEnabled);
  // The text moves through gStatusText, and both exchanges leave an empty string behind. A text is
  // therefore handed out once and must be set again to be shown again; if gHoverText is the map's,
  // it stays put and only a waiting status text is returned.
  if (fromToolkit) gStatusText = std::exchange(gHoverText, {});
  return std::exchange(gStatusText, {});
}

bool IsOverPanel(WindowKey key, Point pointer) {
  return IsWindowOpen(key) && GetWindowGeometry(FindWindowIndex(key)).Contains(pointer);
}

// The side panel and any window open over the map (the combat strip, the air execution panel, a screen, a question)
// cover the hexes beneath them.
bool IsMapCoveredAt(Point pointer) {
  if (IsMessageWaiting() || IsWindowOpen(kWindowPrompt) || IsMouseOverSidePanel()) return true;
  const int map = FindWindowIndex(kWindowMap);
  // Walks the stacking order from its end until it meets the map, so only windows lying over the
  // map are tested. Hidden windows and those that take no input let the pointer through. If the
  // map is not in the order at all, the loop runs out and the hex counts as covered.
  for (const int index : StackingOrder() | std::views::reverse) {
    if (index == map) return false;
    const GuiWindow_s* window = WindowByIndex(index);
    const bool takesInput = window != nullptr && window->shown > 0 && (window->style & kWindowNoInput) == 0;
    if (takesInput && window->isPanel && window->Bounds().Contains(pointer)) return true;
  }
  return true;
}

// The part of the map that the side panel leaves in view.
Rect VisibleMapRect() {
  Rect map = GetWindowGeometry(FindWindowIndex(kWindowMap));
  // On a screen 1920 wide with a side panel of 300, the map's right edge becomes 1620 at most.
  if (IsMapSelectionActive()) map.right = std::min(map.right, ScreenWidth() - gSidePanelWidth);
  return map;
}

bool IsMapHiddenAt(Point pointer) {
  constexpr int kCombatSummaryBottom = 281;
  if (pointer.y < kMapTopOffset || gMapCovered || gGame.mapMode == MapMode::AirExecution) return true;
  if (IsMapCoveredAt(pointer)) return true;
  // While battles are shown, only the part of the combat window above kCombatSummaryBottom hides
  // the map through this test; lower down the pointer may still reach a hex.
  const bool overCombatSummary =
      gGame.mapMode == MapMode::ShowBattles && pointer.y < kCombatSummaryBottom && IsOverPanel(kWindowCombat, pointer);
  return overCombatSummary || IsOverPanel(kWindowAirExecution, pointer) || IsOverOpenDropDown(pointer.x, pointer.y);
}

// The strip of equipment pictures takes the place of the hex's description or, while pinned, keeps it to its own hex.
bool StripSuppressesText() {
  const bool overStripHex = gHoverHex == gHoverPictureHex && gHoverPictures.count > 0;
  // While pinned, the strip silences the text on every hex but its own. Unpinned it works the
  // other way round: text is held back only on the strip's own hex, and only if the preference or
  // Tab asks for pictures.
  if (gHoverPictureLock) return !overStripHex;
  return overStripHex && (gPreferences.showElementIcons != 0 || IsTabHeld());
}

int OverlapWithStrip(const Rect& box) {
  constexpr int kPicturesPerRow = 12;
  constexpr int kRowHeight = 50;
  if (!IsWindowOpen(kWindowMap) || gHoverStripDirty || gHoverPictures.count < 1) return 0;
  // Only full rows raise the strip, as the division drops the remainder. On a screen 1000 high, 11
  // pictures give a top of 930 and 12 give 880; a box ending at 900 then overlaps by 900 + 25 -
  // 880 = 45.
  const int stripTop = ScreenHeight() - gHoverPictures.count / kPicturesPerRow * kRowHeight - 70;
  return std::max(0, box.bottom + 25 - stripTop);
}

Point HexPopupCorner(const HoverBox& box) {
  const int place = gPreferences.hexPopupLocation;
  // The low 16 bits hold x and the high 16 bits y: 0x00C8012C is 300 and 200, which puts the
  // corner at 310, 210.
  Point corner{(place & 0xFFFF) + 10, (place >> 16) + 10};
  if (place == kAtCursor) corner = box.CornerWithin({gHoverAnchorX + 20, gHoverAnchorY + 65}, VisibleMapRect());
  // Comes last because the overlap depends on where the box has ended up; the box is lifted by
  // exactly that amount.
  corner.y -= OverlapWithStrip(box.BoundsAt(corner));
  return corner;
}

bool DrawHexPopup() {
  const HoverBox box(gHoverText);
  if (!box.empty()) box.Draw(HexPopupCorner(box));
  return !box.empty();
}

void DrawTooltip(std::u16string_view text) {
  const HoverBox box(text);
  if (box.empty()) return;
  const Point pointer = gInput.pointer;
  // Over the current screen's window the tooltip is kept within that window's clip rectangle,
  // elsewhere within the whole screen.
  const Rect screen =
      IsOverPanel(gCurrentScreen, pointer) ? GetWindowClipRect(FindWindowIndex(gCurrentScreen)) : ScreenRect();
  box.Draw(box.CornerWithin({pointer.x + 30, pointer.y + 30}, screen));
}

}  // namespace

void DrawHoverOverlay() {
  // Has to stay ahead of the early return: even when nothing is drawn, the texts must be consumed
  // and the map's open state tracked.
  const std::u16string tooltip = TakeTooltip();
  if (gGame.computerTurnActive || gMapPopupOpen || gInput.leftHeld || gInput.rightClickPending) return;
  const ScopedFont font;
  const bool overMap = IsWindowOpen(kWindowMap) && !IsMapHiddenAt(gInput.pointer);
  // Off the map the description is dropped, so DrawHexPopup finds no lines and returns false.
  if (!overMap && !gHoverTextEnabled) gHoverText.clear();

  const bool aiming = overMap && IsAimingAttack();
  if (aiming) DrawAttackCursor(gHoverHex);
  // gHoverTextEnabled shows the description without waiting for gHexPopupDue. While an attack is
  // aimed, the strip of pictures does not hold the text back.
  const bool popupDue = gHoverTextEnabled || (gHexPopupDue && (aiming || !StripSuppressesText()));
  SelectFont(FONT_SMALL);
  if (popupDue && DrawHexPopup()) return;
  if (gTooltipDue) DrawTooltip(tooltip);
}

}  // namespace qv
