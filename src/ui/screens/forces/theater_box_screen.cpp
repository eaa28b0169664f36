/*
 * Builds the window that lists the theatre boxes with their forces, and supplies a box's status
 * level and hover text. The page is laid out from the top down: a helper takes the y where it
 * starts and answers the y where the next part goes, so the calls depend on their order. With the
 * editor active the page also shows other owners' boxes and the settings of each box. Clicks
 * change the state and then invalidate the window so that the new values appear. The hover
 * functions append line by line to the shared `gHoverText`.
 */
#include "ui/screens/forces/theater_box_screen.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/object_code.h"
#include "game/data/toe.h"
#include "game/orders/box_transfer.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/text/names.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/editor/editor_screens.h"
#include "ui/info/theater_box_overlay.h"
#include "ui/map/displays/open_display.h"
#include "ui/screens/forces/east_front_forces.h"
#include "ui/screens/forces/theater_box_settings.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kHoverTextLimit = 2048;
constexpr std::u16string_view kHoverRule = u"_______________________________";

// Only the editor has a button for this. The page sets it back to true whenever it is built
// outside the editor, so a hidden list does not carry over into play.
bool gTheaterBoxUnitsListed = true;

void CloseTheaterBoxWindow() {
  gGame.theaterBoxScreenOpen = false;
  ReturnToMap(kWindowEastFrontForces);
}

void ToggleTheaterBoxUnitList() {
  gTheaterBoxUnitsListed = !gTheaterBoxUnitsListed;
  InvalidateWindow(kWindowEastFrontForces);
}

// Lists the ids by their kinds, each kind under its name. Answers where the list ends.
template <class KindOf, class AddLine>
int AddGrouped(std::vector<int> ids, KindOf kindOf, const NameTable<char>& names, AddLine addLine, int y) {
  const int pitch = SelectLineFont(FONT_SMALL);
  // Sorting puts equal kinds next to each other, which the single heading per kind relies on. It
  // is stable, so ids of one kind keep the order in which the caller collected them.
  std::ranges::stable_sort(ids, {}, kindOf);
  for (int kind = -1; int id : ids) {
    if (kindOf(id) != kind) {
      kind = kindOf(id);
      AddScrollText(60, y, u"%s", names[kind]).Color(GC_INACTIVE);
      y += pitch;
    }
    addLine(id, y);
    y += pitch;
  }
  return y;
}

void SendToWestFront(UnitId unit) {
  if (!SendUnitToWestFront(unit)) return;
  SelectPreviousScheduledUnit();
  InvalidateWindow(kWindowEastFrontForces);
}

void AddUnitLine(UnitId id, int y) {
  const unit_s& unit = gUnits[id];
  const ElementRef line = unit.delay > 0
                              ? AddScrollText(50, y, u"%s %s    [delay %d]", unit.name, ToeOf(unit).suffix, unit.delay)
                              : AddScrollText(50, y, u"%s %s", unit.name, ToeOf(unit).suffix);
  if (gEditorActive) {
    line.OnClick(kAutoId, [id] { OpenUnitEditorRecord(id); });
  } else if (unit.player == kSideAxis) {
    AddScrollTextButton(
        kAutoId, [id] { SendToWestFront(id); }, 20, y, u"[W]")
        .Tooltip(u"Send unit to West Front");
  }
}

void AddAirGroupLine(AirGroupId id, int y) {
  AddScrollText(50, y, u"%s - %s", gAirGroups[id].name, gAircraft.get(gAirGroups[id].airType).name);
}

int AddForces(BoxId box, int y) {
  std::vector<UnitId> units;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // The sign of `theaterBox` is ignored, so a unit with -3 is listed under box 3 just like one
    // with 3. Delayed units are left to the editor, which shows their delay.
    if (std::abs(unit.theaterBox) != box || (unit.delay > 0 && !gEditorActive)) continue;
    if (ToeOf(unit).type > kToeTypeNone && ToeOf(unit).type < kToeTypeCount) units.push_back(id);
  }
  std::vector<AirGroupId> groups;
  for (AirGroupId id : AirGroupIds()) {
    // The role later picks a name from `gAircraftTypeNames`, so groups with a role past the last
    // one are dropped here.
    if (std::abs(gAirGroups[id].theaterBox) == box && AirGroupAircraftRole(id) < kAircraftRoleCount)
      groups.push_back(id);
  }
  y = AddGrouped(std::move(units), UnitObType, gObTypeNames, AddUnitLine, y);
  return AddGrouped(std::move(groups), AirGroupAircraftRole, gAircraftTypeNames, AddAirGroupLine, y);
}

int AddBox(BoxId id, int y) {
  const thBox_s& box = gTheaterBoxes[id];
  AddLineEx(20, y, 630, y, GC_INACTIVE, 1, kPlaceScrolled);
  SelectFont(FONT_MEDIUM);
  const ElementRef name = AddScrollText(20, y + 8, box.name);
  if (!box.active) name.Color(GC_INACTIVE);
  y += 40;
  if (gEditorActive) y = AddTheaterBoxSettings(id, y);
  // In play an inactive box still lists its forces; in the editor it shows only its name and
  // settings.
  if (gTheaterBoxUnitsListed && (box.active || !gEditorActive)) y = AddForces(id, y);
  return y + 12;
}

