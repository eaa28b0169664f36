/*
 * Walks through the production, air doctrine and battle site windows in one running scenario, by
 * clicks on texts and tooltips, and checks that the player ends on the map again. The steps share
 * one app and the global game data, so a step starts from the screens that the step before it
 * left. A failed ASSERT ends the walk, as the clicks after it would find no window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/windows.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/city.h"
#include "game/orders/production_survey.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/commands/screen_commands.h"

namespace qv {
namespace {

// One test, since starting the scenario takes most of its time.
TEST(ForcesScreens, OpenFromTheMapAndReturnToIt) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);

  ShowProductionScreen();
  EXPECT_TRUE(PanelShows(kWindowProduction, u"____ MANPOWER ____"));
  EXPECT_FALSE(PanelShows(kWindowProduction, u"____ CAPTURED ____"));
  ASSERT_TRUE(ClickTooltip(kWindowProduction, u" Factories."));
  EXPECT_TRUE(PanelShows(kWindowCityProduction, u"CAPACITY"));
  ASSERT_TRUE(ClickTooltip(kWindowCityProduction, u"Exit City Production List."));
  ASSERT_TRUE(ClickText(kWindowProduction, u"Production Charts"));
  ASSERT_TRUE(ClickTooltip(kWindowProduction, u"Exit Production Charts."));
  ASSERT_TRUE(ClickTooltip(kWindowProduction, u"Exit Production."));
  EXPECT_TRUE(IsWindowOpen(kWindowTopBar));

  const std::vector<FactorySite> sites = ListProductFactories(kAllAreasRow, kElementManpower);
  EXPECT_FALSE(sites.empty());
  // The projection looks up the figure behind a site, so the list must run from the largest to the
  // smallest; equal figures may stand in either order.
  EXPECT_TRUE(std::ranges::is_sorted(sites, std::greater(),
                                     [](FactorySite site) { return gCities[site.city].fNum[site.slot]; }));

  const auto own = std::ranges::find_if(gAirDocs, [](const airDoc_s& doc) { return doc.owner > 0; });
  ASSERT_NE(own, gAirDocs.end());
  // A start value of 4 makes sure that the 0 read back below was set by the click on Excellent.
  own->minWeather[kDirectiveGroundSupport] = 4;
  OpenHqAirDoctrine(own->owner);
  EXPECT_FALSE(PanelShows(kWindowAirDoctrine, u"V-WEAPON"));
  ASSERT_TRUE(ClickText(kWindowAirDoctrine, u"Excellent"));
  EXPECT_EQ(own->minWeather[kDirectiveGroundSupport], 0);
  ASSERT_TRUE(ClickTooltip(kWindowAirDoctrine, u"Exit air doctrine."));

  OpenBattleSiteFilter();
  EXPECT_TRUE(PanelShows(kWindowMultiPurpose, u"Hold (0)"));
  platform::ScriptClick({700, 300}, platform::Button::Right);
  app.RunScript();
  EXPECT_FALSE(IsWindowOpen(kWindowMultiPurpose));
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
}

}  // namespace
}  // namespace qv
