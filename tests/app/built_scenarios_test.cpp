/*
 * Takes the two built scenarios from the main menu through the scenario list to the map, and looks
 * at what the list shows on the way. The tests link the built game folder before the app starts,
 * then click by tooltip or text as a player would. The last test skips the menus and must arrive
 * at the same state, which a shared helper checks. Loading from the list raises a folder prompt,
 * so its answer has to be queued before the click that loads.
 */
#include "support/built_scenarios.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/panels.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/tooltip_pixels.h"

namespace qv {
namespace {

void ExpectOnTheMapOf(std::string_view scenario) {
  EXPECT_EQ(gGame.scenarioName, scenario);
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning);
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_FALSE(IsWindowOpen(kWindowMainMenu) || IsWindowOpen(kWindowScenarioList));
}

TEST(BuiltScenarioScreens, BothAreDescribedAndStartFromTheMainMenu) {
  for (const std::string_view scenario : {kSmolenskScenario, kCampaignScenario}) {
    // A new app for each scenario, so that the second one also begins at the main menu and not on
    // the map of the first.
    HeadlessApp app;
    LinkBuiltGameFolder(app.folder());
    app.Start();
    ASSERT_TRUE(ClickTooltip(kWindowMainMenu, u"Select a scenario"));
    ASSERT_TRUE(ClickText(kWindowScenarioList, FromUtf8(scenario)));
    EXPECT_TRUE(PanelShows(kWindowScenarioList, u"22 June 1941."));
    EXPECT_FALSE(PanelShows(kWindowScenarioList, u"** "));

    ScriptAcceptedPrompt();
    ASSERT_TRUE(ClickTooltip(kWindowScenarioList, u"Load the selected scenario."));
    ExpectOnTheMapOf(scenario);
  }
}

// The load closes the list and asks for the folder of the saves over the list's last picture, which must not show
// the tooltip of the button that started it.
TEST(BuiltScenarioScreens, TheFolderPromptIsNotShownOverTheTooltipOfTheLoadButton) {
  HeadlessApp app;
  LinkBuiltGameFolder(app.folder());
  app.Start();
  ASSERT_TRUE(ClickTooltip(kWindowMainMenu, u"Select a scenario"));
  ASSERT_TRUE(ClickText(kWindowScenarioList, FromUtf8(kSmolenskScenario)));
  const ElementHit load = FindByTooltip(kWindowScenarioList, u"Load the selected scenario.");
  // The pointer is first moved away and then onto the button, so that the hover starts afresh
  // wherever the last click left it.
  platform::ScriptPointerMove({0, 0});
  platform::ScriptPointerMove({load.x, load.y});
  RunInputScript();
  ASSERT_NE(HoveredTooltip(), nullptr);
  const TooltipPixels tooltip({load.x - 40, load.y - 60, load.x + 300, load.y + 60});
  // The tooltip must have been drawn before the load, or finding none of its pixels later would
  // prove nothing.
  ASSERT_GT(tooltip.Covered(), 100) << "no tooltip was drawn";

  // Starts at -1 so that the check for 0 fails if the look under the prompt never took place.
  int left = -1;
  // Queues itself again until the prompt is open, then counts the remaining tooltip pixels and
  // accepts the prompt. It is a std::function so that it can refer to itself, and it has to
  // outlive the click below, which plays the script.
  std::function<void()> lookUnderThePrompt = [&] {
    if (!IsWindowOpen(kWindowPrompt)) return platform::ScriptAction(lookUnderThePrompt);
    left = tooltip.Left();
    platform::ScriptKey(platform::Key::Return);
  };
  platform::ScriptAction(lookUnderThePrompt);
  ASSERT_TRUE(ClickTooltip(kWindowScenarioList, u"Load the selected scenario."));
  EXPECT_EQ(left, 0) << "pixels of the tooltip stayed under the prompt";
  ExpectOnTheMapOf(kSmolenskScenario);
}

// A paragraph of a description runs across the panel, as wide as the preview above it: none of its lines ends where
// the first word of the next, and the blank after it, would still have fitted.
TEST(BuiltScenarioScreens, DescriptionsFillTheWidthOfThePanel) {
  constexpr int kTextWidth = 400;
  constexpr int kLineStep = 16;
  for (const std::string_view scenario : {kSmolenskScenario, kCampaignScenario}) {
    SCOPED_TRACE(scenario);
    HeadlessApp app;
    LinkBuiltGameFolder(app.folder());
    app.Start();
    ASSERT_TRUE(ClickTooltip(kWindowMainMenu, u"Select a scenario"));
    ASSERT_TRUE(ClickText(kWindowScenarioList, FromUtf8(scenario)));
    const std::vector<std::string> texts = PanelTexts(kWindowScenarioList);
    auto line = std::find_if(texts.begin(), texts.end(),
                             [](const std::string& text) { return text.starts_with("22 June 1941."); });
    ASSERT_NE(line, texts.end());
    // Widths are measured in the selected font, so it must be chosen before the loop.
    SelectFont(FONT_SMALL);
    int lines = 0;
    for (; std::next(line) != texts.end(); ++line) {
      const ElementHit here = FindByText(kWindowScenarioList, FromUtf8(*line));
      const std::u16string next = FromUtf8(*std::next(line));
      const ElementHit below = FindByText(kWindowScenarioList, next);
      // The description ends where the next text belongs to another list or stands more than two
      // line steps, 32 pixels, lower.
      if (below.list != here.list || below.y - here.y > 2 * kLineStep) break;
      ++lines;
      if (below.y - here.y != kLineStep) continue;  // the next paragraph
      const std::u16string word = next.substr(0, next.find(u' '));
      EXPECT_GT(TextWidth(FromUtf8(*line) + u" " + word + u" "), kTextWidth) << *line;
    }
    // Guards against a loop that breaks off early and passes without having compared real lines.
    EXPECT_GT(lines, 3);
  }
}

TEST(BuiltScenarioScreens, AScenarioCanBeStartedPastTheMenus) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  ExpectOnTheMapOf(kSmolenskScenario);
}

}  // namespace
}  // namespace qv
