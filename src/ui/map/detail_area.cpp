#include "ui/map/detail_area.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/scoped_font.h"
#include "engine/gui/tooltips.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/selection.h"
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "ui/air/air_panels.h"
#include "ui/map/displays/displays.h"
#include "ui/map/unit/unit_detail.h"
#include "ui/screens/game/support_unit_picker.h"
#include "ui/state/detail_modes.h"
#include "ui/state/map_view.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// The displays are laid out for a screen of this width.
constexpr int kLayoutWidth = 1024;
constexpr int kLeft = 90;
constexpr int kTop = 149;
constexpr int kRight = 710;
// The right edges of the displays that are wider or narrower than the rest.
constexpr int kPickLeaderRight = 760;
constexpr int kCityRight = 750;
constexpr int kCityOuterRight = 740;
constexpr int kUnitBuildRight = 780;
constexpr int kLeaderRight = 425;
constexpr int kPickHqRight = 524;
constexpr Rect kTitle{kLeft, kTop, kRight, 189};

int Bottom() { return ScreenHeight() - 10; }

// The map keeps its hover texts while an HQ is being picked. A display that opens covers the hex described under the
// pointer, and the map stops describing hexes, so the description that was up goes with it.
void NoteDisplayShown(DetailDisplay display) {
  const bool mapBare = display == DetailDisplay::None || display == DetailDisplay::PickHq;
  if (std::exchange(gNoDetailShown, mapBare) && !mapBare) gHoverText.clear();
}

void BuildDisplay(DetailDisplay display) {
  switch (display) {
    case DetailDisplay::None: return;
    case DetailDisplay::PickLeader: return BuildPickLeaderDisplay();
    case DetailDisplay::Toe: return BuildToeDisplay(gToeDisplayOb);
    case DetailDisplay::PickSupportUnit: return BuildSupportUnitPicker();
    case DetailDisplay::ReserveAirTransfer: return ShowReserveAirTransferPanel();
    case DetailDisplay::PickHq: return BuildPickHqDisplay();
    case DetailDisplay::AirUnit: return BuildAirUnitDetailDisplay();
    case DetailDisplay::GroundElement: return BuildGroundElementDetailDisplay();
    case DetailDisplay::Leader: return BuildLeaderDisplay();
    case DetailDisplay::UnitBuild: return BuildUnitBuildDisplay();
    case DetailDisplay::City: return BuildCityDetailDisplay();
    case DetailDisplay::UnitToe: return BuildUnitToeDisplay();
    case DetailDisplay::Unit: return BuildUnitDetailDisplay();
  }
}

void DrawFrames(std::initializer_list<Rect> frames) {
  for (const Rect& frame : frames) DrawPopupFrameOffset(frame, 0, FrameShade::Normal);
}

int OuterFrameRight(DetailDisplay display) {
  if (display == DetailDisplay::PickLeader) return kPickLeaderRight;
  if (display == DetailDisplay::City && gSelectedCity > 0) return kCityOuterRight;
  return kRight;
}

void DrawOuterFrame(DetailDisplay display) {
  // These have a size of their own.
  if (display == DetailDisplay::UnitBuild || display == DetailDisplay::Leader) return;
  if (display == DetailDisplay::PickHq && gSelectedUnit > 0) return;
  DrawFrames({{kLeft, kTop, OuterFrameRight(display), Bottom()}});
}

// The rightmost edge of the display's frames, in its layout.
int DisplayRight(DetailDisplay display) {
  switch (display) {
    case DetailDisplay::UnitBuild: return kUnitBuildRight;
    case DetailDisplay::Leader: return kLeaderRight;
    case DetailDisplay::City: return kCityRight;
    case DetailDisplay::PickHq:
      if (gSelectedUnit > 0) return kPickHqRight;
      [[fallthrough]];
    default: return OuterFrameRight(display);
  }
}

// Centred on the screen; where that would run under the wide side panel (the turn summary, the factory panel), moved
// left just far enough for its frames to keep clear of the panel's. Without a display of its own frames, the hover
// pictures and the combat screen that share the offset keep the centred place.
int DetailOffset(DetailDisplay display) {
  constexpr int kFrameGrowth = 10;  // frames are drawn this far outside their rectangles
  constexpr int kGap = 6;
  const int centred = (ScreenWidth() - kLayoutWidth) / 2;
  if (display == DetailDisplay::None || display == DetailDisplay::ReserveAirTransfer) return centred;
  const int clear = ScreenWidth() - gSidePanelWidth - 2 * kFrameGrowth - kGap - DisplayRight(display);
  return std::max(0, std::min(centred, clear));
}

void DrawRule(int left, int right, int y) { DrawLine(gDetailOffsetX + left, y, gDetailOffsetX + right, y, 0x44000000); }

