/*
 * Places anti-aircraft units in cities for the Axis and the Soviet side, and checks the functions
 * that sort such units by name. The fixture gives two land areas, high commands, an air fleet and
 * a supply trace; a test adds cities, depots and flak, runs one side's pass and reads atCity,
 * where 0 means no city. Flak that is to begin in a city has atCity written directly before the
 * pass. Creation order is part of the setup where places run short, as in the PVO and naval tests.
 */
#include "game/ai/forces/city_air_defence.h"

#include <tuple>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// German ground in the west, Soviet ground from column 140, with a Soviet division at the border.
class CityAirDefenceTest : public GameTest {
 protected:
  // The two divisions meet at columns 139 and 140. That makes a depot at {136, 115} a front depot
  // and one at {102, 128} a rear one. fleet_ starts with no flak, so a unit found under it was
  // moved there by the pass.
  CityAirDefenceTest() {
    AddLand({100, 100}, {139, 130}, kSideAxis);
    AddLand({140, 100}, {200, 130}, kSideSoviet);
    guns_ = AddElement("88mm Flak", kFieldGunClass);
    okh_ = AddHq("OKH", kSideAxis, {100, 100}, kHqHighCommand);
    stavka_ = AddHq("STAVKA", kSideSoviet, {199, 129}, kHqHighCommand);
    fleet_ = AddHq("Luftflotte Reich", kSideAxis, {101, 101}, kHqArmyGroup);
    TraceNetwork({100, 100}, {200, 130}, 2000);
    AddDivision(kSideAxis, {139, 115});
    AddDivision(kSideSoviet, {140, 115});
  }

  // The unit starts off the map and in no city. Any nation but Germany puts it under stavka_, so
  // flak of an Axis ally would need its hhq changed afterwards.
  UnitId Flak(std::string_view suffix, NationId nation = kNationGermany) {
    return AddUnit("1st", AddToe(suffix, nation, {{guns_, 12}}, kToeTypeAntiAircraft, kToeClassSupport), {0, 0},
                   nation == kNationGermany ? okh_ : stavka_);
  }
  // A city with factories of that output; its demand is about the output times the weight of the product.
  CityId Industry(std::string_view name, Hex hex, Side side, int output) {
    // Output 0 adds no factory slot, which gives a city without industrial demand, so that a port
    // value or a factoryValue set later can be tested by itself.
    const CityId city = AddCity(name, hex, side);
    if (output > 0) AddFactorySlot(city, guns_, output);
    return city;
  }

  ElementId guns_ = 0;
  UnitId okh_ = 0;
  UnitId stavka_ = 0;
  UnitId fleet_ = 0;
};

TEST_F(CityAirDefenceTest, FlakClassesFollowTheNames) {
  // The value -1 means that the name fits no class of that side. Narrower words win over the
  // general ones: Flak Regiment is 1, but Light Flak Battalion is 4 even with LW and Mot. in
  // front. The sides also differ on one name: AA Regiment is 1 for the Soviets and nothing for the
  // Axis, while AA Battalion is 2 for both.
  struct Case {
    const char* suffix;
    int axis;
    int soviet;
  } const cases[] = {
      {"Flak Regiment", 1, -1},
      {"Heavy Flak Battalion", 2, -1},
      {"Mixed Flak Battalion", 3, -1},
      {"LW Mot. Light Flak Battalion", 4, -1},
      {"Marine Flak Battalion", 5, -1},
      {"AA Regiment", -1, 1},
      {"AA Battalion", 2, 2},
      {"Light Anti-Aircraft Regiment", -1, 2},
      {"Searchlight Battalion", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AxisFlakClass(Flak(c.suffix)), c.axis) << c.suffix;
    EXPECT_EQ(SovietAAClass(Flak(c.suffix, kNationSovietUnion)), c.soviet) << c.suffix;
  }
}

TEST_F(CityAirDefenceTest, GermanCitiesKeepTheirFlakAndFarCitiesReleaseIt) {
  const CityId berlin = Industry("Berlin", {110, 110}, kSideAxis, 0);
  const CityId riga = Industry("Riga", {130, 115}, kSideAxis, 200);
  // Riga stays under Axis control but gets a foreign nation, so the test separates who holds a
  // city from whose city it is. Both battalions have the same name, which leaves the city to
  // decide which one is released.
  gCities[riga].nat = kNationItaly;
  const UnitId home = Flak("Mixed Flak Battalion");
  const UnitId away = Flak("Mixed Flak Battalion");
  gUnits[home].atCity = static_cast<std::int16_t>(berlin);
  gUnits[away].atCity = static_cast<std::int16_t>(riga);
  // The heavy battalion would go to Riga's demand, but Riga's release zeroes it.
  const UnitId heavy = Flak("Heavy Flak Battalion");
  AssignAxisFlakToCities();
  EXPECT_EQ(gUnits[home].atCity, berlin);
  EXPECT_EQ(std::tuple(gUnits[away].atCity, gUnits[away].theaterBox), std::tuple(0, kBoxWesternEurope));
  EXPECT_EQ(gUnits[heavy].atCity, 0);
}

