#include "game/ai/forces/soviet_mobile_formations.h"

#include "game/ai/grids.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Soviet ground on the network, far from the enemy, with STAVKA and the templates of the armour.
class SovietMobileFormationsTest : public GameTest {
 protected:
  SovietMobileFormationsTest() {
    AddNations();
    AddResourceElements();
    AddLand({100, 100}, {140, 140}, kSideSoviet);
    for (int x = 100; x <= 140; ++x) {
      for (int y = 100; y <= 140; ++y) gSupplyTrace(x, y) = gAINetworkGrid(x, y) = 500;
    }
    gGame.side = kSideSoviet;
    AddHq("STAVKA", kSideSoviet, {130, 130}, kHqHighCommand);
    SetDate(1942, 5, 11);
  }

  ToeId Toe(std::string_view suffix) const { return AddToe(suffix, kNationSovietUnion, {{tank_, 50}}); }

  // A unit at full strength and in supply; hex {0, 0} puts it in the reserve box.
  static UnitId Add(ToeId toe, Hex hex) {
    const UnitId id = AddUnit("1st", toe, hex);
    gUnits[id].inSupply = 10;
    if (hex.x == 0) gUnits[id].theaterBox = kBoxSovietReserve;
    return id;
  }

  ElementId tank_ = AddElement("T-34", kMediumTankClass, kNationSovietUnion);
  ToeId tankBrigade_ = Toe("Tank Brigade");
  ToeId motorizedBrigade_ = Toe("Motorized Brigade");
  ToeId tankCorps_ = Toe("Tank Corps");
};

TEST_F(SovietMobileFormationsTest, TankCorpsFormInTheReserveBoxFromApril1942AndThenOnEvenTurnsFromSeptember) {
  struct Case {
    int year, month, turn;
    bool formed;
  };
  for (const Case c :
       {Case{1942, 3, 2, false}, Case{1942, 5, 3, true}, Case{1942, 10, 3, false}, Case{1942, 10, 4, true}}) {
    SetDate(c.year, c.month, 11);
    gGame.turn = c.turn;
    const UnitId brigade = Add(tankBrigade_, {});
    const UnitId partner = Add(motorizedBrigade_, {});
    BuildSovietMobileFormations();
    EXPECT_EQ(gUnits[brigade].type == tankCorps_, c.formed) << c.month << " turn " << c.turn;
    EXPECT_EQ(gUnits[partner].type == 0, c.formed) << "the motorized brigade is absorbed";
    if (c.formed) {
      EXPECT_EQ(gUnits[brigade].theaterBox, kBoxSovietReserve);
      EXPECT_EQ(gUnits[brigade].motorized, kMotorizedPermanent);
    }
    for (const UnitId id : {brigade, partner}) gUnits[id].theaterBox = 0;
  }
}

// A brigade due to arrive later waits in the box outside the counts: making it a corps would take the cap past its
// limit and hide the brigades it absorbs until it arrives.
TEST_F(SovietMobileFormationsTest, ABrigadeStillOnItsWayFormsNoCorps) {
  const UnitId coming = Add(tankBrigade_, {});
  gUnits[coming].delay = 20;
  const UnitId partner = Add(motorizedBrigade_, {});
  gUnits[partner].delay = 20;
  BuildSovietMobileFormations();
  EXPECT_EQ(gUnits[coming].type, tankBrigade_);
}

TEST_F(SovietMobileFormationsTest, AnAntiTankBrigadeIsNeverConverted) {
  const ToeId antiTank = Toe("Anti-Tank Brigade");
  const UnitId unit = Add(antiTank, {});
  BuildSovietMobileFormations();
  EXPECT_EQ(gUnits[unit].type, antiTank);
}

TEST_F(SovietMobileFormationsTest, ARifleBrigadeInTheLineBecomesAMotorizedBrigadeAndStays) {
  const ToeId rifleBrigade = Toe("Rifle Brigade");
  const UnitId unit = Add(rifleBrigade, {120, 120});
  BuildSovietMobileFormations();
  EXPECT_EQ(gUnits[unit].type, motorizedBrigade_);
  EXPECT_EQ(GetUnitHex(unit), (Hex{120, 120}));
}

// From August 1942 a rifle brigade in the line is the mechanized brigades' to take; without their template it waits
// rather than becoming a motorized brigade.
TEST_F(SovietMobileFormationsTest, ARifleBrigadeDueToBeMechanizedWaitsWhenThereIsNoTemplate) {
  SetDate(1942, 8, 11);
  const ToeId rifleBrigade = Toe("Rifle Brigade");
  const UnitId unit = Add(rifleBrigade, {120, 120});
  BuildSovietMobileFormations();
  EXPECT_EQ(gUnits[unit].type, rifleBrigade);
}

TEST_F(SovietMobileFormationsTest, AUnitInTheReserveBoxAbsorbsUpToTheMostOfItsBox) {
  const UnitId corps = Add(tankCorps_, {});
  const UnitId first = Add(tankBrigade_, {});
  const UnitId second = Add(tankBrigade_, {});
  const UnitId inLine = Add(tankBrigade_, {120, 120});
  AbsorbUnitsByName(corps, "Tank Brigade", 1);
  EXPECT_EQ(std::tuple(gUnits[first].type, gUnits[second].type, gUnits[inLine].type),
            std::tuple(ToeId{0}, tankBrigade_, tankBrigade_));
  EXPECT_EQ(gUnits[corps].sqd[0].num, 100);
}

// A frozen brigade ends what the hex gives; the support units of that name are still called in from elsewhere.
TEST_F(SovietMobileFormationsTest, AFrozenUnitInTheHexDoesNotStopTheSupportUnitsJoining) {
  const UnitId corps = Add(tankCorps_, {120, 120});
  const UnitId frozen = Add(tankBrigade_, {120, 120});
  gUnits[frozen].frozen = 1;
  const ToeId supportBrigade =
      AddToe("Heavy Tank Brigade", kNationSovietUnion, {{tank_, 20}}, kToeTypeArmor, kToeClassSupport);
  const UnitId support = Add(supportBrigade, {130, 110});
  AbsorbUnitsByName(corps, "Tank Brigade", 2);
  EXPECT_EQ(std::tuple(gUnits[frozen].type, gUnits[support].type), std::tuple(tankBrigade_, ToeId{0}));
}

}  // namespace
}  // namespace qv
