#include "engine/text/unicode.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"
#include "ui/map/commands/map_menus.h"

namespace qv {
namespace {

class LocationMenuTest : public GameTest {
 protected:
  LocationMenuTest() {
    AddNations();
    AddLand({10, 10}, {20, 30}, kSideAxis);
    AddLand({21, 10}, {30, 30}, kSideAxis, kTerrainCity);
  }

  static void AddFlak(CityId city, int guns) {
    const ToeId toe =
        AddToe("Flak", kNationGermany, {{AddElement("Squad"), 1}}, kToeTypeAntiAircraft, kToeClassSupport);
    unit_s& unit = gUnits[AddUnit("1st", toe, gCities[city].hex())];
    unit.atCity = city;
    unit.sqd[1] = {.u = static_cast<std::int16_t>(AddElement("Flak", 22)), .num = static_cast<std::int16_t>(guns)};
  }
};

// Each case of the name line: with and without flak, a port, an air field's population, the terrain of a town.
TEST_F(LocationMenuTest, TheNameLineShowsPopulationFlakAndPort) {
  struct Case {
    bool town;
    int population;
    bool port;
    int flak;
    std::string_view line;
  };
  const Case cases[] = {
      {false, -1, false, 0, "AF Site     "},
      {false, 3, false, 0, "Site (3)     "},
      {false, 3, true, 0, "Site (3) - temp port (2)     "},
      {false, -1, false, 5, "AF Site (AA:5)     "},
      {true, -1, false, 5, "Site (-1) (AA:5)     "},
      {false, 3, false, 5, "Site (3) (AA:5)     "},
      {false, -1, true, 5, "Site (-1) (AA:5) - temp port (2)     "},
  };
  for (int row = 10; const Case& test : cases) {
    const CityId city = AddCity("Site", {test.town ? 25 : 15, row++}, kSideAxis);
    gCities[city].pop = test.population;
    if (test.port) {
      gCities[city].portValue = 1;
      gCities[city].temporaryPort = 1;
    }
    if (test.flak > 0) AddFlak(city, test.flak);
    EXPECT_EQ(ToNarrow(FormatLocationMenuLine(city)), test.line) << test.line;
  }
}

// The port's name comes from the element of its first production slot, as in the hover text; a port element further
// down leaves the port kind of the record.
TEST_F(LocationMenuTest, APortIsNamedByItsFirstProductionSlot) {
  const ElementId port = AddElement("Port", kClassPort);
  const ElementId yard = AddElement("Rail Yard", kClassRailyard);
  struct Case {
    ElementId first, second;
    int portKind;
    std::string_view line;
  };
  const Case cases[] = {
      {port, yard, 4, "Site (3) - Port (0)     "},
      {yard, port, 4, "Site (3) - Mulberry Harbor (0)     "},
  };
  for (int row = 10; const Case& test : cases) {
    const CityId city = AddCity("Site", {15, row++}, kSideAxis);
    gCities[city].pop = 3;
    gCities[city].portValue = 1;
    gCities[city].temporaryPort = static_cast<std::uint8_t>(test.portKind);
    AddFactorySlot(city, test.first, 2);
    AddFactorySlot(city, test.second, 2);
    EXPECT_EQ(ToNarrow(FormatLocationMenuLine(city)), test.line) << test.line;
  }
}

}  // namespace
}  // namespace qv
