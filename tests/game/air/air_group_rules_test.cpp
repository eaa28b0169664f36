/*
 * Checks how air groups fill base slots, how strength values come out, how an aircraft's upgrade
 * is chosen and how a renamed group gets its number. Each test adds its own aircraft and groups
 * through the game fixture, then changes fields in the global tables and asks the rule again, so
 * the order of changes inside a test matters.
 */
#include "game/air/air_group_changes.h"
#include "game/air/air_group_queries.h"
#include "game/log/game_log.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using AirGroupRulesTest = GameTest;

TEST_F(AirGroupRulesTest, GroupsTakeBaseSlotsBySizeAndClass) {
  constexpr UnitId kBase = 5;
  airGroup_s& group = gAirGroups[AddAirGroup("SG 1", AddAircraft("Fw 190F", kAircraftFighterBomber), kBase, 0)];
  group.type = kAirSizeSquadron;
  // The pairs stand on both sides of the steps: 40 aircraft in reserve take 1 slot, 41 to 60 take
  // 3, and 61 take 4.
  for (auto [planes, slots] : {std::pair{40, 1}, {41, 3}, {60, 3}, {61, 4}}) {
    group.reserve = static_cast<std::uint8_t>(planes);
    EXPECT_EQ(CountAirGroupsAtBase(kBase, kAnyBaseClass), slots) << planes;
  }
  EXPECT_EQ(CountAirGroupsAtBase(kBase, kCountEachGroupOnce), 1);
  EXPECT_EQ(CountAirGroupsAtBase(kBase, 2), 0);
  // The reserve is still 61 from the loop, so once the mission puts the group in class 2 it takes
  // the same 4 slots.
  group.mission = 13;
  EXPECT_EQ(CountAirGroupsAtBase(kBase, 2), 4);
  EXPECT_EQ(CountAirGroupsAtBase(kBase, 1), 4);
  gAircraft[group.airType].type = kAircraftAirframe;
  EXPECT_EQ(CountAirGroupsAtBase(kBase, 1), 0);
}

TEST_F(AirGroupRulesTest, StrengthValuesScaleWithExperienceAndReadyAircraft) {
  const AircraftId id = AddAircraft("He 111", kAircraftLevelBomber);
  aircraft_s& model = gAircraft[id];
  model.mvr = 30;
  model.maxSpeed = model.cruSpeed = 300;
  model.range = 1200;
  model.climb = 3000;
  const AirGroupId group = AddAirGroup("KG 4", id, 0);
  EXPECT_EQ(AirGroupFighterValue(group, id), 56);
  EXPECT_EQ(AirGroupBomberValue(group, id), 42);
  EXPECT_EQ(AirGroupSupportValue(group, id), 56);
}

TEST_F(AirGroupRulesTest, AnUpgradeIsPassedOverOnlyInItsLastMonthWithALargeStock) {
  const AircraftId first = AddAircraft("E");
  const AircraftId second = AddAircraft("F");
  const AircraftId third = AddAircraft("G");
  gAircraft[first].upgrade = static_cast<std::int16_t>(second);
  gAircraft[second].upgrade = static_cast<std::int16_t>(third);
  gAircraft[second].lastYear = 1942;
  gAircraft[second].lastMonth = 6;
  gAircraftPools[kNationGermany][second] = 99;
  EXPECT_EQ(FindAircraftUpgrade(first), second);
  // The stock goes from 99 to 100, which is enough to skip F and go on to F's own upgrade.
  ++gAircraftPools[kNationGermany][second];
  EXPECT_EQ(FindAircraftUpgrade(first), third);
  // The pool still holds 100; the date alone brings the choice back to F.
  SetDate(1942, 6, 30);
  EXPECT_EQ(FindAircraftUpgrade(first), second);
}

TEST_F(AirGroupRulesTest, GuardsAreNumberedApartFromOtherGroups) {
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  AddAirGroup("1 GIAP", yak, 0, 0);
  AddAirGroup("2 ShAP", yak, 0, 0);
  AddAirGroup("3 JG", AddAircraft("Bf 109"), 0, 0);
  const AirGroupId id = AddAirGroup("New", yak, 0, 0);
  RenameAirGroup(id, "IAP");
  // 2 ShAP makes 3 the next number, and the German 3 JG does not push it to 4.
  EXPECT_EQ(gAirGroups[id].name, "3 IAP");

  gAirGroups[id].guards = 1;
  // Among guards 1 GIAP is the highest, so the number is 2 although 2 ShAP exists.
  RenameAirGroup(id, "IAP");
  EXPECT_EQ(gLog.back().text, u"3 IAP renamed to 2 GIAP (Yak-1:Fighter)");
  RenameAirGroup(id, std::string(60, 'x'));
  EXPECT_EQ(gAirGroups[id].name.length(), 39);
}

}  // namespace

}  // namespace qv
