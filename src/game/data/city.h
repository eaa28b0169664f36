#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/data/fixed_text.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"

namespace qv {

constexpr int kCitySlots = 8192;
constexpr int kFactorySlots = 20;  // of one city

// city_s::depot. Freight flows from the higher kinds to the lower.
constexpr int kDepotNone = 0;
constexpr int kDepotRailyard = 1;
constexpr int kDepotImportPort = 2;
constexpr int kDepotExportPort = 3;
constexpr int kDepotNationalSource = 4;
constexpr int kDepotStorage = 5;

// Cities that the rules know by id.
constexpr int kCityBerlin = 2;
constexpr int kCityLeningrad = 1467;
constexpr int kCityMoscow = 1484;
constexpr int kCityStalingrad = 1520;
constexpr int kCityOdessa = 1540;
constexpr int kCitySevastopol = 1544;

// A named location: a city, a town, an airfield or a depot. Stores and freight are in loads of 500 pounds.
struct city_s {
  FixedText<40> name;
  int16_t player;  // owning side
  int16_t type;
  int32_t sym;
  int32_t ix;
  int32_t x;
  int32_t y;
  int16_t prim;
  int16_t nat;
  Array<uint8_t, kFactorySlots> delay;  // turns until each factory works
  int16_t size;
  int16_t capacity;
  int16_t cityDamage;
  int16_t comDamage;
  int16_t factoryValue;
  int16_t capVis;
  int16_t damageVis;
  int16_t airVis;
  int16_t bbVis;
  int16_t haaVis;
  int16_t laaVis;
  int16_t fires;
  int16_t smoke;
  int16_t markers;
  int16_t units;
  int8_t targeted;
  uint8_t reserved115[1];
  int32_t oilStore;
  int32_t fuelStore;
  uint16_t railValue;
  uint16_t portValue;
  int16_t railDamageVis;
  int16_t timeAfterPhoto;  // turns since it was last photographed
  uint16_t suffix;
  int16_t fired;
  int16_t radarDev;
  int16_t radarJam;
  uint8_t aa;
  uint8_t balloon;
  int16_t aircraft;
  int32_t supplyStore;
  int16_t abUnit;  // the air base unit
  uint8_t abSize;
  uint8_t abDamage;
  int16_t supplyDumpNum;
  uint16_t supplyReqProd;
  int32_t commitCount;  // trucks used for deliveries last turn
  int32_t commitCountThisTurn;
  uint8_t reserved164[8];
  int8_t notOnMapArt;
  uint8_t temporaryPort;
  int8_t inAirRange;
  uint8_t lossRate;  // per mille of the freight that arrives
  int32_t recruits;
  uint8_t depotDetect;
  uint8_t maxDetect;
  uint8_t reserved182[2];
  int32_t pop;
  int32_t oil;
  int32_t resourceStore;
  int32_t resource;                       // the city that last sent it resources
  Array<int16_t, kFactorySlots> factory;  // product: an element id, or minus an aircraft id
  Array<uint8_t, kFactorySlots> fNum;     // size
  Array<uint8_t, kFactorySlots> damage;   // percent
  int8_t linkedToMain;                    // joined to its side's supply network
  uint8_t reserved281[3];
  int32_t supplyReq;
  int32_t resourceReq;
  int32_t fuelReq;
  int32_t oilReq;
  int32_t freight;
  int32_t trucks;
  int32_t trucksUsed;
  int32_t railPoints;  // loading capacity left this turn
  uint8_t depot;
  uint8_t airBasePlan;     // 1: the computer has chosen it for a new air base
  uint16_t freightSource;  // the city that ships to it
  int32_t portPoints;      // port capacity left this turn
  int16_t tempPortHq;
  Array<uint8_t, kFactorySlots> repair;
  uint8_t reserved346[2];
  int32_t freightLost;
  int8_t priority;  // of its depot, 0 to 4
  uint8_t abBuildPct;
  uint8_t temporaryDepot;
  Array<uint8_t, kFactorySlots> facDamageVis;  // the damage that the enemy last saw
  uint8_t reserved375[1];
  int32_t freightTurn;
  uint8_t reserved380[4];

  Hex hex() const { return {x, y}; }
};
static_assert(sizeof(city_s) == 384);

// The location table: `gCities[id]`.
struct locAll_s {
  int32_t count;
  Array<city_s, kCitySlots> cities;

  city_s& operator[](TableIndex id) { return cities[id]; }
  const city_s& operator[](TableIndex id) const { return cities[id]; }
  const city_s& get(CityId id) const { return cities.get(id); }
  static constexpr bool contains(CityId id) { return id >= 0 && id < kCitySlots; }
};
static_assert(sizeof(locAll_s) == 3'145'732);

extern locAll_s gCities;

// Every slot that can hold a location, used or not.
constexpr IdRange CityIds() { return {1, kCitySlots}; }

}  // namespace qv