// One for each lower group of the air operational group that is shown.
void DrawAirDivTabLines() {
  constexpr int kFirstTab = 100;
  constexpr int kTabWidth = 95;
  constexpr int kTabsEnd = 700;
  constexpr int kY = 169;
  const airDiv_c* div = gAirDivs.Find(FocusedAirDiv());
  if (div == nullptr) return;
  int x = kFirstTab;
  for (std::size_t tab = 0; tab < div->children.size(); ++tab, x += kTabWidth) {
    if (x + kTabWidth > kTabsEnd) {
      const ScopedFont font;
      SelectFont(FONT_SMALL);
      DrawGuiText(gDetailOffsetX + x, kY - TextHeight(), u"...");
      return;
    }
    DrawRule(x, x + kTabWidth - 5, kY);
  }
}

void DrawUnitBuildFrames() {
  const int bottom = ScreenHeight() - 30;
  DrawFrames({{40, kTop, kUnitBuildRight, bottom},
              {40, 208, kUnitBuildRight, bottom},
              {40, 210, kUnitBuildRight, bottom},
              {40, 210, 415, bottom}});
  DrawRule(200, 680, 170);
}

void DrawInnerFrames(DetailDisplay display) {
  const int bottom = Bottom();
  const int hqListBottom = ScreenHeight() - 100;
  switch (display) {
    case DetailDisplay::None:
    case DetailDisplay::ReserveAirTransfer: return;
    case DetailDisplay::Unit: return DrawFrames({kTitle, {kLeft, 210, 300, bottom}});
    case DetailDisplay::PickSupportUnit:
      return DrawFrames({kTitle, gSelectedCity > 0 ? Rect{kLeft, 207, kRight, bottom} : Rect{kLeft, 210, 400, bottom}});
    case DetailDisplay::City:
      return DrawFrames(
          {{kLeft, kTop, kCityRight, bottom}, {kLeft, kTop, 400, bottom}, {kLeft, kTop, kCityRight, 179}});
    case DetailDisplay::PickHq:
      if (gSelectedUnit < 1) return;
      return DrawFrames({{kLeft, kTop, kPickHqRight, hqListBottom},
                         {kLeft, 249, kPickHqRight, hqListBottom},
                         {310, 249, kPickHqRight, hqListBottom}});
    case DetailDisplay::Leader: return DrawFrames({{kLeft, kTop, kLeaderRight, 618}, {kLeft, 275, kLeaderRight, 485}});
    case DetailDisplay::UnitBuild: return DrawUnitBuildFrames();
    case DetailDisplay::AirUnit:
      DrawFrames({{kLeft, kTop, kRight, 186}, {320, 204, kRight, bottom}});
      return DrawAirDivTabLines();
    case DetailDisplay::Toe:
    case DetailDisplay::UnitToe:
      return DrawFrames({{kLeft, kTop, 375, bottom}, {386, 239, kRight, bottom}, {kLeft, 239, 375, bottom}});
    case DetailDisplay::GroundElement: return DrawFrames({{kLeft, kTop, 460, 540}, {460, kTop, kRight, 540}});
    case DetailDisplay::PickLeader:
      return DrawFrames({{kLeft, 249, kPickLeaderRight, bottom}, {328, 249, 578, bottom}});
  }
}

}  // namespace

DetailDisplay CurrentDetailDisplay() {
  if (gPickLeaderMode) return DetailDisplay::PickLeader;
  if (gToeDisplayMode) return DetailDisplay::Toe;
  if (gPickSupportUnitMode) return DetailDisplay::PickSupportUnit;
  if (gReserveAirTransferMode) return DetailDisplay::ReserveAirTransfer;
  if (gPickHqMode) return DetailDisplay::PickHq;
  if (!gDetailFromUnit && (gAirUnitDetailMode || FocusedAirDiv() != 0)) return DetailDisplay::AirUnit;
  if (gGroundElementDetailMode) return DetailDisplay::GroundElement;
  if (gLeaderDetailMode) return DetailDisplay::Leader;
  if (gUnitBuildMode && gSelectedUnit < 1) return DetailDisplay::UnitBuild;
  if (gCityDetailMode) return DetailDisplay::City;
  if (gUnitToeDisplayMode) return DetailDisplay::UnitToe;
  if (gSelectedUnit < 1 || gMapPickMode) return DetailDisplay::None;
  return IsCityLocation(gSelectedUnit) ? DetailDisplay::City : DetailDisplay::Unit;
}

void BuildDetailArea() {
  const DetailDisplay display = CurrentDetailDisplay();
  gDetailOffsetX = DetailOffset(display);
  if (display == DetailDisplay::City && !gCityDetailMode) {
    gCityDetailMode = true;
    gSelectedCity = CityOfLocation(gSelectedUnit);
  }
  NoteDisplayShown(display);
  const ScopedElementList area(*CurrentElementList(), {gDetailOffsetX, 0});
  BuildDisplay(display);
}

void DrawDetailArea() {
  const DetailDisplay display = CurrentDetailDisplay();
  NoteDisplayShown(display);
  if (display == DetailDisplay::None) return;
  if (display == DetailDisplay::ReserveAirTransfer) return DrawReserveAirTransferPanel();
  DrawOuterFrame(display);
  DrawInnerFrames(display);
  DrawDisplayLists();
}

}  // namespace qv
