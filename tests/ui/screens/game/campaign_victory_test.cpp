/*
 * Tests the victory points window as a player reads it and as the editor changes it. The fixture
 * sets up two victory cities, one held by each side, and the tests click texts on the panel while
 * scripted integers and texts answer its prompts.
 */
#include "ui/screens/game/campaign_victory.h"

#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "game/data/sides.h"
#include "game/state/run_flags.h"
#include "game/turn/victory/victory_conditions.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

class CampaignVictoryScreenTest : public GameTest {
 protected:
  CampaignVictoryScreenTest() {
    AddLand({1, 1}, {9, 9}, kSideAxis);
    // Minsk is stored first, yet the screen lists Moscow first, since the Axis has still to take
    // it.
    gVictoryConditions.victoryCities = {{.city = AddCity("Minsk", {2, 2}, kSideAxis), .vp = 17},
                                        {.city = AddCity("Moscow", {8, 8}, kSideSoviet), .vp = 30}};
    RegisterPanel(kWindowVictoryPoints, DrawVictoryPointsScreen);
  }

  HeadlessGui gui;
};

TEST_F(CampaignVictoryScreenTest, PlayerSeesTheDefaultsAndTheCitiesStillToTakeFirst) {
  OpenPanel(kWindowVictoryPoints);
  const std::vector<std::string> texts = PanelTexts(kWindowVictoryPoints);
  EXPECT_THAT(texts, testing::IsSupersetOf({"Victory Points", "Axis High Watermark", "1-Oct-1942", "10 %"}));
  EXPECT_LT(std::ranges::find(texts, "Moscow"), std::ranges::find(texts, "Minsk"));
  // Outside the editor the percentage is plain text that takes no click, and no city has a removal
  // mark.
  EXPECT_FALSE(ClickText(kWindowVictoryPoints, u"10 %"));
  EXPECT_FALSE(PanelShows(kWindowVictoryPoints, u"[x]"));
}

TEST_F(CampaignVictoryScreenTest, EditorChangesADateWhollyOrNotAtAll) {
  gEditorActive = true;
  OpenPanel(kWindowVictoryPoints);
  // The first value answers the side prompt of the new entry. The three clicks then use up the
  // rest: 1946 is refused as a year, 1944-9-31 fails on the day, and 1944-9-30 is accepted.
  frontend.integers = {kSideSoviet, 1946, 1944, 9, 31, 1944, 9, 30};
  ASSERT_TRUE(ClickText(kWindowVictoryPoints, u"ADD SUDDEN VICTORY"));
  // Each click finds the entry by its old date, so this also proves that a refused attempt leaves
  // the year and month unchanged.
  for (int attempt = 0; attempt < 3; ++attempt) ASSERT_TRUE(ClickText(kWindowVictoryPoints, u"1 - Jun - 1942"));
  EXPECT_TRUE(PanelShows(kWindowVictoryPoints, u"30 - Sep - 1944"));
  EXPECT_TRUE(frontend.Saw(u"Enter Day for Sudden Victory (1..30)"));
}

TEST_F(CampaignVictoryScreenTest, EditorRemovesACityAndAddsItOnce) {
  gEditorActive = true;
  OpenPanel(kWindowVictoryPoints);
  // The first mark belongs to Moscow, the top row.
  ASSERT_TRUE(ClickText(kWindowVictoryPoints, u"[x]"));
  EXPECT_FALSE(PanelShows(kWindowVictoryPoints, u"Moscow"));
  frontend.texts = {u"Moscow", u"Moscow"};
  for (int attempt = 0; attempt < 2; ++attempt) ASSERT_TRUE(ClickText(kWindowVictoryPoints, u"ADD VICTORY CITY NAME"));
  // Minsk moves to index 0 and Moscow returns once at index 1, worth 10 instead of its earlier 30;
  // the second request adds nothing.
  ASSERT_EQ(gVictoryConditions.victoryCities.size(), 2U);
  EXPECT_EQ(gVictoryConditions.victoryCities[1].vp, 10);
}

}  // namespace
}  // namespace qv
