/*
 * Lists the lines of the withdrawal schedule for one side or both, under a button to clear the
 * whole schedule and one to change the side. The list is rebuilt from the schedule on each build,
 * so the callbacks only change state and invalidate the window. Both ways out, the exit button and
 * a unit's heading, go through BackToUnitsEditor.
 */
#include "ui/editor/withdrawal_list.h"

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/editor/withdrawal_schedule.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/units/units_editor.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"

namespace qv {

namespace {

// Also the index into kSides, so it has to stay within 0 to 2. It outlives the window, and
// reopening the list keeps the side last chosen.
int gWithdrawalListSide = 0;  // 0 both sides, else the side listed

void BackToUnitsEditor() {
  ClosePanel(kWindowWithdrawalList);
  OpenPanel(kWindowEditorUnits);
  InvalidateWindow(kWindowEditorUnits);
}

void ClearWithdrawals() {
  if (ShowMessage(u"Clear ALL withdrawal info ?")) ClearAllWithdrawals();
  InvalidateWindow(kWindowWithdrawalList);
}

// Expects FONT_EDITOR to be selected already: it sets that font itself only after a heading, to
// undo FONT_HEADER for the lines that follow.
void DrawWithdrawalEntries(int step) {
  int y = 2 * step + 50;
  for (const ScheduleLine& line : WithdrawalScheduleLines(gWithdrawalListSide)) {
    if (line.heading) {
      SelectFont(FONT_HEADER);
      const UnitId unit = line.unit;
      // The callback runs long after this loop, so it holds its own copy of the unit id and not a
      // reference to the line.
      AddScrollTextButton(
          100 + unit,
          [unit] {
            gSelectedUnit = unit;
            gUnitsEditor.scrollToCurrent = true;
            BackToUnitsEditor();
          },
          50, y, line.target);
      if (!line.what.empty()) AddScrollText(250, y, line.what);
      SelectFont(FONT_EDITOR);
    } else {
      AddScrollText(60, y, u"%d", line.turn);
      if (!line.what.empty()) AddScrollText(110, y, line.what);
      AddScrollText(260, y, line.target);
    }
    y += step;
  }
  // The area starts at the same height as the first entry, 2 * step + 50.
  SetScrollArea(kScrollVertical, 10, 2 * step + 50, 1010, ScreenHeight() - 85, 0);
}

void BuildWithdrawalList(int window) {
  const int step = SelectLineFont(FONT_EDITOR);
  gCurrentScreen = kWindowWithdrawalList;
  SetPanelGeometry(window, 0, 0, ScreenWidth(), ScreenHeight(), ScreenWidth(), ScreenHeight());
  AddScreenExitButton(BackToUnitsEditor, u"Exit Withdrawal List");
  SelectFont(FONT_HEADER);
  AddTextButton(3, ClearWithdrawals, 800, 10, u"CLEAR ALL WITHDRAWALS");
  AddText(300, 10, u"WITHDRAWALS    ARRIVALS    RENAMES ");
  SelectFont(FONT_EDITOR);
  DrawWithdrawalEntries(step);

  static constexpr std::u16string_view kSides[] = {u"ALL", u"Axis", u"Soviet"};
  SelectFont(FONT_SMALL);
  AddText(10, ScreenHeight() - 70, u"PLAYER");
  SelectFont(FONT_HEADER);
  AddTextButton(
      20000,
      [] {
        // Steps 0, 1, 2 and back to 0: ALL, Axis, Soviet, ALL.
        gWithdrawalListSide = (gWithdrawalListSide + 1) % 3;
        InvalidateWindow(kWindowWithdrawalList);
      },
      10, ScreenHeight() - 55, kSides[gWithdrawalListSide]);
}

}  // namespace

void RegisterWithdrawalListWindow() {
  RegisterPanel(kWindowWithdrawalList, BuildWithdrawalList, 200);
  SetPanelDrawCallback(kWindowWithdrawalList, DrawSingleFrameBackground);
}

}  // namespace qv
