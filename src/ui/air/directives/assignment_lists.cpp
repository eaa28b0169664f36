// The rows of the directive panel's assignment lists, and what their AOG buttons do.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/state/map_layers.h"
#include "game/text/names.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/directives/assignment_panel.h"
#include "ui/air/group_columns.h"
#include "ui/dialogs/message_box.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

constexpr int kListWidth = 420;
constexpr Color kTreeLineColour = 0x70AAAAAA;
constexpr Color kCurrentAogBand = 0x44441212;
constexpr Color kServesElsewhereBand = 0x44655621;
constexpr Color kAogBand = 0x44221244;
constexpr Color kSlottedHereBand = 0x44225621;
constexpr Color kNoFlyColour = 0xFFDD9999;
// Tested before a text is added, not after, so the last text of a summary may reach beyond this
// width.
constexpr int kTypeSummaryWidth = 239;
constexpr int kGroupNameLength = 20;

// Both tables are indexed by the category of a group or count, so their entries must stay in the
// order of the category values.
constexpr std::array<Color, kAdCategories> kCategoryColours{0xFFFFFFFF, 0xFFFFFFFF, 0xFFAAAAAA, 0xFFCC8888};
constexpr std::array<const char16_t*, kAdCategories> kCategoryMarks{u"", u"(E)", u"(-)", u"(x)"};

// The index is the reason code kept on the air group. Code 0 means no reason and is never shown.
constexpr std::array<const char16_t*, 15> kNoFlyReasons{u"",
                                                        u"NO READY AC",
                                                        u"INCOMPATIBLE AC TYPE",
                                                        u"INCOMPATIBLE DAY/NIGHT SETTING",
                                                        u"LOW AMMO",
                                                        u"LOW FUEL",
                                                        u"OUT OF RANGE",
                                                        u"TOO HIGH ALTITUDE",
                                                        u"NOT ENOUGH READY AC (PCT TO FLY)",
                                                        u"BAD WEATHER",
                                                        u"NAVAL ONLY AIR GROUP",
                                                        u"NO FREE MILEAGE",
                                                        u"INCOMPATIBLE FB MISSION SETTING",
                                                        u"SET TO REST",
                                                        u"SET TO TRAINING"};

// Lays the rows down one under the other.
class RowWriter {
 public:
  RowWriter(int x, int y, int lineHeight) : x(x), h(lineHeight), y0_(y) {}
  // The top of the current row: a list from 100 with a line height of 16 stands at 148 after three
  // rows. The writer is passed by reference, so each function continues where the last one
  // stopped.
  int Top() const { return y0_ + row_ * h; }
  void Next(int rows = 1) { row_ += rows; }

  const int x;
  const int h;

 private:
  int y0_;
  int row_ = 0;
};

// The AOG tree is walked once for each value; a pass shows the AOGs that match it and still goes
// through the others to reach their children.
enum class Pass { Assigned, Available };

ElementRef ScrolledLine(int x1, int y1, int x2, int y2, Color colour, int width = 1) {
  return AddLineEx(x1, y1, x2, y2, colour, width, kPlaceScrolled);
}

std::u16string GroupTooltip(const adGroupEntry_s& entry, DirectiveId directive) {
  const airGroup_s& group = gAirGroups.get(entry.group);
  const int share = AirGroupParticipation(directive, entry.group);
  const std::u16string name = FormatAirGroupName(entry.group);
  const std::u16string model = FormatAircraftTypeName(group.airType);
  // Ground support shows no range, here as in the row's range column.
  if (gAirTask.get(directive).type == kDirectiveGroundSupport)
    return Format(u"%s ( %s )~Ready %d~Participation pct %d %%", name, model, group.ready, share);
  return Format(u"%s ( %s )~Ready %d~Range %d~Participation pct %d %%", name, model, group.ready, entry.range, share);
}

// A star marks a mission that differs from the training: a bomber mission without bomber training
// reads FB*, and bomber training on another mission reads FB-F*.
std::u16string FighterBomberLabel(const airGroup_s& group) {
  const bool asBomber = group.mission == kAirMissionBomber;
  const bool trainedAsBomber = group.trainedAs == kTrainedAsBomber;
  if (asBomber) return trainedAsBomber ? u"FB" : u"FB*";
  return trainedAsBomber ? u"FB-F*" : u"FB-F";
}

