/*
 * Checks the program around the game: starting, quitting, questions asked on top of other
 * questions, keep-alive calls, the splash bar, tooltips, resizing and scrolling at the window's
 * edge. The tests queue input events and let RunScript, a modal question or KeepAlive itself
 * consume them in order, which decides which question receives a key. Most start a HeadlessApp and
 * put a small panel in place of the main menu. The edge scroll test calls a plain function and
 * needs no app.
 */
#include <gmock/gmock.h>

#include "app/edge_scroll.h"
#include "engine/dialogs/prompts.h"
#include "engine/files/game_folder.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "platform/files/files.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/dialogs/message_box.h"
#include "ui/shell/app_state.h"
#include "ui/shell/keep_alive.h"
#include "ui/shell/screen_layout.h"
#include "ui/shell/splash.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs
using testing::HasSubstr;

constexpr WindowKey kTestPanel = 'L';

void ScriptCloseBox() { ScriptEvent({.kind = Event::Kind::CloseRequested}); }

// Shows a button in place of the main menu.
void OpenTestPanel(const ClickHandler& onClick = nullptr) {
  ClosePanel(kWindowMainMenu);
  // The builder keeps its own copy of the handler, so it does not depend on the argument, which
  // may be a temporary that is gone after this call.
  OpenPanelCentered(kTestPanel, [onClick] { AddTextButton(1, onClick, 100, 100, u"Button"); });
  gCurrentScreen = kTestPanel;
}

TEST(ApplicationTest, CloseBoxAsksAndQuittingSavesTheSettings) {
  HeadlessApp app;
  app.Start();
  OpenTestPanel();
  ScriptCloseBox();
  // Queued between the close request and the answer, so it runs while the question is on the
  // screen.
  ScriptAction([] { EXPECT_TRUE(PanelShows(kWindowMessage, u"Exit the game ?")); });
  ScriptText(u"n");
  app.RunScript();
  EXPECT_TRUE(gAppRunning);
  EXPECT_TRUE(IsWindowOpen(kTestPanel));

  ScriptCloseBox();
  ScriptText(u"y");
  app.RunScript();
  EXPECT_FALSE(gAppRunning);
  // The settings files are looked at after Stop, once the program has shut down completely.
  app.Stop();
  EXPECT_EQ(FileSize(MakePath(Folder::Save, u"qelpref.dat")), 800);
  EXPECT_EQ(FileSize(MakePath(Folder::Save, u"qelgame.dat")), 800);
}

TEST(ApplicationTest, ExitQuestionDoesNotAnswerTheQuestionUnderIt) {
  HeadlessApp app;
  app.Start();
  OpenTestPanel();
  ScriptCloseBox();
  // The keys are used up from the top question down: "n" keeps the program running and "y" then
  // answers the turn question.
  ScriptText(u"ny");
  EXPECT_TRUE(ShowMessage(u"End Your Turn ?"));

  ScriptCloseBox();
  // This time "y" confirms the exit, so the turn question beneath it comes back unconfirmed even
  // though nobody answered it.
  ScriptText(u"y");
  EXPECT_FALSE(ShowMessage(u"End Your Turn ?"));
}

TEST(ApplicationTest, ExitQuestionCanBeAnsweredOverAPrompt) {
  HeadlessApp app;
  app.Start();
  OpenTestPanel();
  ScriptText(u"4");
  ScriptCloseBox();
  // The "n" goes to the exit question and the "2" to the prompt, which kept its "4" meanwhile and
  // so returns 42.
  ScriptText(u"n2");
  ScriptKey(Key::Return);
  EXPECT_EQ(PromptInteger(u"Number"), 42);
}

TEST(ApplicationTest, QuestionAskedFromInsideAKeepAliveGetsItsAnswer) {
  HeadlessApp app;
  app.Start();
  bool answer = false;
  OpenTestPanel([&] { answer = ShowMessage(u"Sure ?"); });
  // The script is played by KeepAlive alone, not by RunScript, so the handler asks its question
  // from inside a keep-alive call and needs that question to read the "y" itself.
  ScriptClick({105, 105});
  ScriptText(u"y");
  while (!IsScriptFinished()) KeepAlive();
  EXPECT_TRUE(answer);
}

// Work that a click on a window starts keeps the program alive as it goes, and is not started again by that click.
TEST(ApplicationTest, ClickThatStartsLongWorkIsNotHandledAgainByItsKeepAlive) {
  HeadlessApp app;
  app.Start();
  OpenTestPanel();
  int started = 0;
  SetPanelClickCallback(kTestPanel, [&](int, int, int) {
    ++started;
    // This nested call handles input while the click is still being processed. If the click were
    // still pending, the callback would be entered again and the count would pass 1.
    KeepAlive();
    return kInputHandled;
  });
  const Rect panel = GetWindowGeometry(FindWindowIndex(kTestPanel));
  ScriptClick({panel.left + 5, panel.bottom - 5});
  app.RunScript();
  EXPECT_EQ(started, 1);
}

