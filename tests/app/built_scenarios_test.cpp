#include "support/built_scenarios.h"

#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/window_keys.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"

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

TEST(BuiltScenarioScreens, AScenarioCanBeStartedPastTheMenus) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  ExpectOnTheMapOf(kSmolenskScenario);
}

}  // namespace
}  // namespace qv
