/*
 * Draws the small map in the corner and the list of editor keys. The small map works out its
 * rectangle afresh for each draw, then paints frame, picture, unit dots, map limits and view
 * outline in that order, so later parts lie over earlier ones. Hexes are turned into pixels by one
 * shared function, which keeps dots and outlines aligned. The code reads the game state without
 * changing it.
 */
#include "ui/map/terrain/jump_map.h"

#include <string_view>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/turn/weather/weather.h"
#include "game/window_keys.h"
#include "ui/editor/map_edit_state.h"
#include "ui/image_ids.h"
#include "ui/map/zoom.h"
#include "ui/widgets/outline.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr Size kJumpMapSize{189, 177};
constexpr int kMargin = 5;
constexpr int kFrameLeft = 10;
constexpr int kMapDialogHeight = 40;
constexpr int kBarAllowance = 150;  // of the screen's height, which shows no hexes
constexpr int kHexesPerPixel = 2;

constexpr Color kAxisDot = 0xFF303030;
constexpr Color kSovietDot = 0xFFEE0000;
constexpr Color kLimitsColor = 0xFF0000FF;
constexpr Color kViewColor = 0xFFFF0000;

// Measured from the bottom of the screen, and moved up while the map dialog is open. On a screen
// 1080 high the map spans 898 to 1075, or 858 to 1035 with the dialog.
Rect JumpMapRect() {
  const int bottom = ScreenHeight() - kMargin - (IsWindowOpen(kWindowMapDialog) ? kMapDialogHeight : 0);
  return {kMargin, bottom - kJumpMapSize.height, kMargin + kJumpMapSize.width, bottom};
}

// The division rounds down, so columns 10 and 11 share a pixel, and units on neighbouring hexes
// may cover each other.
Point PixelOf(const Rect& map, Hex hex) {
  return {map.left + hex.x / kHexesPerPixel, map.top + hex.y / kHexesPerPixel};
}

// Units off the map or still delayed are ruled out first, even for their owner. The rest show if
// detected, if they belong to the side to move outside a computer turn, or if the opponent of
// their owner is no playing side or plays without fog of war.
bool ShowsOnJumpMap(const unit_s& unit) {
  if (unit.x <= 0 || unit.delay > 0) return false;
  const bool own = unit.player == gGame.side && !gGame.computerTurnActive;
  const Side viewer = OtherSide(unit.player);
  return unit.detect > 0 || own || !IsPlayingSide(viewer) || !gGame.HasFogOfWar(viewer);
}

void DrawUnitDots(const Rect& map) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!ShowsOnJumpMap(unit)) continue;
    const Point dot = PixelOf(map, unit.hex());
    FillRect(Rect::FromSize(dot.x, dot.y, 2, 1), unit.player == kSideAxis ? kAxisDot : kSovietDot, &map);
  }
}

// Grows the box so that even a single point gets a visible frame: from and to at (50, 50) give a
// box from 49 to 52.
void DrawOutlineAround(Point from, Point to, Color color) {
  DrawRectOutline({from.x - 1, from.y - 1, to.x + 2, to.y + 2}, color);
}

void DrawViewOutline(const Rect& map) {
  // Scroll position divided by cell size gives the hex in the upper left corner of the view.
  const Point corner = PixelOf(map, {gMapGrid.scrollX / gMapGrid.cellWidth, gMapGrid.scrollY / gMapGrid.cellHeight});
  // Screen pixels become hexes first and map pixels second. If a hex takes 16 pixels, a width of
  // 1920 is 120 hexes, or 60 pixels here.
  const int width = ScreenWidth() / HexPixels() / kHexesPerPixel;
  const int height = (ScreenHeight() - kBarAllowance) / HexPixels() / kHexesPerPixel;
  DrawOutlineAround(corner, {corner.x + width, corner.y + height}, kViewColor);
}

void DrawKeyLine(int x, int y, std::u16string_view key, std::u16string_view meaning) {
  DrawGuiText(x, y, key);
  DrawGuiText(x + 30, y, meaning);
}

}  // namespace

void DrawJumpMap() {
  if (MapZoom() < kZoomFarthest) return;
  const Rect map = JumpMapRect();
  DrawPopupFrame({kFrameLeft, map.top, map.right, map.bottom});
  DrawImage(-kJumpMapImage, map.left, map.top);
  DrawUnitDots(map);
  if (!gGame.hideMapLimitsFrame) {
    const MapLimits& limits = gGame.mapLimits;
    DrawOutlineAround(PixelOf(map, {limits.west, limits.north}), PixelOf(map, {limits.east, limits.south}),
                      kLimitsColor);
  }
  DrawViewOutline(map);
}

void DrawEditorHotkeyHelp() {
  constexpr Array<std::u16string_view, 7> kGroundNames = {u"Data",    u"Clear", u"Lt Mud",  u"Hvy Mud",
                                                          u"Lt Show", u"Snow",  u"Hvy Snow"};
  constexpr Array<std::u16string_view, 4> kIceNames = {u"Data", u"NO ICE", u"ICE", u"FROZEN"};
  constexpr int kLeft = 10;
  constexpr int kRight = 110;

  SelectFont(FONT_HEADER);
  SetFontColor(kWhite);
  ShadeRect({0, 135, 251, 345}, 0xAA000000);

  DrawGuiText(kLeft, 145, u"H o t k e y s");
  DrawKeyLine(kLeft, 160, u"'b'", u"- base");
  DrawKeyLine(kRight, 160, u"'t'", u"- terrain");
  DrawKeyLine(kLeft, 175, u"'c'", u"- coast");
  DrawKeyLine(kRight, 175, u"'i'", u"- river");
  DrawKeyLine(kLeft, 190, u"'r'", u"- rail");
  DrawKeyLine(kRight, 190, u"'w'", u"- town");
  DrawKeyLine(kLeft, 205, u"'o'", u"- border");
  DrawKeyLine(kRight, 205, u"'u'", u"- custom");
  DrawKeyLine(kRight, 220, u"'d'", u"- road");

  DrawGuiText(kLeft, 235, u"Directions");
  DrawGuiText(kLeft, 250, u"   4 - NW    5 - NE");
  DrawGuiText(kLeft, 265, u"3 - W           0 - E");
  DrawGuiText(kLeft, 280, u"   2 - SW    1 - SE");

  // The ground condition is shifted by one, so -1 reads "Data" and 0 reads "Clear". The ice value
  // below is used as it is, with 0 for "Data".
  DrawKeyLine(kLeft, 310, u"'W'", Format(u"- set weather: %s", kGroundNames.get(gEditorGroundCondition + 1)));
  DrawKeyLine(kLeft, 325, u"'I'", Format(u"- set ice: %s", kIceNames.get(gMapEdit.iceShown)));
}

}  // namespace qv
