/*
 * Brings a headless app from the main menu to one tab of the editor with a scenario loaded. A
 * click that finds nothing is recorded as a failure, but the later steps still run.
 */
#include "support/editor_session.h"

#include <gtest/gtest.h>

#include "engine/gfx/images.h"
#include "game/data/sides.h"
#include "game/save/save_folders.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "ui/image_ids.h"
#include "ui/screens/files/file_commands.h"

namespace qv {

void StartEditorOn(HeadlessApp& app, const std::u16string& scenario, std::u16string_view tab) {
  LinkBuiltGameFolder(app.folder());
  app.Start();
  CreateBlankTexture(16, 16, ExitImage(kSideAxis));
  CreateBlankTexture(16, 16, ExitImage(kSideSoviet));
  EXPECT_TRUE(ClickText(kWindowMainMenu, u"Editor"));
  EXPECT_TRUE(ClickText(kWindowEditorMain, u"LOAD SCENARIO"));
  // Set before the load, which takes no argument.
  gChosenSaveName = scenario;
  LoadSelectedFile();
  EXPECT_TRUE(ClickText(kWindowEditorMain, tab));
}

}  // namespace qv
