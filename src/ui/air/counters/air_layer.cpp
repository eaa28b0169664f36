// The air layer of the map window: its frame, and the clicks on it.

#include <algorithm>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/input_pump.h"
#include "game/air/aog/selection.h"
#include "game/air/aog/transfers.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "ui/air/air_counters.h"
#include "ui/air/air_task_views.h"
#include "ui/air/aog_view_state.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/directive_editor.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/layers/map_lines.h"
#include "ui/map/layers/map_painter.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/screens/navigation.h"
#include "ui/shell/modifier_keys.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr Color kRangeCircleColour = 0x88C412E4;
constexpr int kBoxOutline = 4;
constexpr int kSidePanelFrame = 11;

bool IsOverSidePanel(int x) { return x > ScreenWidth() - gSidePanelWidth; }

// The selected directive is of a kind whose target the next click on the map picks.
bool DirectiveAwaitsTarget() {
  // While a staging base is being picked this is false, so HandleCounterClick still offers the
  // click to the counters.
  return gSelectedAirDirective > 0 && gAirTask.get(gSelectedAirDirective).type != kDirectiveNone &&
         gEditedAirDirectiveType > 0 && !gAirDirectiveEdit.pickingStagingBase;
}

// With a base open only its groups move, the marked ones first; the marks have then served.
void ApplyMovePlan(airDiv_c& current, UnitId openBase) {
  if (openBase == 0) return current.ApplyMovePlan();
  // The marks are cleared only when the plan was applied; after a failure they remain for another
  // try.
  if (current.ApplyMovePlan(openBase, MarkedAirGroups(openBase))) ClearAirGroupMarks(openBase);
}

// Scrolls the map to a box of hexes unless it lies inside the view with a hex to spare. A box larger than the view
// is shown from nearer its top left corner.
void BringIntoView(const HexBox& box) {
  // Shrinking the view by one hex on each side gives the spare hex; the spans used below are those
  // of the shrunken view.
  const HexRect view = GetVisibleHexRect().Grown(-1);
  if (box.left >= view.x0 && box.right <= view.x1 && box.top >= view.y0 && box.bottom <= view.y1) return;
  // For a box 40 hexes wide in a view of 30 the centre moves (40 - 30) / 2 + 2 = 7 hexes to the
  // left. A box that fits is shown centred.
  const auto excess = [](int boxSpan, int viewSpan) { return boxSpan > viewSpan ? (boxSpan - viewSpan) / 2 + 2 : 0; };
  const Hex centre = box.Centre();
  ShowHexOnMap({centre.x - excess(box.right - box.left, view.x1 - view.x0),
                centre.y - excess(box.bottom - box.top, view.y1 - view.y0)},
               true);
}

}  // namespace

void SelectAirDivCentred(AirDivId div) {
  SelectAirDiv(div);
  // The current AOG is read again and not taken from the argument, because selecting 0 may have
  // made another one current. Without active bases the map stays where it is.
  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  if (!current) return;
  const std::vector<UnitId> bases = current->ListActiveBases(false);
  if (!bases.empty()) BringIntoView(ComputeHexBounds(bases, true));
}

void ToggleRangeCircles() {
  gShowRangeCircles = !gShowRangeCircles;
  RebuildMap();
}

void AirCounterLayer::DrawCurrentAirDivFrame(const airDiv_c& current) const {
  // The list mixes several counter types, so the cast picks out the AOG counters. If the current
  // AOG has one, its stored bounds are reused; otherwise the box is worked out from its active
  // bases.
  const auto own = std::ranges::find_if(counters, [&](const auto& counter) {
    const auto* aog = dynamic_cast<const AirDivCounter*>(counter.get());
    return aog && aog->div == current.Id();
  });
  const Rect box = own != counters.end() ? static_cast<const AirDivCounter&>(**own).screenBounds
                                         : HexRectToScreen(ComputeHexBounds(current.ListActiveBases(false), true));
  DrawDashedRect(box, AirDivCounterColour(current), kBoxOutline);

  if (gShowRangeCircles) {
    const MapPainter map;
    const int half = MapZoom() / 400;
    for (const rangeCircle_c& circle : rangeCircles) {
      // At a zoom of 6400 a hex counts as 32 pixels and half is 16, which moves the centre from
      // the hex's corner to its middle. A range of 5 then gives a horizontal radius of 160 and a
      // vertical one of 160 * 10 / 8.66, cut to 184.
      const double rH = circle.range * (MapZoom() / 200);
      const int rV = static_cast<int>(rH * 10 / 8.66);
      DrawRangeCircle(map, {circle.corner.x + half, circle.corner.y + half}, static_cast<int>(rH), rV,
                      kRangeCircleColour);
    }
  }
  // The move tool takes the place of the transfer lines and the white box, which are drawn only
  // outside move mode and with at least one group transferring.
  if (MoveModeActive()) return DrawMoveTool(current);
  if (current.CountTransferring() < 1) return;
  DrawLines(current);
  DrawDashedRect(HexRectToScreen(ComputeHexBounds(current.ListActiveBases(true), false)), kWhite, kBoxOutline);
}

