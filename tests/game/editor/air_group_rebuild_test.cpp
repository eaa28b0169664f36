/*
 * Checks that rebuilding air groups fills their aircraft counts from the percentages in the
 * gAirSet globals and takes the morale from editorAirMorale, and that AirGroupRebuildClearsPlanes
 * reports when all three percentages are zero.
 */
#include "game/editor/air_group_rebuild.h"

#include <gtest/gtest.h>

#include "game/air/air_group_edits.h"
#include "game/data/air_group.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AirGroupRebuild : public GameTest {
 protected:
  AirGroupRebuild() { AddNations(); }
  // The settings are globals, so they are zeroed here to keep one test's values out of the next.
  ~AirGroupRebuild() override {
    gAirSetReadyPct = gAirSetDamagedPct = gAirSetReservePct = 0;
    editorAirMorale = editorAirExperience = editorAirFatigue = editorAirVariation = 0;
  }
};

// The fixture's profile gives a group 40 aircraft.
TEST_F(AirGroupRebuild, GroupsGetTheSharesOfTheirFullSizeAndTheSetMorale) {
  const AirGroupId group = AddAirGroup("JG 51", AddAircraft("Bf 109F"), 0, 10);
  gAirSetReadyPct = 50;
  gAirSetDamagedPct = 25;
  gAirSetReservePct = 10;
  editorAirMorale = 60;
  EXPECT_FALSE(AirGroupRebuildClearsPlanes());
  const AirGroupId groups[] = {group};
  RebuildAirGroups(groups);
  // Of 40 aircraft, 50% is 20, 25% is 10 and 10% is 4.
  EXPECT_EQ(gAirGroups[group].ready, 20);
  EXPECT_EQ(gAirGroups[group].damaged, 10);
  EXPECT_EQ(gAirGroups[group].reserve, 4);
  EXPECT_EQ(gAirGroups[group].morale, 60);

  gAirSetReadyPct = gAirSetDamagedPct = gAirSetReservePct = 0;
  EXPECT_TRUE(AirGroupRebuildClearsPlanes());
}

}  // namespace
}  // namespace qv
