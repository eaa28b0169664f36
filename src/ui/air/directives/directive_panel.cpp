// The air directive screen of the side panel: the air HQ, the directive shown with its settings, and the forces
// assigned to it.

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/orders/air_group_orders.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/air/air_task_views.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/directive_editor.h"
#include "ui/air/directives/assignment_panel.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/commands/mode_commands.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Lays out the side panel for the edited air HQ and the selected directive, and carries out what
// its buttons ask. BuildAirDirectiveScreen works from top to bottom: HQ row, settings box,
// summary, switches, then the lists, whose trees must be built just before. The selection lives in
// globals shared with the settings box, so handlers such as Flip change that state and call
// RefreshMap rather than touch the controls. Confirming a directive or changing a group's duty
// also runs the automatic assignment again.
constexpr int kDoctrineButtons = 680'000;
constexpr int kPanelMargin = 5;
constexpr int kTop = 150;
constexpr int kEdgeGrip = 4;  // pixels either side of an area's edge

int PanelLeft() { return ScreenWidth() - kWideSidePanelWidth + kPanelMargin; }

// The AOG counter of the HQ, small, at the right of its row.
void AddHqCounter(UnitId hq, int x, int y) {
  const UnitId aog = gUnits.get(hq).airDivIndex;
  // An airDivIndex of 0 means that the HQ has no AOG, so no counter is drawn.
  if (const airDiv_c* div = gAirDivs.Find(aog); div != nullptr && aog >= 1) AddCounterToElement(*div, x, y, 1);
}

void AddHqRow(UnitId hq, int x, int y) {
  AddHqCounter(hq, x + 395, y - 6);
  SelectFont(FONT_HEADER);
  AddText(x, y, u"%s", AirDirectiveTypeName(gEditedAirDirectiveType));
  const std::u16string name = FormatUnitName(hq);
  // The id is the base plus the HQ's own id, so HQ 25 gets 680025 and keeps it from one build to
  // the next.
  AddTextButton(
      kDoctrineButtons + hq, [hq] { OpenHqAirDoctrine(hq); }, x + 150, y, u"%.28s", name);
}

// The strike and escort aircraft that can reach the target: for ground support those that can join its battles.
void AddReachSummary(DirectiveId directive, int right, int y) {
  const airTask_s& task = gAirTask[directive];
  int strike = 0;
  int escorts = 0;
  if (task.type == kDirectiveGroundSupport) {
    const SupportTally tally(directive);
    strike = tally.missionAircraft;
    escorts = tally.escortAircraft;
  } else if (task.target.x > 0) {
    const AirTaskMapView view = AirTaskMapView::BuildByIndex(directive);
    strike = view.missionAircraft;
    escorts = view.escortAircraft;
  }
  SelectFont(FONT_HEADER_SMALL);
  const std::u16string text = DirectiveTakesEscorts(task.type) ? Format(u"In reach : %d / %d escorts", strike, escorts)
                                                               : Format(u"In reach : %d", strike);
  AddTextRight(right, y, text);
}

// What the directive draws on: its AOGs, its slotted groups, or what the air war picks for it.
void AddAssignedSummary(DirectiveId directive, int x, int y) {
  const int aogs = static_cast<int>(FindAdAssignment(directive).items.size());
  const int groups = gAirTask[directive].CountGroups();
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"Assigned");
  SelectFont(FONT_HEADER);
  const std::u16string forces = AssignedForcesText(aogs, groups);
  // An empty text is the case of neither AOGs nor slotted groups.
  AddText(x + 80, y, u"%s", forces.empty() ? u"Auto Assignment" : forces);
  AddReachSummary(directive, x + 420, y);
}

void Flip(bool& option) {
  option = !option;
  RefreshMap();
}

