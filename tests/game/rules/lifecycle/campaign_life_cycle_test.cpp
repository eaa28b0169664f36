// Raising and losing units with the campaign's own templates, map and order of battle.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/text/unicode.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/destroyed_units.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/build_up.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

using testing::HasSubstr;

// Starts the full campaign for each test and plays the Soviet side with 100 admin points. The
// member game is constructed before the constructor body runs, so the side and points set there
// override what the scenario loaded.
class CampaignLifeCycle : public testing::Test {
 protected:
  CampaignLifeCycle() {
    gGame.side = kSideSoviet;
    gGame.adminPoints[kSideSoviet] = 100;
  }

  // Moves the calendar to the first of the month and leaves gGame.turn alone, so tests that need a
  // certain turn set it themselves.
  static void SetMonth(int year, int month) {
    gGame.year = year;
    gGame.month = month;
    gGame.day = 1;
  }

  static bool Logged(std::u16string_view text) {
    return std::ranges::any_of(gLog,
                               [text](const log_s& entry) { return entry.text.find(text) != std::u16string::npos; });
  }

  // Picks the first Soviet city by id that lies east of column 230 and holds no units. A city that
  // receives a stack stops qualifying, so repeated calls move on to fresh hexes; the empty hex
  // comes back when none is left.
  static Hex EmptyRearCity() {
    for (CityId id : CityIds()) {
      const Hex hex = gCities[id].hex();
      if (gCities[id].player == kSideSoviet && hex.x > 230 && IsHexOnMap(hex) && ListUnitsInHex(hex) == 0) return hex;
    }
    return {};
  }

  // Returns the last of the three units, or 0 as soon as one cannot be created. Freezing is
  // cleared because a frozen unit stops the absorbing that a build up relies on.
  static UnitId StackOfThree(std::string_view toeName) {
    const Hex hex = EmptyRearCity();
    UnitId id = 0;
    for (int i = 0; i < 3; ++i) {
      id = CreateUnitFromToeName(hex, kSideSoviet, toeName);
      if (id == 0) break;
      gUnits[id].frozen = 0;
      gUnits[id].cur = 5;
    }
    return id;
  }

  StartedScenario game{kCampaignScenario};
};

TEST_F(CampaignLifeCycle, EveryFormationCanBeBuiltUp) {
  SetMonth(1943, 3);
  for (const auto& [part, whole] : {std::pair{"Rifle Brigade", "Rifle Corps"},
                                    {"Rifle Division", "Rifle Corps"},
                                    {"Airborne Brigade", "Guards Airborne Division"},
                                    {"Cavalry Division", "Cavalry Corps"},
                                    {"Tank Brigade", "Tank Corps"},
                                    {"Mechanized Brigade", "Mechanized Corps"}}) {
    // Build ups can cost admin points, so refill them to keep one pair from starving the next.
    gGame.adminPoints[kSideSoviet] = 100;
    const UnitId lead = StackOfThree(part);
    EXPECT_TRUE(BuildUpUnit(lead)) << part << testing::PrintToString(game.frontend.messages);
    EXPECT_THAT(UnitFullName(lead), HasSubstr(whole));
    // Only the lead remains in the hex: the other two were absorbed into it.
    EXPECT_EQ(ListUnitsInHex(gUnits[lead].hex()), 1) << part;
  }
}

TEST_F(CampaignLifeCycle, TheComputersFortIsReadyToFightUnderStavka) {
  // No answer is queued for the front end here; on the computer's turn the fort has to go up
  // without a player's confirmation.
  gGame.computerTurnActive = true;
  const UnitId fort = BuildFortUnit(EmptyRearCity(), kSideSoviet, kNationSovietUnion);
  ASSERT_GT(fort, 0);
  EXPECT_THAT(UnitFullName(fort), HasSubstr("Fortified Region"));
  EXPECT_THAT(UnitFullName(gUnits[fort].hhq), HasSubstr("STAVKA"));
  EXPECT_GT(gUnits[fort].sqd[0].num, 0);
  EXPECT_EQ(gUnits[fort].sqd[0].dam, 0);
}

