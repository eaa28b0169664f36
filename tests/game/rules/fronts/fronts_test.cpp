/*
 * Checks the garrison table of the western areas and the weekly step of the eastern front. The
 * garrison tests lay out small Belgian and Danish patches and rebuild the table after changes of
 * troops or control, so that state carried from one build to the next shows up too. The front
 * tests put divisions in the box, run the step and compare front line, unit strength and loss
 * ledgers.
 */
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/garrisons.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class GarrisonTest : public GameTest {
 protected:
  static constexpr int kDenmark = 1;
  static constexpr int kBelgium = 3;
  static constexpr CityId kBelgianCity = 1194;
  static constexpr Hex kInBelgium{100, 190};
  static constexpr Hex kInDenmark{120, 140};

  GarrisonTest() {
    gGame.victoryConditionType = VictoryConditionType::Campaign;
    AddCountry(kInBelgium, kNationBelgium);
    AddCountry(kInDenmark, kNationDenmark);
    gCities[kBelgianCity].player = kSideAxis;
    gCities[kBelgianCity].x = kInBelgium.x;
    gCities[kBelgianCity].y = kInBelgium.y;
  }

  // Makes a 3 by 3 block of Axis land, of which the middle hex alone gets the nation.
  static void AddCountry(Hex hex, NationId nation) {
    AddLand({hex.x - 1, hex.y - 1}, {hex.x + 1, hex.y + 1}, kSideAxis);
    gHexes[hex].nation = static_cast<std::int16_t>(nation);
  }

  static void Invade(Hex hex) {
    gHexControl[hex].controller = kSideSoviet;
    AddDivision(kSideSoviet, hex);
  }
};

TEST_F(GarrisonTest, UnrestComesFromTheShortfallAndUnpolicedCities) {
  const garrisonArea_s& belgium = gGarrisonAreas[kBelgium];
  BuildWesternRegionTable();
  EXPECT_EQ(belgium.combatValue, 1);
  EXPECT_EQ(belgium.requiredNext, 25);
  EXPECT_EQ(belgium.partisanActivity, 2 * 34 + 40 + 120);

  // A division is worth 4.
  gObList[gUnits[AddDivision(kSideAxis, kInBelgium)].type].type = kToeTypeSecurity;
  // The shortfall drops from 34 to 30 and the city part from 120 to 60, which takes unrest from
  // 228 to 160.
  BuildWesternRegionTable();
  EXPECT_EQ(belgium.cityStrength[0], 24);
  EXPECT_EQ(belgium.partisanActivity, 2 * 30 + 40 + 60);
}

TEST_F(GarrisonTest, TwoContestedAreasLiftEveryRequirementForGood) {
  Invade(kInBelgium);
  BuildWesternRegionTable();
  EXPECT_TRUE(gGarrisonAreas[kBelgium].contested);
  EXPECT_EQ(gGarrisonAreas[kBelgium].partisanActivity, 0);
  EXPECT_GT(gGarrisonAreas[kDenmark].required, 0);

  Invade(kInDenmark);
  BuildWesternRegionTable();
  // Control goes back while the Soviet division stays in the hex. The requirement is still 0 in
  // the next build, so the lift outlasts the loss of control.
  gHexControl[kInDenmark].controller = kSideAxis;
  BuildWesternRegionTable();
  EXPECT_EQ(gGarrisonAreas[kDenmark].required, 0);
  EXPECT_EQ(gGarrisonAreas[kDenmark].partisanActivity, 10);
}

class EastFrontTest : public GameTest {
 protected:
  static UnitId AddBoxDivision() {
    const UnitId id = AddDivision(kSideAxis, {});
    gUnits[id].delay = kDelayEastFront;
    return id;
  }

  static void SwitchOn() {
    gGame.SharedOptions().eastFront = 1;
    gGame.victoryConditionType = VictoryConditionType::Campaign;
    gGame.frontLine = 215;
    SetDate(1944, 7, 1);
    AddResourceElements();
  }
};

TEST_F(EastFrontTest, RequirementsFollowTheFrontLineAndTheStrain) {
  gGame.frontLine = 120;
  gGame.frontStrain = 10;
  EXPECT_EQ(FrontConditionThreshold(1), 1600);
  gGame.frontStrain = 200;
  EXPECT_EQ(FrontConditionThreshold(1), 4400);
  EXPECT_EQ(HqsRequired(kHqArmyGroup, 300), 6);
  EXPECT_EQ(HqsRequired(kHqArmy, 300), 25);
  // Whole-number division: 441 / 2 is 220.
  EXPECT_EQ(UnitFrontForceValue(AddBoxDivision()), 441 / 2);
}

TEST_F(EastFrontTest, WithoutTheOptionTheFrontFollowsHistoryWestwards) {
  SetDate(1944, 5, 1);
  // The historical line for this date is 208. A front at 215 is pulled back to it, one already
  // further west at 200 stays, and 0 is replaced by the historical value instead of counting as
  // far west.
  for (auto [before, after] : {std::pair{215, 208}, {200, 200}, {0, 208}}) {
    gGame.frontLine = static_cast<std::int16_t>(before);
    EastFrontStep();
    EXPECT_EQ(gGame.frontLine, after);
  }
}

TEST_F(EastFrontTest, AWeakFrontFallsBackAndEveryLossIsBooked) {
  SwitchOn();
  const unit_s& unit = gUnits[AddBoxDivision()];
  const ElementId squad = unit.sqd[0].u;
  for (int week = 0; week < 5; ++week) {
    // Put back before each step so that all five weeks start under the same strain.
    gGame.frontStrain = 200;
    EastFrontStep();
    EXPECT_GE(unit.ammo, 0);
    EXPECT_GE(unit.fuel, 0);
  }
  EXPECT_LT(gGame.frontLine, 215);
  // Damaged squads are not lost yet: with 250 fit and 20 damaged out of 300, 30 are lost, 300 men
  // are booked and the 20 stand in the damage ledger.
  const int lost = 300 - unit.sqd[0].num - unit.sqd[0].dam;
  EXPECT_GT(lost, 0);
  EXPECT_EQ(gGame.elementLosses.total[0][squad], lost);
  EXPECT_EQ(gGame.menLosses[0].Total(), 10 * lost);
  EXPECT_EQ(gGame.damagedElementLedger[0][squad], unit.sqd[0].dam);
}

TEST_F(EastFrontTest, AUnitInTheBoxDisplacesItsNamesakeOnTheMap) {
  SwitchOn();
  const UnitId namesake = AddDivision(kSideAxis, {100, 100});
  const UnitId other = AddDivision(kSideAxis, {100, 100});
  // A name of its own keeps this division out of the match, so the hex chain must close up around
  // it.
  gUnits[other].name = "Other";
  gUnits[AddBoxDivision()].name = gUnits[namesake].name.view();
  EastFrontStep();
  EXPECT_EQ(gUnits[namesake].type, 0);
  EXPECT_EQ(gHexes(100, 100).firstUnit, other);
}

}  // namespace
}  // namespace qv