TEST_F(CityAirDefenceTest, PortsAndFrontDepotsDrawFreeFlakUnderTheAirFleet) {
  const CityId port = Industry("Memel", {120, 101}, kSideAxis, 0);
  gCities[port].portValue = 5;
  const CityId depot = AddDepot("Brest", {136, 115}, kSideAxis);
  const CityId rear = AddDepot("Posen", {102, 128}, kSideAxis);
  const UnitId marine = Flak("Marine Flak Battalion");
  const UnitId light = Flak("LW Light Flak Battalion");
  const UnitId spare = Flak("LW Light Flak Battalion");
  AssignAxisFlakToCities();
  // Placement changes two fields: the city and the superior, which moves from okh_ to fleet_.
  EXPECT_EQ(std::tuple(gUnits[marine].atCity, int{gUnits[marine].hhq}), std::tuple(port, fleet_));
  EXPECT_EQ(gUnits[light].atCity, depot);
  // Brest has taken one light battalion and does not draw the second, and the rear depot does not
  // draw it either, so it stays free.
  EXPECT_EQ(gUnits[spare].atCity, 0);
  EXPECT_NE(gUnits[spare].atCity, rear);
}

TEST_F(CityAirDefenceTest, HeavyFlakGoesToBigIndustryButFlakTowersStay) {
  const CityId small = Industry("Kassel", {105, 105}, kSideAxis, 1);
  // An output of 250 against Kassel's 1 makes Essen the far stronger claim, so a unit that stays
  // in Kassel does so because it is held there and not for want of a better place.
  const CityId big = Industry("Essen", {106, 110}, kSideAxis, 250);
  const UnitId regiment = Flak("Flak Regiment");
  const UnitId tower = Flak("Flak Tower");
  gUnits[regiment].atCity = static_cast<std::int16_t>(small);
  gUnits[tower].atCity = static_cast<std::int16_t>(small);
  AssignAxisFlakToCities();
  EXPECT_EQ(gUnits[regiment].atCity, small);  // it holds Kassel's slot 1
  EXPECT_EQ(gUnits[tower].atCity, small);

  // This regiment has no city to hold it, and Kassel's slot is occupied, so the larger demand of
  // Essen gets it.
  const UnitId free = Flak("Flak Regiment");
  AssignAxisFlakToCities();
  EXPECT_EQ(gUnits[free].atCity, big);
}

TEST_F(CityAirDefenceTest, SovietPvoStaysInFactoryCitiesUntil1943AndFiveGatherInAPort) {
  const CityId port = AddDepot("Leningrad", {180, 101}, kSideSoviet);
  gCities[port].portValue = 20;
  const CityId works = Industry("Gorki", {190, 120}, kSideSoviet, 0);
  gCities[works].factoryValue = 10;
  const UnitId kept = Flak("PVO Regiment", kNationSovietUnion);
  gUnits[kept].atCity = static_cast<std::int16_t>(works);
  UnitId pvo[6];
  // Six battalions compete for five places. They are served in creation order, so indexes 0 to 4
  // go to the port and index 5 keeps atCity 0.
  for (UnitId& unit : pvo) unit = Flak("PVO Battalion", kNationSovietUnion);
  SetDate(1942, 6, 1);
  gGame.side = kSideSoviet;
  AssignSovietAAToCities();
  EXPECT_EQ(gUnits[kept].atCity, works);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gUnits[pvo[i]].atCity, i < 5 ? port : 0) << i;

  // Nothing but the date changes before the second run, so the year is what frees the regiment
  // from the factory city.
  SetDate(1943, 6, 1);
  AssignSovietAAToCities();
  EXPECT_EQ(gUnits[kept].atCity, port);
}

// The inland depot comes first in city order, but the naval unit is the port's: it must not fill one of the inland
// depot's five places and then leave it.
TEST_F(CityAirDefenceTest, PortsTakeTheirNavalUnitsBeforeInlandDepotsFillUp) {
  const CityId inland = AddDepot("Kalinin", {170, 110}, kSideSoviet);
  const CityId port = AddDepot("Odessa", {180, 125}, kSideSoviet);
  gCities[port].portValue = 20;
  // The naval unit is created before the loose ones. If Kalinin were filled first in plain unit
  // order, it would take one of the five places and just four loose units would fit, so the loop
  // below would fail at its last index.
  const UnitId naval = Flak("Naval Defence Unit", kNationSovietUnion);
  UnitId loose[5];
  for (UnitId& unit : loose) unit = Flak("Anti-Aircraft Unit", kNationSovietUnion);
  gGame.side = kSideSoviet;
  AssignSovietAAToCities();
  EXPECT_EQ(gUnits[naval].atCity, port);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gUnits[loose[i]].atCity, inland) << i;
}

TEST_F(CityAirDefenceTest, WithoutStavkaSovietDepotsOnlyTakeTheirRegimentAndBattalion) {
  const CityId depot = AddDepot("Kiev", {160, 115}, kSideSoviet);
  const UnitId regiment = Flak("AA Regiment", kNationSovietUnion);
  const UnitId battalion = Flak("AA Battalion", kNationSovietUnion);
  const UnitId spare = Flak("Light Anti-Aircraft Regiment", kNationSovietUnion);
  // Changing the name is enough to make STAVKA count as absent, because it is looked up by name;
  // the record and the units under it remain. By the class table above the regiment is class 1 and
  // the battalion class 2. The spare is also class 2, so with that place taken it is left without
  // a city.
  gUnits[stavka_].name = "Stavka reserve";
  AssignSovietAAToCities();
  EXPECT_EQ(std::tuple(gUnits[regiment].atCity, gUnits[battalion].atCity, gUnits[spare].atCity),
            std::tuple(depot, depot, 0));
}

}  // namespace
}  // namespace qv
