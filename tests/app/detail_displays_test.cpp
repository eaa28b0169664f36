#include <gtest/gtest.h>

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/leader_appointment.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/selection.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/displays/air_group_tabs.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/input/selection.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

UnitId FirstAxisUnit(int kind) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].player == kSideAxis && gUnits[id].hq == kind && gUnits[id].x > 0 && !UnitIsAirHq(id)) return id;
  }
  return 0;
}

void Show(bool& mode, UnitId unit = 0) {
  ClearDetailModes();
  gSelectedUnit = unit;
  mode = true;
  RefreshMap();
}

TEST(DetailDisplaysTest, PickersChangeTheCommandAndRecordsShow) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  gGame.adminPoints[kSideAxis] = 100;

  const UnitId division = FirstAxisUnit(kHqNone);
  const int formerHq = gUnits[division].hhq;
  Show(gPickHqMode, division);
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Select this HQ."));
  EXPECT_NE(gUnits[division].hhq, formerHq);
  EXPECT_FALSE(gPickHqMode);

  const UnitId corps = FirstAxisUnit(kHqCorps);
  gSelectedLeader = gUnits[corps].leader;
  Show(gLeaderDetailMode, corps);
  ASSERT_TRUE(ClickText(kWindowMap, u"Dismissal Cost:"));
  const LeaderId best = ListLeaderChoices(corps).at(0);
  const int cost = CostOfAppointing(best, corps).Total();
  ASSERT_TRUE(ClickTooltip(kWindowMap, u"Select this leader"));
  EXPECT_EQ(gUnits[corps].leader, best);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 100 - cost);

  Show(gUnitToeDisplayMode, division);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Show Ground Element Mapping"));

  gSelectedGroundElement = gUnits[division].sqd[0].u;
  Show(gGroundElementDetailMode);
  EXPECT_TRUE(PanelShows(kWindowMap, u"Pool (GE):"));

  gSelectedAirGroup = 1;
  Show(gAirUnitDetailMode);
  ASSERT_TRUE(ClickText(kWindowMap, u"Pilots"));
  EXPECT_TRUE(PanelShows(kWindowMap, u"Trained Pilot Crews:"));
  SelectAirDetailTab(AirDetailTab::Aircraft);
  ClearDetailModes();
}

}  // namespace
}  // namespace qv