void AddNoFlyLines(RowWriter& rows, AirGroupId id, DirectiveId directive) {
  const airGroup_s& group = gAirGroups.get(id);
  // Fighter groups are judged as escorts, except under a superiority directive, where fighting is
  // the mission itself. The choice decides which of the group's two reason lists is shown.
  const bool asEscort = gAirTask.get(directive).type != kDirectiveSuperiority && IsFighterGroup(id);
  for (const std::uint8_t reason : asEscort ? group.noFlyEscort : group.noFlyMission) {
    if (reason < 1) continue;
    // Codes past the table's end take its last text instead of reading beyond it: 20 becomes 14.
    const std::u16string text = kNoFlyReasons[std::min<int>(reason, kNoFlyReasons.size() - 1)];
    AddScrollText(rows.x + 60, rows.Top(), u"%s%s", text, asEscort ? u" (escort)" : u"").Color(kNoFlyColour);
    rows.Next();
  }
}

// Adds one group's row, with its no-fly reasons below when these are switched on. Nothing is
// assigned here; the buttons do that when clicked.
void AssignAirGroupToDirectiveRow(const adGroupEntry_s& entry, RowWriter& rows) {
  const DirectiveId directive = gAdPanelTrees.directive;
  // Leaves before the writer moves on, so a hidden group makes no gap in the list.
  if (entry.category == kAdIncompatible && !gAdListSwitches.incompatibleTypes) return;
  const AirGroupId id = entry.group;
  const airGroup_s& group = gAirGroups.get(id);
  const airDiv_c* own = gAirDivs.Find(group.airDivIndex);
  // A higher rank starts further left: rank 0 is indented by 10, rank 1 by 5 and rank 2 by 0. A
  // group whose AOG is not found counts as rank 0.
  const int indent = 10 - 5 * (own ? own->LevelRank() : 0);
  const int x = rows.x + indent;
  const int y = rows.Top();
  const Color colour = kCategoryColours[entry.category];

  SelectFont(FONT_HEADER);
  ElementRef band;
  if (group.airTask != 0) {
    // Added before the texts of the row. The line runs through the middle of the row and is 2
    // thinner than it, which leaves a gap between neighbouring bands.
    band = ScrolledLine(rows.x, y + rows.h / 2, rows.x + kListWidth, y + rows.h / 2,
                        group.airTask == directive ? kSlottedHereBand : kServesElsewhereBand, rows.h - 2);
  }
  // A group of an incompatible type can be listed, but it gets no button to assign it.
  if (entry.category != kAdIncompatible) {
    // Adding the group's number to a base gives each group its own button id. The handler keeps
    // both numbers by value, as it runs long after this row was built.
    AddScrollTextButton(
        kAdGroupAssignButtons + id, [directive, id] { ToggleDirectiveGroupSlot(directive, id); }, x + 2, y,
        group.airTask == directive ? u"--" : u"++")
        .Tooltip(group.airTask != 0
                     ? u"Clear air group assignment"
                     : u"Assign air group to air directive~This will clear all current AOG assignemnts!");
  }
  SelectFont(FONT_HEADER_SMALL);
  band.BandOf(AddScrollTextButtonFitted(
                  kAdGroupNameButtons + id, [id] { ChooseDirectivePanelGroup(id); }, x + 22, y, 110, u"%.20s",
                  ExpandUnitAbbreviations(kGroupNameLength, {group.name.view()}))
                  .Tooltip(GroupTooltip(entry, directive)));
  AddScrollTextFitted(x + 142, y, 80, u"%.20s", FormatAircraftTypeName(group.airType)).Color(colour);
  AddScrollText(x + 232, y, u"%d", static_cast<int>(group.ready)).Color(colour);
  if (gAircraft.get(group.airType).type == kAircraftFighterBomber) {
    AddScrollTextButton(
        kAdGroupFighterBomberButtons + id, [id] { ToggleDirectiveGroupFighterBomber(id); }, x + 272, y, u"%s",
        FighterBomberLabel(group))
        .Tooltip(u"Toggle fighter-bomber mission");
  } else {
    AddScrollText(x + 272, y, u"%s", AirGroupClassText(id)).Color(colour);
  }
  if (gAirTask.get(directive).type == kDirectiveGroundSupport) {
    AddScrollText(x + 322, y, u"-").Color(colour);
  } else {
    AddScrollText(x + 322, y, u"%d", entry.range).Color(colour);
  }
  // Duty classes up to and including kDutyTraining have no day or night setting to change, so they
  // get no button.
  if (const AirDutyClass duty = GetAirGroupDutyClass(id); duty > kDutyTraining) {
    const char16_t* when = duty == kDutyDayAndNight ? u"Both" : (duty == kDutyNightOnly ? u"Night" : u"Day");
    AddScrollTextButton(
        kAdGroupDayNightButtons + id, [id] { CycleDirectiveGroupDayNight(id); }, x + 382, y, when)
        .Tooltip(u"Toggle day/night mission");
  }
  // Moves on first, so that the reasons take the rows below the group.
  rows.Next();
  if (gAdListSwitches.noFlyInfo) AddNoFlyLines(rows, id, directive);
}

