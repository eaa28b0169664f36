// The air directive summary: every directive of the side in play with what it has flown and lost this turn, and the
// way to its battles on the map.

#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"
#include "ui/air/directive_results.h"
#include "ui/map/map_focus.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr Color kRuleColor = 0x44AAAAAA;
constexpr int kHeadingY = 88;
constexpr int kListTop = 116;
constexpr int kRowHeight = 20;

// Left edges of the text columns. The room for a fitted text is the distance to the next column
// less 8: 112 pixels for the type, 232 for the HQ.
enum Column : int { kNumber = 20, kType = 60, kHq = 180, kTarget = 420, kTime = 500, kStatus = 610 };
// Where the figures end.
enum FigureColumn : int { kBattles = 790, kSorties = 900, kLosses = 1010, kEnemyLosses = 1150 };

// Clears the flag that ShowResultsOnMap sets; the two ways out of the window differ in nothing
// else.
void LeaveSummary() {
  gGame.showDirectiveResults = false;
  ReturnToMap(kWindowAirDirectiveSummary);
}

// The directives on the map then tell their results, and a click on one marks it.
void ShowResultsOnMap() {
  gGame.showDirectiveResults = true;
  ReturnToMap(kWindowAirDirectiveSummary);
}

// The battle sites of the directive alone, the map on the first of them that is not an air combat.
void ShowDirectiveBattles(DirectiveId id) {
  // Both are set together: the directive becomes the selected one and also the one whose battle
  // sites are shown.
  gSelectedAirDirective = gBattleSiteDirective = id;
  gGame.mapMode = MapMode::ShowBattles;
  // Starts from no earlier choice of battle, which could belong to another directive.
  gCurrentBattle = 0;
  ReturnToMap(kWindowAirDirectiveSummary);
  // Takes the first match in the order of the records, passing over free ones. Air combats are
  // left out only for this choice of hex; if the directive has no other battle, the map stays
  // where it is.
  const auto first = std::ranges::find_if(gBattles, [id](const battleRecord_s& battle) {
    return !battle.IsFree() && battle.airDirective == id && battle.result != kBattleAirCombat;
  });
  if (first != gBattles.end()) CenterMapOnHex({first->x, first->y});
}

void AddHeadings() {
  SelectFont(FONT_HEADER);
  AddHeadingRow(kHeadingY, {{kNumber, u"#"},
                            {kType, u"AIR DIRECTIVE"},
                            {kHq, u"AIR HQ"},
                            {kTarget, u"TARGET"},
                            {kTime, u"DAY / NIGHT"},
                            {kStatus, u"STATUS"}});
  // Unlike the figures in the rows, these are not given the scrolled placement, so they keep their
  // place above the list.
  AddTextRight(kBattles, kHeadingY, u"BATTLES");
  AddTextRight(kSorties, kHeadingY, u"SORTIES");
  AddTextRight(kLosses, kHeadingY, u"LOSSES");
  AddTextRight(kEnemyLosses, kHeadingY, u"ENEMY LOSSES");
}

// Serves both the rows and the total, which keeps their figures under the same right edges.
void AddFigures(int y, const DirectiveResults& results) {
  for (const auto& [right, value] : {std::pair{kBattles, results.battles},
                                     {kSorties, results.sorties},
                                     {kLosses, results.losses},
                                     {kEnemyLosses, results.enemyLosses}}) {
    AddTextRight(right, y, Format(u"%d", value)).Placement(kPlaceScrolled);
  }
}

// One directive's row; answers its results for the total.
DirectiveResults AddRow(DirectiveId id, int y) {
  const airTask_s& directive = gAirTask[id];
  SelectFont(FONT_SMALL);
  AddScrollText(kNumber, y, u"%d", id);
  // The button keeps the directive's number by value, since the row's own variables are gone by
  // the time of the click.
  AddScrollTextButtonFitted(
      kAutoId, [id] { ShowDirectiveBattles(id); }, kType, y, kHq - kType - 8, AirDirectiveTypeName(directive.type))
      .Tooltip(u"Show the battles of this air directive on the map.");
  AddScrollTextFitted(kHq, y, kTarget - kHq - 8, FormatUnitName(directive.airHq));
  AddScrollText(kTarget, y, u"%d,%d", directive.target.x, directive.target.y);
  AddScrollText(kTime, y, directive.TimeOfDayName());
  AddScrollText(kStatus, y, directive.inactive ? u"INACTIVE" : u"ACTIVE");
  const DirectiveResults results = TurnResults(id);
  AddFigures(y, results);
  // The rule lies 3 pixels above the next row: for a row at 120 it is drawn at 137, and the next
  // row starts at 140.
  AddLineEx(15, y + kRowHeight - 3, kEnemyLosses, y + kRowHeight - 3, kRuleColor, 1, kPlaceScrolled);
  return results;
}

void AddList() {
  AddHeadings();
  DirectiveResults totals;
  // The first row is at 120 and each further one 20 lower. After the loop y is the first free
  // line, where the total or the empty notice goes.
  int y = kListTop + 4;
  const std::vector<DirectiveId> directives = SideInPlayDirectives();
  for (DirectiveId id : directives) {
    totals += AddRow(id, y);
    y += kRowHeight;
  }
  SelectFont(FONT_HEADER);
  if (directives.empty()) {
    AddScrollText(kType, y, u"No air directives.");
  } else {
    AddScrollText(kType, y + 4, u"TOTAL");
    // The total stands 4 pixels lower than a further row would, which sets it apart from the list.
    AddFigures(y + 4, totals);
  }
  // The scrolled elements above show within this area: 10 pixels in from either side, from the
  // list's top to 20 above the panel's bottom.
  SetScrollArea(kScrollVertical, 10, kListTop, gCurrentPanel->width - 10, gCurrentPanel->height - 20);
}

}  // namespace

void BuildAirDirectiveSummaryWindow(int window) {
  // Opens the window's panel before anything is added; AddList later reads the size of
  // gCurrentPanel for its scroll area.
  BeginFullScreen(window);
  gHoverText.clear();
  SelectFont(FONT_MEDIUM);
  AddText(16, 8, u"Air Directive Summary");
  SelectFont(FONT_SMALL);
  AddTextButton(kAutoId, ShowResultsOnMap, 16, 30, u"SHOW ON MAP")
      .Tooltip(u"Show the results of the air directives on the map.");
  AddScreenExitButton(LeaveSummary, u"Exit air directive summary.");
  AddList();
}

void DrawAirDirectiveSummaryWindow(int window) {
  const Rect bounds = GetWindowGeometry(window);
  const PanelFrames frames(window, FramePicture(kFrameAirDirectives));
  frames.Below(81);
  // DrawLine needs the window's own offset added. The rule lies at 113, between the headings at 88
  // and the list's top at 116.
  DrawLine(bounds.left + 5, bounds.top + kListTop - 3, bounds.right - 5, bounds.top + kListTop - 3, kRuleColor);
}

}  // namespace qv
