/*
 * Builds the victory point window and adds a short scoring summary to another panel, both from the
 * score that `CurrentScore` gives. Outside a campaign each side has one half of the window, placed
 * by its left edge plus shared column offsets; a campaign hands over to its own screen. In the
 * editor, objective names and loss rates are buttons whose handlers change `gGame` and then
 * refresh the window. Leaving leads to the map while the game runs, and to the final result once
 * it is over.
 */
#include "ui/screens/game/victory_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_codes.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/city/key_cities.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/text/names.h"
#include "game/turn/victory/victory_level.h"
#include "game/turn/victory/victory_points.h"
#include "game/turn/victory/victory_rules.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/game/campaign_victory.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/main_menu.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kRowHeight = 20;
// From the left edge of a side's half.
constexpr int kPerTurnColumn = 165;
constexpr int kEndBonusColumn = 205;
constexpr int kPointsColumn = 275;

// Indexed by the loss kind, which is also cast to `VpLossCategory`, so the order here must match
// that enum.
constexpr std::array<std::u16string_view, kVpLossCategoryCount> kLossNames{u"Men", u"Guns", u"AFV", u"Aircraft"};

int LeftOf(Side side) { return side == kSideAxis ? 15 : 500; }

std::u16string LevelHeadline(VictoryLevel level) {
  return level == kDrawnGame ? u"      D R A W        " : VictoryLevelName(level);
}

void ExitVictoryPointsWindow() {
  CloseGameWindows();
  // While the game runs, this returns to the map. Afterwards only this panel closes, and the map
  // is marked as covered before the final result opens over the refreshed background.
  if (!gGame.gameOver) return ReturnToMap(kWindowVictoryPoints);
  ClosePanel(kWindowVictoryPoints);
  gMapCovered = true;
  RefreshTileBackground();
  OpenPanelCentered(kWindowFinalResult);
  gRedrawPending = true;
}

void ShowMetricsFromVictoryPoints() {
  const bool isShort = gGame.victoryConditionType == VictoryConditionType::ShortScenario;
  OpenMetricsScreen(isShort ? kMetricsShortVictoryPoints : kMetricsVictoryPoints);
}

void DeleteVictoryCity(Side side, int row) {
  if (!ShowMessage(Format(u"Delete Victory City (%s) ?", FormatLocationName(gGame.objectiveCity[side][row])))) return;
  for (ByObjective* table : {&gGame.objectiveCity, &gGame.objectiveVpPerTurn, &gGame.objectiveEndBonus}) {
    // The entries after `row` move up by one, and `shift_left` returns the end of what it moved,
    // which is the last slot. That slot still holds its old value and is zeroed: deleting row 1 of
    // 7, 4, 9, 5 gives 7, 9, 5, 0. When `row` is the last slot nothing moves and it is simply
    // zeroed.
    auto& entries = (*table)[side];
    *std::shift_left(entries.begin() + row, entries.end(), 1) = 0;
  }
  RefreshScreen(kWindowVictoryPoints);
}

void SetLossPointsValue(Side side, int kind) {
  const auto answer = AskOptionalInteger(Format(u"Enter number of %s loss for ONE VP", kLossNames[kind]));
  // A prompt left without an answer keeps the old value. Others are forced into range: -5 becomes
  // 0 and 40000 becomes 32767.
  if (answer) gGame.lossVpDivisor[side][kind] = std::clamp(*answer, 0, INT16_MAX);
  RefreshScreen(kWindowVictoryPoints);
}