// Ranks 0 and 1 get an upright and a branch that ends at their indent; rank 2 gets only the rule
// along its top.
void AddTreeLines(const RowWriter& rows, int rank, int indent) {
  const int y = rows.Top();
  if (rank <= 1) {
    ScrolledLine(rows.x + 4, y, rows.x + 4, y + 2 * rows.h, kTreeLineColour);
    ScrolledLine(rows.x + 4, y + rows.h / 2, rows.x + indent, y + rows.h / 2, kTreeLineColour);
  }
  ScrolledLine(rows.x + indent, y, rows.x + kListWidth, y, kTreeLineColour);
}

void AddAssignmentButton(const airDiv_c& div, bool assigned, int servedCount, int x, int y) {
  const DirectiveId directive = gAdPanelTrees.directive;
  const char16_t* label = u"++";
  const char16_t* tooltip = u"Assign AOG to air directive";
  // Being assigned is not enough for the plain clear button: the AOG must also serve the directive
  // under its owner's HQ. Otherwise the label warns, though a click clears the assignment in the
  // same way.
  if (assigned && ServesUnderOwnerHq(div.Id(), directive)) {
    label = u"--";
    tooltip = u"Clear AOG assignment";
  } else if (assigned) {
    label = u"( !!! )";
    tooltip = u"Bad Assignment. Clear AOG assignment";
  } else if (servedCount > 0) {
    // The AOG already serves other directives but not this one; the label stays ++ and only the
    // tooltip tells of it.
    tooltip = u"Add another assignment of AOG to air directive. ";
  }
  const AirDivId id = div.Id();
  AddScrollTextButtonFitted(
      kAdAogAssignButtons + id, [directive, id] { ToggleAirDivDirectiveAssignment(directive, id); }, x, y, 120, label)
      .Tooltip(tooltip);
}

void AddReadyCounts(const adAogNode_s& node, int x, int y) {
  // Only categories with ready aircraft take up room, so the counts close up without gaps.
  for (int category = 0; category < kAdCategories; ++category) {
    if (node.ready[category] <= 0) continue;
    const std::u16string text = Format(u"%d %s", node.ready[category], kCategoryMarks[category]);
    AddScrollText(x, y, u"%s", text).Color(kCategoryColours[category]);
    x += TextWidth(text) + 8;
  }
}

ElementRef AddParticipation(const airDiv_c& div, int servedCount, int right, int y) {
  const DirectiveId directive = gAdPanelTrees.directive;
  const AirDivShare share = AirDivParticipation(directive, div.Id());
  SelectFont(FONT_HEADER_SMALL);
  // A stated share above 0 is the player's own; otherwise the effective share is marked as
  // automatic. With two assignments and an effective share of 50 the text reads "2  ( Auto 50 %)".
  const std::u16string text = share.stated > 0 ? Format(u"%d  ( %d %%)", servedCount, share.effective)
                                               : Format(u"%d  ( Auto %d %%)", servedCount, share.effective);
  // The text ends at the given edge, so the font must be selected before its width is measured.
  const int x = right - TextWidth(text);
  // With a single assignment there is nothing to divide, so the share is plain text and not a
  // button.
  if (servedCount < 2) return AddScrollText(x, y, u"%s", text);
  const AirDivId id = div.Id();
  return AddScrollTextButton(
             kAdAogParticipationButtons + id, [directive, id] { PromptAirDivParticipation(directive, id); }, x, y,
             u"%s", text)
      .Tooltip(u"Participation percentage");
}

// Returns the summary's first text, if any.
ElementRef AddTypeSummary(const adAogNode_s& node, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  ElementRef first;
  int at = x;
  // The category is the outer loop, so texts of one colour stand together. A type with aircraft in
  // two categories appears twice, once in each.
  for (int category = 0; category < kAdCategories; ++category) {
    for (const adTypeCount_s& type : node.types) {
      if (type.count[category] <= 0) continue;
      // At 230 pixels one more text is still added; at 240 the summary ends with dots.
      if (at - x > kTypeSummaryWidth) {
        AddScrollText(at, y, u"...");
        return first;
      }
      const std::u16string text = Format(u"%d %s", type.count[category], FormatAircraftTypeName(type.aircraft));
      const ElementRef shown = AddScrollText(at, y, u"%s", text).Color(kCategoryColours[category]);
      if (!first) first = shown;
      at += TextWidth(text) + 10;
    }
  }
  return first;
}

