/*
 * Fills the panel in the lower right corner, either with the air phase viewer or with the steps of
 * an automatic phase. AnnouncePhaseStep stores a step and its percent in globals, invalidates the
 * window and waits. BuildAirExecutionWindow reads those globals and lays the page out anew, with
 * the same progress bar below either view. Drawing adds just the frame in the colours of the
 * current side.
 */
#include "ui/air/execution_window.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "ui/image_ids.h"
#include "ui/map/map_window.h"
#include "ui/shell/screen_layout.h"
#include "ui/state/top_bar.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kMargin = 18;
constexpr int kRight = kAirExecutionPanelSize.width - kMargin;
constexpr Rect kSidePicture = Rect::FromSize(kMargin, 50, 72, 72);

constexpr int kShownSteps = 7;
constexpr int kStepsLeft = 120;
constexpr int kStepsTop = 18;
constexpr int kStepHeight = 17;

constexpr int kBarLength = 100;
constexpr int kBarThickness = 8;
constexpr int kBarY = kAirExecutionPanelSize.height - kMargin - kBarThickness / 2;

std::u16string_view PhaseTitle() {
  return gGame.logisticsRunning ? u"logistics" : gAirAssistRunning ? u"setting AD" : u"ai turn";
}

void AddStep(int y, const std::u16string& text, bool running) {
  AddText(kStepsLeft, y, text);
  const ElementRef mark = AddTextRight(kRight, y, running ? u"[running]" : u"[done]");
  if (running) mark.Color(GC_FILTER_ON);
}

// The oldest step is at the top. A full page is shown once, and the next starts from its last step.
void AddSteps() {
  SelectFont(FONT_SMALL);
  int shown = 0;
  // The index is the age of a step, 0 being the newest and the one still running. Empty entries
  // take no row: with three steps, ages 2, 1 and 0 land at y 18, 35 and 52.
  for (int age = kShownSteps - 1; age >= 0; --age) {
    const std::u16string& step = gPhaseProgressLines[age];
    if (!step.empty()) AddStep(kStepsTop + kStepHeight * shown++, step, age == 0);
  }
  // Building a full page changes the shared lines: entry 0 alone is kept. The next announcement
  // shifts it to entry 1, so the new page opens with two steps.
  if (shown == kShownSteps) std::fill(gPhaseProgressLines.begin() + 1, gPhaseProgressLines.end(), u"");
}

void AddProgressBar() {
  constexpr int kLeft = kRight - kBarLength;
  AddLine(kLeft, kBarY, kRight, kBarY, kBlack, kBarThickness);
  // One percent is one pixel, as the bar is 100 long: 40 fills x 449 to 489. More than 100 is cut
  // to the full bar, and 0 or less draws no filling.
  if (const int filled = std::min(gPhaseProgressPercent, kBarLength); filled > 0) {
    AddLine(kLeft, kBarY, kLeft + filled, kBarY, GC_FILTER_ON, kBarThickness);
  }
}

void AddPhaseView() {
  SelectFont(FONT_MEDIUM);
  AddText(kMargin, kStepsTop, PhaseTitle());
  AddImageById(SideCircleImage(gGame.side), kSidePicture.left, kSidePicture.top, kSidePicture.right,
               kSidePicture.bottom);
  AddSteps();
}

}  // namespace

void BuildAirExecutionWindow(int window) {
  const auto [width, height] = kAirExecutionPanelSize;
  SetPanelGeometry(window, ScreenWidth() - width, ScreenHeight() - height, width, height, width, height);
  if (IsAirExecutionViewerShown()) {
    AddAirExecutionViewer();
  } else if (gGame.computerTurnActive) {
    AddPhaseView();
  } else {
    // With neither view to show, the panel keeps its geometry but gets no content, not even the
    // bar.
    return;
  }
  AddProgressBar();
}

void DrawAirExecutionWindow(int window) { DrawPopupFrame(GetWindowGeometry(window), gGame.side, FrameGrowth::None); }

void AnnouncePhaseStep(std::u16string_view text, int percent) {
  // The shift has to come before the write to the front, which would otherwise overwrite the
  // previous step. The oldest entry drops out.
  std::shift_right(gPhaseProgressLines.begin(), gPhaseProgressLines.end(), 1);
  gPhaseProgressLines.front() = text;
  if (percent > 0) gPhaseProgressPercent = percent;
  InvalidateTopBar();
  InvalidateWindow(kWindowAirExecution);
  gFrontend->Wait(gPreferences.messageDelay / 100);
  SetWindowShown(kWindowTimedMessage, 0);
  RedrawAllWindows();
}

}  // namespace qv
