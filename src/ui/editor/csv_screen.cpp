/*
 * Builds the CSV tab from global arrays that hold, for a table slot, its file name, its on/off
 * flag and its last result. A row's buttons carry the slot in their ids; the handlers take it back
 * out, change the arrays and invalidate the window, so that the next build shows the new state.
 * Export and import ask first and then run over the tables in one call.
 */
#include "ui/editor/csv_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/csv/csv_run.h"
#include "game/data/game_record.h"
#include "game/log/messages.h"
#include "game/state/run_flags.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"

namespace qv {
namespace {

constexpr int kNameButtonBase = 1000;
constexpr int kToggleButtonBase = 2000;
constexpr int kExportButton = 29;
constexpr int kImportButton = 30;
constexpr int kRunButtonImage = 2005;
constexpr int kToggleImageBase = 48970;
constexpr int kBottomStripHeight = 29;

// The rows as the screen lists them: as the run goes, but "Pilot:" above "Pilot Name:".
constexpr std::array<int, 13> kScreenOrder{0, 1, 2, 3, 4, 5, 6, 7, 13, 15, 14, 16, 17};

// Side 0 counts as side 1, so that the toggle image number stays within a side's set.
int FrameSide() { return gGame.side > 0 ? gGame.side : 1; }

std::u16string_view ResultText(CsvResult result) {
  switch (result) {
    case CsvResult::Failed: return u" - FAILED";
    case CsvResult::Success: return u" - SUCCESS";
    case CsvResult::Skipped: return u" - SKIPPED";
    case CsvResult::None: break;
  }
  return {};
}

// A slot without a table falls back to the first one, so a wrong slot in kScreenOrder would show a
// wrong label and not fail. That order leaves out slots 8 to 12.
const CsvTable& TableOfSlot(int slot) {
  for (const CsvTable& table : kCsvTables) {
    if (table.slot == slot) return table;
  }
  return kCsvTables.front();
}

void PromptCsvFileName(int button) {
  const int slot = button - kNameButtonBase;
  if (slot < 0 || slot >= kCsvTableSlots) return;
  PromptNarrowText(gCsvFileNames[slot].data(), kCsvFileNameBytes, u"Enter CSV file name");
  // An emptied name marks the table as skipped at once; any other clears the outcome of the last
  // run.
  gCsvFileResults[slot] = CsvFileName(slot).empty() ? CsvResult::Skipped : CsvResult::None;
  InvalidateWindow(kWindowCsv, 1);
}

void ToggleCsvFileEnabled(int button) {
  const int slot = button - kToggleButtonBase;
  if (slot < 0 || slot >= kCsvTableSlots) return;
  // Turns 0 into 1 and back. AddTableRows puts the value straight into the image number, so it has
  // to stay one of the two.
  gCsvFileEnabled[slot] = 1 - gCsvFileEnabled[slot];
  InvalidateWindow(kWindowCsv, 1);
}

void ExportCsvFiles() {
  if (!ShowMessage(u"Export to CSV?")) return;
  ExportCsvTables();
  ShowTimedMessage(u"Export is finished!");
  InvalidateWindow(kWindowCsv, 1);
}

void ImportCsvFiles() {
  // Refusing here leaves both the tables and the open prompts as they were.
  if (!ShowMessage(u"Import from CSV?")) return;
  // The tables read in replace the records that open prompts ask about.
  AskedPlaces::ForgetAll();
  ImportCsvTables();
  ShowTimedMessage(u"Import is finished!");
  InvalidateWindow(kWindowCsv, 1);
}

void AddScenarioInfo(int step) {
  AddText(10, 6 * step, u"Scenario Info");
  AddText(10, 7 * step, u"_________________");
  if (gScenarioLoaded) {
    AddText(10, 8 * step, u"Scenario Name:    %s", gGame.scenarioName);
    AddText(10, 9 * step, u"Starting Date:    %d  %d  %d", gGame.month, gGame.day, gGame.year);
    AddText(10, 10 * step, u"End at Start of Turn: %d", gGame.lastTurn);
  } else {
    AddText(10, 8 * step, u"G E N E R I C    D A T A");
  }
}

void AddTableRows(int step) {
  const int side = FrameSide();
  int y = 16 * step;
  for (const int slot : kScreenOrder) {
    AddTextButton(
        kNameButtonBase + slot, [slot] { PromptCsvFileName(kNameButtonBase + slot); }, 350, y, TableOfSlot(slot).label);
    AddText(500, y, u"%s       %s", ToWide(CsvFileName(slot)), ResultText(gCsvFileResults[slot]));
    // The on image is two numbers above the off one: side 1 gives 49020 for off and 49022 for on,
    // side 2 gives 49070 and 49072.
    AddImageButton(
        2 * (25 * side + gCsvFileEnabled[slot]) + kToggleImageBase, kToggleButtonBase + slot,
        [slot] { ToggleCsvFileEnabled(kToggleButtonBase + slot); }, 318, y);
    y += 2 * step;
  }
}

void AddRunButton(int id, void (*run)(), int x, int y, std::u16string_view text, std::u16string_view tooltip) {
  AddImageButton(kRunButtonImage, id, run, x, y);
  // Takes no id, so it has to follow directly on the button that it captions.
  AppendCaption(std::u16string(text));
  SetElementTooltip(id, tooltip);
}

void BuildCsvScreen(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Csv);
  // A negative height counts as 0, so that it cannot pull the run buttons up the screen.
  const int buttonHeight = std::max(ImageHeight(kRunButtonImage), 0);
  SelectFont(FONT_MEDIUM);
  AddText(350, 4 * step, u"Scenario Data Export/Import");
  SelectFont(FONT_EDITOR);
  AddScenarioInfo(step);
  SelectFont(FONT_MEDIUM);
  AddText(420, 13 * step, u"CSV Files");
  SelectFont(FONT_EDITOR);
  AddTableRows(step);
  SelectFont(FONT_MEDIUM);
  // Kept clear of the bottom strip on a short screen, where their place would fall below it.
  const int y = std::min(3 * step + 10 * buttonHeight, gCurrentPanel->height - kBottomStripHeight - buttonHeight);
  // With a step of 16 and buttons 40 high, y is 48 + 400 = 448 on a panel 768 high, but 500 - 29 -
  // 40 = 431 on one 500 high.
  AddRunButton(kExportButton, ExportCsvFiles, 160, y, u"Export To CSV", u"Export Scenario data to CSV files.");
  AddRunButton(kImportButton, ImportCsvFiles, 600, y, u"Import From CSV", u"Import Scenario data from CSV files.");
}

// The panel's frame and the bottom strip, as on the editor's other plain screens.
void DrawCsvScreenFrame(int window) { DrawEditorPlainBackground(window); }

}  // namespace

void RegisterCsvScreen() {
  RegisterPanel(kWindowCsv, BuildCsvScreen, 200);
  SetPanelDrawCallback(kWindowCsv, DrawCsvScreenFrame);
}

}  // namespace qv
