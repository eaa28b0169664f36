// The Soviet formation passes on the opening of the full campaign, moved on in time.
#include "game/ai/forces/soviet_artillery.h"
#include "game/ai/forces/soviet_infantry_formations.h"
#include "game/ai/forces/soviet_mobile_formations.h"
#include "game/ai/forces/soviet_rifle_units.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_counts.h"
#include "support/built_scenarios.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Unit totals compared around the passes. The last field would show an Axis unit that ended up in
// the Soviet reserve box.
struct SideCensus {
  int axis = 0;
  int soviet = 0;
  int axisInSovietBox = 0;
};

SideCensus TakeCensus() {
  SideCensus census;
  for (const UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Entries without a template are skipped, so a unit absorbed or disbanded by a pass no longer
    // counts for its side.
    if (unit.type <= 0) continue;
    census.axis += unit.player == kSideAxis ? 1 : 0;
    census.soviet += unit.player == kSideSoviet ? 1 : 0;
    census.axisInSovietBox += unit.player == kSideAxis && unit.theaterBox == kBoxSovietReserve ? 1 : 0;
  }
  return census;
}

TEST(SovietForcesBuiltScenario, TheFormationPassesReshapeOnlyTheSovietArmy) {
  const StartedScenario game(kCampaignScenario);
  gGame.side = kSideSoviet;
  gGame.options[kSideSoviet].computerRun = 1;
  const SideCensus before = TakeCensus();
  const int rifleDivisions = CountUnitsWithToeName(kNationSovietUnion, "Rifle Division");
  // Makes sure the scenario really loaded a large army; on an almost empty side the ceilings below
  // would hold without proving anything.
  ASSERT_GT(rifleDivisions, 50);

  // Only the date is moved and no turns are played, so the units are still those of the opening
  // when the passes run.
  gGame.year = 1942;
  gGame.month = 11;
  gGame.day = 3;
  gGame.adminPoints[kSideSoviet] = 500;
  RaiseNewSovietRifleUnits();
  BuildSovietMobileFormations();
  BuildSovietInfantryFormations();
  BuildSovietSkiBattalions();

  const SideCensus after = TakeCensus();
  EXPECT_EQ(after.axis, before.axis);
  EXPECT_EQ(after.axisInSovietBox, 0);
  EXPECT_GT(after.soviet, 0);
  // These are ceilings on the whole total, so corps already present at the start count towards
  // them as well.
  EXPECT_LE(CountUnitsWithToeName(kNationSovietUnion, "Tank Corps"), 30);
  EXPECT_LE(CountUnitsWithToeName(kNationSovietUnion, "Rifle Corps"), 41);
}

}  // namespace
}  // namespace qv
