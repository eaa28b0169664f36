#include <gtest/gtest.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "game/data/air_group.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/theater_box.h"
#include "game/window_keys.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/theater_box_picker.h"
#include "ui/editor/toe/toe_editor.h"
#include "ui/screens/files/file_commands.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

constexpr int kFirstYearButton = 70015;
constexpr int kChainIdButton = 70026;

class ToeEditor : public testing::Test {
 protected:
  ToeEditor() { StartEditorOn(app, u"Drive on Smolensk", u"TOE(OB)"); }
  ~ToeEditor() override {
    gEditorActive = false;
    gToeEditor = {};
  }

  static void Select(ToeId id) { ASSERT_TRUE(ClickId(kWindowEditorToe, 100 + id)); }

  // Where a player clicks the count of a slot: the buttons of the QTY column, one a slot.
  static Point SlotCountButton(int slot) {
    const EngGui& list = *FindPanel(kWindowEditorToe)->elements;
    int seen = 0;
    for (const EngGuiElement& element : list.Elements()) {
      if (element.position.x != kQtyColumn || !element.callback || seen++ < slot) continue;
      const Rect at = list.ScreenBounds(element);
      return {(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    }
    ADD_FAILURE() << "no count button for slot " << slot;
    return {};
  }

  // Where a player clicks the first value of a column: the first button under its heading.
  static Point FirstButtonUnder(std::u16string_view heading) {
    const EngGui& list = *FindPanel(kWindowEditorToe)->elements;
    const EngGuiElement* head = nullptr;
    for (const EngGuiElement& element : list.Elements()) {
      if (head == nullptr && element.Text() == heading) head = &element;
      if (head == nullptr || element.position.x != head->position.x || element.position.y <= head->position.y ||
          !element.callback) {
        continue;
      }
      const Rect at = list.ScreenBounds(element);
      return {(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    }
    ADD_FAILURE() << "no button under " << ToUtf8(heading);
    return {};
  }

  static Point ExitButton() {
    const ElementHit exit = FindByTooltip(kWindowEditorToe, u"Exit Editor");
    return {exit.x, exit.y};
  }

  static constexpr int kQtyColumn = 60;
  HeadlessApp app;
};

TEST_F(ToeEditor, PromptsKeepTheirRangesAndThePickersWriteTheCurrentTemplate) {
  ASSERT_TRUE(IsWindowOpen(kWindowEditorToe));
  Select(5);
  ASSERT_EQ(gToeDisplayOb, 5);
  const int16_t year = gObList[5].firstYear;
  for (const char16_t* typed : {u"1938", u"1946"}) {
    ScriptAnswers({typed});
    ASSERT_TRUE(ClickId(kWindowEditorToe, kFirstYearButton));
    EXPECT_EQ(gObList[5].firstYear, year);
  }
  ScriptAnswers({u"1939"});
  ASSERT_TRUE(ClickId(kWindowEditorToe, kFirstYearButton));
  EXPECT_EQ(gObList[5].firstYear, 1939);

  const int count = gObList.size();
  ScriptAnswers({Format(u"%d", count)});
  ASSERT_TRUE(ClickId(kWindowEditorToe, kChainIdButton));
  EXPECT_NE(gObList[5].chainId, count);

  ASSERT_TRUE(ClickId(kWindowEditorToe, 70011));  // Type:
  ASSERT_TRUE(IsWindowOpen(kWindowPickToeType));
  ASSERT_TRUE(ClickText(kWindowPickToeType, u"Mountain Infantry"));
  EXPECT_TRUE(IsWindowOpen(kWindowEditorToe));
  EXPECT_EQ(gObList[5].type, kToeTypeMountainInfantry);

  ASSERT_TRUE(ClickId(kWindowEditorToe, 70010));  // Class:
  ASSERT_TRUE(ClickText(kWindowPickObClass, u"Multi-Role"));
  EXPECT_EQ(gObList[5].obClass, kToeClassMultiRole);
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"NO-DIVIDE"));
  EXPECT_EQ(gObList[5].divideMultiRole, 1);
}

TEST_F(ToeEditor, InsertClearsTheSlotAndDeleteMovesTheRestDown) {
  Select(7);
  const oblist_s seventh = gObList[7];
  const oblist_s eighth = gObList[8];
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"INSERT"));
  EXPECT_EQ(gObList[7].nat, 0);
  EXPECT_EQ(gObList[8].suffix.view(), seventh.suffix.view());
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"DELETE"));
  EXPECT_EQ(gObList[7].suffix.view(), seventh.suffix.view());
  EXPECT_EQ(gObList[8].suffix.view(), eighth.suffix.view());

  // Record 0 is never deleted, and its line is not highlighted.
  Select(0);
  const int count = gObList.size();
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"DELETE"));
  EXPECT_EQ(gObList.size(), count);

  // A table whose last stored slot is in use takes no insert, and the current template is not wiped.
  constexpr int kStoredSlots = 4096;
  gObList.resize(kStoredSlots);
  gObList[kStoredSlots - 1].nat = seventh.nat;
  Select(7);
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"INSERT"));
  EXPECT_EQ(gObList.size(), kStoredSlots);
  EXPECT_EQ(gObList[7].suffix.view(), seventh.suffix.view());
  EXPECT_EQ(gObList[7].nat, seventh.nat);
}

