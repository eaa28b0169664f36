/*
 * Checks how a side's objective lists turn into city priorities: the number of the row that names
 * a city becomes its priority. Cities held by the other side, and rows past 19, leave the old
 * value alone.
 */
#include "game/ai/operations/security_units.h"

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AICityPrioritiesTest : public GameTest {
 protected:
  AICityPrioritiesTest() {
    AddLand({100, 100}, {120, 120}, kSideSoviet);
    AddLand({121, 100}, {130, 120}, kSideAxis);
  }

  static void List(Side side, int row, int slot, CityId city) {
    gGame.aiObjectives[side][row][slot] = static_cast<std::int16_t>(city);
  }
};

TEST_F(AICityPrioritiesTest, TheLaterObjectiveRowWinsAndRowsBeyondNineteenAreNotApplied) {
  const CityId moscow = AddCity("Moscow", {110, 110}, kSideSoviet);
  const CityId tula = AddCity("Tula", {112, 114}, kSideSoviet);
  gCities[tula].prim = 5;
  List(kSideSoviet, 3, 0, moscow);
  // Moscow stands in rows 3 and 7 and ends at 7. Tula is named only in row 20, so it keeps its 5.
  List(kSideSoviet, 7, 9, moscow);
  List(kSideSoviet, 20, 0, tula);
  SetCityPriorities(kSideSoviet);
  EXPECT_EQ(gCities[moscow].prim, 7);
  EXPECT_EQ(gCities[tula].prim, 5);
}

TEST_F(AICityPrioritiesTest, ACityHeldByTheOtherSideKeepsItsPriority) {
  const CityId smolensk = AddCity("Smolensk", {125, 110}, kSideAxis);
  gCities[smolensk].prim = 2;
  List(kSideSoviet, 1, 0, smolensk);
  List(kSideAxis, 4, 0, 0);
  SetCityPriorities(kSideSoviet);
  EXPECT_EQ(gCities[smolensk].prim, 2);
  // Slot 0 of this row holds city 0, which must not end the row: Smolensk in slot 1 still gets
  // priority 4.
  List(kSideAxis, 4, 1, smolensk);
  SetCityPriorities(kSideAxis);
  EXPECT_EQ(gCities[smolensk].prim, 4);
}

}  // namespace
}  // namespace qv
