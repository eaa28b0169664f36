/*
 * Checks when the weekly move may take an air command to another place. The fixture builds an air
 * fleet and a corps under it with one bomber group, and the test then changes the corps' port and
 * followed HQ step by step, asking ShouldMoveAirDivToFollowHq after each change.
 */
#include "game/ai/air/air_basing.h"

#include <gtest/gtest.h>

#include "game/air/aog/air_div.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// Which air commands the weekly move takes to the HQ they follow or to their naval port.
class AIAirBasing : public AogTest {
 protected:
  AIAirBasing() {
    gGame.side = kSideAxis;
    AddGroupTo(corps, "I./KG 26", bomber, base);
  }

  const AirDivId fleet = AddAirArmy("Luftflotte 5", {40, 20});
  const AirDivId corps = AddAirDiv(u"Fliegerfuehrer Nord", kAirDivCorpsLevel, fleet);
  const UnitId base = AddAirfield("Field", {45, 20});
};

TEST_F(AIAirBasing, ACommandMovesToAnOwnHqOnTheMapOrToItsPort) {
  const int rank = Div(corps).LevelRank();
  EXPECT_FALSE(ShouldMoveAirDivToFollowHq(corps, kSideAxis, rank)) << "neither an HQ nor a port";

  Div(corps).navalPort = AddCity("Kirkenes", {48, 12}, kSideAxis);
  EXPECT_TRUE(ShouldMoveAirDivToFollowHq(corps, kSideAxis, rank)) << "a port alone is enough";

  // The port is cleared first, so that the HQ alone must give the yes here and the no further
  // down.
  Div(corps).navalPort = 0;
  Div(corps).followHq = AddHq("Army of Norway", kSideAxis, {50, 14}, kHqArmy);
  EXPECT_TRUE(ShouldMoveAirDivToFollowHq(corps, kSideAxis, rank));

  Div(corps).followHq = AddHq("14th Army", kSideSoviet, {52, 14}, kHqArmy);
  EXPECT_FALSE(ShouldMoveAirDivToFollowHq(corps, kSideAxis, rank)) << "an HQ of the other side";
}

}  // namespace
}  // namespace qv
