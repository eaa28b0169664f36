/*
 * Shows the window in which the selected air group changes its aircraft model. A click on a listed
 * model stores it in gAircraftChoice and invalidates the window, and the rebuild then puts that
 * model beside the current one with the buttons to change or compare. Opening through
 * ReopenAircraftChangeWindow clears the choice, while ReturnToAircraftChange keeps it, along with
 * the group, after a visit to another screen.
 */
#include "ui/screens/forces/aircraft_change_screen.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/orders/aircraft_change.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/info/info_screens.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 500;

// 0 means that nothing is chosen yet. It lives outside the window so that it survives rebuilds.
AircraftId gAircraftChoice = 0;

void CloseAircraftChangeWindow() { ReturnToMap(kWindowAirGroupAircraft); }

// A click on a row of the list of models.
void SelectListRow(AircraftId model) {
  gAircraftChoice = model;
  InvalidateWindow(kWindowAirGroupAircraft);
}

// A change that the plane table cut short leaves the window open on the group as it now is.
void ChangeToChoice() {
  switch (ChangeAirGroupAircraft(gSelectedAirGroup, gAircraftChoice)) {
    case AircraftChangeOutcome::Refused: break;
    case AircraftChangeOutcome::Done: CloseAircraftChangeWindow(); break;
    case AircraftChangeOutcome::OutOfPlaneSlots: InvalidateWindow(kWindowAirGroupAircraft); break;
  }
}

void CompareAircraftChoice() { OpenAircraftCompare(gAirGroups[gSelectedAirGroup].airType, gAircraftChoice); }

void ShowModelProduction() {
  gReturnScreen = kWindowAirGroupAircraft;
  ClosePanel(kWindowAirGroupAircraft);
  OpenPanelCentered(kWindowProduction);
}

std::string_view ProfileName(const aircraft_s& model) { return gAirTypes.get(model.airProfile).name; }

// Used at x 105 for the current model and at x 495 for the chosen one, with the same heights so
// that the two can be read across.
void AddModelBox(int x, const aircraft_s& model) {
  SelectFont(FONT_MEDIUM);
  AddTextFitted(x, 100, 165, u"%s", model.name);
  SelectFont(FONT_SMALL);
  AddText(x, 124, u"%s", gAircraftTypeNames[model.type]);
  AddTextFitted(x, 144, 165, u"%s", ProfileName(model));
}

void AddChoice(AirGroupId group) {
  if (gAircraftChoice == 0) {
    AddText(280, 104, u"<Select aircraft from the list>");
    return;
  }
  const aircraft_s& model = gAircraft[gAircraftChoice];
  // The pool must hold more than half the group's full size, rounded down: a size of 32 needs 17
  // aircraft, a size of 9 needs 5. Otherwise only the comparison is offered.
  if (gAircraftPools[model.nat][gAircraftChoice] > GetAirGroupToeSize(group) / 2) {
    AddTextButton(kAutoId, ChangeToChoice, 295, 104, u"<<    CHANGE    >>")
        .Tooltip(u"Change aircraft for the air group");
  }
  AddTextButton(kAutoId, CompareAircraftChoice, 295, 134, u"<<   COMPARE   >>").Tooltip(u"Click to compare aircraft");
  AddModelBox(495, model);
}

void AddOfferRow(const AircraftOffer& offer, bool flown, int y) {
  const aircraft_s& model = gAircraft[offer.model];
  const ElementRef name = AddScrollTextFitted(30, y, 155, u"%s", model.name);
  // The model already flown gets no click handler, so it cannot be chosen. The handler copies the
  // id, because the offer is gone once the list is built.
  if (!flown) name.OnClick(kAutoId, [id = offer.model] { SelectListRow(id); });
  if (offer.model == gAircraftChoice) name.Color(GC_FILTER_ON);
  AddScrollTextFitted(190, y, 245, u"%s  (%s)", gAircraftTypeNames[model.type], ProfileName(model));
  const ElementRef pool = AddScrollText(450, y, u"%d", offer.inPool);
  if (offer.inPool > 0) pool.OnClick(kAutoId, ShowModelProduction).Tooltip(u"Show Production");
  AddScrollText(590, y, u"%d", offer.inService);
}

void AddOffers(AirGroupId group) {
  SelectFont(FONT_HEADER);
  AddText(30, 190, u"Aircraft");
  AddText(190, 190, u"Type (Air Profile)");
  AddText(440, 190, u"In Pool");
  AddText(570, 190, u"In Air Groups");
  // One value serves both the first row and the top of the scroll area, so they must move
  // together.
  const int top = 200 + SelectLineFont(FONT_SMALL, 0);
  for (int y = top; const AircraftOffer& offer : ListAircraftOffers(group)) {
    AddOfferRow(offer, offer.model == gAirGroups[group].airType, y);
    y += 20;
  }
  SetScrollArea(kScrollVertical, 30, top, 690, 480);
}

}  // namespace

void ReopenAircraftChangeWindow() {
  // A choice made for an earlier group would otherwise appear as the choice for this one.
  gAircraftChoice = 0;
  OpenPanel(kWindowTopBar);
  OpenScreenOverMap(kWindowAirGroupAircraft);
}

void ReturnToAircraftChange(WindowKey closing) {
  // Kept across ReturnToMap, so that the window reopens on the same group whatever that call does
  // to the selection.
  const AirGroupId group = gSelectedAirGroup;
  ReturnToMap(closing);
  gSelectedAirGroup = group;
  OpenScreenOverMap(kWindowAirGroupAircraft);
}

void BuildAirGroupAircraftWindow(int window) {
  // Placed from a 1024-wide band centred in the layout: with left 0 and width 1280 the window
  // starts at 128 + 112 = 240.
  SetPanelGeometry(window, gLayout.left + (gLayout.width - 1024) / 2 + 112, gLayout.top + 200, kWidth, kHeight, kWidth,
                   kHeight);
  gCurrentScreen = kWindowAirGroupAircraft;
  AddScreenExitButton(CloseAircraftChangeWindow);
  const AirGroupId id = gSelectedAirGroup;
  // Tested only after the exit button is added, so the window can still be closed when no valid
  // group is selected.
  if (!AirGroupIds().contains(id)) return;
  const airGroup_s& group = gAirGroups[id];

  SelectFont(FONT_MEDIUM);
  AddText(30, 10, u"%s", group.name);
  SelectFont(FONT_SMALL);
  if (IsAirGroupPresent(id)) AddText(35, 35, u"%s", gUnits[group.base].name);
  AddText(35, 55, u"Max Aircraft: %d", GetAirGroupToeSize(id));
  AddModelBox(105, gAircraft.get(group.airType));
  AddChoice(id);
  AddOffers(id);
}

void DrawAirGroupAircraftWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  // The two upper frames belong to the model boxes; the gap between them holds the buttons at x
  // 295.
  PanelFrames(window).Part(kEdge, 95, 262, 165).Part(470, 95, kEdge, 165).Below(185);
}

}  // namespace qv
