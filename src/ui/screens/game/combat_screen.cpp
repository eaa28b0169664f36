/*
 * Shows a battle in a strip at the top of the screen, in one of two modes chosen by
 * gCombatReviewMode. For a running battle, OpenCombatScreen shows the window, each build writes
 * the present state into the battle's record, and HoldCombatScreen keeps the result on view before
 * closing it. For a recorded battle, ReviewBattle opens the same window with a navigator over the
 * battles of that hex, and the record is not updated. CloseCombatScreen ends either mode and
 * resets the view state.
 */
#include "ui/screens/game/combat_screen.h"

#include <algorithm>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/program_version.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/air/missions.h"
#include "game/combat/record/battle_counts.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_codes.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "platform/clock.h"
#include "ui/info/info_screens.h"
#include "ui/map/input/battle_hover.h"
#include "ui/map/tables/combat_details.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/shell/screen_layout.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kWidth = 1024;
constexpr int kStripHeight = 281;
constexpr int kExpandedHeight = 746;
constexpr int kHoldPollMs = 5;

// Expanding the details during a running battle leaves the strip at its normal height; the pages
// need review mode as well.
bool ShowsDetailPages() { return gCombatDetailsExpanded && gCombatReviewMode; }

void ShowNextBattle(int battle) {
  gCurrentBattle = battle;
  RefreshScreen(kWindowCombat);
}

void BuildBattleNavigator() {
  const std::vector<int> battles = ListHexBattles({CurrentBattle().x, CurrentBattle().y});
  // With an empty list this gives "1 of 1" and no arrows, so battles is not indexed.
  const int count = std::max<int>(1, battles.size());
  const auto found = std::ranges::find(battles, gCurrentBattle);
  // A battle missing from the list is treated as the first. For the last of three, place is 2: the
  // text reads "3 of 3" and just the previous arrow appears.
  const int place = found == battles.end() ? 0 : found - battles.begin();
  const auto addArrow = [](int x, const char16_t* arrow, int battle, const char16_t* tooltip) {
    // The battle number is captured by value, because the click comes long after addArrow has
    // returned.
    AddTextButton(
        kAutoId, [battle] { ShowNextBattle(battle); }, x, 10, arrow)
        .Tooltip(tooltip);
  };
  SelectFont(FONT_SMALL);
  AddText(40, 10, u"%d of %d", place + 1, count);
  if (place > 0) addArrow(10, u"<", battles[place - 1], u"Previous Battle.");
  if (place < count - 1) addArrow(90, u">", battles[place + 1], u"Next Battle.");
  DrawCombatDetailsPanel();
  if (gCombatDetailsExpanded) BuildBattleDetail();
}

void NoteDirective(battleRecord_s& battle) {
  // Outside air execution, or with no directive selected, the record keeps the directive fields it
  // has.
  if (gGame.mapMode != MapMode::AirExecution || gSelectedAirDirective < 1) return;
  const airTask_s& directive = gAirTask.get(gSelectedAirDirective);
  battle.airDirective = gSelectedAirDirective;
  battle.directiveValues = {static_cast<std::int16_t>(directive.type), static_cast<std::int16_t>(directive.airHq)};
}

// Brings the record up to date with the battle as far as it has been fought.
void UpdateRunningBattle() {
  BuildBattleSections();
  battleRecord_s& battle = CurrentBattle();
  const Hex hex{battle.x, battle.y};
  battle.versionText = {};
  // The field is zeroed first and at most size - 1 characters are copied, so the text stays
  // zero-terminated and a shorter version leaves no old characters behind.
  std::ranges::copy(kProgramVersion.substr(0, battle.versionText.size() - 1), battle.versionText.begin());
  NoteDirective(battle);
  // A battle whose hex is not on the map keeps its terrain, ground condition and weather as they
  // were.
  if (gHexes.contains(hex)) {
    battle.terrain = gHexes[hex].terrain;
    battle.groundCondition = GetHexGroundCondition(hex);
    battle.airWeather = gHexes[hex].weather;
  }
  battle.lightLevel = gGame.airLight;
  battle.night = gGame.airNight;
  WriteBattleLossLines();
}

// A hold lasts as long as the pause does, and no longer.
void ToggleCombatPause() {
  gCombatPaused = !gCombatPaused;
  // Makes the time test in WaitForCloseDelay fail, so gCombatPaused alone sustains the hold. If
  // Pause is pressed one second into a three-second delay, Continue ends the hold at once and the
  // other two seconds are dropped.
  gCombatHoldUntil = 0;
  RefreshScreen(kWindowCombat);
}

void WaitForCloseDelay() {
  InvalidateWindow(kWindowCombat);
  gCombatHoldUntil = platform::NowMs() + gPreferences.combatCloseDelay;
  // The conditions are tested again after each short wait, since the player may pause or close the
  // screen meanwhile, or quit the program.
  while (gAppRunning && IsWindowOpen(kWindowCombat) && (gCombatPaused || platform::NowMs() < gCombatHoldUntil)) {
    gFrontend->Wait(kHoldPollMs);
  }
}

