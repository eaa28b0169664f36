#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "engine/hex.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "support/scripted_frontend.h"

namespace qv {

// Puts every table, flag, preference and generator in a known state: an empty short scenario over the whole map, with
// the Axis to move on turn 50, 1 June 1942, two human players, no fog of war, normal levels and 100 admin points.
void ResetTestGame();

// An empty, seeded game with a scripted frontend. The builders fill in plausible round figures and return the new
// id; a test then changes in the record whatever it is about.
class GameTest : public testing::Test {
 protected:
  // Element classes, one of each main category.
  static constexpr int kRifleSquadClass = 1;
  static constexpr int kFieldGunClass = 9;
  static constexpr int kMediumTankClass = 13;

  struct ToeLine {
    ElementId element;
    int count;
  };

  GameTest() { ResetTestGame(); }
  ~GameTest() override;

  static void SetDate(int year, int month, int day);

  // --- The map ---

  // Clear land of the side's main nation, owned and controlled by it. Both corners are included.
  static void AddLand(Hex northWest, Hex southEast, Side side, int terrain = kTerrainClear);
  static void AddSea(Hex northWest, Hex southEast, int seaZone = kSeaZoneBaltic);
  // The side's supply network reaches every hex of the box, both corners included, at the trace value.
  static void TraceNetwork(Hex northWest, Hex southEast, int value);
  // Move costs, motorized / on foot, on any road: 1 / 1, but woods 2 / 1, rough 4 / 2, swamp 6 / 2, forest 8 / 4,
  // mountain 40 / 10, and 255 for water and impassable. Minor rivers add 2 / 1, major ones 4 / 2, twice that in an
  // enemy zone of control. Light mud adds 2 / 1, heavy mud 4 / 2, snow of any depth 2 / 1.
  static void AddCostTables();
  // Names for all nations, morale 70 and production at 100 percent in every year.
  static void AddNations();
  // A river along one side of a hex, marked on both banks.
  static void AddRiver(Hex hex, int direction, bool major = false);
  // The side's rail along a shortest line of hexes.
  static void AddRail(Hex from, Hex to, Side side);

  static CityId AddCity(std::string_view name, Hex hex, Side side);
  // A linked city with a depot of priority 3, 10,000 loads, 1,000 trucks and 100,000 rail points.
  static CityId AddDepot(std::string_view name, Hex hex, Side side, int kind = kDepotRailyard);
  // Fills the city's first free factory slot and returns it. It makes no entry in gFactories.
  static int AddFactorySlot(CityId city, int product, int size);

  // --- Equipment ---

  // Range 1,000, accuracy 50, rate of fire 10, and 50 for each effect.
  static DeviceId AddDevice(std::string_view name, int type = kDeviceSquadWeapon);
  // 10 men, in production from 1939 to 1946, with load and build cost 10. A tank has armour 50.
  static ElementId AddElement(std::string_view name, int elementClass = kRifleSquadClass,
                              NationId nation = kNationGermany, DeviceId weapon = 0);
  // One element of no nation for each class from the ships to the port, under the ids that ResourceElement gives.
  static void AddResourceElements();
  static ElementId ResourceElement(int elementClass);
  // A template, available throughout. Its name and suffix are the same text.
  static ToeId AddToe(std::string_view suffix, NationId nation, std::initializer_list<ToeLine> lines = {},
                      int type = kToeTypeInfantry, int obClass = kToeClassCombat);
  // One engine, a crew of 1, and a profile with groups of 40, squadrons of 12 and flights of 4.
  static AircraftId AddAircraft(std::string_view name, int role = kAircraftFighter, NationId nation = kNationGermany);

  // --- Forces ---

  // A unit of the template's nation at full strength, with morale and experience 70, 16 move points, and 100,000
  // pounds held and needed of each stock. Hex {0, 0} leaves it off the map.
  static UnitId AddUnit(std::string_view name, ToeId toe, Hex hex, UnitId hq = 0);
  // An "Infantry Division" (Soviet: "Rifle Division") of 300 rifle squads.
  static UnitId AddDivision(Side side, Hex hex, UnitId hq = 0);
  // An HQ with 100 support squads and no leader. Its template has no suffix.
  static UnitId AddHq(std::string_view name, Side side, Hex hex, int level = kHqCorps, UnitId higherHq = 0);
  // An "Air Base" of size 2 at the city.
  static UnitId AddAirBase(CityId city, UnitId hq = 0);
  // A leader with the same rating in everything, in command of the HQ unless that is 0.
  static LeaderId AddLeader(std::string_view name, NationId nation, UnitId hq = 0, int rating = 5);
  // A group with that many ready planes and as many pilots, and experience and morale 70. It is in no AOG.
  static AirGroupId AddAirGroup(std::string_view name, AircraftId model, UnitId base, int planes = 40);

  ScriptedFrontend frontend;
};

}  // namespace qv
