/*
 * Checks the small questions that the AI asks about hexes, cities and fronts before it decides on
 * a move. The tests write straight into the global records and grids, ask one question, change one
 * input and ask again, so each pair of answers shows which input matters. Slot and hex searches
 * answer zero when nothing qualifies.
 */
#include "game/ai/operations/hex_city_questions.h"

#include "game/ai/front/front_records.h"
#include "game/ai/front/objective_lists.h"
#include "game/ai/grids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIHexCityQuestionsTest : public GameTest {
 protected:
  AIHexCityQuestionsTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    gGame.side = kSideAxis;
    // HexLineScore reads the mark grid, so the tests have to start with no marks.
    gAIMarkGrid.clear();
  }
};

TEST_F(AIHexCityQuestionsTest, TheLeastLoadedSlotSkipsEmptyAndFullSlots) {
  struct Case {
    Array<UnitId, kFrontHqSlots> hqs;
    Array<std::int32_t, kFrontHqSlots> counts;
    int slot;
  };
  // Slots are numbered from 1, and 0 means that none is usable. In the second case counts of 99
  // and 120 are both full, which leaves slot 3. In the third, slot 2 has the lowest count but no
  // headquarters, so slot 4 with 2 units wins. Equal counts go to the first slot.
  const Case cases[] = {
      {{}, {}, 0},
      {{5, 6, 7}, {99, 120, 4}, 3},
      {{5, 0, 7, 8}, {3, 1, 3, 2}, 4},
      {{5, 6, 7}, {2, 2, 2}, 1},
      {{5, 6}, {99, 100}, 0},
  };
  for (const Case& c : cases) {
    gFrontRecords[3].hqSlots = c.hqs;
    gFrontRecords[3].slotUnitCounts = c.counts;
    EXPECT_EQ(FrontLeastLoadedHQSlot(3), c.slot);
  }
}

TEST_F(AIHexCityQuestionsTest, TheLineScoreWeighsTheUnitsAround) {
  AddDivision(kSideAxis, {120, 120});
  // A lone unit on the hex gives -10, and a friendly neighbour then adds 50 to make 40.
  EXPECT_EQ(HexLineScore({120, 120}), -10);
  AddDivision(kSideAxis, {121, 120});
  EXPECT_EQ(HexLineScore({120, 120}), 40);
  // Marked hexes are not asked to be held.
  gAIMarkGrid(120, 120) = 1;
  // The mark adds 10 to the 40 reached before.
  EXPECT_EQ(HexLineScore({120, 120}), 50);
}

TEST_F(AIHexCityQuestionsTest, TheLineScoreIsNothingBesideThreeEnemyStacks) {
  AddLand({115, 121}, {125, 122}, kSideSoviet);
  AddDivision(kSideSoviet, {119, 121});
  AddDivision(kSideSoviet, {120, 121});
  // Two enemy stacks push the score above 200, but the third makes it 0 and not higher still, so
  // the score does not simply grow with the danger.
  EXPECT_GT(HexLineScore({120, 120}), 200);
  AddDivision(kSideSoviet, {119, 120});
  EXPECT_EQ(HexLineScore({120, 120}), 0);
}

TEST_F(AIHexCityQuestionsTest, NeighbourTestsLookOnlyAtLandOnTheMap) {
  AddSea({121, 110}, {122, 140});
  // The hex to the east is sea, so Soviet control of it must not count. The same change on the
  // land hex to the west does.
  gHexControl[Hex{121, 120}].controller = kSideSoviet;
  EXPECT_FALSE(HasEnemyControlledLandNeighbour({120, 120}, kSideAxis));
  gHexControl[Hex{119, 120}].controller = kSideSoviet;
  EXPECT_TRUE(HasEnemyControlledLandNeighbour({120, 120}, kSideAxis));

  // Sea is left out of the border test too, so a foreign nation number here changes nothing.
  gHexes[Hex{121, 120}].nation = 9;
  EXPECT_FALSE(IsHexAtNationBorder({120, 120}));
  gHexes[Hex{119, 120}].nation = 9;
  EXPECT_TRUE(IsHexAtNationBorder({120, 120}));
  gHexes[Hex{119, 120}].nation = 18;
  EXPECT_TRUE(IsHexNearNation7Or18({120, 120}));
  EXPECT_FALSE(IsHexNearNation7Or18({125, 120}));
}

TEST_F(AIHexCityQuestionsTest, KeyCityListsFollowTheirOwners) {
  SetDate(1941, 8, 1);
  EXPECT_TRUE(AreKeyCitiesNotSovietBefore1942());
  EXPECT_FALSE(IsKeyCityListContested());
  // Ownership and date are tested one at a time: a Soviet city 1590 fails in August 1941, and with
  // the city back in Axis hands the first day of 1942 fails.
  gCities[1590].player = kSideSoviet;
  EXPECT_FALSE(AreKeyCitiesNotSovietBefore1942());
  gCities[1590].player = kSideAxis;
  SetDate(1942, 1, 1);
  EXPECT_FALSE(AreKeyCitiesNotSovietBefore1942());

  gCities[1792].player = kSideSoviet;
  EXPECT_TRUE(IsKeyCityListContested());
  gCities[1792].player = kSideAxis;
  // City 1792 is Axis again, so the answer now rests on city 1633, placed on a hex that the no-go
  // cache forbids. A listed city can make the list contested without being in Soviet hands.
  gCities[1633].x = 120;
  gCities[1633].y = 120;
  gAINoGoCache(120, 120) = true;
  EXPECT_TRUE(IsKeyCityListContested());
}

