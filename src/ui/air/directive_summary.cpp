// The air directive summary: every directive of the side in play with what it has flown and lost this turn, and the
// way to its battles on the map.

#include <algorithm>
#include <numeric>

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
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"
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

enum Column : int { kNumber = 20, kType = 60, kHq = 180, kTarget = 420, kTime = 500, kStatus = 610 };
// Where the figures end.
enum FigureColumn : int { kBattles = 790, kSorties = 900, kLosses = 1010, kEnemyLosses = 1150 };

int Total(const Array<std::int32_t, kAirDaysPerTurn>& days) { return std::accumulate(days.begin(), days.end(), 0); }

std::vector<DirectiveId> OwnDirectives() {
  std::vector<DirectiveId> listed;
  for (DirectiveId id = 1; id < gAirTask.size(); ++id) {
    const airTask_s& directive = gAirTask[id];
    if (directive.type != kDirectiveNone && gUnits.get(directive.airHq).player == gGame.side) listed.push_back(id);
  }
  return listed;
}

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
  gSelectedAirDirective = gBattleSiteDirective = id;
  gGame.mapMode = MapMode::ShowBattles;
  gCurrentBattle = 0;
  ReturnToMap(kWindowAirDirectiveSummary);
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
  AddTextRight(kBattles, kHeadingY, u"BATTLES");
  AddTextRight(kSorties, kHeadingY, u"SORTIES");
  AddTextRight(kLosses, kHeadingY, u"LOSSES");
  AddTextRight(kEnemyLosses, kHeadingY, u"ENEMY LOSSES");
}

void AddFigures(int y, int battles, int sorties, int losses, int enemyLosses) {
  for (const auto& [right, value] :
       {std::pair{kBattles, battles}, {kSorties, sorties}, {kLosses, losses}, {kEnemyLosses, enemyLosses}}) {
    AddTextRight(right, y, Format(u"%d", value)).Placement(kPlaceScrolled);
  }
}

struct Totals {
  int battles = 0;
  int sorties = 0;
  int losses = 0;
  int enemyLosses = 0;
};

void AddRow(DirectiveId id, int y, Totals& totals) {
  const airTask_s& directive = gAirTask[id];
  const int battles = CountDirectiveBattles(id);
  SelectFont(FONT_SMALL);
  AddScrollText(kNumber, y, u"%d", id);
  AddScrollTextButtonFitted(
      kAutoId, [id] { ShowDirectiveBattles(id); }, kType, y, kHq - kType - 8, AirDirectiveTypeName(directive.type))
      .Tooltip(u"Show the battles of this air directive on the map.");
  AddScrollTextFitted(kHq, y, kTarget - kHq - 8, FormatUnitName(directive.airHq));
  AddScrollText(kTarget, y, u"%d,%d", directive.target.x, directive.target.y);
  AddScrollText(kTime, y, directive.TimeOfDayName());
  AddScrollText(kStatus, y, directive.inactive ? u"INACTIVE" : u"ACTIVE");
  AddFigures(y, battles, Total(directive.sorties), Total(directive.losses), Total(directive.enemyLosses));
  AddLineEx(15, y + kRowHeight - 3, kEnemyLosses, y + kRowHeight - 3, kRuleColor, 1, kPlaceScrolled);
  totals.battles += battles;
  totals.sorties += Total(directive.sorties);
  totals.losses += Total(directive.losses);
  totals.enemyLosses += Total(directive.enemyLosses);
}

void AddList() {
  AddHeadings();
  Totals totals;
  int y = kListTop + 4;
  const std::vector<DirectiveId> directives = OwnDirectives();
  for (DirectiveId id : directives) {
    AddRow(id, y, totals);
    y += kRowHeight;
  }
  SelectFont(FONT_HEADER);
  if (directives.empty()) {
    AddScrollText(kType, y, u"No air directives.");
  } else {
    AddScrollText(kType, y + 4, u"TOTAL");
    AddFigures(y + 4, totals.battles, totals.sorties, totals.losses, totals.enemyLosses);
  }
  SetScrollArea(kScrollVertical, 10, kListTop, gCurrentPanel->width - 10, gCurrentPanel->height - 20);
}

}  // namespace

void BuildAirDirectiveSummaryWindow(int window) {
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
  DrawLine(bounds.left + 5, bounds.top + kListTop - 3, bounds.right - 5, bounds.top + kListTop - 3, kRuleColor);
}

}  // namespace qv
