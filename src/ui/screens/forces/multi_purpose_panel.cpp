/*
 * Runs one popup window that can hold any of several small pages. Opening stores the page and its
 * rectangle, and the window's build, draw and click callbacks then work from these two variables
 * until closing resets them. Some pages return to the map, the others to the screen that opened
 * them, and this split decides which windows are closed, reopened and which selections are
 * cleared.
 */
#include "ui/screens/forces/multi_purpose_panel.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/orders/city_forts.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "ui/map/commands/order_commands.h"
#include "ui/screens/forces/multi_purpose_pages.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kPitch = 20;

MultiPurposePage gMultiPurposeKind = MultiPurposePage::None;
Rect gMultiPurposeRect{};

// The other pages belong to `gReturnScreen`.
bool BelongsToMap(MultiPurposePage page) {
  return page == MultiPurposePage::AircraftPerformance || page == MultiPurposePage::CityFort;
}

// The map is offered in every case. Any other box must be active and belong to the side whose turn
// it is, and a side without theater box control sees only the two reserves among those.
bool IsOfferedForTransfer(BoxId id) {
  if (id == kBoxMap) return true;
  const thBox_s& box = gTheaterBoxes[id];
  if (box.player != gGame.side || !box.active) return false;
  return gGame.HasTheaterBoxControl() || id == kBoxAxisReserve || id == kBoxSovietReserve;
}

void BuildTransferPage() {
  AddText(20, 12, u"Transfer Selected Units");
  SelectFont(FONT_SMALL);
  int y = 60;
  for (BoxId box = kBoxMap; box < gTheaterBoxes.size(); ++box) {
    if (!IsOfferedForTransfer(box)) continue;
    AddTextButton(
        kAutoId, [box] { TransferSelectedUnitsToBox(box); }, 20, y, gTheaterBoxes[box].name);
    y += kPitch;
  }
}

// The panel is closed first, so the map is back before the prompt appears. Closing also resets
// `gDetailReturnUnit`, which is why the unit arrives as an argument.
void FoundFort(UnitId unit, Hex hex) {
  CloseMultiPurposePanel();
  PromptBuildFortifiedRegion(unit, hex);
  RefreshMapAndBar();
}

void JoinFort(UnitId unit, UnitId fort) {
  CloseMultiPurposePanel();
  AttachToCityFort(unit, fort);
  RefreshMapAndBar();
}

void BuildCityFortPage() {
  // A local copy is taken for the callbacks to capture, because the global is already zero when
  // they use the unit.
  const UnitId unit = gDetailReturnUnit;
  AddText(20, 12, u"ATTACH UNIT TO CITY FORT");
  SelectFont(FONT_LARGE);
  AddText(20, 40, FormatUnitName(unit));
  SelectFont(FONT_SMALL);
  const CityFortCandidates candidates = CollectCityFortCandidates(unit);
  int y = 85;
  for (Hex hex : candidates.hexes) {
    AddTextButton(
        kAutoId, [=] { FoundFort(unit, hex); }, 20, y, u"New in %s", gCities.get(gHexes[hex].city).name);
    y += kPitch;
  }
  // Existing forts continue below the new sites with the same `y`: after two hexes at 85 and 105
  // the first fort stands at 125.
  for (UnitId fort : candidates.forts) {
    AddTextButtonFitted(
        kAutoId, [=] { JoinFort(unit, fort); }, 20, y, 245, FormatUnitName(fort));
    AddText(270, y, u"%d / %d", FortAttachedCount(fort), kMostUnitsInFort);
    y += kPitch;
  }
}

// The height is cut to the screen, and a panel that would pass the right or bottom edge is moved
// back. On a screen 1080 high, a rectangle with top 900 and height 300 is placed at 780. Only the
// aircraft page is shifted by the layout's left margin.
void PlacePanel(int window) {
  const int shift = gMultiPurposeKind == MultiPurposePage::AircraftPerformance ? gLayout.left : 0;
  const int width = gMultiPurposeRect.Width();
  const int height = std::min(gMultiPurposeRect.Height(), ScreenHeight());
  SetPanelGeometry(window, std::min(gMultiPurposeRect.left + shift, ScreenWidth() - width),
                   std::min(gMultiPurposeRect.top, ScreenHeight() - height), width, height, width, height);
}

}  // namespace

// Page and rectangle must be set before the panel opens, since its builder reads them. For a page
// that does not belong to the map, the calling screen is closed as well and reopened on the way
// out.
void OpenMultiPurposePanel(MultiPurposePage page, const Rect& rect) {
  gMultiPurposeKind = page;
  gMultiPurposeRect = rect;
  RedrawAllWindows();
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
  if (!BelongsToMap(page)) ClosePanel(gReturnScreen);
  OpenPanel(kWindowMultiPurpose);
}

void CloseMultiPurposePanel() {
  PumpMessages();
  // The page is copied before the reset, as the steps below still need to know which one was open.
  const MultiPurposePage page = gMultiPurposeKind;
  gMultiPurposeKind = MultiPurposePage::None;
  gMultiPurposeRect = {};
  if (page == MultiPurposePage::CityFort) gDetailReturnUnit = 0;
  if (!BelongsToMap(page)) gSelectedUnit = 0;
  // A page opened from the map goes back there even if it is not one of the map's own pages.
  // Otherwise the screen closed on opening is opened again.
  if (BelongsToMap(page) || gReturnScreen == kWindowMap) return ReturnToMap(kWindowMultiPurpose);
  ClosePanel(kWindowMultiPurpose);
  OpenPanelCentered(gReturnScreen);
}

void BuildAircraftPerformanceWindow(int window) {
  PlacePanel(window);
  gCurrentScreen = kWindowMultiPurpose;
  AddScreenExitButton(CloseMultiPurposePanel);
  // The font is set before the page is built because the pages here put up their title without
  // selecting one.
  SelectFont(FONT_MEDIUM);
  switch (gMultiPurposeKind) {
    case MultiPurposePage::AircraftPerformance: return BuildAircraftPerformancePage();
    case MultiPurposePage::BattleSiteFilter: return BuildBattleSiteFilterPage();
    case MultiPurposePage::RandomizeTiles: return BuildRandomizeTilesPage();
    case MultiPurposePage::TransferUnits: return BuildTransferPage();
    case MultiPurposePage::CityFort: return BuildCityFortPage();
    case MultiPurposePage::None: return;
  }
}

void DrawAircraftPerformanceWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  const PanelFrames frames(window);
  if (gMultiPurposeKind == MultiPurposePage::AircraftPerformance) frames.Part(kEdge, kEdge, kEdge, 159);
}

int CloseAircraftPerformanceWindow(int, int, int) {
  // Any click other than a pending right click is passed on, so the buttons and check boxes of the
  // page keep working.
  if (!gInput.rightClickPending) return kInputPassedOn;
  CloseMultiPurposePanel();
  return kInputHandled;
}

}  // namespace qv