TEST_F(CampaignLifeCycle, OverrunUnitsFleeAndRifleDivisionsReorganize) {
  SetMonth(1941, 10);
  gGame.turn = 15;
  UnitId rifles = 0;
  for (UnitId id : UnitIds()) {
    // A reference, so unit.hex() below gives the position after the eviction, while from keeps the
    // old one.
    const unit_s& unit = gUnits[id];
    const Hex from = unit.hex();
    // Units with x below 1 are off the map and cannot be overrun. The id test samples one unit in
    // ten.
    if (unit.player != kSideSoviet || from.x < 1 || id % 10 != 0) continue;
    // An overrun military district is disbanded rather than moved.
    const bool district = UnitNameContains(id, "Military District");
    EvictUnitFromHex(id);
    // Forts fall instead of moving, so like the districts they have no new hex to check.
    if (UnitObType(id) == kToeTypeFort || district) continue;
    EXPECT_NE(unit.hex(), from) << UnitFullName(id);
    EXPECT_EQ(HexController(unit.hex()), kSideSoviet) << UnitFullName(id);
    EXPECT_LE(ListUnitsInHex(unit.hex()), kStackingLimit) << UnitFullName(id);
    if (UnitNameContains(id, "Rifle Division")) rifles = id;
  }
  ASSERT_GT(rifles, 0);

  // Ask for the slot before the elimination: the successor then takes it, and the same call would
  // give another answer afterwards.
  const UnitId successor = FindReusableUnitSlot(1800);
  EliminateUnit(rifles, /*rebuild=*/true);
  EXPECT_THAT(UnitFullName(successor), HasSubstr("Rifle Division"));
  EXPECT_EQ(gUnits[successor].theaterBox, kBoxSovietReserve);
  EXPECT_THAT(gUnits[successor].delay, testing::AllOf(testing::Ge(4), testing::Le(26)));
}

// The line is written only while the Soviets move, as in their own logistics phase: in the Axis turn the Axis player
// would read it.
TEST_F(CampaignLifeCycle, RifleDivisionLostInOctober1941GoesToReorganizeUnderStavka) {
  SetMonth(1941, 10);
  gGame.turn = 15;
  UnitId first = 0;
  UnitId second = 0;
  for (UnitId id : UnitIds()) {
    // Two divisions on the map are needed, one to lose in each side's turn.
    if (gUnits[id].player != kSideSoviet || !IsUnitOnMap(id) || !UnitNameContains(id, "Rifle Division")) continue;
    (first == 0 ? first : second) = id;
    if (second > 0) break;
  }
  ASSERT_GT(second, 0);
  // Keep the name from before the loss; the log line and the successor are both compared with it.
  const std::string name = UnitFullName(first);

  const UnitId successor = FindReusableUnitSlot(1800);
  EliminateUnit(first, /*rebuild=*/true);
  EXPECT_TRUE(std::ranges::any_of(gDunits, [first](const dunit_s& lost) { return lost.unit == first; }));
  EXPECT_TRUE(Logged(FromUtf8(name + " is reorganizing")));
  EXPECT_EQ(UnitFullName(successor), name);
  const unit_s& waiting = gUnits[successor];
  EXPECT_EQ(waiting.hq, kHqNone);
  EXPECT_EQ(waiting.theaterBox, kBoxSovietReserve);
  EXPECT_EQ(int{waiting.hhq}, FindUnitByName("STAVKA", /*exact=*/true));
  EXPECT_THAT(int{waiting.delay}, testing::AllOf(testing::Ge(4), testing::Le(26)));
  // Reorganizing leaves the calendar where SetMonth put it.
  EXPECT_EQ(GetCurrentDate(), (Date{1941, 10, 1}));

  // The rebuild itself must not depend on the moving side; only the log line does.
  gGame.side = kSideAxis;
  // The first successor now fills the earlier slot, so look for a free one again.
  const UnitId next = FindReusableUnitSlot(1800);
  EliminateUnit(second, /*rebuild=*/true);
  EXPECT_EQ(gUnits[next].theaterBox, kBoxSovietReserve);
  EXPECT_FALSE(Logged(FromUtf8(UnitFullName(second) + " is reorganizing")));
}

}  // namespace
}  // namespace qv
