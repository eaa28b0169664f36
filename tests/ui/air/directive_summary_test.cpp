/*
 * Drives the air directive summary window through a headless GUI and checks its rows, its totals
 * and the two ways from it to the map. The fixture writes sorties and losses by day into gAirTask
 * and one battle record before it opens the window, so a test starts from a finished panel. The
 * tests click by text or tooltip and then read global game state, which is why the destructor sets
 * the selected directives back to 0.
 */
#include <gmock/gmock.h>

#include <span>

#include "engine/gui/panels.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/state/selection.h"
#include "support/aog_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/air/directive_editor.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

// Two Axis directives that have flown, one of which has a battle, and a Soviet one.
class AirDirectiveSummaryTest : public AogTest {
 protected:
  // Members are constructed before this body runs, in the order of their declaration, so the
  // fleets exist before the directives and the ids are valid here.
  AirDirectiveSummaryTest() {
    gGame.side = kSideAxis;
    MakeSolidImage(ExitImage(kSideAxis), 30, 30, kWhite);
    gGame.mapMode = MapMode::AirPlanning;
    // Days are summed by the window: 10 + 20 gives the attack row's 30 sorties and 1 + 2 its 3
    // losses. With recon's 5 the total is 35.
    gAirTask[attack].sorties = {10, 20};
    gAirTask[attack].losses = {1, 2};
    gAirTask[recon].sorties = {5};
    gAirTask[recon].enemyLosses = {4};
    gAirTask[recon].inactive = 1;
    // No Axis row or total comes near 999, so that text would betray a Soviet directive in the
    // list.
    gAirTask[enemy].sorties = {999};
    gCurrentBattle = AllocateBattleRecord();
    battleRecord_s& battle = CurrentBattle();
    battle.x = 31;
    battle.y = 24;
    battle.result = kBattleGroundBombed;
    // This id ties the battle to the attack, whose row then counts 1 battle while recon's counts
    // 0.
    battle.airDirective = static_cast<std::uint16_t>(attack);
    OpenPanel(kWindowAirDirectiveSummary, BuildAirDirectiveSummaryWindow);
  }
  ~AirDirectiveSummaryTest() override { gSelectedAirDirective = gBattleSiteDirective = 0; }

  const HeadlessGui gui;
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId soviets = AddAirArmy("VVS West", {40, 20}, kSideSoviet);
  const DirectiveId attack = AddDirective(fleet, kDirectiveGroundAttack);
  const DirectiveId recon = AddDirective(fleet, kDirectiveRecon);
  const DirectiveId enemy = AddDirective(soviets, kDirectiveSuperiority);
};

TEST_F(AirDirectiveSummaryTest, ListsTheSidesDirectivesWithTheirTotals) {
  const std::vector<std::string> texts = PanelTexts(kWindowAirDirectiveSummary);
  const std::string attackRow[] = {"1", "GND ATTACK", "ACTIVE", "1", "30", "3", "0"};
  const std::string reconRow[] = {"2", "RECON", "INACTIVE", "0", "5", "0", "4"};
  const std::string totals[] = {"TOTAL", "1", "35", "3", "4"};
  for (const auto& row : {std::span<const std::string>(attackRow), std::span<const std::string>(reconRow),
                          std::span<const std::string>(totals)}) {
    auto at = std::ranges::find(texts, row.front());
    ASSERT_NE(at, texts.end()) << row.front();
    for (const std::string& cell : row) {
      // The search goes on from the last cell found, so the cells must come in this order, though
      // other texts may stand between them. Once one is missing, the rest of the row fails too.
      at = std::find(at, texts.end(), cell);
      EXPECT_NE(at, texts.end()) << cell << " in the row of " << row.front();
    }
  }
  EXPECT_THAT(texts, testing::Not(testing::Contains("999")));
}

TEST_F(AirDirectiveSummaryTest, ADirectiveLeadsToItsBattlesOnTheMap) {
  ASSERT_TRUE(ClickText(kWindowAirDirectiveSummary, u"GND ATTACK"));
  EXPECT_EQ(gBattleSiteDirective, attack);
  EXPECT_EQ(gSelectedAirDirective, attack);
  EXPECT_EQ(gGame.mapMode, MapMode::ShowBattles);
  EXPECT_FALSE(IsWindowOpen(kWindowAirDirectiveSummary));
}

TEST_F(AirDirectiveSummaryTest, ShowOnMapKeepsTheResultsOnTheMapUntilTheSummaryIsLeft) {
  ASSERT_TRUE(ClickText(kWindowAirDirectiveSummary, u"SHOW ON MAP"));
  EXPECT_TRUE(gGame.showDirectiveResults);
  EXPECT_FALSE(IsWindowOpen(kWindowAirDirectiveSummary));

  // SHOW ON MAP closed the window, so it is opened again before its exit button can be clicked.
  OpenPanel(kWindowAirDirectiveSummary, BuildAirDirectiveSummaryWindow);
  ASSERT_TRUE(ClickTooltip(kWindowAirDirectiveSummary, u"Exit air directive summary."));
  EXPECT_FALSE(gGame.showDirectiveResults);
}

}  // namespace
}  // namespace qv