TEST(ApplicationTest, ThrottledKeepAliveAbandonsTheComputersTurnOnlyWhenDue) {
  HeadlessApp app;
  app.Start();
  const ScopedValue computerTurn(gGame.computerTurnActive, true);
  gAppRunning = false;
  ThrottleKeepAlive(true);
  // The limit is exclusive: after exactly 3000 ms the call does nothing, and one millisecond more
  // makes it due, so that it throws because the program is no longer running.
  SleepMs(3000);
  EXPECT_NO_THROW(KeepAliveIfDue());
  SleepMs(1);
  EXPECT_THROW(KeepAliveIfDue(), ExitException);
  ThrottleKeepAlive(false);
}

TEST(ApplicationTest, SplashBarGrowsByTheStepsOfThePreviousStart) {
  HeadlessApp app;
  // A damaged step file must not stop the start; a file of the full size stands in its place
  // afterwards.
  app.folder().Write("dat/splashTime.dat", "damaged");
  app.Start();
  EXPECT_EQ(FileSize(MakePath(Folder::Data, u"splashTime.dat")), 32'812);

  const auto barWidths = [] {
    std::vector<int> widths;
    BeginSplash();
    for (int step = 0; step < 4; ++step) {
      ClearBackBuffer(kBlack);
      DrawProgressBar();
      // Counts the pixels of the bar's colour in a strip one pixel high, which gives the bar's
      // width at this step.
      widths.push_back(CountScreenPixels({0, 610, ScreenWidth(), 611}, 0xd6d6d6));
    }
    EndSplash();
    return widths;
  };
  // With no earlier count the bar goes from nothing to its full 410 pixels at once. The second run
  // knows that there were 4 steps and grows by quarters, rounded down: 410 / 4 gives 102, then 205
  // and 307.
  RemoveFile(MakePath(Folder::Data, u"splashTime.dat"));
  EXPECT_THAT(barWidths(), testing::ElementsAre(0, 410, 410, 410));
  EXPECT_THAT(barWidths(), testing::ElementsAre(0, 102, 205, 307));
}

TEST(ApplicationTest, DeveloperModeNeedsItsFile) {
  HeadlessApp app;
  app.Start("-debugMode x-bDumpy");
  EXPECT_TRUE(gCombatMessageDump);
  EXPECT_EQ(ToUtf8(gEngine.windowName), "Quorvane 2  v2.0.0");
  app.Stop();

  // An empty file is enough, as its presence alone turns the switch on. Without it the same switch
  // left the window's name unchanged above.
  app.folder().Write("dat/developer.txt", "");
  app.Start("-debugMode");
  EXPECT_THAT(ToUtf8(gEngine.windowName), HasSubstr("DEBUG MODE"));
}

TEST(ApplicationTest, StartWithoutMarkerOrFontSaysWhatIsWrong) {
  HeadlessApp app;
  app.folder().Write("dat/GuiFonts.json", "{}");
  EXPECT_THAT([&] { app.Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("GuiFonts.json")));
  SetGameFolder({});
  EXPECT_THAT([&] { app.Start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("qrfind.txt")));
}

TEST(ApplicationTest, TooltipIsDueAfterRestingAndUntilThePointerMoves) {
  HeadlessApp app;
  app.Start();
  OpenTestPanel();
  ScriptPointerMove({300, 300});
  app.RunScript();
  EXPECT_FALSE(gTooltipDue);
  app.Tick(4);
  EXPECT_TRUE(gTooltipDue);
  // A single pixel of movement is enough to call the tooltip off.
  ScriptPointerMove({301, 300});
  app.RunScript();
  EXPECT_FALSE(gTooltipDue);
}

TEST(ApplicationTest, ResizeCentresAScreenThatCoversTheMap) {
  HeadlessApp app;
  app.Start();
  OpenTestPanel();
  gMapCovered = true;
  // The layout keeps its 1920 by 1080 size and is centred: (2560 - 1920) / 2 = 320 and (1440 -
  // 1080) / 2 = 180. The panel moves along with it.
  ScriptResize({2560, 1440});
  app.RunScript();
  EXPECT_EQ((Rect{gLayout.left, gLayout.top, gLayout.left + gLayout.width, gLayout.bottom}),
            (Rect{320, 180, 2240, 1260}));
  EXPECT_TRUE(IsWindowOpen(kTestPanel));
  EXPECT_EQ((Point{FindPanel(kTestPanel)->x, FindPanel(kTestPanel)->y}), (Point{320, 180}));
}

TEST(EdgeScrollTest, ZoneRunsFromTheEdgeToJustShortOfTheReach) {
  const Rect window{100, 100, 500, 400};
  // With a reach of 80, x = 21 lies 79 pixels left of the window and scrolls, while x = 20 lies 80
  // away and does not. One pixel inside the left edge, at 101, is already outside the zone. The
  // right and bottom edges are exclusive, so 499 counts as on the edge. In the corner at 499, 399
  // the horizontal direction wins.
  const std::pair<Point, Point> cases[] = {{{21, 0}, {-1, 0}},   {{20, 200}, {0, 0}},  {{101, 200}, {0, 0}},
                                           {{499, 399}, {1, 0}}, {{580, 479}, {0, 1}}, {{200, 100}, {0, -1}}};
  for (const auto& [pointer, direction] : cases)
    EXPECT_EQ(EdgeScrollDirection(pointer, window, 80), direction) << pointer.x;
}

}  // namespace
}  // namespace qv
