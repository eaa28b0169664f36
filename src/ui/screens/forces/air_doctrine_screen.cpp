/*
 * Builds and draws the air doctrine window, which has two forms, and a second window that only
 * announces airborne planning as under construction. gEditedAirDirectiveHq picks the form: if it
 * names an air HQ, the grid of that HQ's settings appears, otherwise a list of the side's air HQs
 * under the tab held in gAirDocTab. Click handlers change only those variables and invalidate the
 * window, and the next build reads them afresh. Building adds the text and buttons, while drawing
 * adds frames and rules at matching coordinates, so both ask ShowsGrid and a layout change has to
 * be made in both.
 */
#include "ui/screens/forces/air_doctrine_screen.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/membership.h"
#include "game/air/doctrine.h"
#include "game/air/pilots.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/pilot.h"
#include "game/data/unit.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/setup/air_commands.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/image_ids.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/forces/air_doctrine_cells.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/popup_frame.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

constexpr Color kRuleColor = 0x44AAAAAA;
constexpr int kHeadingY = 88;
constexpr int kListTop = 116;
// Shared by the grid's text and its vertical rules, though their starting points are separate: the
// first column's text is at 40 + 138 = 178, 16 pixels right of the rule at 162.
constexpr int kColumnWidth = 138;
// Shares gAirDocTab with the directive types, so it must differ from every value in
// kDoctrineTypes.
constexpr int kPilotsTab = 16;

// A directive type, or kPilotsTab.
int gAirDocTab = kDirectiveGroundSupport;

// The HQ viewed here is not kept: the variable goes back to the HQ of the selected directive, or
// to 0 if none is selected.
void CloseAirDoctrineWindow() {
  CloseGameWindows();
  gEditedAirDirectiveHq = gSelectedAirDirective > 0 ? gAirTask.get(gSelectedAirDirective).airHq : 0;
  ReturnToMap(kWindowAirDoctrine);
}

// The range test comes first, so an id outside UnitIds never reaches UnitIsAirHq.
bool ShowsGrid() { return UnitIds().contains(gEditedAirDirectiveHq) && UnitIsAirHq(gEditedAirDirectiveHq); }

// The HQ name is the same button in both forms. In the list it opens the clicked HQ; in the grid
// its argument is ignored and 0 brings the list back.
void ToggleSelectedAirHq(UnitId hq) {
  gEditedAirDirectiveHq = ShowsGrid() ? 0 : hq;
  InvalidateWindow(kWindowAirDoctrine);
}

void SelectDoctrinePage(int tab) {
  gAirDocTab = tab;
  InvalidateWindow(kWindowAirDoctrine);
}

// An HQ may follow a doctrine owned by another, so the index alone does not prove ownership. The
// result is 0 both for no doctrine and for a followed one.
int OwnDoctrine(UnitId hq) {
  const int doctrine = GetAirDocIndex(hq);
  return doctrine > 0 && gAirDocs[doctrine].owner == hq ? doctrine : 0;
}

// Each count stands 31 pixels right of its icon's left edge. From x 291 with step 75 the icons
// start at 291, 366 and 441. The placement lets the grid's fixed header and the scrolled list rows
// share this code.
void AddStrength(UnitId hq, int placement, int x, int y, int step) {
  const FormationStrength strength = SumFormationStrength(hq);
  const std::pair<int, int> totals[] = {{kFightersImage, strength.fighters},
                                        {kBombersImage, strength.bombers},
                                        {kUtilityAircraftImage, strength.utility}};
  for (const auto& [image, count] : totals) {
    AddImageById(image, x, y + 1, x + 28, y + 15).Placement(placement);
    PlaceTextElement(placement, x + 31, y, Format(u"%d", count));
    x += step;
  }
}