void AddAirDivRow(const adAogNode_s& node, const airDiv_c& div, bool assigned, RowWriter& rows) {
  const int served = CountAirDivAssignments(div.Id());
  const int rank = div.LevelRank();
  // Rank 2 is indented by 0, rank 1 by 8 and rank 0 by 16.
  const int indent = (2 - rank) * 8;
  const int y = rows.Top();
  AddTreeLines(rows, rank, indent);
  // Being the current AOG comes first, so its band hides whether it serves elsewhere.
  const Color colour = div.Id() == CurrentAirDiv() ? kCurrentAogBand
                       : served > 0 && !assigned   ? kServesElsewhereBand
                                                   : kAogBand;
  // One band covers two lines: it is centred on the boundary between them and, with a line height
  // of 16, is 30 thick.
  const ElementRef band =
      ScrolledLine(rows.x + indent, y + rows.h, rows.x + kListWidth, y + rows.h, colour, 2 * rows.h - 2);

  SelectFont(FONT_HEADER);
  const AirDivId id = div.Id();
  band.BandOf(AddScrollTextButtonFitted(
      kAdAogNameButtons + id,
      [id] {
        // The AOG may be gone by the time of the click, so it is looked up again by number before
        // any selection is changed.
        if (!gAirDivs.Find(id)) return;
        gShowAirOperationalGroups = true;
        ClearAirDivSelection();
        SelectAirDivCentred(id);
        RefreshMap();
      },
      rows.x + indent + (rank == 2 ? 2 : 22), y, 165, u"%s", div.name));
  if (rank != 2) AddAssignmentButton(div, assigned, served, rows.x + indent + 2, y);
  AddReadyCounts(node, rows.x + 230, y);
  rows.Next();
  // The band lies behind the line below the name as well.
  if (served >= 1) band.BandOf(AddParticipation(div, served, rows.x + 415, rows.Top()));
  if (gAdListSwitches.showAirGroups) {
    // Steps over the participation line before the groups are listed. Without groups the type
    // summary shares that line, at the left, and the last step below leaves it.
    rows.Next();
    for (const adGroupEntry_s& entry : node.groups) AssignAirGroupToDirectiveRow(entry, rows);
  } else {
    band.BandOf(AddTypeSummary(node, rows.x + 5, rows.Top()));
  }
  rows.Next();
}

// Aircraft that cannot fly at present still count, so such AOGs stay on the list. Incompatible
// ones count only while they are switched on, because their rows are hidden otherwise.
int UsableReady(const adAogNode_s& node) {
  int ready = node.ready[kAdMission] + node.ready[kAdEscort] + node.ready[kAdUnusable];
  if (gAdListSwitches.incompatibleTypes) ready += node.ready[kAdIncompatible];
  return ready;
}

// Walks the tree from this node down, parents before children, and adds the rows that belong to
// the pass. An AOG that no longer exists ends the walk for its whole branch.
void AssignAirDivToDirectiveRow(const adAogNode_s& node, RowWriter& rows, Pass pass) {
  const airDiv_c* div = gAirDivs.Find(node.aogIndex);
  if (!div) return;
  const bool assigned = IsAirDivAssignedToDirective(node.aogIndex, node.directive);
  // True for an assigned AOG in the assigned pass and for an unassigned one in the available pass.
  // The children are visited either way, so an assigned AOG below an unassigned parent is still
  // found.
  if ((pass == Pass::Assigned) == assigned) {
    if (gAdListSwitches.hideAog) {
      for (const adGroupEntry_s& entry : node.groups) {
        // Groups slotted into this directive are left out, because AirDirectiveAssignmentLists
        // lists them itself from the slotted entries.
        if (gAirGroups.get(entry.group).airTask != node.directive) AssignAirGroupToDirectiveRow(entry, rows);
      }
    } else {
      AddAirDivRow(node, *div, assigned, rows);
    }
  }
  for (const adAogNode_s& child : node.children) {
    // Drops the child together with everything below it, but only among the available; an assigned
    // AOG is listed even with no ready aircraft.
    if (pass == Pass::Available && UsableReady(child) <= 0) continue;
    AssignAirDivToDirectiveRow(child, rows, pass);
  }
  if (pass == Pass::Available && !node.children.empty() && !gAdListSwitches.hideAog) rows.Next();
}