TEST_F(AIHexCityQuestionsTest, AnObjectiveRowIsUsedInItsDatesWhileTheSideHoldsTheHeadOfItsCities) {
  const CityId held = AddCity("Held", {110, 120}, kSideAxis);
  const CityId other = AddCity("Other", {112, 120}, kSideAxis);
  const CityId lost = AddCity("Lost", {120, 120}, kSideSoviet);
  struct Case {
    Array<CityId, kObjectiveCities> cities;
    int firstMonth, firstYear, lastMonth, lastYear;
    Date today;
    bool active;
  };
  // The dates run from the first day of the first month through the last day of the last month.
  // Within them the first city must be held and some later one must not be: {held, other, lost}
  // still has a city to take and is active.
  const Case cases[] = {
      {{held, lost}, 6, 1941, 12, 1941, {1941, 12, 31}, true},
      {{held, other, lost}, 6, 1941, 12, 1941, {1941, 6, 1}, true},
      {{held, lost}, 6, 1941, 12, 1941, {1942, 1, 1}, false},  // the day after December
      {{held, lost}, 7, 1941, 12, 1941, {1941, 6, 30}, false},
      {{held, lost}, 6, 1941, 9, 1941, {1941, 10, 1}, false},
      {{lost, held}, 6, 1941, 12, 1941, {1941, 8, 1}, false},   // the head of the list is not held
      {{held, other}, 6, 1941, 12, 1941, {1941, 8, 1}, false},  // nothing left to take
      {{}, 6, 1941, 12, 1941, {1941, 8, 1}, false},
  };
  for (const Case& c : cases) {
    gAIObjectiveLists[5] = {.name = "9th Army",
                            .firstMonth = c.firstMonth,
                            .firstYear = c.firstYear,
                            .lastMonth = c.lastMonth,
                            .lastYear = c.lastYear,
                            .cities = c.cities};
    SetDate(c.today.year, c.today.month, c.today.day);
    EXPECT_EQ(IsObjectiveRowActive(5), c.active) << c.today.year << "-" << c.today.month << "-" << c.today.day;
  }
  // Row numbers 0 and kObjectiveListRows are both refused, so usable rows lie strictly between
  // them.
  EXPECT_FALSE(IsObjectiveRowActive(0));
  EXPECT_FALSE(IsObjectiveRowActive(kObjectiveListRows));
}

TEST_F(AIHexCityQuestionsTest, AFrontIsInTheCrimeaByTheCitiesOfItsObjectiveRow) {
  const CityId crimean = AddCity("Crimean", {230, 198}, kSideSoviet);
  AddLand({229, 197}, {231, 199}, kSideSoviet);
  gFrontRecords[2].objectiveRow = 7;
  gAIObjectiveLists[7].cities = {};
  EXPECT_FALSE(IsFrontInCrimea(2));
  // The front record is the same as before, so the city's place alone changes the answer.
  gAIObjectiveLists[7].cities = {crimean};
  EXPECT_TRUE(IsFrontInCrimea(2));
  // Row 7 still lists the city, but the front no longer points to it, and row 0 stands for no
  // objective.
  gFrontRecords[2].objectiveRow = 0;
  EXPECT_FALSE(IsFrontInCrimea(2));
}

TEST_F(AIHexCityQuestionsTest, TheSaferHexIsNearerTheNetworkAndInTheEnemysReachOnly) {
  AddLand({125, 110}, {140, 140}, kSideSoviet);
  for (int x = 100; x < 125; ++x) {
    // A lower value means nearer the source: column 120 has 21000 and column 118 has 19000.
    for (int y = 110; y < 140; ++y) gSupplyTrace(x, y) = 1000 * (x - 99);
  }
  // Hexes with lower values lie within 3, yet none is in the enemy's reach, so the search finds
  // nothing.
  EXPECT_EQ(FindSaferHexNear({120, 120}, kSideAxis, 3), (Hex{0, 0}));
  // The enemy's reach, with none of the side's own, over a hex nearer the source makes it the safer one.
  gAIInfluence(118, 121)[kSideSoviet] = 40;
  EXPECT_EQ(FindSaferHexNear({120, 120}, kSideAxis, 3), (Hex{118, 121}));
  // Even 5 of the side's own influence against 40 of the enemy's rules the hex out.
  gAIInfluence(118, 121)[kSideAxis] = 5;
  EXPECT_EQ(FindSaferHexNear({120, 120}, kSideAxis, 3), (Hex{0, 0}));
}

}  // namespace
}  // namespace qv