void BuildGrid(UnitId hq) {
  SelectFont(FONT_MEDIUM);
  // The text after the name starts 15 pixels past its measured width: 296 + width + 15 is the 311
  // + width below.
  const ElementRef name = AddTextButton(
      kAutoId, [hq] { ToggleSelectedAirHq(hq); }, 296, 15, FormatUnitName(hq));
  AddText(311 + name.Width(), 15, u"- %s %s ( %d ) -", gNationNames[gUnits[hq].nat], u"Air Force",
          CountAirGroupsOfHq(hq));
  SelectFont(FONT_SMALL);
  AddStrength(hq, kPlaceFixed, 291, 45, 75);
  const int doctrine = OwnDoctrine(hq);
  // An HQ that follows another's doctrine gets the heading and strength but no buttons, so another
  // HQ's settings cannot be changed from its page.
  if (doctrine == 0) return;

  SelectFont(FONT_HEADER);
  AddAirDocLabels(20);
  for (int x = 40; AirDirectiveType type : kDoctrineTypes) {
    x += kColumnWidth;
    const int directives = CountHqAirDirectives(hq, type);
    // Selected again on each pass, because the previous column ended in FONT_NARROW.
    SelectFont(FONT_HEADER);
    AddText(x, kHeadingY,
            directives > 0 ? Format(u"%s (%d)", AirDirectiveTypeName(type), directives) : AirDirectiveTypeName(type));
    SelectFont(FONT_NARROW);
    AddAirDocColumn(doctrine, type, x);
  }
}

// Experience is a plain sum; AddPilotCells divides it by the active count.
struct PilotTally {
  int active = 0;
  int experience = 0;  // of the active
  int belowThreshold = 0;
};
using PilotsByRole = Array<PilotTally, kPilotTypeNaval, kPilotTypeFighter>;

// Works in two passes: the first finds the HQ of each eligible group once, the second sorts pilots
// by looking their group up in that array instead of searching the HQ again for each pilot.
std::map<UnitId, PilotsByRole> TallyPilots() {
  Array<UnitId, kAirGroupSlots> hqOfGroup{};
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // Groups that fail this test keep HQ 0, which drops their pilots in the second pass.
    if (group.nat > 0 && group.delay < 1 && group.player == gGame.side && IsUnitOnMap(group.base)) {
      hqOfGroup[id] = GetAirGroupHq(id);
    }
  }
  std::map<UnitId, PilotsByRole> byHq;
  for (PilotId id : CountedPilotIds()) {
    const pilot_s& pilot = gPilots[id];
    const UnitId hq = hqOfGroup.get(pilot.group);
    // The type test guards the index on the next line, since PilotsByRole only spans the fighter
    // to naval types.
    if (hq < 1 || !PilotsByRole::contains(pilot.pltType)) continue;
    PilotTally& tally = byHq[hq][pilot.pltType];
    if (pilot.status == kPilotReady) {
      ++tally.active;
      tally.experience += pilot.exp;
    }
    // Uses the doctrine in force, not OwnDoctrine, so an HQ that follows another is measured
    // against the followed threshold.
    const int doctrine = GetAirDocIndex(hq);
    if (doctrine > 0 && pilot.exp < gAirDocs[doctrine].pilotExperience) ++tally.belowThreshold;
  }
  return byHq;
}

constexpr int PilotColumnX(int role) { return 85 * role + 155; }

void AddPilotHeadings() {
  constexpr std::u16string_view kRoles[] = {u"FIGHTER", u"FTR-BOMB",  u"TAC BOMB", u"BOMBER",
                                            u"RECON",   u"TRANSPORT", u"NAVAL"};
  // Names are paired with roles by counting up from kPilotTypeFighter, so kRoles must keep the
  // order of the pilot types. AddPilotCells counts the same way.
  for (int role = kPilotTypeFighter; std::u16string_view name : kRoles) AddText(PilotColumnX(role++), kHeadingY, name);
}

