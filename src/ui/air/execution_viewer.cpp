// The air execution panel in a player's own air phase: how the week's missions go, the directive being flown, and the
// air execution lines of the log.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/air/execution_progress.h"
#include "game/air/missions.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/window_keys.h"
#include "ui/air/directive_results.h"
#include "ui/air/execution_window.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/tab_bar.h"

namespace qv {
namespace {

constexpr int kMargin = 18;
// Derived from the panel's width, so the tab line and the message texts follow if the panel is
// resized.
constexpr int kRight = kAirExecutionPanelSize.width - kMargin;
constexpr int kTabsY = 8;
constexpr int kPageTop = 38;
constexpr int kLineHeight = 15;
// Six lines of 15 pixels from kPageTop take up 38 to 128; more would need room further down.
constexpr int kMessageLines = 6;  // above the progress bar
constexpr int kSecondColumn = 290;
constexpr int kColumnWidth = 250;

// The tab bar calls this on a click. It only records the page and marks the window for redrawing;
// AddAirExecutionViewer then picks the content.
void SelectPage(int page) {
  gAirExecViewerPage = page;
  InvalidateWindow(kWindowAirExecution);
}

void AddTabs() {
  CrTabBar bar{.currentId = gAirExecViewerPage,
               .select = SelectPage,
               .x = kMargin,
               .y = kTabsY,
               .font = FONT_HEADER,
               .minimumWidth = 110,
               .lineRight = kRight};
  bar.tabs = {{kAirExecStats, u"STATS"}, {kAirExecDirective, u"AIR DIRECTIVE"}, {kAirExecMessages, u"MESSAGES"}};
  DrawCrTabBar(bar);
}

// A label and its value in one of the page's two columns, by row.
void AddFigure(int column, int row, std::u16string_view label, std::u16string value) {
  const int x = column == 0 ? kMargin : kSecondColumn;
  AddLabelledValue(x, x + kColumnWidth, kPageTop + kLineHeight * row, label, std::move(value));
}

void AddFigure(int column, int row, std::u16string_view label, int value) {
  AddFigure(column, row, label, Format(u"%d", value));
}

void AddStatsPage() {
  const std::vector<DirectiveId> directives = SideInPlayDirectives();
  DirectiveResults totals;
  // The totals are added up again from each directive on every draw, so no running sum has to be
  // kept in step.
  for (DirectiveId id : directives) totals += TurnResults(id);
  const AirExecutionProgress& progress = gAirExecutionProgress;
  AddFigure(0, 0, u"Missions flown", Format(u"%d / %d", progress.stepsDone, progress.stepsPlanned));
  AddFigure(0, 1, u"Air directives", static_cast<int>(directives.size()));
  AddFigure(0, 2, u"Battles", totals.battles);
  AddFigure(1, 0, u"Sorties", totals.sorties);
  AddFigure(1, 1, u"Losses", totals.losses);
  AddFigure(1, 2, u"Enemy Air Losses", totals.enemyLosses);
}

void AddDirectivePage() {
  const DirectiveId id = gSelectedAirDirective;
  SelectFont(FONT_SMALL);
  // A missing or unknown directive gets -1 without its detail level being asked for, and so shares
  // the message below with a directive whose level is negative. Past that test the index is known
  // to be in the table.
  const int detail = id > 0 && gAirTask.contains(id) ? AirExecutionDetailLevel(id) : -1;
  if (detail < 0) {
    AddText(kMargin, kPageTop, u"No air directive is being flown.");
    return;
  }
  const airTask_s& directive = gAirTask[id];
  AddFigure(0, 0, u"Air Directive", AirDirectiveTypeName(directive.type));
  AddFigure(0, 1, u"Air HQ", FormatUnitName(directive.airHq));
  AddFigure(0, 2, u"Target", Format(u"%d,%d", directive.strikeHex.x, directive.strikeHex.y));
  AddFigure(0, 3, u"Day / Night", directive.TimeOfDayName());
  // Level 0 shows what is being flown but keeps its results back; higher levels add the second
  // column.
  if (detail == 0) return;
  // The day indexes the daily figures below, so a value before the first or after the last day is
  // brought to the nearest valid one.
  const int day = std::clamp(gAirExecutionProgress.day, 0, kAirDaysPerTurn - 1);
  const DirectiveResults turn = TurnResults(id);
  AddFigure(1, 0, u"Battles", turn.battles);
  AddFigure(1, 1, u"Sorties", Format(u"%d (%d today)", turn.sorties, directive.sorties[day]));
  AddFigure(1, 2, u"Losses", Format(u"%d (%d today)", turn.losses, directive.losses[day]));
  AddFigure(1, 3, u"Enemy Air Losses", Format(u"%d (%d today)", turn.enemyLosses, directive.enemyLosses[day]));
}

// The newest lines, the last at the bottom.
void AddMessagesPage() {
  // Holds pointers into the log to avoid copying texts, which works because the log is not changed
  // before they are drawn.
  std::vector<const std::u16string*> lines;
  for (const log_s& entry : gLog) {
    if (entry.category == LogCategory::AirExecution) lines.push_back(&entry.text);
  }
  // With 10 matching lines this starts at the fifth. With 3 it starts at the first, since the step
  // back never exceeds the number of lines.
  const auto first = lines.end() - std::min<std::ptrdiff_t>(std::ssize(lines), kMessageLines);
  SelectFont(FONT_SMALL);
  int y = kPageTop;
  for (auto line = first; line != lines.end(); ++line, y += kLineHeight) {
    AddTextFitted(kMargin, y, kRight - kMargin, **line);
  }
}

}  // namespace

// The panel belongs to the air execution map mode and stays hidden while the computer's turn is
// active.
bool IsAirExecutionViewerShown() { return gGame.mapMode == MapMode::AirExecution && !gGame.computerTurnActive; }

void AddAirExecutionViewer() {
  AddTabs();
  switch (gAirExecViewerPage) {
    case kAirExecDirective: AddDirectivePage(); break;
    case kAirExecMessages: AddMessagesPage(); break;
    // A page number that matches no other case falls back to the statistics.
    default: AddStatsPage(); break;
  }
}

// Redraws only if the messages page is the one in view, since the other pages take nothing from
// the log. This spares a redraw for each line logged while they are open.
void AirExecutionLogChanged() {
  if (IsWindowOpen(kWindowAirExecution) && IsAirExecutionViewerShown() && gAirExecViewerPage == kAirExecMessages) {
    InvalidateWindow(kWindowAirExecution);
  }
}

}  // namespace qv