void AddObjective(Side side, int row) {
  const CityId city = gGame.objectiveCity[side][row];
  const int perTurn = gGame.objectiveVpPerTurn[side][row];
  const int endBonus = gGame.objectiveEndBonus[side][row];
  // A city below 1 is an empty slot. Objectives worth nothing are hidden in play but shown in the
  // editor, where they can still be deleted. The y comes from the slot number, so a skipped slot
  // leaves a gap.
  if (city < 1 || (!gEditorActive && perTurn + endBonus < 1)) return;

  const int x = LeftOf(side);
  const int y = 120 + kRowHeight * row;
  const ElementRef name = AddTextFitted(x, y, kPerTurnColumn - 5, FormatLocationName(city));
  if (gEditorActive) name.OnClick(kAutoId, [=] { DeleteVictoryCity(side, row); }).Tooltip(u"Delete Victory City");
  // The end bonus counts only when the game is over and the side holds the city. With 12 points
  // earned and a bonus of 30, the row shows 12 during play and 42 at the end.
  const bool bonusEarned = gGame.gameOver && gCities.get(city).player == side;
  AddText(x + kPerTurnColumn, y, u"%d", perTurn);
  AddText(x + kEndBonusColumn, y, u"%d", endBonus);
  AddText(x + kPointsColumn, y, u"%d", gGame.objectiveVpEarned[side][row] + (bonusEarned ? endBonus : 0));
}

void AddObjectives(Side side) {
  const int x = LeftOf(side);
  SelectFont(FONT_HEADER);
  AddText(x, 90, side == kSideAxis ? u"AXIS" : u"SOVIET");
  AddText(x + kPerTurnColumn, 90, u"ET");
  AddText(x + kEndBonusColumn, 90, u"EG");
  AddText(x + kPointsColumn, 90, u"PTS");
  SelectFont(FONT_SMALL);
  for (int row = 0; row < kObjectiveSlots; ++row) AddObjective(side, row);
}

// What the side earns from its enemy's losses.
void AddEnemyLosses(Side side, const VpCalculator& score) {
  const Side enemy = OtherSide(side);
  const int x = LeftOf(side);
  SelectFont(FONT_HEADER);
  AddText(x, 350, enemy == kSideSoviet ? u"SU LOST (%d)" : u"AX LOST (%d)", gGame.vpWeight[enemy]);
  AddText(x + kPerTurnColumn, 350, u"NUM");
  AddText(x + kPointsColumn, 350, u"PTS");
  SelectFont(FONT_SMALL);
  for (int kind = 0; kind < kVpLossCategoryCount; ++kind) {
    const int y = 380 + kRowHeight * kind;
    // Rates, weight and losses are those of the side that lost the men and equipment, hence the
    // enemy's index, though the points stand in this side's half.
    const int perPoint = gGame.lossVpDivisor[enemy][kind];
    const auto category = static_cast<VpLossCategory>(kind);
    // Only the editor changes the value, so elsewhere it is no button.
    const ElementRef value = AddText(x, y, u"%s (%d)", kLossNames[kind], perPoint);
    if (gEditorActive) value.OnClick(kAutoId, [=] { SetLossPointsValue(enemy, kind); });
    value.Tooltip(u"%d %s for ONE Victory Point", perPoint, kLossNames[kind]);
    AddText(x + kPerTurnColumn, y, u"%d", score.Losses(category, enemy));
    AddText(x + kPointsColumn, y, u"%d", score.VictoryPointsOfLocation(category, enemy));
  }
}

void AddTotal(Side side, int points) {
  SelectFont(FONT_HEADER);
  AddText(LeftOf(side), 500, side == kSideAxis ? u"AXIS POINTS" : u"SOVIET POINTS");
  AddText(LeftOf(side) + kPointsColumn, 500, u"%d", points);
}

void AddAdvantage(int axis, int soviet, int y) {
  // Ten times the larger score over the smaller, in 64 bits so that the product can't overflow,
  // and with the smaller raised to at least 1 to avoid dividing by zero. 150 against 100 gives 15,
  // shown as 1.5 to 1, while 104 against 100 rounds down to 10 and counts as no advantage.
  const int tenths = std::int64_t{10} * std::max(axis, soviet) / std::max(1, std::min(axis, soviet));
  if (tenths <= 10) {
    AddText(340, y, u"No Significant VP Advantage");
  } else if (axis > soviet) {
    AddText(350, y, u"Axis VP Advantage %d . %d to 1", tenths / 10, tenths % 10);
  } else {
    AddText(340, y, u"Soviet VP Advantage %d.%d to 1", tenths / 10, tenths % 10);
  }
}

