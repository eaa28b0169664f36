/*
 * Plays scripted keys and pointer moves into a headless app and checks the main menu and the
 * screens behind it, the keys that act on a running game, and the messages and prompts shown over
 * them. The fixture starts the app on its main menu, and ShowMap puts a blank map and top bar on
 * view where a game is needed. Questions and prompts hold up the caller and play the queue
 * themselves, so replies, and the actions that look at the screen meanwhile, are queued before the
 * call that asks. Options, preferences and window state are globals, read directly afterwards.
 */
#include <gmock/gmock.h>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/log/messages.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/tooltip_pixels.h"
#include "ui/dialogs/message_box.h"
#include "ui/image_ids.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/options_screen.h"
#include "ui/shell/app_state.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs
using testing::Contains;

class Menus : public GameTest {
 protected:
  Menus() { Start(); }
  ~Menus() override {
    gDefaultGameOptions.clear();
    gUnitTypeHighlight = 0;
    gGameInProgress = gStickyCtrl = false;
  }

  // Kept apart from the constructor so that a test can stop the app and start it again, with the
  // blank images made anew each time.
  void Start() {
    app.Start();
    // Image buttons need an image.
    for (const int image :
         {LargeExitImage(kSideAxis), ExitImage(kSideAxis), kOptionOffImage, kOptionOnImage, kOptionActionImage}) {
      CreateBlankTexture(16, 16, image);
    }
  }

  // A game on view, whose map and top bar are blank.
  static void ShowMap() {
    // The panels are registered without anything to build their contents, and this has to happen
    // before ReturnToMap brings them up.
    for (const WindowKey key : {kWindowMap, kWindowTopBar}) RegisterPanel(key, nullptr, 200);
    gMapActive = true;
    ReturnToMap(kWindowMainMenu);
  }

  // Only queues its input: the prompt that the next click opens plays it. Running the script here
  // would use the text up before there was a prompt to take it.
  static void Answer(std::u16string_view text) {
    ScriptWait(1000);
    ScriptText(text);
    ScriptKey(Key::Return);
  }

  // The result tells whether there was such a control to click, which is how a test sees that an
  // option is locked.
  static bool ClickOption(OptionId option, Side side) {
    return ClickId(kWindowGameOptions, OptionControlId(option, side));
  }

  // Adds a text button with a tooltip to the current panel and rests the pointer on it: whether its tooltip shows.
  static bool HoverNewButton(std::u16string_view label, std::u16string_view tooltip) {
    // The button goes to gCurrentPanel, so the caller has to set that first.
    const ElementRef button = AddTextButton(
        kAutoId, [] {}, 100, 40, label);
    button.Tooltip(tooltip);
    const Rect at = button.List()->ScreenBounds(*button.Get());
    // Starts from the corner so that the second move really enters the button, even if an earlier
    // case left the pointer on the same spot.
    ScriptPointerMove({0, 0});
    ScriptPointerMove({at.left + 2, at.top + 2});
    RunInputScript();
    return HoveredTooltip() != nullptr;
  }

  void Press(Key key) {
    ScriptKey(key);
    app.RunScript();
  }

  void Type(std::u16string_view keys) {
    ScriptText(keys);
    app.RunScript();
  }

  HeadlessApp app;
};

TEST_F(Menus, ChoicesSurviveARestart) {
  ClickText(kWindowMainMenu, u"Difficulty: NORMAL");
  ClickText(kWindowMainMenu, u"Soviet: Human");
  app.Stop();
  // With the options in memory gone, the texts checked below can come only from what was stored
  // before the restart.
  gDefaultGameOptions.clear();
  Start();
  EXPECT_THAT(PanelTexts(kWindowMainMenu), testing::IsSupersetOf({"Difficulty: CHALLENGING", "Soviet: Computer"}));
}

