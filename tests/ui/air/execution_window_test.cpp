#include "ui/air/execution_window.h"

#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "game/data/game_record.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

using PhaseProgressViewTest = GameTest;

TEST_F(PhaseProgressViewTest, AFullPageOfStepsGivesWayToItsLastOne) {
  const HeadlessGui gui;
  const ScopedValue lines(gPhaseProgressLines, {});
  const ScopedValue percent(gPhaseProgressPercent, 0);
  gGame.computerTurnActive = gGame.logisticsRunning = true;
  OpenPanel(kWindowAirExecution, BuildAirExecutionWindow);
  for (int step = 1; step <= 7; ++step) AnnouncePhaseStep(Format(u"Step %d", step), 10 * step);
  EXPECT_TRUE(PanelShows(kWindowAirExecution, u"Step 1"));
  AnnouncePhaseStep(u"Step 8", -1);
  EXPECT_THAT(PanelTexts(kWindowAirExecution),
              testing::ElementsAre("logistics", "Step 7", "[done]", "Step 8", "[running]"));
  EXPECT_EQ(gPhaseProgressPercent, 70);
}

}  // namespace
}  // namespace qv
