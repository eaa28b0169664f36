/*
 * Tests how the computer founds a fort unit for a city, packs the garrison into it and dissolves
 * it again. A carried unit is tied to its fort by attachedToFort, and the tests follow that field
 * together with the map position and the HQ. Whether a garrison is kept depends on the supply
 * trace of the city hex and on enemy units near it, so the tests change those two and call
 * AIOrganizeCityHQ again.
 */
#include "game/ai/operations/city_forts.h"

#include "game/ai/core/turn_state.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// An Axis city at (110, 120) on the network, with a city fort template and a corps HQ near it.
class AICityFortTest : public GameTest {
 protected:
  AICityFortTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    // Column 120 is in both strips. The later call decides its owner, so it is Soviet and the
    // order of the two calls matters.
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {139, 139}, 2000);
    gGame.side = kSideAxis;
    SetDate(1942, 7, 1);
    gUnitCount = 4'000;
    city_ = AddCity("Festung", city_hex_, kSideAxis);
    fortToe_ = AddToe("Fort", kNationGermany, {{AddElement("Fort Line"), 1}}, kToeTypeFort, kToeClassCityFort);
    okh_ = AddHq("OKH", kSideAxis, {101, 111}, kHqHighCommand);
    corps_ = AddHq("I Corps", kSideAxis, {108, 120}, kHqCorps, okh_);
    RebuildHexStacks();
  }

  // The stacks are rebuilt after each arrival so that code looking up units by hex finds the new
  // one. A position of (0, 0) gives a unit that is off the map.
  UnitId Garrisoned(Hex hex) {
    const UnitId id = AddDivision(kSideAxis, hex, corps_);
    RebuildHexStacks();
    return id;
  }

  const Hex city_hex_{110, 120};
  CityId city_ = 0;
  ToeId fortToe_ = 0;
  UnitId okh_ = 0;
  UnitId corps_ = 0;
};

TEST_F(AICityFortTest, ANewFortIsNamedForItsCityUnlessTheTemplatesLimitIsReached) {
  const UnitId fort = AIGetCityFortUnit(city_hex_, kNationGermany);
  ASSERT_GE(fort, 4'000);
  EXPECT_EQ(gUnits[fort].type, fortToe_);
  EXPECT_EQ(gUnits[fort].hex(), city_hex_);
  EXPECT_EQ(gUnits[fort].name.view(), "Festung");
  // 2001 does not fit in a byte: 2001 - 7 x 256 leaves 209.
  EXPECT_EQ(gUnits[fort].inSupply, static_cast<std::uint8_t>(2000 + 1)) << "the trace plus one, as a byte";
  EXPECT_EQ(AIUnitStatus(fort), UnitStatus::Refit);
  EXPECT_EQ(AIGetCityFortUnit(city_hex_, kNationGermany), fort) << "the fort on the hex is found again";
  // A schedule that allows one fort of the template, which now exists.
  oblist_s& toe = gObList[fortToe_];
  // The schedule names the template itself as its successor and starts before the fixture's July
  // 1942, so the limit of 1 is in force. The fort on the city already fills it, and a request for
  // another hex gets 0.
  toe.chainYear[0] = 1941;
  toe.chainMonth[0] = 1;
  toe.chainLimit[0] = 1;
  toe.chainCost[0] = 1;
  toe.chainId = static_cast<std::int16_t>(fortToe_);
  EXPECT_EQ(AIGetCityFortUnit({112, 120}, kNationGermany), 0);
}

TEST_F(AICityFortTest, ACityOffTheNetworkOrFarFromTheEnemyKeepsNoGarrison) {
  const UnitId fort = AIGetCityFortUnit(city_hex_, kNationGermany);
  const UnitId carried = Garrisoned({0, 0});
  gUnits[carried].attachedToFort = fort;
  gSupplyTrace(110, 120) = 0;
  // Both calls return 0, so the return value cannot tell "left alone" from "dissolved"; only the
  // unit fields can.
  EXPECT_EQ(AIOrganizeCityHQ(city_, 20, 1, corps_), 0);
  EXPECT_EQ(gUnits[carried].attachedToFort, fort) << "off the network nothing changes";
  gSupplyTrace(110, 120) = 2000;
  // No Soviet unit anywhere: the garrison comes back onto the map next to the city and the fort goes.
  EXPECT_EQ(AIOrganizeCityHQ(city_, 20, 1, corps_), 0);
  EXPECT_EQ(gUnits[carried].attachedToFort, 0);
  EXPECT_GT(gUnits[carried].x, 0);
  // The division was under the corps and comes out under OKH, the HQ above that corps.
  EXPECT_EQ(gUnits[carried].hhq, okh_);
  EXPECT_LE(gUnits[fort].x, 0);
}

TEST_F(AICityFortTest, AThreatenedCityCarriesItsFootUnitsAndTheNearestCorpsButNeverMoreThanTen) {
  AddDivision(kSideSoviet, {125, 120});
  std::vector<UnitId> onCity;
  for (int i = 0; i < 12; ++i) onCity.push_back(Garrisoned(city_hex_));
  const UnitId fort = AIOrganizeCityHQ(city_, 200, 1, okh_);
  ASSERT_GT(fort, 0);
  EXPECT_EQ(gUnits[corps_].attachedToFort, fort);
  int carried = 0;
  for (const UnitId id : UnitIds()) carried += gUnits[id].attachedToFort == fort ? 1 : 0;
  // The corps HQ is attached as well and counts towards the ten, so no more than nine of the
  // twelve divisions can be carried. The first to arrive is in and the twelfth stays out.
  EXPECT_EQ(carried, 10);
  EXPECT_EQ(gUnits[onCity[0]].attachedToFort, fort);
  EXPECT_EQ(gUnits[onCity[0]].hhq, corps_);
  EXPECT_EQ(AIUnitStatus(onCity[0]), UnitStatus::AiTasked);
  EXPECT_EQ(gUnits[onCity[11]].attachedToFort, 0);
}

TEST_F(AICityFortTest, AFortifiedUnitIsBuiltOnlyOnTheSidesOwnQuietLandWithRoom) {
  EXPECT_EQ(AIBuildFortifiedUnit({125, 120}, kSideAxis, kNationGermany), 0) << "Soviet ground";
  AddDivision(kSideSoviet, {120, 120});
  RebuildHexStacks();
  EXPECT_EQ(AIBuildFortifiedUnit({119, 120}, kSideAxis, kNationGermany), 0) << "next to the enemy";
  // Three divisions fill the hex. It lies well behind the line on Axis land, so room is the only
  // thing it lacks.
  for (int i = 0; i < 3; ++i) Garrisoned({112, 125});
  EXPECT_EQ(AIBuildFortifiedUnit({112, 125}, kSideAxis, kNationGermany), 0) << "a full hex";
}

}  // namespace
}  // namespace qv
