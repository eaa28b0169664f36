/*
 * Plays the factory weeks between the campaign's opening and a later scenario date, and checks
 * repairs, product changes and the effects of captured cities. Factories exist twice: as slots in
 * the city record and as entries in gFactories. The tests set up one and often read the other, so
 * they also cover the copying between them. The date and side are globals that the catch-up must
 * leave as it found them.
 */
#include "game/save/setup/catch_up.h"

#include "game/factory/factory.h"
#include "game/theatre/city_owners.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class CatchUp : public GameTest {
 protected:
  CatchUp() {
    AddResourceElements();
    AddLand({100, 100}, {110, 110}, kSideSoviet);
    berlin = AddCity("Berlin", {100, 100}, kSideAxis);
    kiev = AddCity("Kiev", {105, 105}, kSideSoviet);
  }

  static int AddFactory(CityId city, int product, int size = 10, int damage = 0) {
    const int slot = AddFactorySlot(city, product, size);
    gCities[city].damage[slot] = damage;
    // The damage was written to the city record only; the rebuild carries it into gFactories.
    RebuildCityFactories(city);
    return slot;
  }

  // Makes July 1941 the element's last month of production; a successor of 0 means there is none.
  static void EndProduction(ElementId element, ElementId successor) {
    gGroundElements[element].last = 1941;
    gGroundElements[element].lastMonth = 7;
    gGroundElements[element].upgrade = successor;
  }

  CityId berlin;
  CityId kiev;
};

TEST_F(CatchUp, EachSideRepairsOnceForEveryTurnItMissed) {
  const ElementId tank = AddElement("Tank");
  AddFactory(berlin, tank);
  AddFactory(kiev, tank);
  const struct {
    Date start;
    Side side;
    int axisDamage;
    // Each turn repairs 2 points. On 6 July two full weeks have passed: 50 - 2 * 2 = 46. With the
    // Soviets to move, the Axis has already had its third turn: 50 - 3 * 2 = 44. On 28 June no
    // week is complete, so nothing is repaired.
    int sovietDamage;
  } kCases[] = {{{1941, 6, 22}, kSideAxis, 50, 50},
                {{1941, 6, 28}, kSideSoviet, 50, 50},
                {{1941, 7, 6}, kSideAxis, 46, 46},
                {{1941, 7, 6}, kSideSoviet, 44, 46}};
  for (const auto& [start, side, axisDamage, sovietDamage] : kCases) {
    // Only gFactories is reset, while the check below reads the city record, so the results must
    // have been copied back.
    for (factory_s& factory : gFactories) factory.damage = 50;
    SetDate(start.year, start.month, start.day);
    gGame.side = side;
    gGame.lastTurn = 2;
    CatchUpWithScenarioDate();
    EXPECT_EQ(gCities[berlin].damage[0], axisDamage);
    EXPECT_EQ(gCities[kiev].damage[0], sovietDamage);
    EXPECT_EQ(GetCurrentDate(), start);
    EXPECT_EQ(gGame.side, side);
    EXPECT_EQ(gGame.turn, 1);
    EXPECT_EQ(gGame.lastTurn, 2);
  }
}

TEST_F(CatchUp, EndedProductsGiveWayToTheirSuccessorsOrCloseTheFactory) {
  const ElementId early = AddElement("Early");
  const ElementId late = AddElement("Late");
  const ElementId orphan = AddElement("Orphan");
  const ElementId chicken = AddElement("Chicken");
  const ElementId egg = AddElement("Egg");
  EndProduction(early, late);
  gGroundElements[late].buildLimit = 4;
  EndProduction(orphan, 0);
  // These two name each other as successors and both have ended, so following successors until a
  // current one turns up would not finish.
  EndProduction(chicken, egg);
  EndProduction(egg, chicken);
  for (const ElementId product : {orphan, early, chicken}) AddFactory(berlin, product);

  // One day before the end of the last month, the factories still stand unchanged.
  SetDate(1941, 7, 30);
  AdvanceSideFactoriesOneWeek(kSideAxis);
  EXPECT_EQ(gFactories.size(), 3);

  SetDate(1941, 7, 31);
  AdvanceSideFactoriesOneWeek(kSideAxis);
  // The orphan's factory closes, so the later entries move up by one.
  ASSERT_EQ(gFactories.size(), 2);
  EXPECT_EQ(gFactories[0].product, late);
  // The size drops from 10 to the successor's build limit.
  EXPECT_EQ(gFactories[0].size, 4);
  // The replacement goes one step only, even though the egg has ended too.
  EXPECT_EQ(gFactories[1].product, egg);
}

TEST_F(CatchUp, CaptureStrikesOnceAndItsDamageIsThenRepaired) {
  // A negative product stands for an aircraft, a positive one for a ground element.
  const int aircraft = AddFactory(kiev, -AddAircraft("Yak"));
  const int oil = AddFactory(kiev, ResourceElement(kClassOil));
  const int railyard = AddFactory(kiev, kElementRailyard);
  AddCityOwnerEntry(kiev, 1941, 6, 29, kSideAxis);
  // This change lies after the scenario date, so it must not strike.
  AddCityOwnerEntry(kiev, 1943, 11, 6, kSideSoviet);
  SetDate(1941, 8, 3);

  CatchUpWithScenarioDate();
  EXPECT_EQ(gCities[kiev].factory[aircraft], 0);
  // The capture sets the damage to 100, and five repairs of 2 points leave 90.
  EXPECT_EQ(gCities[kiev].damage[oil], 90);  // five Soviet turns since
  // The railyard's damage is partly chance, so only bounds can be checked.
  EXPECT_GE(gCities[kiev].damage[railyard], 16);
  EXPECT_LE(gCities[kiev].damage[railyard], 90);
  EXPECT_EQ(gFactories.size(), 2);
}

TEST_F(CatchUp, GermanIndustryIsWreckedButNotLost) {
  const int slot = AddFactory(berlin, ResourceElement(kClassHeavyIndustry));
  EXPECT_EQ(ApplyCityCaptureToFactories(berlin, kSideSoviet, true), slot);
  // The factory keeps its size and is fully damaged, unlike the aircraft factory in Kiev, which is
  // removed.
  EXPECT_EQ(gCities[berlin].fNum[slot], 10);
  EXPECT_EQ(gCities[berlin].damage[slot], 100);
  // Kiev has no factory in this test, so there is no slot to report.
  EXPECT_EQ(ApplyCityCaptureToFactories(kiev, kSideAxis, true), -1);
}

}  // namespace
}  // namespace qv