void AddPilotCells(const PilotsByRole& pilots, int y) {
  for (int role = kPilotTypeFighter; const PilotTally& tally : pilots) {
    const int x = PilotColumnX(role++);
    // The dash also keeps the average below from dividing by zero.
    if (tally.active == 0) {
      AddScrollText(x, y, u"-");
      continue;
    }
    // Whole-number average: three active pilots with 205 experience between them show 68.
    AddScrollText(x, y, u"%d", tally.experience / tally.active);
    AddScrollText(x + 20, y, u"(%d/%d)", tally.belowThreshold, tally.active);
  }
}

void AddDoctrineCells(UnitId hq, AirDirectiveType type, int y) {
  if (const int own = OwnDoctrine(hq); own > 0) return DrawAirDocRow(own, type, y);
  const UnitId followed = gAirDocs.get(GetAirDocIndex(hq)).owner;
  AddScrollText(240, y, u"Using air doctrine settings of %s", FormatUnitName(followed));
}

struct ListedHq {
  UnitId id;
  int depth;
};

// The side's air HQs on the map, each followed by those under it.
std::vector<ListedHq> ListAirHqs() {
  std::vector<UnitId> hqs;
  // Collected in the order of UnitIds, which must be ascending for the binary search below.
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == gGame.side && UnitIsAirHq(id) && IsUnitOnMap(id)) hqs.push_back(id);
  }
  std::vector<ListedHq> listed;
  const auto add = [&](const auto& self, UnitId hq, int depth) -> void {
    // Keeps each HQ to one row and ends the recursion when HQs answer to each other. If A and B do
    // so, the last loop lists A at depth 0 and B at depth 1, and the step back to A stops here.
    if (std::ranges::count(listed, hq, &ListedHq::id) > 0) return;
    listed.push_back({hq, depth});
    for (UnitId under : hqs) {
      if (gUnits[under].hhq == hq) self(self, under, depth + 1);
    }
  };
  for (UnitId hq : hqs) {
    // Top level means that the superior is not itself in hqs, for instance because it is no air HQ
    // or is off the map.
    if (!std::ranges::binary_search(hqs, int{gUnits[hq].hhq})) add(add, hq, 0);
  }
  // HQs that answer to themselves, or to each other.
  for (UnitId hq : hqs) add(add, hq, 0);
  return listed;
}

void AddHqCells(ListedHq hq, AirDirectiveType type, int y) {
  // The indent is taken off the button's width, so its right limit stays at 175: depth 2 gives x
  // 36 and width 139.
  const int x = 20 + 8 * hq.depth;
  SelectFont(FONT_HEADER);
  AddScrollTextButtonFitted(
      kAutoId, [hq] { ToggleSelectedAirHq(hq.id); }, x, y, 175 - x, FormatUnitName(hq.id));
  SelectFont(FONT_NARROW);
  AddTextRight(220, y, Format(u"%d/%d AD", CountHqAirDirectives(hq.id, type), CountHqAirDirectives(hq.id)))
      .Placement(kPlaceScrolled);
  AddStrength(hq.id, kPlaceScrolled, 35, y + 17, 65);
  AddLineEx(15, y + 37, 1000, y + 37, kRuleColor, 1, kPlaceScrolled);
}

void AddTabs() {
  CrTabBar bar{.currentId = gAirDocTab,
               .select = SelectDoctrinePage,
               .x = 110,
               .y = 49,
               .font = FONT_HEADER,
               .minimumWidth = 115};
  for (AirDirectiveType type : kDoctrineTypes) bar.tabs.push_back({type, AirDirectiveTypeName(type)});
  bar.tabs.push_back({kPilotsTab, u"PILOTS"});
  DrawCrTabBar(bar);
}