void BuildTheaterBoxesPage() {
  AddScreenExitButton(CloseTheaterBoxWindow);
  SelectFont(FONT_MEDIUM);
  AddText(21, 12, u"THEATRE BOXES");
  SelectFont(FONT_SMALL);
  if (gEditorActive) {
    AddTextButton(kAutoId, ToggleTheaterBoxUnitList, 321, 16, gTheaterBoxUnitsListed ? u"HIDE UNITS" : u"SHOW UNITS");
  } else {
    gTheaterBoxUnitsListed = true;
  }
  int y = 56;
  for (BoxId id = 1; id < gTheaterBoxes.size(); ++id) {
    const Side owner = gTheaterBoxes[id].player;
    if (owner == gGame.side || (gEditorActive && owner > kSideNone)) y = AddBox(id, y);
  }
  // The East Front box belongs to the Axis.
  if (gGame.side == kSideAxis || gEditorActive) AddEastFrontForces(y);
  SetScrollArea(kScrollVertical, 1, 50, 660, gCurrentPanel->height - 20);
}

template <class... Args>
void AddHoverLine(std::u16string_view format, const Args&... args) {
  AppendFormattedN(kHoverTextLimit, gHoverText, u" ~ ", format, args...);
}

void AddWithdrawal(const std::u16string& commitments) {
  AddHoverLine(u" ");
  AddHoverLine(u"\t Withdraw:  %s", commitments);
}

std::u16string FlakText(UnitId unit, bool low) {
  // One decimal is kept and the rest cut off: 12370 thousandths give 12 and 370 / 100 = 3, shown
  // as 12.3.
  const int thousandths = UnitAirDefenceValue(unit, low);
  return Format(u"%d.%d", thousandths / 1000, thousandths % 1000 / 100);
}

void DescribeUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  AddHoverLine(kHoverRule);
  AddHoverLine(u"%s %s", unit.name, ToeOf(unit).suffix);
  if (ToeOf(unit).type == kToeTypeAntiAircraft)
    AddHoverLine(u"\t Flak L %s H %s", FlakText(id, true), FlakText(id, false));
  if (IsCombatUnit(id)) {
    // The two-digit format keeps the leading zero: 1205 hundredths read 12.05, not 12.5.
    const int hundredths = UnitCombatValue(id);
    AddHoverLine(u"\t CV %d.%2.2d", hundredths / 100, hundredths % 100);
  }
  AddHoverLine(u"\t TOE(OB) %d %% ", UnitToePercent(id));
  AddHoverLine(u"\t Morale %d", unit.morale);
  if (unit.withdrawTurn > 0) AddWithdrawal(FormatUnitBoxCommitments(id, 0));
}

void DescribeAirGroup(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  AddHoverLine(kHoverRule);
  AddHoverLine(u"%s  -   %s", group.name, gAircraft.get(group.airType).name);
  AddHoverLine(u"\t Ready %d", group.ready);
  AddHoverLine(u"\t Damaged %d", group.damaged);
  AddHoverLine(u"\t Reserve %d", group.reserve);
  AddHoverLine(u"\t Morale %d", group.morale);
  if (group.withdraw > 0) AddWithdrawal(FormatAirGroupBoxCommitments(id, 0));
  // Everything below is for fighter-bombers alone, so a line meant for all groups has to go above
  // this return.
  if (AirGroupAircraftRole(id) != kAircraftFighterBomber) return;
  AddHoverLine(u" ");
  AddHoverLine(group.trainedAs == kTrainedAsFighter ? u"\t Trained as FIGHTER" : u"\t Trained as BOMBER");
}

}  // namespace

void BuildEastFrontForcesWindow(int window) {
  BeginFullScreen(window);
  BuildTheaterBoxesPage();
}

void DrawEastFrontForcesWindow(int window) {
  PanelFrames(window).Below(53);
  const Rect bounds = GetWindowGeometry(window);
  // The frame starts at 680, to the right of the scrolling list, which ends at 660.
  DrawPopupFrameStyled({bounds.left + 680, bounds.top + 53, bounds.right - 11, bounds.bottom - 11}, 0,
                       FrameShade::Normal, FramePicture(kFrameTheaterBoxes));
}

int TheaterBoxStatusLevel(BoxId id) {
  thBox_s* box = FindTheaterBox(id);
  if (gEditorActive || box == nullptr || !box->active || id == kBoxAxisReserve || id == kBoxSovietReserve) return -1;
  // Done before the first SumDefense, so that the sums work on rebuilt items.
  box->RebuildDefenseItems();
  // Keeps this value when no kind has a requirement that counts, which gives level 0.
  int worstPercent = 9999;
  for (int kind = 0; kind < kDefenseKinds; ++kind) {
    // A ground requirement of one point is a mere token.
    const int token = kind == kDefenseGround ? 1 : 0;
    if (box->defenseKinds[kind].requirement > token) worstPercent = std::min(worstPercent, box->SumDefense(kind));
  }
  // The weakest kind decides: with 130, 95 and 110 percent the worst is 95, so the level is 2.
  // Mind the edges: 120 already gives 0, while exactly 100 gives 2 and exactly 60 gives 4.
  return worstPercent >= 120 ? 0 : worstPercent > 100 ? 1 : worstPercent > 80 ? 2 : worstPercent > 60 ? 3 : 4;
}

void FormatTheaterBoxUnitText(BoxId box) {
  gHoverText = Format(u" Theater Box - %s", FormatTheaterBoxName(box));
  const TheaterBoxItem* item = TheaterBoxItemUnderMouse(box);
  if (item == nullptr) return;
  // A ready text takes the place of the unit or air group description. It goes in as an argument,
  // so a percent sign in it is not read as a format.
  if (!item->hoverText.empty()) return AddHoverLine(u"%s", item->hoverText);
  // The object code carries the kind in its high part and the id in its low part. Other kinds
  // leave just the title line.
  if (HexCodeHigh(item->objectCode) == kObjectUnit) DescribeUnit(HexCodeLow(item->objectCode));
  if (HexCodeHigh(item->objectCode) == kObjectAirGroup) DescribeAirGroup(HexCodeLow(item->objectCode));
}

}  // namespace qv
