/*
 * Checks the editor actions that set experience, fatigue and morale for an air group of four
 * pilots. The editor's input lives in shared values, which the tests replace through scoped
 * guards; the actions read them and write to the pilots, the group or both. Variation is 0 unless
 * a test sets it, which keeps results exact.
 */
#include "game/air/air_group_edits.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/scoped_value.h"
#include "game/data/air_group.h"
#include "game/data/pilot.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AirGroupEditsTest : public GameTest {
 protected:
  AirGroupEditsTest() : group_(AddAirGroup("I./JG 51", AddAircraft("Bf 109F"), 0, 4)) {
    for (const PilotId id : PilotIds()) {
      if (gPilots[id].group == group_) pilots_.push_back(id);
    }
  }

  AirGroupId group_;
  std::vector<PilotId> pilots_;
  ScopedValue<int> variation_{editorAirVariation, 0};
};

TEST_F(AirGroupEditsTest, WithoutVariationReadyPilotsTakeTheValueHeldToNinetyNine) {
  ASSERT_EQ(pilots_.size(), 4u);
  // This pilot is not ready and must be left out on both sides: he keeps 12, and the group shows
  // 60, where an average over all four would be 48.
  gPilots[pilots_[3]].status = kPilotReady + 1;
  gPilots[pilots_[3]].exp = 12;
  const ScopedValue experience(editorAirExperience, 60);
  SetAirGroupPilotExperience(group_);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gPilots[pilots_[i]].exp, 60);
  EXPECT_EQ(gPilots[pilots_[3]].exp, 12);
  EXPECT_EQ(gAirGroups[group_].exp, 60);

  editorAirExperience = 150;
  SetAirGroupPilotExperience(group_);
  EXPECT_EQ(gPilots[pilots_[0]].exp, 99);

  const ScopedValue fatigue(editorAirFatigue, 120);
  SetAirGroupPilotFatigue(group_);
  EXPECT_EQ(gPilots[pilots_[1]].fatigue, 99);
}

TEST_F(AirGroupEditsTest, AHugeValueWithVariationStillHoldsPilotsToNinetyNine) {
  // Multiplied by the variation of 50 this makes 5,000,000,000, more than a 32-bit int holds, so
  // the limit of 99 is tested together with the arithmetic before it.
  const ScopedValue experience(editorAirExperience, 100'000'000);
  editorAirVariation = 50;
  SetAirGroupPilotExperience(group_);
  for (const PilotId id : pilots_) EXPECT_EQ(gPilots[id].exp, 99);
}

TEST_F(AirGroupEditsTest, AGroupWithoutReadyPilotsKeepsItsOwnValue) {
  for (const PilotId id : pilots_) gPilots[id].status = 0;
  const ScopedValue experience(editorAirExperience, 150);
  SetAirGroupPilotExperience(group_);
  // The limit of 99 applies to pilots. Without a ready one the group keeps the entered 150.
  EXPECT_EQ(gAirGroups[group_].exp, 150);
}

TEST_F(AirGroupEditsTest, MoraleVariesByUpToTheVariationEitherWay) {
  const ScopedValue morale(editorAirMorale, 50);
  editorAirVariation = 10;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SeedRandom(seed);
    SetAirGroupMorale(group_);
    // The variation acts as a percentage: 10 percent of 50 is 5, and the result stays less than 5
    // away from 50. Forty seeds try both directions.
    EXPECT_GE(gAirGroups[group_].morale, 46);
    EXPECT_LE(gAirGroups[group_].morale, 54);
  }
  editorAirVariation = 0;
  editorAirMorale = 300;
  SetAirGroupMorale(group_);
  EXPECT_EQ(gAirGroups[group_].morale, 300 - 256);
}

}  // namespace
}  // namespace qv