// The heading of what the directive uses stands out; the one of what is available is dimmed.
ElementRef AddHeading(RowWriter& rows, std::u16string_view text) {
  SelectFont(FONT_HEADER);
  return AddScrollText(rows.x, rows.Top(), u"%s", text);
}

}  // namespace

void AirDirectiveAssignmentLists(int x, int y, int lineHeight) {
  const DirectiveId directive = gAdPanelTrees.directive;
  // The number must be in range before it indexes gAirTask, and the root must exist because both
  // passes read through it.
  if (directive < 1 || directive >= gAirTask.size() || !gAdPanelTrees.root) return;
  gAirTask[directive].CountGroups();
  const bool hasItems = !FindAdAssignment(directive).items.empty();
  const bool hideAog = gAdListSwitches.hideAog;
  RowWriter rows(x, y, lineHeight);

  const bool slotted = !gAdPanelTrees.slotted.empty();
  if (slotted || hasItems) {
    // Groups slotted directly decide the heading even if AOGs are assigned as well.
    AddHeading(rows, slotted ? u"assigned air groups" : (hideAog ? u"air groups in assigned AOGs" : u"assigned AOGs"));
    AddScrollTextButton(
        kAdClearAssignmentsButton, [directive] { ClearAllDirectiveAssignments(directive); }, x + 290, rows.Top(),
        u"CLEAR ASSIGNMENTS")
        .Color(GC_INACTIVE);
    rows.Next();
  }
  if (hasItems) {
    AssignAirDivToDirectiveRow(*gAdPanelTrees.root, rows, Pass::Assigned);
    // The extra trees are searched only for assigned AOGs; what is available comes from the root
    // alone.
    for (const adAogNode_s& extra : gAdPanelTrees.extra) AssignAirDivToDirectiveRow(extra, rows, Pass::Assigned);
  }
  for (const adGroupEntry_s& entry : gAdPanelTrees.slotted) AssignAirGroupToDirectiveRow(entry, rows);
  rows.Next();
  AddHeading(rows, hideAog ? u"available air groups" : u"available air operational groups").Color(GC_INACTIVE);
  rows.Next();
  AssignAirDivToDirectiveRow(*gAdPanelTrees.root, rows, Pass::Available);
  // The area is 10 wider than the rows and ends 65 above the bottom of the screen.
  SetScrollArea(kScrollVertical, x, y, x + 430, ScreenHeight() - 65);
}

// Clears the assignment if there is one and makes it if not, so the ++, -- and warning buttons can
// share this one call.
void ToggleAirDivDirectiveAssignment(DirectiveId directive, AirDivId div) {
  if (directive < 1 || directive >= gAirTask.size()) return;
  if (IsAirDivAssignedToDirective(div, directive)) {
    UnassignAirDivFromDirective(directive, div);
  } else {
    AssignAirDivToDirective(directive, div);
  }
  // Looks at the state after the change. If AOG assignments remain and the group count is above 0,
  // the directly slotted groups are cleared; removing the last AOG leaves the slots alone. This
  // runs after an unassignment too.
  if (!FindAdAssignment(directive).items.empty() && gAirTask[directive].CountGroups() > 0)
    ClearDirectiveGroupSlots(directive);
  // Comes last, once both the assignments and the slots have settled.
  gAirTask[directive].Refresh();
  RefreshMap();
}

void PromptAirDivParticipation(DirectiveId directive, AirDivId div) {
  // The number was kept by the button, so the AOG is looked up anew and the prompt is not opened
  // if it has gone.
  const airDiv_c* aog = gAirDivs.Find(div);
  if (!aog) return;
  // A cancelled prompt leaves the share as it was, where an answer of 0 makes it automatic.
  const std::optional<int> percent = AskOptionalInteger(Format(u"Enter participation pct for %s", aog->name));
  if (!percent) return;
  SetAirDivParticipation(directive, div, *percent);
  RefreshMap();
}

void ClearAllDirectiveAssignments(DirectiveId directive) {
  // Any answer but yes leaves both kinds of assignment untouched; after a yes, the group slots and
  // the AOG assignments go together.
  if (!ShowMessage(u"Clear all air directive assignments?")) return;
  ClearDirectiveGroupSlots(directive);
  ClearDirectiveAogAssignments(directive);
  RefreshMap();
}

}  // namespace qv