TEST_F(Menus, OptionsLinkFogOfWarAndTurnCustom) {
  ClickText(kWindowMainMenu, u"Game Options");
  const PlayerOptions& soviet = gDefaultGameOptions[kSideSoviet];
  // Hiding movement needs fog of war, so this switches on both, for the clicked side alone.
  // Switching fog of war off afterwards takes the hidden movement with it.
  ClickOption(OptionId::MovementFogOfWar, kSideSoviet);
  EXPECT_EQ(soviet.fogOfWar, 1);
  EXPECT_EQ(gDefaultGameOptions[kSideAxis].fogOfWar, 0);
  ClickOption(OptionId::FogOfWar, kSideSoviet);
  EXPECT_EQ(soviet.movementFogOfWar, 0);

  // 401 is out of range and leaves the level at 100, while 150 is taken as typed.
  for (const auto& [answer, level] : {std::pair(u"401", 100), std::pair(u"150", 150)}) {
    Answer(answer);
    ClickOption(OptionId::MoraleLevel, kSideSoviet);
    EXPECT_EQ(soviet.moraleLevel, level);
  }
  // The level of 150 no longer matches a preset, so the difficulty reads CUSTOM; clicking it goes
  // back to NORMAL.
  EXPECT_TRUE(ClickText(kWindowGameOptions, u"CUSTOM"));
  EXPECT_TRUE(PanelShows(kWindowGameOptions, u"NORMAL"));

  Press(Key::Escape);
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
}

TEST_F(Menus, RunningGameIsResetWithoutChangingItsPlayersAndLockedByEmail) {
  ShowMap();
  gGame.options[kSideSoviet].computerRun = 1;
  gGame.options[kSideSoviet].adminLevel = 150;
  OpenScreenOverMap(kWindowGameOptions, false);
  // The level of 150 returns to its default of 100, but who plays the side is not an option to be
  // reset, so the computer keeps the Soviets.
  ClickOption(OptionId::ResetToDefault, kSharedOptions);
  EXPECT_EQ(gGame.options[kSideSoviet].adminLevel, 100);
  EXPECT_TRUE(gGame.IsComputerRun(kSideSoviet));

  gGame.pbemGame = true;
  // The flag was set directly, so the window has to be rebuilt before its controls reflect the
  // lock.
  InvalidateWindow(kWindowGameOptions);
  EXPECT_TRUE(PanelShows(kWindowGameOptions, u"O p t i o n s    L o c k e d"));
  EXPECT_FALSE(ClickOption(OptionId::FogOfWar, kSideAxis));
  EXPECT_FALSE(ClickText(kWindowGameOptions, u"Morale Level"));
}

TEST_F(Menus, PreferencesClampAndCycle) {
  ClickText(kWindowMainMenu, u"Preferences");
  // Too small a number is raised to the lowest allowed speed, stored as 1000, and not refused.
  Answer(u"0.5");
  ClickText(kWindowPreferences, u"4.00");
  EXPECT_EQ(gPreferences.scrollSpeed, 1000);

  ScriptWait(1000);
  // Escape gives up the entry, and the volume keeps its old value of 10.
  ScriptKey(Key::Escape);
  ClickText(kWindowPreferences, u"10");
  EXPECT_EQ(gPreferences.musicVolume, 10);

  // Each click gives the button its next label, so finding the labels in this order proves the
  // cycle, including the wrap from MAX-IN to MAX-OUT.
  for (const auto* zoom : {u"IN", u"MAX-IN", u"MAX-OUT", u"OUT"}) EXPECT_TRUE(ClickText(kWindowPreferences, zoom));
  EXPECT_EQ(gPreferences.startingZoomLevel, 4);
}

TEST_F(Menus, PageTitlesStandWhereEachPageHasThem) {
  struct Page {
    std::u16string_view menuButton;
    WindowKey window;
    std::u16string_view title;
    bool centred;  // on (378, 20); otherwise its top left corner is there
  };
  const Page pages[] = {
      {u"Game Options", kWindowGameOptions, u"Game Options", true},
      {u"Preferences", kWindowPreferences, u"User Preferences", true},
      {u"Credits", kWindowCredits, u"Credits", false},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(ToUtf8(page.title));
    ASSERT_TRUE(ClickText(kWindowMainMenu, page.menuButton));
    // Text is measured in the selected font, so the titles' font has to be chosen before their
    // width and height are taken.
    SelectFont(FONT_LARGE);
    // FindByText gives the middle of the text. A title 80 wide whose left edge is at 378 is thus
    // found at 378 + 40 = 418, while a centred one is found at 378 itself.
    const int halfWidth = page.centred ? 0 : TextWidth(page.title) / 2;
    const int halfHeight = page.centred ? 0 : TextHeight() / 2;
    const ElementHit title = FindByText(page.window, page.title);
    EXPECT_NEAR(title.x, 378 + halfWidth, 1);
    EXPECT_NEAR(title.y, 20 + halfHeight, 1);
    // Goes back to the main menu, where the next pass looks for its button.
    Press(Key::Escape);
  }
}