TEST_F(ToeEditor, CopyPicksAWholeTemplateOverTheCurrentOne) {
  Select(3);
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"COPY"));
  ASSERT_TRUE(IsWindowOpen(kWindowPickToe));
  EXPECT_TRUE(PanelShows(kWindowPickToe, u"PICK TOE(OB) TO COPY (3)"));
  ASSERT_TRUE(ClickId(kWindowPickToe, 100 + 9));
  EXPECT_TRUE(IsWindowOpen(kWindowEditorToe));
  EXPECT_EQ(gObList[3].suffix.view(), gObList[9].suffix.view());
  EXPECT_EQ(gToeDisplayOb, 3);
}

TEST_F(ToeEditor, TheChainViewListsHeadsAndCountsTheirUnits) {
  ToeId head = 0;
  for (ToeId id : ToeIds()) {
    if (gObList[id].chainId > 0 && gObList[gObList[id].chainId].chainLink < 1) {
      head = gObList[id].chainId;
      break;
    }
  }
  ASSERT_GT(head, 0);
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"SHOW TOE(OB) CHAINS"));
  ASSERT_TRUE(PanelShows(kWindowEditorToe, u"BACK TO TOE(OB) EDIT"));
  ASSERT_TRUE(ClickId(kWindowEditorToe, 100 + head));
  EXPECT_EQ(gToeEditor.chainSelected, head);
  EXPECT_TRUE(PanelShows(kWindowEditorToe, Format(u"OB Chain: %d", head)));
  EXPECT_TRUE(PanelShows(kWindowEditorToe, u"All Units:"));

  ScriptAnswers({u"1943"});
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"<add new entry>"));
  EXPECT_GE(gObList[head].chainYear[0], 1941);
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"ALL CHAINS"));
  EXPECT_TRUE(gToeEditor.chainOnlyBuildable);
  ASSERT_TRUE(ClickText(kWindowEditorToe, u"BACK TO TOE(OB) EDIT"));
  EXPECT_TRUE(PanelShows(kWindowEditorToe, u"SHOW TOE(OB) CHAINS"));
}

// A click beside the count's prompt reaches the exit button, and leaving empties the table that the count was asked
// for: the prompt goes with the editor, and its answer is written nowhere.
TEST_F(ToeEditor, LeavingTheEditorWhileACountIsAskedForClosesThePromptAndWritesNothing) {
  Select(5);
  ScriptClick(SlotCountButton(31));
  ScriptClick(ExitButton());
  ScriptText(u"y");  // "Leave Editor?"
  bool promptOutlivedTheEditor = false;
  ScriptAction([&promptOutlivedTheEditor] {
    promptOutlivedTheEditor = IsWindowOpen(kWindowPrompt);
    if (!promptOutlivedTheEditor) return;
    ScriptText(u"7");
    ScriptKey(Key::Return);
  });
  app.RunScript();

  EXPECT_FALSE(gEditorActive);
  EXPECT_EQ(gObList.size(), 0);
  EXPECT_FALSE(promptOutlivedTheEditor);
  EXPECT_FALSE(IsWindowOpen(kWindowEditorToe));
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
}