void AddSwitches(int x, int y) {
  AdListSwitches& s = gAdListSwitches;
  AddLabelledCheckBox(x, y, u"Show Air Groups", s.showAirGroups, [] {
    gAdListSwitches.showAirGroups = !gAdListSwitches.showAirGroups;
    // The Hide AOG box is offered only while groups are shown. Left on here, it would have no
    // control to turn it off.
    if (!gAdListSwitches.showAirGroups) gAdListSwitches.hideAog = false;
    RefreshMap();
  });
  if (s.showAirGroups) AddLabelledCheckBox(x + 140, y, u"Hide AOG", s.hideAog, [] { Flip(gAdListSwitches.hideAog); });
  AddLabelledCheckBox(x, y + 18, u"Incompatible Types", s.incompatibleTypes,
                      [] { Flip(gAdListSwitches.incompatibleTypes); });
  AddLabelledCheckBox(x + 140, y + 18, u"Hide Inactive", s.hideInactive, [] { Flip(gAdListSwitches.hideInactive); });
  AddLabelledCheckBox(x + 280, y + 18, u"No Fly Info", s.noFlyInfo, [] { Flip(gAdListSwitches.noFlyInfo); });
}

// Index 0 stands for no selection, so valid directives start at 1.
bool IsDirective(DirectiveId directive) { return directive > 0 && directive < gAirTask.size(); }

}  // namespace

void BuildAirDirectiveScreen() {
  const UnitId hq = gEditedAirDirectiveHq;
  if (hq <= 0) return;
  const int x = PanelLeft();
  AddHqRow(hq, x, kTop);
  const DirectiveId directive = gSelectedAirDirective;
  // The selected index may be out of range or name a directive of another HQ. Either way only the
  // button for a new one is offered.
  if (!IsDirective(directive) || gAirTask[directive].airHq != hq) {
    // A ground support draft whose pick found no HQ is gone: the player starts another.
    SelectFont(FONT_HEADER_SMALL);
    AddTextButton(
        kAutoId, [] { OpenNewAirDirective(); }, x, kTop + 24, u"NEW DIRECTIVE");
    return;
  }
  // The box has a different height for ground support, so everything below is placed from the
  // bottom edge it returns.
  const int y = BuildAirDirectiveSettings(gAirTask[directive], x, kTop + 20) + 6;
  AddAssignedSummary(directive, x, y);
  AddSwitches(x, y + 20);
  // The lists read gAdPanelTrees, so this has to come first; otherwise they would show the forces
  // of the previous build.
  BuildDirectiveAogTrees(directive);
  // The switches take two rows, at y + 20 and y + 38, and the lists begin at y + 60.
  AirDirectiveAssignmentLists(x, y + 34 + 26, 16);
}

void SelectAirHqForDirectives(UnitId hq) {
  gEditedAirDirectiveHq = hq;
  ResetAirDirectiveEditState();
  // Cleared before the search, so that a selection belonging to another HQ cannot outlive it.
  gSelectedAirDirective = 0;
  const auto type = static_cast<AirDirectiveType>(gEditedAirDirectiveType);
  for (int index = 1; index < gAirTask.size(); ++index) {
    const airTask_s& directive = gAirTask[index];
    // The first match wins, which is the lowest index of this HQ and type.
    if (directive.airHq == hq && directive.type != kDirectiveNone && directive.type == type) {
      gSelectedAirDirective = index;
      return;
    }
  }
  // With no match a draft is added at once. For kDirectiveNone this call returns early and the
  // selection stays 0.
  OpenNewAirDirective();
}

void OpenNewAirDirective() {
  const UnitId hq = gEditedAirDirectiveHq;
  const auto type = static_cast<AirDirectiveType>(gEditedAirDirectiveType);
  if (hq <= 0 || type == kDirectiveNone) return;
  ResetAirDirectiveEditState();
  gSelectedAirDirective = AddAirDirective();
  InitAirDirectiveForHq(gSelectedAirDirective, hq, type);
  // A draft starts with target picking switched on, because ConfirmAirDirective refuses it until a
  // target is set.
  gAirDirectiveEdit.pickingSupportedHq = true;
  RefreshMap();
}

void ConfirmAirDirective(DirectiveId directive) {
  if (!IsDirective(directive)) return;
  airTask_s& task = gAirTask[directive];
  // A directive without a target would fly nowhere.
  const bool targeted = task.type == kDirectiveGroundSupport ? task.SupportedHq() > 0 : task.target.x > 0;
  if (!targeted) {
    // Nothing has been changed at this point, so a pick in progress goes on after the message.
    ShowTimedMessage(u"The air directive has no target yet");
    return;
  }
  task.confirmed = 1;
  gAirDirectiveEdit.pickingSupportedHq = gAirDirectiveEdit.pickingStagingBase = false;
  task.Refresh();
  AutoAssignDirectiveGroups(directive);
  RefreshMap();
}

