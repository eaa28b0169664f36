/*
 * Checks which front an air class is given to and whether a unit stays with the front it already
 * has. Fronts are records in a global array that point to their HQ, air HQ and air group, and to a
 * row of objectives whose start date ranks them. The tests fill these records directly, and the
 * fixture empties them before and after.
 */
#include "game/ai/front/front_subordinates.h"

#include <gtest/gtest.h>

#include "game/ai/front/front_records.h"
#include "game/ai/front/objective_lists.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class FrontSubordinates : public AogTest {
 protected:
  FrontSubordinates() {
    gGame.side = kSideSoviet;
    gFrontRecords.fill({});
    gAIObjectiveLists.fill({});
  }
  ~FrontSubordinates() override {
    gFrontRecords.fill({});
    gAIObjectiveLists.fill({});
  }

  // A Soviet front whose air command is the named air army, of asset priority 1.
  void AddAirFront(int front, std::string_view airName, Hex hex) {
    const AirDivId aog = AddAirArmy(airName, hex, kSideSoviet);
    Div(aog).stance = kStanceFlexible;
    Div(aog).SetAssetPriority(1);
    FrontRecord& record = gFrontRecords[front];
    record.hq = AddHq("Front", kSideSoviet, hex, kHqArmyGroup);
    record.airHq = Div(aog).GetHq();
    record.airGroupIndex = aog;
  }
};

TEST_F(FrontSubordinates, AnAirHqOfTheRearMilitaryDistrictsIsTheLastChoice) {
  // With no front set up the answer is 0, which is no front's number here.
  EXPECT_EQ(ChooseFrontForAirClass(1, 1, 0), 0);
  AddAirFront(1, "Volga Air Command", {70, 20});
  AddAirFront(2, "4th Air Army", {72, 22});
  EXPECT_EQ(ChooseFrontForAirClass(4, 1, 0), 2);
  // Priority 0 takes the preferred air army out of the choice, so the rear command is picked after
  // all, even though it was passed over a moment ago.
  Div(gFrontRecords[2].airGroupIndex).SetAssetPriority(0);
  EXPECT_EQ(ChooseFrontForAirClass(4, 1, 0), 1);
}

// Row 43 starts in January 1942 and row 42 in June 1941, so front 2 has the stronger claim. Front
// 1 cannot take the army from it, but front 2 can take it from front 1.
TEST_F(FrontSubordinates, AUnitStaysWithTheFrontOfTheLaterRowAndLeavesTheSlotsOfAnEarlierOne) {
  gAIObjectiveLists[42].firstYear = 1941;
  gAIObjectiveLists[42].firstMonth = 6;
  gAIObjectiveLists[43].firstYear = 1942;
  gAIObjectiveLists[43].firstMonth = 1;
  gFrontRecords[1].objectiveRow = 42;
  gFrontRecords[2].objectiveRow = 43;
  const UnitId army = AddHq("Army", kSideSoviet, {70, 20}, kHqArmy);
  gUnits[army].front = 2;
  EXPECT_TRUE(UnitStaysInOtherFront(army, 1));
  gUnits[army].front = 1;
  gFrontRecords[1].hqSlots[0] = army;
  gFrontRecords[1].hqSlotCount = 1;
  // The question has a side effect: answering no also empties the army's slot in its old front and
  // lowers that front's slot count, so it must not be asked idly.
  EXPECT_FALSE(UnitStaysInOtherFront(army, 2));
  EXPECT_EQ(gFrontRecords[1].hqSlots[0], 0);
  EXPECT_EQ(gFrontRecords[1].hqSlotCount, 0);
}

}  // namespace
}  // namespace qv
