/*
 * Creates air bases for a city through NameAirBaseOrAirHq and checks the new unit, its superior HQ
 * and what becomes of a base already there. The last argument decides that: true keeps an existing
 * base, false replaces it. The fixture supplies the German template the new unit is built from,
 * and the city itself is added by a member initialiser, before the constructor body lays the land.
 */
#include "game/rules/city/air_bases.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AirBaseCreationTest : public GameTest {
 protected:
  AirBaseCreationTest() {
    AddLand({1, 0}, {40, 20}, kSideAxis);
    AddResourceElements();
    AddToe("Air Base", kNationGermany, {{AddElement("Support", kClassSupportSquad), 50}}, kToeTypeAirBase, kToeClassHq);
  }

  static UnitId AddAirHq(std::string_view name) {
    const UnitId hq = AddHq(name, kSideAxis, {2, 2});
    gUnits[hq].airHq = 1;
    return hq;
  }

  CityId riga = AddCity("Riga", {10, 10}, kSideAxis);
};

TEST_F(AirBaseCreationTest, NewBaseBearsItsCitysNameAndJoinsTheNearestAirHq) {
  // Both air HQs stand at {2, 2}, so nearness can't come from their own hexes: Far has a base 20
  // hexes from Riga, Near has one 2 hexes away.
  AddAirBase(AddCity("Pskov", {30, 10}, kSideAxis), AddAirHq("Far"));
  const UnitId near = AddAirHq("Near");
  AddAirBase(AddCity("Jelgava", {12, 10}, kSideAxis), near);
  gSupplyTrace(10, 10) = 2500;
  NameAirBaseOrAirHq(kSideAxis, riga, kNationGermany, 1, true);

  ASSERT_EQ(gCities[riga].abUnit, 3000);
  const unit_s& base = gUnits[3000];
  EXPECT_EQ(base.name.view(), "Riga");
  EXPECT_EQ(base.morale, 60);
  EXPECT_EQ(base.inSupply, 3);
  EXPECT_EQ(base.sqd[0].num, 1);
  EXPECT_EQ(base.hhq, near);
  EXPECT_EQ(FindAirHqForAirBase(3000, kNationGermany), near);
  EXPECT_EQ(gUnitCount, 3001);
}

TEST_F(AirBaseCreationTest, OldBaseGoesBackToThePools) {
  const UnitId old = AddAirBase(riga);
  const AirGroupId group = AddAirGroup("I", AddAircraft("Fighter"), old, 1);
  gUnits[old].sqd[0].num = 5;
  gUnits[old].sqd[0].dam = 10;
  // No unit appears in slot 3000, but the kept base hands its squads to the pool: 5 ready and 10
  // damaged make 15.
  NameAirBaseOrAirHq(kSideAxis, riga, kNationGermany, 1, true);
  EXPECT_EQ(gCities[riga].abUnit, old);
  EXPECT_EQ(gUnits[3000].type, 0);
  EXPECT_EQ(gGroundPools[kNationGermany][gUnits[old].sqd[0].u], 15);
  EXPECT_EQ(gGame.menLosses[kSideAxis].disabled, 40);
  EXPECT_EQ(gCities[riga].freight, 400);

  // Now the old unit is cleared, and its air group has to move to the new base first to keep a
  // home.
  NameAirBaseOrAirHq(kSideAxis, riga, kNationGermany, 1, false);
  EXPECT_EQ(gAirGroups[group].base, 3000);
  EXPECT_EQ(gUnits[old].type, 0);
}

TEST_F(AirBaseCreationTest, NationWithoutATemplateChangesNothing) {
  // The fixture adds a German template only, so for Italy there is nothing to build from.
  NameAirBaseOrAirHq(kSideAxis, riga, kNationItaly, 1, false);
  EXPECT_EQ(gCities[riga].abUnit, 0);
}

}  // namespace

}  // namespace qv