void DeleteSelectedAirDirective() {
  const DirectiveId directive = gSelectedAirDirective;
  if (!IsDirective(directive)) return;
  DeleteAirDirective(directive);
  // Deletion renumbers the later directives, so the old index may now name a different one. The
  // selection is searched afresh, and deleting the last of its type opens a new draft.
  SelectAirHqForDirectives(gEditedAirDirectiveHq);
  RefreshMap();
}

void CloseAirDirectiveScreen() {
  if (gEditedAirDirectiveType <= kDirectiveNone) return;
  // The selected directive's own HQ takes precedence; the edited HQ serves only when no valid
  // directive is selected.
  EndAirDirectiveEditing(IsDirective(gSelectedAirDirective) ? gAirTask[gSelectedAirDirective].airHq
                                                            : gEditedAirDirectiveHq);
}

// Returns which edge of the directive's outline the pointer grips: 1 top, 2 bottom, 3 right, 4
// left, and 0 for none or when the directive has no outline on the map.
int RadiusHandleUnderMouse(DirectiveId directive) {
  const auto views = AirTaskViews();
  const auto view = std::ranges::find(views, directive, &AirTaskMapView::directive);
  if (view == views.end() || !view->outline) return 0;
  const Rect& r = view->outline->rect;
  const Point p = gInput.pointer;
  // With an edge at 200, pointer positions from 196 to 204 grip it.
  const auto near = [](int a, int b) { return std::abs(a - b) <= kEdgeGrip; };
  const bool acrossX = p.x >= r.left && p.x <= r.right;
  const bool acrossY = p.y >= r.top && p.y <= r.bottom;
  // Top and bottom are tested first, so at a corner inside the outline they win over the sides.
  // The other coordinate must lie within the outline, without the grip margin.
  if (acrossX && near(p.y, r.top)) return 1;
  if (acrossX && near(p.y, r.bottom)) return 2;
  if (acrossY && near(p.x, r.right)) return 3;
  if (acrossY && near(p.x, r.left)) return 4;
  return 0;
}

// --- The air group buttons of the assignment lists ---

void ChooseDirectivePanelGroup(AirGroupId group) {
  AirGroupId& chosen = gAirDirectiveEdit.chosenGroup;
  // A second click on the chosen group clears the choice, and either click drops a chosen
  // aircraft.
  chosen = chosen == group ? 0 : group;
  gAirDirectiveEdit.chosenAircraft = 0;
  RefreshMap();
}

void ToggleDirectiveGroupSlot(DirectiveId directive, AirGroupId group) {
  if (!IsDirective(directive)) return;
  const int current = gAirGroups.get(group).airTask;
  // A group tied to any directive is released from that one, which need not be the one shown.
  // Slotting it here then takes another click.
  if (current != 0) {
    UnassignGroupFromAirDirective(current, group, true);
  } else {
    // Slotted groups and assigned AOGs exclude each other.
    ClearDirectiveAogAssignments(directive);
    AssignGroupToAirDirective(directive, group, true);
  }
  RefreshMap();
}

void ToggleDirectiveGroupFighterBomber(AirGroupId group) {
  ToggleAirGroupMission(group);
  RefreshMap();
}

void CycleDirectiveGroupDayNight(AirGroupId group) {
  const AirDutyClass duty = GetAirGroupDutyClass(group);
  // Steps through the duty classes in enum order and returns to kDutyDayAndNight from kDutyDayOnly
  // or beyond, so the order of the enum decides what the button shows next.
  SetAirGroupMissionSetting(group, duty >= kDutyDayOnly ? kDutyDayAndNight : static_cast<AirDutyClass>(duty + 1));
  // The assignment is run again after the duty is set, so that it works from the new value.
  if (gSelectedAirDirective > 0) AutoAssignDirectiveGroups(gSelectedAirDirective);
  RefreshMap();
}

}  // namespace qv
