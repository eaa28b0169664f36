/*
 * Checks which air groups count as depleted, which reserve group replaces each of them, and what
 * rotating them does to both. An AOG lists its own groups and then those of the AOGs below it, and
 * a replacement given to one group is no longer offered to the next. A group must also be free to
 * move before it can be sent to the reserve. The last test covers the status codes for the stocks
 * of an air base.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/air/air_base.h"
#include "game/air/aog/depleted_groups.h"
#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/unit.h"
#include "game/orders/air_group_orders.h"
#include "game/rules/supply/supply_trace.h"
#include "game/theatre/theater_box.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class DepletedAirGroups : public AogTest {
 protected:
  // The base hex must be in the supply trace and the Axis reserve active, or the groups could not
  // be sent there. Tests take the trace away again to check the refusal.
  DepletedAirGroups() {
    gTheaterBoxes.resize(kBoxSlots);
    gTheaterBoxes[kBoxAxisReserve].active = true;
    gSupplyTrace[Hex{20, 20}] = 1;
  }

  // A group of `planes` ready in the Axis reserve.
  AirGroupId AddReserveGroup(std::string_view name, AircraftId model, int planes, int exp) {
    // The group gets no base on the map, since it stands in the theatre box.
    const AirGroupId group = AddAirGroup(name, model, 0, planes);
    gAirGroups[group].theaterBox = kBoxAxisReserve;
    gAirGroups[group].exp = static_cast<std::uint8_t>(exp);
    return group;
  }

  const UnitId base = AddAirfield("Field", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel, fleet);
};

TEST_F(DepletedAirGroups, EachDepletedGroupTakesTheStrongestFittingReserveGroupOnce) {
  const AirGroupId worn = AddGroupTo(fleet, "Worn", bomber, base);  // 4 of 40
  const AirGroupId wornToo = AddGroupTo(wing, "Worn too", bomber, base);
  const AirGroupId wornFighter = AddGroupTo(wing, "Worn fighter", fighter, base);
  AddGroupTo(fleet, "Whole", bomber, base);
  // Groups are added with 4 of 40 ready, so the one named Whole is depleted too and makes the
  // fourth pair, while this one with 30 stays off the list.
  gAirGroups[AddGroupTo(fleet, "Strong", bomber, base)].ready = 30;
  const AirGroupId weaker = AddReserveGroup("Weaker", bomber, 20, 50);
  const AirGroupId best = AddReserveGroup("Best", bomber, 20, 70);
  // It has the best experience, but 2 ready aircraft make it no use as a replacement.
  AddReserveGroup("Spent", bomber, 2, 90);  // depleted itself

  const std::vector<DepletedAirGroup> pairs = Div(fleet).ListDepletedAirGroups(true);

  ASSERT_EQ(pairs.size(), 4u) << "the whole-strength group counts only when it is depleted too";
  EXPECT_EQ(pairs[0].group, worn) << "the AOG's own groups first";
  // Both candidates have 20 ready, so experience decides: 70 goes to the first pair and 50 to the
  // second.
  EXPECT_EQ(pairs[0].replacement, best);
  EXPECT_EQ(pairs[2].group, wornToo);
  EXPECT_EQ(pairs[2].replacement, 0) << "no bomber is left once two are taken";
  EXPECT_EQ(pairs[3].group, wornFighter);
  EXPECT_EQ(pairs[3].replacement, 0) << "a bomber does not replace a fighter";
  EXPECT_EQ(pairs[1].replacement, weaker);
}

TEST_F(DepletedAirGroups, AGroupThatHasFlownOrStandsOutsideTheTraceIsNotFreeToMove) {
  const AirGroupId group = AddGroupTo(wing, "Worn", bomber, base);
  EXPECT_TRUE(CanSendAirGroupToReserve(group));
  gAirGroups[group].traveled = 5;
  EXPECT_FALSE(CanSendAirGroupToReserve(group));
  // With true the list leaves out groups that are not free to move; with false the same worn group
  // is still listed.
  EXPECT_TRUE(Div(wing).ListDepletedAirGroups(true).empty());
  EXPECT_EQ(Div(wing).ListDepletedAirGroups(false).size(), 1u);
  gAirGroups[group].traveled = 0;
  gSupplyTrace[Hex{20, 20}] = 0;
  EXPECT_FALSE(CanSendAirGroupToReserve(group));
}

TEST_F(DepletedAirGroups, AGroupOnItsWayInABoxOffTheMapOrARenameIsNotFreeToMove) {
  const AirGroupId group = AddGroupTo(wing, "Worn", bomber, base);
  // The group must be free at the start, or the refusals below would prove nothing.
  ASSERT_TRUE(CanSendAirGroupToReserve(group));
  const struct {
    const char* what;
    void (*change)(airGroup_s&);
  } cases[] = {
      {"arrived this turn", [](airGroup_s& g) { g.groupArrived = 1; }},
      {"still on its way", [](airGroup_s& g) { g.delay = 1; }},
      {"in a theatre box", [](airGroup_s& g) { g.theaterBox = kBoxAxisReserve; }},
      {"a pending rename", [](airGroup_s& g) { g.renameGroup = 1; }},
      {"without a base on the map", [](airGroup_s& g) { g.base = 0; }},
  };
  for (const auto& [what, change] : cases) {
    // The copy is put back after each case, so each refusal comes from one change alone and not
    // from those before it.
    const airGroup_s kept = gAirGroups[group];
    change(gAirGroups[group]);
    EXPECT_FALSE(CanSendAirGroupToReserve(group)) << what;
    EXPECT_TRUE(Div(wing).ListDepletedAirGroups(true).empty()) << what;
    gAirGroups[group] = kept;
  }
  EXPECT_TRUE(CanSendAirGroupToReserve(group));
}

TEST_F(DepletedAirGroups, RotationBringsTheReplacementToTheBaseAndAogAndSendsTheWornGroupAway) {
  const AirGroupId worn = AddGroupTo(wing, "Worn", bomber, base);
  const AirGroupId fresh = AddReserveGroup("Fresh", bomber, 20, 60);

  // The two groups change places in one call: the fresh one takes over the base and the AOG, and
  // the worn one goes to the box without a base.
  RotateDepletedAirGroups(wing);

  EXPECT_EQ(gAirGroups[fresh].base, base);
  EXPECT_EQ(gAirGroups[fresh].theaterBox, 0);
  EXPECT_EQ(gAirGroups[fresh].airDivIndex, wing);
  // The greatest possible distance marks the group as having flown, so it has no travel left and
  // is not free to be moved on.
  EXPECT_EQ(gAirGroups[fresh].traveled, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(gAirGroups[worn].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gAirGroups[worn].base, 0);
  EXPECT_EQ(Div(wing).groups, std::vector<AirGroupId>{fresh});
}

TEST_F(DepletedAirGroups, StocksGiveTheStatusCodeByTheirShareOfTheNeed) {
  struct Case {
    int stock;
    int code;
  };
  // The cases stand on both sides of each limit: above 80 percent gives code 0, above 60 gives 1,
  // above 40 gives 2, and 40 or less gives 3.
  for (const Case& c : {Case{81, 0}, Case{80, 1}, Case{61, 1}, Case{60, 2}, Case{41, 2}, Case{40, 3}, Case{0, 3}}) {
    unit_s& field = gUnits[base];
    field.fNeed = field.aNeed = field.sNeed = 100'000'000;  // far beyond 32 bits once multiplied by 100
    field.fuel = field.ammo = field.sup = c.stock * 1'000'000;
    const auto codes = AirBaseStatusCodes(base);
    EXPECT_EQ(codes[kBaseFuel], c.code) << c.stock << " %";
    EXPECT_EQ(codes[kBaseAmmo], c.code) << c.stock << " %";
    EXPECT_EQ(codes[kBaseSupply], c.code) << c.stock << " %";
    EXPECT_EQ(AirBaseStatusPercent(base, kBaseFuel), c.stock);
  }
}

}  // namespace
}  // namespace qv