TEST_F(Menus, HotKeyListLeavesGameKeysOutInTheEditor) {
  ShowMap();
  OpenScreenOverMap(kWindowHotKeyList);
  EXPECT_THAT(PanelTexts(kWindowHotKeyList), Contains("shift-O"));
  gEditorActive = true;
  InvalidateWindow(kWindowHotKeyList);
  EXPECT_THAT(PanelTexts(kWindowHotKeyList), testing::Not(Contains("shift-O")));
  EXPECT_THAT(PanelTexts(kWindowHotKeyList), Contains("SCENARIO EDIT HOT KEYS"));
  Press(Key::Escape);
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

TEST_F(Menus, KeysFollowTheStateOfTheGame) {
  Type(u"z");
  // The key pressed before ShowMap must have changed nothing; the same key switches the setting
  // once a game is up.
  EXPECT_EQ(gPreferences.unitCounterInfo, 1) << "no game is up";
  ShowMap();
  Type(u"z");
  EXPECT_EQ(gPreferences.unitCounterInfo, 0);

  // Stands in for a held Ctrl key, under which a digit picks the unit type to highlight and the
  // same digit again switches it off.
  gStickyCtrl = true;
  Type(u"3");
  EXPECT_EQ(gUnitTypeHighlight, 3);
  Type(u"3");
  EXPECT_EQ(gUnitTypeHighlight, 0);
  gStickyCtrl = false;

  // The question is open when z is played, so the key does not get through to the map, and y then
  // answers it.
  ScriptText(u"zy");
  EXPECT_TRUE(ShowMessageModeless(u"Sure ?"));
  gGame.computerTurnActive = true;
  Type(u"z");
  EXPECT_EQ(gPreferences.unitCounterInfo, 0);
}

TEST_F(Menus, EscapeLeavesTheOrderThatIsBeingCarriedOutAlone) {
  ShowMap();
  gGame.selectedStack.Add(1, true);
  // While an order is being carried out, Escape must not drop the selection that the order works
  // on; once this is back at 0 it clears it.
  gMapActionBusy = 1;
  Press(Key::Escape);
  EXPECT_EQ(gGame.selectedStack.count, 1);
  gMapActionBusy = 0;
  Press(Key::Escape);
  EXPECT_EQ(gGame.selectedStack.count, 0);
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning);
}

TEST_F(Menus, EscapeAnswersNoAndReachesNothingBehindTheQuestion) {
  ShowMap();
  gGame.selectedStack.Add(1, true);
  gHoverText = u"Clear - 12, 34";
  // Taken before the question so that its whole duration is measured. The reply is already queued,
  // so it should close well within a second.
  const std::uint32_t start = NowMs();
  ScriptKey(Key::Escape);
  EXPECT_FALSE(ShowMessage(u"Exit the Scenario ?"));
  EXPECT_LT(NowMs() - start, 1000) << "the question waited for a button";
  EXPECT_EQ(gGame.selectedStack.count, 1);
  EXPECT_TRUE(gHoverText.empty()) << "the hex's description stayed in the picture under the question";
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
}

TEST_F(Menus, QuestionAskedFromABarButtonLeavesItsTooltipOutOfThePicture) {
  ShowMap();
  // Set by hand, because the blank top bar has no button on which the pointer could rest.
  gTooltipDue = true;
  ScriptKey(Key::Escape);
  EXPECT_FALSE(ShowMessage(u"Create Depot Here ?"));
  EXPECT_FALSE(gTooltipDue) << "the tooltip of the button that asked stayed in the picture under the question";
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
}