void AirCounterLayer::DrawAirCounters() {
  if (counters.empty()) return;
  if (const airDiv_c* current = gAirDivs.Find(CurrentAirDiv())) DrawCurrentAirDivFrame(*current);
  // Two passes, so that no counter's hover frame is painted over a counter drawn earlier.
  for (const auto& counter : counters) counter->DrawHoverFrame();
  for (const auto& counter : counters) counter->Draw();
}

mapCounter_c* AirCounterLayer::CounterUnderPointer() const {
  const Point pointer = gInput.pointer;
  if (IsSpecialMapModeActive() || pointer.x <= 0 || counters.empty()) return nullptr;
  if (gMapPopupOpen && gMapPopup.frame().Contains(pointer)) return nullptr;
  // With a map selection active, the side panel's frame counts as part of the panel, 11 pixels
  // further left than in IsOverSidePanel.
  if (IsMapSelectionActive() && pointer.x > ScreenWidth() - gSidePanelWidth - kSidePanelFrame) return nullptr;
  const auto hit =
      std::ranges::find_if(counters, [pointer](const auto& counter) { return counter->rect.Contains(pointer); });
  return hit != counters.end() ? hit->get() : nullptr;
}

bool AirCounterLayer::HandleCounterClick() {
  // These two tests come first so that clicks on the panel and picks of a directive's target never
  // reach the counters or change the selection.
  if (CurrentAirDiv() != 0 && IsOverSidePanel(gInput.pointer.x)) return false;
  if (DirectiveAwaitsTarget()) return false;
  const bool taken = HandleFreeClick();
  if (taken) {
    RebuildMapAndBar();
    PumpMessages();
  }
  return taken;
}

// The order of the tests is the order of precedence: a counter under the pointer, move mode, an
// open popup, planning transfers with Shift, the open base, the directive, and last stepping back
// from the current AOG. Moving one up would let it take clicks meant for those before it.
bool AirCounterLayer::HandleFreeClick() {
  const AirMapClick click = PendingAirMapClick();
  airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  mapCounter_c* hit = click != AirMapClick::None ? CounterUnderPointer() : nullptr;
  if (hit) {
    // A counter whose OnClick returns true keeps the popup open; with false it is closed.
    if (!hit->OnClick()) gMapPopupOpen = false;
    return true;
  }
  // Move mode claims the input even when there is no click, so nothing further down can run while
  // it is active.
  if (MoveModeActive()) {
    const bool confirms = click == AirMapClick::Menu || (IsCtrlOrLatched() && gInput.leftReleased);
    if (confirms && current) ApplyMovePlan(*current, OpenAirBase());
    gMapPopupOpen = false;
    return true;
  }
  if (click == AirMapClick::None) return false;
  // A click away from the counters only closes the popup here and is then reported as not taken.
  // The test for no click stands before this, or the popup would close without one.
  if (gMapPopupOpen) {
    gMapPopupOpen = false;
    return false;
  }
  const UnitId openBase = OpenAirBase();
  if (IsShiftOrLatched() && click == AirMapClick::Menu) {
    if (!current || openBase == 0 || current->ListGroupsAtBase(openBase).empty()) return false;
    // What is left of an inactive plan is dropped first; an active plan is added to.
    if (!current->transferPlan.active) current->transferPlan.Clear();
    const std::vector<AirGroupId> groups = MarkedAirGroups(openBase);
    const Hex centre = GetHexUnderCursor();
    if (!IsHexOnMap(centre)) return true;
    // The hex under the cursor and its eight neighbours are each planned for: around (10, 20), x
    // runs from 9 to 11 and y from 19 to 21. Only the middle hex has been checked to be on the
    // map.
    for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
      for (int y = centre.y - 1; y <= centre.y + 1; ++y) PlanTransferToHex(current->Id(), groups, {x, y});
    }
    return true;
  }
  // A selecting click closes the open base but leaves the AOG selected; other clicks are taken
  // without effect.
  if (openBase != 0) {
    if (click == AirMapClick::Select) SetOpenBase(0);
    return true;
  }
  if (!current) return false;
  // With a directive selected and a path of length 1, the click is left to the caller, so the
  // current AOG is not given up.
  if (gSelectedAirDirective > 0 && gAirTask.get(gSelectedAirDirective).type != kDirectiveNone &&
      SelectionPathLength() == 1)
    return false;
  if (click != AirMapClick::Select) return false;
  SelectAirDivCentred(0);
  return true;
}

// --- The map window's calls ---

void DrawAirLayers() {
  // Collecting comes first because it rebuilds the list that the later steps add to, move and
  // draw. The frames of the directive views are painted before the counters, which therefore lie
  // on top.
  gAirCounterLayer.CollectMapCounters();
  RebuildAirTaskViews();
  gAirCounterLayer.SeparateCounters();
  DrawAirTaskViewFrames(AirTaskViews());
  gAirCounterLayer.DrawAirCounters();
}

bool HandleAirCounterClick() { return gAirCounterLayer.HandleCounterClick(); }

}  // namespace qv