// Opening the screen builds it and redraws everything with it in front, so only a screen that was open already has to
// be built and redrawn anew: a second full redraw would show the same picture again.
void ShowCombatWindow() {
  const bool wasOpen = IsWindowOpen(kWindowCombat);
  OpenPanel(kWindowCombat);
  if (wasOpen) InvalidateWindow(kWindowCombat);
}

}  // namespace

void BuildCombatWindow(int window) {
  const int height = ShowsDetailPages() ? kExpandedHeight : kStripHeight;
  // Centred horizontally: a screen 1920 wide puts the left edge at 448.
  SetPanelGeometry(window, (ScreenWidth() - kWidth) / 2, 0, kWidth, height, kWidth, height);
  AddExitButton(990, 3, CloseCombatScreen, u"Exit Combat Screen.");
  // It is also built unseen, for the sake of the record.
  const bool open = IsWindowOpen(kWindowCombat);
  // An unseen build must not claim to be the current screen.
  if (open) gCurrentScreen = kWindowCombat;
  // Returns ahead of UpdateRunningBattle; otherwise looking at an old battle would overwrite its
  // weather, light and directive with those of the present.
  if (gCombatReviewMode) return BuildBattleNavigator();

  UpdateRunningBattle();
  // The record is complete by now, so an unseen build can skip the remaining controls.
  if (!open) return;
  DrawCombatDetailsPanel();
  SelectFont(FONT_SMALL);
  AddTextButton(kAutoId, ToggleCombatPause, 622, 260, gCombatPaused ? u"Continue" : u"Pause")
      .Tooltip(u"Pause Combat Screen.");
}

void DrawCombatWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  constexpr int kStripBottom = kStripHeight - 11;
  // The strengths run across all three columns, so only the sides' lists below them are framed.
  constexpr int kListsTop = 116;
  const PanelFrames frames(window);
  if (ShowsDetailPages()) frames.Below(kStripHeight + 9);
  frames.Part(kEdge, kEdge, kEdge, kStripBottom)
      .Part(kEdge, kListsTop, 342, kStripBottom)
      .Part(682, kListsTop, kEdge, kStripBottom);
  if (ShowsDetailPages()) DrawBattleDetail(frames);
}

void OpenCombatScreen() {
  gCombatPaused = false;
  gCombatReviewMode = false;
  const bool airPhase = gGame.mapMode == MapMode::AirExecution;
  // The air phases need a higher message level than ground combat: at level 1 a ground battle is
  // shown, but an air execution or reconnaissance battle is not, unless forceCombatDisplay is set.
  const int hiddenUpToLevel = airPhase || gGame.mapMode == MapMode::AirRecon ? 1 : 0;
  // Tested before the preferences, so forceCombatDisplay does not open the window for a directive
  // whose detail level is below 1.
  if (airPhase && gSelectedAirDirective > 0 && AirExecutionDetailLevel(gSelectedAirDirective) < 1) {
    return InvalidateWindow(kWindowCombat);
  }
  if (gPreferences.combatMessageLevel <= hiddenUpToLevel && !gPreferences.forceCombatDisplay) return;
  ClosePanel(kWindowTopBar);
  ShowCombatWindow();
  gCombatScreenShown = true;
}

void HoldCombatScreen() {
  const int level = gPreferences.combatMessageLevel;
  // Uses the same thresholds by map mode for reconnaissance and ground combat as OpenCombatScreen.
  // A level 1 reconnaissance battle that was forced onto the screen is closed below without a
  // delay.
  if (IsWindowOpen(kWindowCombat) && level > (gGame.mapMode == MapMode::AirRecon ? 1 : 0)) WaitForCloseDelay();
  // The window is tested again because the player may have closed it during the wait, in which
  // case CloseCombatScreen has already returned to the map.
  if (IsWindowOpen(kWindowCombat) && level > 0) {
    ClosePanel(kWindowCombat);
    gCurrentScreen = kWindowMap;
    // Brings back the bar that OpenCombatScreen closed.
    OpenPanel(kWindowTopBar);
    gRedrawPending = true;
  }
  gCombatScreenShown = false;
  gCombatPaused = false;
}

void ReviewBattle(int battle) {
  // Has to be set before the window is shown, because the build reads it to decide whether to
  // update the record.
  gCombatReviewMode = true;
  gCurrentBattle = battle;
  ClosePanel(kWindowTopBar);
  ShowCombatWindow();
}

void ToggleCombatDetails() {
  gCombatDetailsExpanded = !gCombatDetailsExpanded;
  RefreshScreen(kWindowCombat);
}

void CloseCombatScreen() {
  if (!IsWindowOpen(kWindowCombat)) return;
  // A running battle keeps its number, as UpdateRunningBattle still finds its record through the
  // current battle.
  if (gCombatReviewMode) gCurrentBattle = 0;
  gCombatDetailsExpanded = gCombatReviewMode = gCombatPaused = gCombatScreenShown = false;
  gCombatDetailsTab = 0;
  gBattleDetail.hiddenGroups = {};
  // Together with the cleared pause flag, this lets a WaitForCloseDelay in progress run out.
  gCombatHoldUntil = 0;
  PumpMessages();
  ReturnToMap(kWindowCombat);
}

}  // namespace qv