void AddEndCondition(int y) {
  if (gGame.earlyEndSide == kSideAxis) {
    AddText(250, y, u"Ends at Start of Turn %d   OR   if AXIS Player Captures All VP Objectives", gGame.lastTurn);
  } else if (gGame.earlyEndSide == kSideSoviet) {
    AddText(250, y, u"Ends at Start of Turn %d   OR   if ALLIED Player Captures All VP Objectives", gGame.lastTurn);
  } else {
    AddText(400, y, u"Ends at Start of Turn %d", gGame.lastTurn);
  }
}

}  // namespace

void BuildVictoryPointsWindow(int window) {
  BeginFullScreen(window);
  AddScreenExitButton(ExitVictoryPointsWindow, u"Exit Victory Screen.");
  gReturnScreen = kWindowMap;
  // The exit button and the return screen set above serve a campaign too, so they must come before
  // this return.
  if (gGame.IsCampaign()) return DrawVictoryPointsScreen(window);

  SelectFont(FONT_MEDIUM);
  AddText(400, 15, u"VICTORY POINTS");
  AddMetricsButton(550, 15, ShowMetricsFromVictoryPoints);
  // One score serves both halves, the totals and the final level, so the figures can't disagree
  // within a build.
  const VpCalculator score = CurrentScore();
  for (Side side : kPlayingSides) {
    AddObjectives(side);
    AddEnemyLosses(side, score);
    AddTotal(side, score.victoryPoints[side]);
  }

  const int axis = score.victoryPoints[kSideAxis];
  const int soviet = score.victoryPoints[kSideSoviet];
  const int bottom = PanelOfWindow(window)->height;
  AddAdvantage(axis, soviet, bottom - 140);
  // A running game shows how it can end; the final score heading and the level appear only once it
  // is over.
  if (!gGame.gameOver) return AddEndCondition(bottom - 180);
  AddText(400, bottom - 180, u"FINAL SCORE");
  AddText(380, bottom - 100, LevelHeadline(VictoryLevelFromPoints(axis, soviet)));
}

void DrawVictoryPointsWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  const PanelFrames frames(window, FramePicture(kFrameVictory));
  if (gGame.IsCampaign()) return;
  frames.Part(kEdge, 70, 472, 530).Part(492, 70, kEdge, 530);
}

void AddScoringSummary(int x, int y) {
  const int left = x + 70;
  const auto addRow = [&](int offset, const char16_t* label, int axis, int soviet) {
    AddText(left, y + offset, label);
    AddText(x + 220, y + offset, u"%d", axis);
    AddText(x + 310, y + offset, u"%d", soviet);
  };
  SelectFont(FONT_HEADER);
  AddText(left, y + 135, u"Scoring");
  AddText(x + 220, y + 135, u"Axis");
  AddText(x + 310, y + 135, u"Soviet");
  SelectFont(FONT_SMALL);
  const VpCalculator score = CurrentScore();
  addRow(165, u"Current Victory Points", score.victoryPoints[kSideAxis], score.victoryPoints[kSideSoviet]);
  // Before turn 2 the summary stops at the current points and gives no projection.
  if (gGame.turn < 2) return;

  const int axis = ProjectedVictoryPoints(kSideAxis);
  const int soviet = ProjectedVictoryPoints(kSideSoviet);
  // The ratio is that of the player's own side to the enemy, in hundredths: 300 against 200 gives
  // 150, shown as 1.50 to 1. The 64-bit type keeps the multiplication by 100 from overflowing, and
  // an enemy with no points gives 0.00.
  const std::int64_t own = gGame.side == kSideAxis ? axis : soviet;
  const int enemy = gGame.side == kSideAxis ? soviet : axis;
  const int hundredths = enemy == 0 ? 0 : own * 100 / enemy;
  addRow(183, u"Projected End Points", axis, soviet);
  AddText(left, y + 219, u"Projected Result:");
  AddText(x + 220, y + 219, u"%d.%2.2d  to  1", hundredths / 100, hundredths % 100);
  SelectFont(FONT_HEADER);
  // The level takes the Axis points first whichever side is playing, unlike the ratio above.
  AddText(left, y + 237, LevelHeadline(VictoryLevelFromPoints(axis, soviet)));
}

}  // namespace qv
