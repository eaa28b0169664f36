/*
 * Starts the built scenarios as a game would and checks the state they leave in the global tables.
 * A StartedScenario comes first in each test, since the helpers read gUnits, gAirGroups, gCities,
 * gLog and gGame and take no copy of them. The helpers for files, clean start, forces and boxes
 * report their own failures, while TakeCensus and ArmyOf return sums that the tests compare with
 * bounds. The last test also ends turns and measures the armies again, to see that supply,
 * replacements and production work without orders.
 */
#include "support/built_scenarios.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/air/air_group.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_network.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/container.h"
#include "game/state/run_flags.h"
#include "game/theatre/theater_box.h"
#include "game/turn/freight/repairs.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/turn_machine.h"
#include "platform/texture.h"

namespace qv {
namespace {

struct Census {
  int inPlay = 0;  // with those in the theatre boxes
  int all = 0;
  int airGroups = 0;  // on the map
};

// A type below 1 marks a slot without a unit. Units with a delay still count in `all`, so `all` is
// at least `inPlay`; the comparison adds 1 or 0.
Census TakeCensus() {
  Census census;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type < 1) continue;
    ++census.all;
    census.inPlay += gUnits[id].delay == 0;
  }
  for (AirGroupId id : AirGroupIds()) census.airGroups += IsAirGroupPresent(id);
  return census;
}

void ExpectListedWithPreview(std::string_view name) {
  const std::u16string file = FromUtf8(name);
  const auto preview = ReadSaveGameStateBlock(MakePath(Folder::Scenario, u"%s.scn", file));
  // ASSERT leaves this helper alone, not the calling test, and keeps the next lines from reading
  // through an empty preview.
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->game->scenarioName, name);
  EXPECT_EQ(preview->game->expansion, Expansion::ThisGame);
  EXPECT_TRUE(std::filesystem::exists(MakePath(Folder::Scenario, u"%s.txt", file)));
  const auto picture = platform::DecodeImageFile(MakePath(Folder::Scenario, u"%s.jpg", file)).texture;
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(400, 150));
}

// Messages and debug lines gathered during the start become failures that show their own text, so
// a bad start tells what went wrong.
void ExpectCleanStart(const StartedScenario& game) {
  for (const std::u16string& message : game.frontend.messages) ADD_FAILURE() << ToUtf8(message);
  for (const log_s& line : gLog) EXPECT_NE(line.category, LogCategory::Debug) << ToUtf8(line.text);
  EXPECT_EQ(gGame.ModifiedDataMask(), 0);
  EXPECT_EQ(gGame.turn, 1);
  EXPECT_TRUE(gGameInProgress);
}

void ExpectReadyForWar(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Hex hex = GetUnitHex(id);
  SCOPED_TRACE(UnitFullName(id));
  // A unit that is off the map ends its checks here, because the hex tests below need a real
  // position. The loop in the caller goes on with the next unit.
  ASSERT_TRUE(IsUnitOnMap(id));
  EXPECT_FALSE(HexIsWater(hex));
  EXPECT_EQ(gHexControl[hex].controller, unit.player);
  // A high command answers to nobody and is checked as its own HQ; other units are checked through
  // `hhq`.
  const UnitId hq = unit.hq == kHqHighCommand ? id : unit.hhq;
  EXPECT_TRUE(IsUnitOnMap(hq));
  if (gUnits[hq].hq != kHqConstruction) {  // a rail repair HQ has no commander
    EXPECT_GT(gUnits[hq].leader, 0);
    // The link must hold both ways: the HQ names its leader, and that leader names the HQ.
    EXPECT_EQ(gLeaders[gUnits[hq].leader].unit, hq);
  }
  EXPECT_FALSE(IsUnitIsolated(id));
  EXPECT_GT(unit.inSupply, 0);
  // Both comparisons give a bool, so this demands that a unit is hidden exactly when its detection
  // level is 0.
  EXPECT_EQ(unit.hidden != 0, unit.detect == 0);
  if (unit.hq == kHqAirBase) return;  // it has only the crews that its groups need
  // Its repair command needs the work of the construction troops attached to it, at least the least that counts.
  if (unit.hq == kHqConstruction) {
    EXPECT_GE(HqRailRepairPoints(id), 500);
  }
  EXPECT_GE(UnitToePercent(id, /*withDamaged=*/true), 25);
  EXPECT_GT(unit.sup, 0);
  // The product is taken before the division, so little is lost to rounding: a need of 55 asks for
  // 495 / 10 = 49.
  EXPECT_GE(unit.sup, unit.sNeed * 9 / 10);
  EXPECT_GE(unit.truck, unit.vNeed / 2);
}

