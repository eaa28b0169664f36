/*
 * Checks figures and searches that run over the record tables: date steps, the strength of a
 * formation, rename links, counts and prices of templates, and map labels. The fixture lays down
 * Soviet land, and the tests then add their own records and change the fields directly. The
 * expected values depend on the turn and date that the game fixture starts with; they fit turn 50
 * and June 1942.
 */
#include "game/data/game_record.h"
#include "game/data/map_text.h"
#include "game/data/toe.h"
#include "game/orders/construction.h"
#include "game/rules/date_steps.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/toe_counts.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class RecordSumsTest : public GameTest {
 protected:
  RecordSumsTest() { AddLand({100, 100}, {120, 120}, kSideSoviet); }
};

TEST_F(RecordSumsTest, DatesStepByDaysAndWeeks) {
  EXPECT_EQ(AddWeeksToDate({1943, 2, 28}, 1), (Date{1943, 3, 7}));
  EXPECT_EQ(AddWeeksToDate({1941, 12, 26}, 1), (Date{1942, 1, 2}));
  // Day 1 plus 70 is 71; January's 31 days are taken off once, which leaves day 40 of February.
  EXPECT_EQ(AddDaysToDate({1942, 1, 1}, 70), (Date{1942, 2, 40})) << "one carry only";
  EXPECT_EQ(WeeksUntilDate({1942, 6, 1}), 0);
  EXPECT_EQ(WeeksUntilDate({1942, 6, 9}), 2);
}

TEST_F(RecordSumsTest, AFormationSumsAllThatIsOnTheMapBelowIt) {
  const UnitId army = AddHq("Army", kSideSoviet, {101, 101}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideSoviet, {102, 101}, kHqCorps, army);
  const ToeId toe = AddToe("Tank Brigade", kNationSovietUnion,
                           {{AddElement("T-34", kMediumTankClass), 40}, {AddElement("Gun", kFieldGunClass), 12}});
  const UnitId brigade = AddUnit("1st", toe, {103, 101}, corps);
  gUnits[brigade].sqd[0].dam = 5;
  gUnits[AddUnit("2nd", toe, {104, 101}, corps)].delay = 3;

  // The 40 tanks and 5 damaged ones give 45 vehicles. With the 12 guns that is 57 elements, or 570
  // men at 10 each; the other 2000 belong to the two HQs. The second brigade is delayed and adds
  // nothing.
  const FormationStrength sum = SumFormationStrength(army, /*markChain=*/true);
  EXPECT_EQ(std::tuple(sum.men, sum.guns, sum.afv), std::tuple(2000 + 570, 12, 45));
  EXPECT_EQ(gUnits[brigade].hqChain, army);
}

TEST_F(RecordSumsTest, TheEarliestRenameThatIsStillValidComesNext) {
  const UnitId unit = AddDivision(kSideSoviet, {101, 101});
  // A rename is itself a unit record: renameUnit names its target, delay holds the turn on which
  // it applies and renameValid the last turn on which it may, with 0 for no limit.
  const auto addRename = [unit](int turn, int validUntil) {
    const UnitId id = AddDivision(kSideSoviet, {});
    gUnits[id].renameUnit = unit;
    gUnits[id].delay = turn;
    gUnits[id].renameValid = validUntil;
    return id;
  };
  const UnitId expired = addRename(10, 49);
  const UnitId future = addRename(60, 0);
  EXPECT_EQ(FindRenameLinkedUnit(unit, -1, /*arrivedOnly=*/true), 0);
  EXPECT_EQ(FindRenameLinkedUnit(unit, -1, /*arrivedOnly=*/false), future);
  const UnitId due = addRename(40, 50);
  EXPECT_EQ(FindRenameLinkedUnit(unit, kRenameOnTurn, /*arrivedOnly=*/true), due);
  EXPECT_EQ(FindRenameLinkedUnit(unit, kRenameWhenDestroyed, /*arrivedOnly=*/true), 0);
  // This search ignores turns and validity, so the expired record, the first one added, is the
  // answer.
  EXPECT_EQ(FindUnitLinkingTo(unit), expired);
}

TEST_F(RecordSumsTest, ACorpsAndABrokenDownUnitCountOnceTowardsABuildLimit) {
  gGame.lastTurn = 100;
  const ToeId corps = AddToe("Rifle Corps", kNationSovietUnion);
  for (int i = 0; i < 3; ++i) gUnits[AddDivision(kSideSoviet, {101 + i, 101})].corps = 7;
  const UnitId whole = AddUnit("1st", corps, {105, 101});
  // Both records point at the first unit; a subTo equal to the unit's own id marks a whole that
  // has been broken down.
  gUnits[whole].subTo = gUnits[AddUnit("2/1st", corps, {106, 101})].subTo = whole;
  // From turn 50 a delay of 49 ends on turn 99, before the last turn; a delay of 50 ends on turn
  // 100 and no longer counts.
  gUnits[AddUnit("In time", corps, {})].delay = 49;
  gUnits[AddUnit("Too late", corps, {})].delay = 50;

  EXPECT_EQ(CountUnitsOfOB(corps, ToeCountMode::All), 3);
  EXPECT_EQ(CountUnitsOfOB(corps, ToeCountMode::OnMap), 2);
  EXPECT_EQ(CountUnitsOfOB(corps, ToeCountMode::Delayed), 1);
}

TEST_F(RecordSumsTest, TemplatesAreFoundAndPricedByDate) {
  const auto addToe = [](std::string_view suffix, int year) {
    const ToeId id = AddToe(suffix, kNationSovietUnion);
    gObList[id].firstYear = year;
    return id;
  };
  addToe("Tank Brigade", 1941);
  const ToeId current = addToe("Tank Brigade", 1942);
  addToe("Tank Brigade", 1943);
  EXPECT_EQ(FindNewestToeBySuffix(kNationSovietUnion, "Tank Brigade"), current);
  EXPECT_EQ(FindNewestToeBySuffix(kNationSovietUnion, "Guards Tank Brigade"), current);
  EXPECT_EQ(FindNewestToeBySuffix(kNationGermany, "Tank Brigade"), 0);

  gObList[current].chainYear = {1941, 1942, 1942};
  gObList[current].chainMonth = {1, 6, 7};
  gObList[current].chainCost = {5, 10, 15};
  // June 1942 has reached the second step but not the one for July, so the cost is 10.
  EXPECT_EQ(OBDatedValue(current), 10);
}

TEST_F(RecordSumsTest, ALocationKeepsOneLabel) {
  const CityId city = AddCity("Depot", {104, 104}, kSideSoviet);
  UpdateCityMapLabel(city);
  UpdateCityMapLabel(city);
  ASSERT_EQ(gMapTexts.size(), 2);
  EXPECT_EQ(gMapTexts[1].mtText, u"Depot");
  EXPECT_EQ(gMapTexts[1].mtHX, 104);
}

}  // namespace
}  // namespace qv
