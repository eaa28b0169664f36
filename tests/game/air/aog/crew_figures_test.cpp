/*
 * Checks the averages an AOG reports for its groups and the supply priority it takes from its
 * headquarters. A parent's figures include the groups of the AOGs below it, while a wing counts
 * its own. Averages are weighted, so a large group pulls the result towards itself.
 */
#include <gtest/gtest.h>

#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class AogCrewFigures : public AogTest {
 protected:
  const UnitId base = AddAirfield("Field", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel, fleet);
};

TEST_F(AogCrewFigures, AveragesWeighCrewsAndReadyAircraftWithEmptyGroupsCountingOnce) {
  const AirGroupId veterans = AddGroupTo(wing, "Veterans", bomber, base);
  const AirGroupId fresh = AddGroupTo(fleet, "Fresh", fighter, base);
  gAirGroups[veterans].exp = 80;
  gAirGroups[veterans].pilotNum = 30;
  gAirGroups[veterans].morale = 60;
  gAirGroups[veterans].ready = 10;
  gAirGroups[veterans].fatigue = 20;
  // Without crews or ready aircraft the group still weighs 1, so it moves the averages slightly.
  gAirGroups[fresh].exp = 40;
  gAirGroups[fresh].pilotNum = 0;
  gAirGroups[fresh].morale = 90;
  gAirGroups[fresh].ready = 0;
  gAirGroups[fresh].fatigue = 51;

  // Experience and fatigue are weighed by crews, morale by ready aircraft: 2440 / 31 = 78, 690 /
  // 11 = 62 and 651 / 31 = 21. The weight of 1 stays out of the pilot count.
  EXPECT_EQ(Div(fleet).AverageExperience(), (80 * 30 + 40) / 31);
  EXPECT_EQ(Div(fleet).AverageMorale(), (60 * 10 + 90) / 11);
  EXPECT_EQ(Div(fleet).AverageFatigue(), (20 * 30 + 51) / 31);
  EXPECT_EQ(Div(fleet).CountPilots(), 30);
  EXPECT_EQ(Div(wing).AverageExperience(), 80) << "the wing's own group only";
}

TEST_F(AogCrewFigures, AnAogWithoutGroupsAveragesZero) {
  EXPECT_EQ(Div(wing).AverageExperience(), 0);
  EXPECT_EQ(Div(wing).AverageMorale(), 0);
  EXPECT_EQ(Div(wing).CountPilots(), 0);
}

TEST_F(AogCrewFigures, SupplyPriorityIsThatOfTheHqThatLeadsIt) {
  gUnits[Div(fleet).hq].priority = 3;
  EXPECT_EQ(Div(fleet).GetSupplyPriority(), 3);
  EXPECT_EQ(Div(wing).GetSupplyPriority(), 3) << "a low-level AOG without an HQ of its own takes its top ancestor's";
  // With the top ancestor's headquarters gone, the wing has no unit left to take a priority from.
  Div(fleet).hq = 0;
  EXPECT_EQ(Div(wing).GetSupplyPriority(), 0);
}

}  // namespace
}  // namespace qv
