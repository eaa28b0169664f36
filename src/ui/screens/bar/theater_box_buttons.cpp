/*
 * Adds a row of picture buttons at the bottom left of the screen, one for each theater box of the
 * current side, and draws the frame that belongs to it. gSelectedTheaterBoxButton ties the parts
 * together: a click changes it, and the next build of the row reads it to choose each button's
 * look. Both public functions ask IsRowShown first, so the frame never appears in a mode that has
 * no row.
 */
#include "ui/screens/bar/theater_box_buttons.h"

#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/theatre/theater_box.h"
#include "ui/image_ids.h"
#include "ui/map/map_centering.h"
#include "ui/map/map_modes.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/zoom.h"
#include "ui/screens/forces/theater_box_screen.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// A button's id is this plus its number less one, so the twelve buttons use 611000 to 611011.
constexpr int kFirstButtonId = 611'000;

// The number picks the pictures and the id and marks the selection. It must be unique across both
// sides and start from 1, because 0 means that nothing is selected.
struct BoxButton {
  int number;
  Side side;
  BoxId box;
  int x;
  std::u16string_view tooltip;
};

// The x values, 22 apart, set the order on screen, not the order of the entries. The two sides
// share x values, as only one side's buttons are added at a time.
constexpr BoxButton kButtons[] = {
    {1, kSideAxis, kBoxAxisReserve, 78, u"Show Axis Reserve Details"},
    {2, kSideAxis, kBoxNorway, 34, u"Show Norway Theater Box Details"},
    {3, kSideAxis, kBoxFinland, 56, u"Show Finland Theater Box Details"},
    {4, kSideAxis, kBoxWesternEurope, 12, u"Show Western Europe Theater Box Details"},
    {5, kSideAxis, kBoxItaly, 144, u"Show Italian Theater Box Details"},
    {6, kSideAxis, kBoxBalkans, 166, u"Show Balkans Theater Box Details"},
    {7, kSideAxis, kBoxAfrika, 122, u"Show Afrika Theater Box Details"},
    {8, kSideAxis, kBoxGarrison, 100, u"Show Garrison Theater Box Details"},
    {9, kSideSoviet, kBoxSovietReserve, 122, u"Show Soviet Reserve Details"},
    {10, kSideSoviet, kBoxTranscaucasus, 78, u"Show Transcaucasus Theater Box Details"},
    {11, kSideSoviet, kBoxNorthern, 56, u"Show Northern Theater Box Details"},
    {12, kSideSoviet, kBoxFarEast, 100, u"Show Far East Theater Box Details"},
};

bool IsRowShown() {
  const MapMode mode = gGame.mapMode;
  return mode >= MapMode::Move && mode != MapMode::Logistics && mode != MapMode::AirExecution &&
         !gGame.computerTurnActive && !IsSpecialMapModeActive();
}

void SelectTheaterBox(const BoxButton& button) {
  gSelectedTheaterBoxButton = button.number;
  gTheaterBoxView = true;
  // Stored only if no zoom is waiting, so going from one box straight to another keeps the zoom
  // from before the first. It is read before the view is moved.
  if (gTheaterBoxReturnZoom == 0) gTheaterBoxReturnZoom = MapZoom();
  ResetAllTheaterBoxSettings();
  CenterMapOnTheaterBox(button.box);
}

void ToggleTheaterBoxButton(const BoxButton& button) {
  // A second click on the selected button clears the selection; a click on another button moves it
  // there.
  if (gSelectedTheaterBoxButton == button.number) {
    gSelectedTheaterBoxButton = 0;
    gTheaterBoxView = false;
  } else {
    SelectTheaterBox(button);
  }
  InvalidateTerrainBatches();
  RefreshMapAndBar();
}

void AddButton(const BoxButton& button, int y) {
  const thBox_s* box = FindTheaterBox(button.box);
  if (box != nullptr && box->active) {
    const auto look = gSelectedTheaterBoxButton == button.number ? BoxButtonLook::Selected : BoxButtonLook::Normal;
    // The reference stays valid after this function returns because the buttons live in the
    // constant table above. A button built locally would not outlast the call.
    const auto toggle = [&button] { ToggleTheaterBoxButton(button); };
    AddImageButton(TheaterBoxButtonImage(button.number, look), kFirstButtonId + button.number - 1, toggle, button.x, y)
        .Tooltip(button.tooltip);
  } else {
    // A missing or inactive box gets a plain picture, with no click and no tooltip.
    AddImageById(TheaterBoxButtonImage(button.number, BoxButtonLook::Inactive), button.x, y);
  }
  // The level is looked up only for a box that exists; an inactive one can therefore still show
  // its status over the grey picture.
  const int level = box != nullptr ? TheaterBoxStatusLevel(button.box) : -1;
  if (level < 0) return;
  AddElement(kPlaceFixed, button.x, y);
  AddImageToElementAt(TheaterBoxStatusImage(level), button.x, y);
}

}  // namespace

void AddTheaterBoxButtons() {
  if (!IsRowShown() || gTheaterBoxes.size() < 1) return;
  // The row moves up when the jump map is shown.
  const int y = ScreenHeight() - (gPreferences.showJumpMap > 0 ? 215 : 28);
  // Any side other than the Axis gets the Soviet row.
  const Side side = gGame.side == kSideAxis ? kSideAxis : kSideSoviet;
  for (const BoxButton& button : kButtons) {
    if (button.side == side) AddButton(button, y);
  }
}

void DrawTheaterBoxButtonFrame(bool raised) {
  if (!IsRowShown()) return;
  const int bottom = ScreenHeight();
  // Each top lies 4 pixels below the matching button row, 211 against 215 and 24 against 28, so
  // raised has to agree with the jump map preference.
  DrawPopupFrame({10, bottom - (raised ? 211 : 24), 194, bottom - (raised ? 200 : 11)});
}

}  // namespace qv
