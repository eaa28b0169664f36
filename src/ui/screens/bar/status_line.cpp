/*
 * Writes the top bar's first line in two independent parts. AddStatusLine places the date, the
 * turn, the admin points and a figure for the current mode by their distance from the screen's
 * right edge. AddPhaseTitle places the name of the mode or running phase at fixed positions
 * further left, using the first case that applies. Both read the game state afresh and select
 * their own fonts, so neither depends on the other having run.
 */
#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/ai/core/turn_state.h"
#include "game/air/directive.h"
#include "game/air/execution_progress.h"
#include "game/air/transport.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "ui/air/air_panels.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/bar/top_bar_parts.h"
#include "ui/state/top_bar.h"

// The texts of the top bar's first line.

namespace qv {
namespace {

constexpr int kLineY = 8;
constexpr int kTitleX = 520;

std::u16string_view MapModeName() {
  // The mode's number is the index, so the names must stay in the order of MapMode, with MOVE at
  // 0.
  static constexpr std::u16string_view kNames[] = {
      u"MOVE",         u"BOMB AIRFIELD", u"BOMB CITY",    u"BOMB UNIT",    u"TRANSPORT",    u"AIR RECON",
      u"AIR TRANSFER", u"AIR TRANSPORT", u"SHOW BATTLES", u"AMPHIBIOUS",   u"NAVAL MOVE",   u"SCRIPT",
      u"SCRIPT M",     u"SCRIPT T",      u"SUPPLY",       u"AIR PLANNING", u"AIR EXECUTION"};
  return NameTable<char16_t>{kNames}[static_cast<int>(gGame.mapMode)];
}

void AddRailLoadCost() {
  const hexUnitList_s& stack = gGame.selectedStack;
  // These tests guard what follows: the first unit id needs a stack that is not empty, the hex
  // must exist, and the side is used as an index into the rail data.
  if (stack.count < 1 || !gHexes.contains(stack.Position()) || !IsPlayingSide(gGame.side)) return;
  const hexData_s& hex = gHexes[stack.Position()];
  // The cost is shown only on undamaged rail that the moving side can use.
  if (hex.rail[gGame.side] == 0 || hex.railDamage != 0) return;
  // The figure is that of the stack's first unit, not a sum over the stack.
  const int cost = UnitHexLoadingPercent(stack.ids[0]);
  if (cost > 0) AddText(ScreenWidth() - 580, kLineY, u"Rail Load MP:  %d", cost);
}

void AddShipping() {
  // Zone 0 stands for no selected hex or no sea zone. The line is then left out, except for the
  // Soviet side, which gets its figures for zone 0.
  const int zone = gSelectedHex.x > 0 ? GetHexSeaZone(gSelectedHex) : 0;
  if (zone < 1 && gGame.side != kSideSoviet) return;
  AddText(ScreenWidth() - 600, kLineY, u"Shipping:  T:%d  C:%d", AdjustType94Pool(gGame.side, 0, zone),
          AdjustType95Pool(gGame.side, 0, zone));
}

void AddComputerTurnTitle() {
  constexpr int kX = 580;
  if (gDeveloperMode) {
    AddText(kX, kLineY, u"AI : %d %d   (%3d %%)", gAIPosture, gGame.aiProgressStep, gPhaseProgressPercent);
  } else {
    AddText(kX, kLineY, u"AI TURN   (%3d %%)", gPhaseProgressPercent);
  }
}

void AddBattleSitesTitle() {
  static constexpr std::u16string_view kFilters[] = {u"ALL", u"GROUND", u"AIR", u"CUSTOM"};
  SelectFont(FONT_HEADER);
  // A chosen directive takes precedence over the filter: the title names its headquarters, with
  // the directive's type and battle count below. Otherwise the filter's name stands beside the
  // mode. The FILTER button follows in both cases.
  if (gBattleSiteDirective > 0) {
    const auto& directive = gAirTask.get(gBattleSiteDirective);
    const unit_s& hq = gUnits.get(directive.airHq);
    AddText(kTitleX, 4, u"%s : %s", MapModeName(), ExpandUnitAbbreviations(20, {hq.name, " ", ToeOf(hq).suffix}));
    AddText(625, 18, u"%s (%d)", AirDirectiveTypeName(directive.type), CountDirectiveBattles(gBattleSiteDirective));
  } else {
    AddText(kTitleX, 4, u"%s : %s", MapModeName(),
            NameTable<char16_t>{kFilters}[static_cast<int>(gBattleSiteFilterMode)]);
  }
  AddTextButton(kAutoId, OpenBattleSiteFilter, 530, 18, u"FILTER");
}

std::u16string AirPlanningTitle() {
  // Tested first, so an online review hides the type of directive being edited.
  if (gGame.onlineGame && gAirReviewMode) return u"AIR REVIEW MODE";
  if (gEditedAirDirectiveType == kDirectiveNone) return std::u16string(MapModeName());
  return Format(u"%s : %s", MapModeName(), AirDirectiveTypeName(gEditedAirDirectiveType));
}

void AddOrderModeTitle() {
  AddText(kTitleX, kLineY, MapModeName());
  if (gGame.mapMode == MapMode::Move) {
    AddText(650, kLineY, gGame.groundSupport[gGame.side] ? u"GS-on" : u"GS-off");
  } else if (gGame.mapMode == MapMode::AirTransport) {
    AddText(690, kLineY, InAirTransportMode() ? AirTransportModeName() : u"Freight");
  }
}

int AirExecutionPercent() {
  constexpr int kShareOfSteps = 96;
  // A phase percentage above zero is used directly, up to 100. Otherwise the steps are scaled to
  // 96, multiplying before dividing so that the fraction is not lost: 5 of 20 steps give 24, and
  // 20 of 20 give 96. Without planned steps the result is 0, which also avoids a division by zero.
  if (gPhaseProgressPercent > 0) return std::min(gPhaseProgressPercent, 100);
  const AirExecutionProgress& air = gAirExecutionProgress;
  return air.stepsPlanned > 0 ? std::min(kShareOfSteps * air.stepsDone / air.stepsPlanned, 100) : 0;
}

}  // namespace

void AddStatusLine() {
  const int right = ScreenWidth();
  const MapMode mode = gGame.mapMode;
  SelectFont(FONT_HEADER);
  AddText(right - 140, kLineY + 2, u"%s %d %d", gMonthNames[gGame.month], gGame.day, gGame.year);
  AddText(right - 60, kLineY + 2, u"T: %d", gGame.turn);
  SelectFont(FONT_MAIN_TAB);
  if (mode == MapMode::AirExecution) {
    AddText(right - 300, kLineY, gAirExecutionProgress.night ? u"Night %d / 7" : u"Day %d / 7",
            gAirExecutionProgress.day + 1);
  }
  // Date and turn are already written and show in any state. What follows is for play, or for a
  // game in which both sides are run by the computer.
  if (gGame.gameState != GameState::Play && !BothSidesAreComputer()) return;
  if (mode != MapMode::Logistics) AddText(right - 214, kLineY, u"AP: %d", gGame.adminPoints[gGame.side]);
  // This figure and the shipping line take nearly the same place; they cannot collide, since only
  // one mode holds at a time.
  if (mode == MapMode::Rail) AddRailLoadCost();
  if (mode == MapMode::Amphibious || mode == MapMode::NavalTransport) AddShipping();
}

void AddPhaseTitle() {
  SelectFont(FONT_MEDIUM);
  // The order decides between states that overlap. Air execution during a computer turn keeps its
  // own progress, and logistics in such a turn read "AI LOGISTICS" instead of the plain AI title.
  if (gGame.mapMode == MapMode::AirExecution) {
    AddText(kTitleX, kLineY, u"AIR EXECUTION   ( %3d %% )", AirExecutionPercent());
  } else if (gGame.logisticsRunning) {
    AddText(510, 12, u"%s   (%3d %%)", gGame.IsComputerRun(gGame.side) ? u"AI LOGISTICS" : u"LOGISTICS",
            gPhaseProgressPercent);
  } else if (gGame.computerTurnActive) {
    AddComputerTurnTitle();
  } else if (gGame.mapMode == MapMode::ShowBattles) {
    AddBattleSitesTitle();
  } else if (gGame.mapMode == MapMode::AirPlanning) {
    AddText(kTitleX, kLineY, AirPlanningTitle());
  } else {
    AddOrderModeTitle();
  }
}

}  // namespace qv