// The chain view asks for the year of a new entry and for an entry's cost, and writes the answer into the selected
// chain's head: leaving beside its prompt empties the table, and the answer is written nowhere.
TEST_F(ToeEditor, LeavingTheEditorWhileAChainEntryIsAskedForWritesNothing) {
  for (const bool cost : {false, true}) {
    SCOPED_TRACE(cost ? "cost of an entry" : "year of a new entry");
    if (!gEditorActive) {  // back in, as a player does
      gToeEditor = {};
      ASSERT_TRUE(ClickText(kWindowMainMenu, u"Editor"));
      ASSERT_TRUE(ClickText(kWindowEditorMain, u"LOAD SCENARIO"));
      LoadSelectedFile();
      ASSERT_TRUE(ClickText(kWindowEditorMain, u"TOE(OB)"));
    }
    ASSERT_TRUE(ClickText(kWindowEditorToe, u"SHOW TOE(OB) CHAINS"));
    ASSERT_GT(gToeEditor.chainSelected, 0);
    ScriptAnswers({u"1943"});
    ASSERT_TRUE(ClickText(kWindowEditorToe, u"<add new entry>"));
    const ElementHit asked = FindByText(kWindowEditorToe, u"<add new entry>");
    ASSERT_NE(asked.list, nullptr);
    ScriptClick(cost ? FirstButtonUnder(u"Cost") : Point{asked.x, asked.y});
    ScriptClick(ExitButton());
    ScriptText(u"y");  // "Leave Editor?"
    app.RunScript();

    EXPECT_FALSE(gEditorActive);
    EXPECT_EQ(gObList.size(), 0);
    EXPECT_FALSE(IsWindowOpen(kWindowPrompt));
    EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
  }
}

// Screens of the editor can stay open behind the one in front, and the report that the editor's functions work on can
// be built over them: leaving closes them all, so that none takes clicks over the main menu.
TEST_F(ToeEditor, LeavingTheEditorClosesEveryScreenOfItNotOnlyTheOneInFront) {
  Select(5);
  const Point count = SlotCountButton(31);
  const WindowKey leftOpen[] = {kWindowPickToeType, kWindowEditorDevices, kWindowCsv, kWindowCommandersReport};
  for (const WindowKey key : leftOpen) OpenPanel(key);
  ASSERT_EQ(gCurrentScreen, kWindowCommandersReport);

  ScriptText(u"y");  // "Leave Editor?"
  ASSERT_TRUE(ClickTooltip(kWindowEditorToe, u"Exit Editor"));
  EXPECT_FALSE(IsWindowOpen(kWindowEditorToe));
  for (const WindowKey key : leftOpen) EXPECT_FALSE(IsWindowOpen(key)) << key;
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));

  // Where the count of the last slot was, nothing asks for it.
  ScriptClick(count);
  app.RunScript();
  EXPECT_FALSE(IsWindowOpen(kWindowPrompt));
}

TEST_F(ToeEditor, TheTheaterBoxPickerListsTheMapAndTheGroupsOwnSidesBoxes) {
  ASSERT_GT(gTheaterBoxes.size(), 1);
  for (const int side : {kSideAxis, kSideSoviet}) {
    const std::vector<int> boxes = TheaterBoxesListedFor(side);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), 0);
    for (size_t i = 1; i < boxes.size(); ++i) EXPECT_EQ(gTheaterBoxes[boxes[i]].player, side);
  }
  AirGroupId group = 1;
  while (gAirGroups[group].player != kSideAxis) ++group;
  gEditAirGroup = group;
  gReturnScreen = kWindowEditorToe;
  const int box = TheaterBoxesListedFor(kSideAxis).back();
  OpenPanel(kWindowPickTheaterBox);
  ASSERT_TRUE(ClickId(kWindowPickTheaterBox, 100 + box));
  EXPECT_EQ(gAirGroups[group].theaterBox, box);
  EXPECT_TRUE(IsWindowOpen(kWindowEditorToe));
}

}  // namespace
}  // namespace qv
