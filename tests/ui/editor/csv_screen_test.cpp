/*
 * Checks the editor's CSV tab, which names its files after the scenario and lets the user type
 * another name. The fixture sets the scenario's name and clears the file table before it opens the
 * tab, so the names start from "Smolensk". Typed names live outside the window and outlast it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "engine/gui/panels.h"
#include "game/csv/csv_run.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/dialogs/prompt_boxes.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"

namespace qv {
namespace {

class CsvScreenTest : public GameTest {
 protected:
  CsvScreenTest() {
    std::strcpy(gGame.scenarioName, "Smolensk");
    ClearCsvFileTable();
    gCsvFileEnabled.fill(0);
    gEditorActive = true;
    gScenarioLoaded = true;
    RegisterEditorWindows();
    BindInputBoxes();
    gCurrentScreen = kWindowEditorMain;
    OpenPanel(kWindowEditorMain);
    OpenCsvScreen();
  }
  ~CsvScreenTest() override { gEditorActive = false; }

  static bool Shows(std::u16string_view text) { return PanelShows(kWindowCsv, text); }

  HeadlessGui gui;
};

TEST_F(CsvScreenTest, TheTabNamesTheFilesAfterTheScenarioAndATypedNameClearsTheRowsOutcome) {
  EXPECT_TRUE(Shows(u"Scenario Name:    Smolensk"));
  EXPECT_TRUE(Shows(u"Smolensk_hexArt.csv       "));
  const auto texts = PanelTexts(kWindowCsv);
  EXPECT_LT(std::ranges::find(texts, "Pilot:"), std::ranges::find(texts, "Pilot Name:"));

  // Entry 17 is the hex art file. An outcome is set by hand so that its clearing can be seen.
  gCsvFileResults[17] = CsvResult::Success;
  // The keys are queued first because the click opens the prompt that reads them. The prompt
  // starts with the old name, so the x lands at its end.
  platform::ScriptText(u"x");
  platform::ScriptKey(platform::Key::Return);
  ASSERT_TRUE(ClickText(kWindowCsv, u"Hex Art:"));
  EXPECT_EQ(CsvFileName(17), "Smolensk_hexArt.csvx");
  EXPECT_EQ(gCsvFileResults[17], CsvResult::None);

  // A name typed earlier survives leaving and opening the tab again.
  OpenCsvScreen();
  EXPECT_TRUE(Shows(u"Smolensk_hexArt.csvx       "));
}

}  // namespace
}  // namespace qv