// The question closes the screen that asked it and is shown over that screen's last picture: every pixel that the
// tooltip of the asking button covered is the screen's again while the question waits.
TEST_F(Menus, QuestionIsShownOverAPictureWithoutTheTooltipOfTheButtonThatAsked) {
  constexpr auto kScreen = static_cast<WindowKey>('q');
  struct Case {
    WindowKey front;
    WindowKey buttons;
  };
  // The two cases differ in where the button sits: in the top bar while the map is the window in
  // front, or on the very screen that closes for the question.
  for (const Case& asked : {Case{kWindowMap, kWindowTopBar}, Case{kScreen, kScreen}}) {
    SCOPED_TRACE(static_cast<char>(asked.buttons));
    if (asked.front == kWindowMap) {
      ShowMap();
    } else {
      // The map and top bar opened by the first case would otherwise still be there behind the
      // test's own screen.
      ClosePanel(kWindowMap);
      ClosePanel(kWindowTopBar);
      OpenPanel(kScreen, nullptr, 200);
      gCurrentScreen = kScreen;
    }
    gCurrentPanel = FindPanel(asked.buttons);
    ASSERT_TRUE(HoverNewButton(u"Delete", u"Delete this save game."));

    // The top left of the screen, which the question in the middle leaves in view.
    const TooltipPixels tooltip({0, 0, 500, 300});
    // Makes sure that there was a tooltip to begin with; without one, zero pixels left over would
    // prove nothing.
    ASSERT_GT(tooltip.Covered(), 100) << "no tooltip was drawn";
    // Starts at -1 so that the check for 0 fails if the action never runs.
    int left = -1;
    // Queued ahead of Escape so that the pixels are counted while the question is still on the
    // screen.
    ScriptAction([&] { left = tooltip.Left(); });
    ScriptKey(Key::Escape);
    EXPECT_FALSE(ShowMessage(u"Delete save file?"));
    EXPECT_EQ(left, 0) << "pixels of the tooltip stayed under the question";
    EXPECT_TRUE(IsWindowOpen(asked.front));
  }
}

// A prompt, or a question that leaves the screen open, is shown over the screen, which keeps being drawn: the
// tooltip of the button that asked goes, as when the pointer leaves the button.
TEST_F(Menus, PromptOrQuestionOverTheScreenTakesDownTheTooltipOfTheButtonThatAsked) {
  constexpr auto kScreen = static_cast<WindowKey>('q');
  struct Case {
    const char* asks;
    void (*ask)();
  };
  for (const Case& asked : {Case{"prompt", [] { EXPECT_EQ(PromptInteger(u"Enter Email :"), 0); }},
                            Case{"question", [] { EXPECT_FALSE(ShowMessageModeless(u"Load this game?")); }}}) {
    SCOPED_TRACE(asked.asks);
    OpenPanel(kScreen, nullptr, 200);
    gCurrentScreen = kScreen;
    gCurrentPanel = FindPanel(kScreen);
    ASSERT_TRUE(HoverNewButton(u"EMAIL", u"Click to edit EMAIL"));

    const TooltipPixels tooltip({0, 0, 500, 300});
    ASSERT_GT(tooltip.Covered(), 100) << "no tooltip was drawn";
    int left = -1;
    ScriptAction([&] { left = tooltip.Left(); });
    // Escape ends both kinds of dialog: the prompt returns 0 and the question returns false, as
    // the two cases check.
    ScriptKey(Key::Escape);
    asked.ask();
    EXPECT_EQ(left, 0) << "pixels of the tooltip stayed under the " << asked.asks;
    EXPECT_EQ(HoveredTooltip(), nullptr) << "the tooltip came back without the pointer moving";
    // The next case opens the same screen afresh, without this case's button on it.
    ClosePanel(kScreen);
  }
}

TEST_F(Menus, TimedMessageStaysForTheDelayAndLeavesNoTrace) {
  ClosePanel(kWindowMainMenu);
  // Fills the screen with a single colour, so that a pixel changed by the message shows up in the
  // count. The main menu is closed first, as it would cover that colour.
  ClearBackBuffer(0xFF123456);
  const auto untouched = [] { return CountScreenPixels(ScreenRect(), 0xFF123456) == ScreenWidth() * ScreenHeight(); };
  const std::uint32_t start = NowMs();
  // Runs while the message is up and must find the screen changed; the same test after the message
  // has gone must find every pixel restored.
  ScriptAction([&] { EXPECT_FALSE(untouched()); });
  ShowTimedMessage(u"Not enough admin points");
  EXPECT_TRUE(IsScriptFinished());
  EXPECT_NEAR(NowMs() - start, 2000, 50);
  EXPECT_TRUE(untouched());
}

TEST_F(Menus, WaitingMessageEndsOnAKeyOrOnQuitting) {
  // The message has no time limit of its own: it must still be waiting when the key comes after a
  // minute.
  ScriptWait(60'000);
  ScriptText(u"k");
  ShowMessageAndWait(u"Read this");
  EXPECT_TRUE(IsScriptFinished());

  // A request to close the app reaches it even while a message waits. The y confirms quitting, and
  // the wait has to end then instead of holding on for another key.
  ScriptEvent({.kind = Event::Kind::CloseRequested});
  ScriptText(u"y");
  ShowMessageAndWait(u"Read this");
  EXPECT_FALSE(gAppRunning);
}

}  // namespace
}  // namespace qv