void ExpectForcesReadyForWar() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type > 0 && unit.delay == 0 && unit.theaterBox == kBoxMap) ExpectReadyForWar(id);
  }
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // Slots without an aircraft type and groups in other theatre boxes are left out, as their base
    // need not be on the map.
    if (group.airType < 1 || group.theaterBox != kBoxMap) continue;
    SCOPED_TRACE(group.name.str());
    EXPECT_TRUE(IsAirGroupPresent(id));
    EXPECT_TRUE(IsUnitOnMap(GetAirGroupHq(id)));
    EXPECT_GT(group.ready, 0);
    EXPECT_GT(gUnits[group.base].fuel, 0);
    // Pilots may outnumber the ready aircraft, but each ready aircraft needs one.
    EXPECT_GE(group.pilotNum, group.ready);
  }
}

void ExpectBoxesWithinView() {
  for (const thBox_s& box : gTheaterBoxes) {
    if (!box.active) continue;
    // Two opposite corners are enough, since a rectangle whose corners lie within the limits lies
    // within them whole.
    EXPECT_TRUE(gGame.mapLimits.Contains(box.mapRect.x0, box.mapRect.y0)) << ToUtf8(box.name);
    EXPECT_TRUE(gGame.mapLimits.Contains(box.mapRect.x1, box.mapRect.y1)) << ToUtf8(box.name);
  }
}

void ExpectNoTownUnderABox() {
  for (const city_s& city : gCities.cities) {
    if (city.x < 1 || !IsHexOnMap(city.hex())) continue;
    for (const thBox_s& box : gTheaterBoxes) {
      EXPECT_FALSE(box.active && box.mapRect.Contains(city.hex())) << city.name.str();
    }
  }
}

// The combat units that stand on the map.
struct Army {
  int units = 0;
  std::int64_t men = 0;
  std::int64_t supplies = 0;
  std::int64_t supplyNeed = 0;
};

// HQs are left out by `kHqNone`. The sums are 64-bit because a whole front's men and supplies are
// multiplied by percentages later.
Army ArmyOf(Side side) {
  Army army;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hq != kHqNone || unit.x < 1 || !IsUnitOnMap(id)) continue;
    ++army.units;
    army.men += unit.men;
    army.supplies += unit.sup;
    army.supplyNeed += unit.sNeed;
  }
  return army;
}

TEST(BuiltScenarios, SmolenskStartsCleanlyWithItsForcesReady) {
  const StartedScenario game(kSmolenskScenario);
  ExpectListedWithPreview(kSmolenskScenario);
  ExpectCleanStart(game);
  ExpectForcesReadyForWar();
  ExpectBoxesWithinView();
  EXPECT_THAT(TakeCensus().all, testing::AllOf(testing::Ge(200), testing::Le(420)));
}

TEST(BuiltScenarios, CampaignStartsCleanlyAtFullScale) {
  const StartedScenario game(kCampaignScenario);
  ExpectListedWithPreview(kCampaignScenario);
  ExpectCleanStart(game);
  ExpectForcesReadyForWar();
  ExpectBoxesWithinView();
  ExpectNoTownUnderABox();
  const Census census = TakeCensus();
  EXPECT_GE(census.inPlay, 2500);
  EXPECT_GE(census.all, 4000);
  EXPECT_GE(census.airGroups, 500);
  EXPECT_GE(std::ranges::count_if(gCities.cities, [](const city_s& city) { return city.x > 0; }), 1500);
}

void ExpectFactoriesAtWork(Side side) {
  for (const log_s& line : gLog) {
    EXPECT_FALSE(line.category == LogCategory::Production && line.text.starts_with(u"NO ")) << ToUtf8(line.text);
  }
  // The row belongs to the side's main nation, so aircraft built by its allies don't help to reach
  // the bound.
  const auto& aircraft = gAircraftBuiltTurn.rows[MainNationOf(side)];
  EXPECT_GT(std::accumulate(aircraft.begin(), aircraft.end(), 0), 150);
}

TEST(BuiltScenarios, CampaignFeedsAndReinforcesArmiesThatHaveNoOrders) {
  const StartedScenario game(kCampaignScenario);
  // The first entry is an empty army for the index that belongs to neither side; the Axis and the
  // Soviets follow in index order.
  const BySide<Army> atStart = {{{}, ArmyOf(kSideAxis), ArmyOf(kSideSoviet)}};

  // Each pass ends one turn and then measures the side named here, so the Soviets are measured
  // twice and the Axis once.
  for (Side side : {kSideSoviet, kSideAxis, kSideSoviet}) {
    SCOPED_TRACE(side);
    EndTurnAtOnce();
    const Army army = ArmyOf(side);
    EXPECT_GT(army.supplies, army.supplyNeed * 8 / 10);  // a week without freight leaves six tenths
    // Losses and replacements may move the strength within a band: 1,000,000 men at the start must
    // stay above 950,000 and below 1,300,000.
    EXPECT_GT(army.men, atStart[side].men * 95 / 100);
    EXPECT_LT(army.men, atStart[side].men * 130 / 100);
    ExpectFactoriesAtWork(side);
  }
  EXPECT_GT(ArmyOf(kSideSoviet).units, atStart[kSideSoviet].units);
}

}  // namespace
}  // namespace qv