void BuildList() {
  AddTabs();
  const bool showsPilots = gAirDocTab == kPilotsTab;
  // The cast holds because a tab other than kPilotsTab always comes from kDoctrineTypes.
  const auto type = showsPilots ? kDirectiveNone : static_cast<AirDirectiveType>(gAirDocTab);
  std::map<UnitId, PilotsByRole> pilots;
  SelectFont(FONT_HEADER);
  if (showsPilots) {
    // Tallied only for this tab, as it walks all air groups and counted pilots on each build.
    pilots = TallyPilots();
    AddPilotHeadings();
  } else {
    AddAirDocHeadings(type, kHeadingY);
  }
  for (int y = kListTop + 4; ListedHq hq : ListAirHqs()) {
    AddHqCells(hq, type, y);
    if (showsPilots) {
      // Indexing the map adds an all-zero entry for an HQ without pilots, which then shows dashes.
      AddPilotCells(pilots[hq.id], y + 8);
    } else {
      AddDoctrineCells(hq.id, type, y + 8);
    }
    // Rows start at 120, 162, 204 and so on; each one's rule lies 37 below its start, leaving a
    // gap of 5.
    y += 42;
  }
  SetScrollArea(kScrollVertical, 10, kListTop, 1015, gCurrentPanel->height - 20);
}

// Takes coordinates relative to the window's corner, like those used when building.
void DrawRule(const Rect& window, int x1, int y1, int x2, int y2) {
  DrawLine(window.left + x1, window.top + y1, window.left + x2, window.top + y2, kRuleColor);
}

}  // namespace

void BuildAirDoctrineWindow(int window) {
  BeginFullScreen(window);
  gHoverText.clear();
  SelectFont(FONT_MEDIUM);
  AddText(16, 8, u"Air Doctrines");
  SelectFont(FONT_SMALL);
  if (gEditorActive) AddTextButton(kAutoId, InitializeAirDoctrines, 16, 27, u"INIT AIR DOCTRINES");
  AddScreenExitButton(CloseAirDoctrineWindow, u"Exit air doctrine.");
  if (ShowsGrid()) {
    BuildGrid(gEditedAirDirectiveHq);
  } else {
    BuildList();
  }
}

void DrawAirDoctrineWindow(int window) {
  const Rect bounds = GetWindowGeometry(window);
  const PanelFrames frames(window, FramePicture(kFrameAirDoctrine));
  frames.Below(81);
  if (!ShowsGrid()) {
    frames.Part(1041, 81);
    return DrawRule(bounds, 5, 113, 1030, 113);
  }
  constexpr int kGridLeft = 162;
  constexpr int kGridRight = kGridLeft + kColumnWidth * static_cast<int>(std::size(kDoctrineTypes));
  // The end is included, so six columns get seven rules, from 162 to 162 + 6 * 138 = 990.
  for (int x = kGridLeft; x <= kGridRight; x += kColumnWidth) DrawRule(bounds, x, 75, x, 737);
  for (int y : {75, 113, 403, 678, 680, 738, 740}) DrawRule(bounds, 5, y, kGridRight, y);
}

void BuildAirbornePlanningWindow(int window) {
  BeginFullScreen(window);
  gReturnScreen = kWindowMap;
  gHoverText.clear();
  gGame.selectedStack.Clear();
  AddScreenExitButton(CloseInfoScreenAndReturn, u"Exit Airborne Planning.");
  SelectFont(FONT_MEDIUM);
  AddText(20, 10, u"AIRBORNE PLANNING");
  SelectFont(FONT_LARGE);
  AddText(315, 15, u"U N D E R   C O N S T R U C T I O N").Color(GC_WARNING);
}

void DrawAirbornePlanningWindow(int window) {
  const Rect bounds = GetWindowGeometry(window);
  const int bottom = bounds.Height();
  PanelFrames(window).Below(61);
  // The column rules end where the lower pair of horizontal rules begins. In a window 768 high
  // they run from 53 to 700, and the horizontals lie at 85, 648, 650, 700 and 702.
  for (int x : {270, 420, 570, 720, 870}) DrawRule(bounds, x, 53, x, bottom - 68);
  for (int y : {85, bottom - 120, bottom - 118, bottom - 68, bottom - 66})
    DrawRule(bounds, 5, y, bounds.Width() - 5, y);
}

}  // namespace qv
