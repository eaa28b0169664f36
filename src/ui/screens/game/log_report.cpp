/*
 * Fills and frames the full-screen log window, whose contents depend on gEditorActive. In the
 * editor it lists the entries of the check categories without filters; in play it lists the
 * reported categories, with a check box for each beside the list. Both read gLog through EntriesOf
 * and lay out their lines with a LogList. The check boxes and the two select buttons change
 * gLogCategoryHidden and then refresh the window, so the next build applies the new choice.
 */
#include "ui/screens/game/log_report.h"

#include <array>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/gui/panels.h"
#include "engine/gui/scoped_font.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/log_category.h"
#include "game/data/sides.h"
#include "game/log/game_log.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kListLeft = 21;
constexpr int kListTop = 57;
constexpr int kListRight = 840;
constexpr int kSwitchLeft = 870;
constexpr int kSwitchLabelLeft = 900;
constexpr int kSwitchPitch = 20;
constexpr int kLastCheckCategory = 12;

// Has one element more than there are categories, because category numbers start at 1 and index it
// directly. It starts all false, so every category is shown at first, and it outlives the window,
// so a choice still holds when the report is opened again.
std::array<bool, kLogCategoryCount + 1> gLogCategoryHidden{};

void CloseLogReport() {
  // Outside the editor the way out is always the map; the editor goes there only if the map is the
  // return screen, and otherwise to its main panel.
  if (!gEditorActive || gReturnScreen == kWindowMap) return ReturnToMap(kWindowLogReport);
  ClosePanel(kWindowLogReport);
  OpenPanel(kWindowEditorMain);
  gRedrawPending = true;
}

void ToggleLogCategory(int category) {
  gLogCategoryHidden[category] = !gLogCategoryHidden[category];
  RefreshScreen(kWindowLogReport);
}

void SelectAllReportCategories() {
  gLogCategoryHidden.fill(false);
  RefreshScreen(kWindowLogReport);
}

void DeselectAllReportCategories() {
  gLogCategoryHidden.fill(true);
  RefreshScreen(kWindowLogReport);
}

// A category refused here gets neither entries nor a check box in the logistics report. The
// scenario check does not ask this function.
bool IsReported(LogCategory category) {
  if (category == LogCategory::Debug) return gDeveloperMode;
  return category != LogCategory::Partisan && category != LogCategory::Ammo && category != LogCategory::Training;
}

// The pointers lead into gLog itself, so they hold only while the log is unchanged; use them
// within the same build and don't keep them.
std::vector<const log_s*> EntriesOf(LogCategory category, bool withHeldBack) {
  std::vector<const log_s*> entries;
  for (const log_s& entry : gLog) {
    if (entry.category == category && (withHeldBack || !(entry.flags & kLogHeldBack))) entries.push_back(&entry);
  }
  return entries;
}

class LogList {
 public:
  // The reports that the turn writes into the log lay out their tables in blanks, so their figures stay under their
  // column heads only in a font whose characters are all of one width; without one the body font stands in.
  void AddEntries(const std::vector<const log_s*>& entries) {
    const ScopedFont font;
    SelectFont(FONT_CONSOLE);
    for (const log_s* entry : entries) {
      // The text goes in as an argument and not as the format, so a percent sign in a report is
      // printed as it stands.
      AddScrollText(kListLeft, y_, u"%s ", entry->text);
      Skip();
    }
  }
  void AddHeader(std::u16string_view name) {
    const Color color = GuiSideColor(gGame.side == kSideSoviet ? kSovietButtonColor : kAxisButtonColor);
    // A header takes two lines, with the name half a line down between two rules. With a pitch of
    // 16 and y_ at 57, the name is at 65, the rules at 63 and 83, and the next entry at 89.
    const int top = y_ + pitch_ / 2;
    for (const int y : {top - 2, top + pitch_ + 2})
      AddLineEx(kListLeft, y, kListRight - 20, y, color, 1, kPlaceScrolled);
    AddScrollText(kListLeft, top, name);
    y_ += 2 * pitch_;
  }
  void Skip() { y_ += pitch_; }

 private:
  int y_ = kListTop;
  // Creating a list also selects the small font, so create it before adding text that should
  // appear in that font.
  int pitch_ = SelectLineFont(FONT_SMALL);
};

void AddScenarioCheckLog() {
  LogList list;
  for (int category = 1; category <= kLastCheckCategory; ++category) {
    const auto entries = EntriesOf(static_cast<LogCategory>(category), /*withHeldBack=*/true);
    list.AddEntries(entries);
    if (!entries.empty()) list.Skip();
  }
}

void AddLogisticsReport() {
  LogList list;
  int y = 63;
  int listed = 0;
  for (int number = 1; number <= kLogCategoryCount; ++number) {
    const auto category = static_cast<LogCategory>(number);
    if (!IsReported(category)) continue;
    const auto entries = EntriesOf(category, /*withHeldBack=*/false);
    // Counted even for a hidden category, so its label still tells how many entries the check box
    // would bring back.
    const int count = entries.size();
    const bool shown = !gLogCategoryHidden[number];
    if (shown && count > 0) {
      list.AddHeader(LogCategoryName(category));
      list.AddEntries(entries);
      listed += count;
    }
    // The handler runs long after this loop has ended, so it holds its own copy of the number.
    AddCheckBox(kSwitchLeft, y - 3, shown, [number] { ToggleLogCategory(number); });
    AddText(kSwitchLabelLeft, y, u"%s  (%d)", LogCategoryName(category), count);
    y += kSwitchPitch;
  }
  AddTextButton(kAutoId, SelectAllReportCategories, kSwitchLabelLeft, y + kSwitchPitch, u"Select ALL");
  AddTextButton(kAutoId, DeselectAllReportCategories, kSwitchLabelLeft, y + 2 * kSwitchPitch, u"Deselect ALL");
  // Compares the entries listed above with the whole log, which also counts hidden, held back and
  // unreported ones.
  if (gDeveloperMode) AddText(kSwitchLabelLeft, y + 4 * kSwitchPitch, u"%d / %d", listed, gLog.size());
}

}  // namespace

void BuildLogReportWindow(int window) {
  BeginFullScreen(window);
  AddScreenExitButton(CloseLogReport, gEditorActive ? u"Exit Scenario Check Log." : u"Exit Logistics Report.");
  SelectFont(FONT_MEDIUM);
  AddText(400, 15, gEditorActive ? u"Scenario Check Log" : u"Logistics Phase Report");
  if (gEditorActive) {
    AddScenarioCheckLog();
  } else {
    AddLogisticsReport();
  }
  // The area ends at kListRight, left of the check boxes, so those stay in place while the list
  // scrolls.
  SetScrollArea(kScrollVertical, 1, kListTop, kListRight, PanelOfWindow(window)->height - 20);
}

void DrawLogReportWindow(int window) {
  PanelFrames(window, FramePicture(kFrameEventLog)).Below(kListTop).Part(860, kListTop);
}

}  // namespace qv
