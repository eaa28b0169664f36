#pragma once

#include <cstdint>
#include <vector>

#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/ids.h"
#include "game/rules/city/production_queries.h"

// The figures of the production screens, for the side to move. An area is a nation, kOtherAreasRow (the occupied
// lands) or kAllAreasRow.
namespace qv {

// An area's stock of an element; for oil, resources, supply and fuel the side's pool, in tons.
int GetProductionPoolValue(int area, ElementId element, PoolView view);

struct ProductTally {
  int capacity = 0;
  int damaged = 0;    // of that capacity
  int units = 0;      // or air groups, that hold it
  int shortfall = 0;  // aircraft that those groups lack
};

struct HeldAndNeeded {
  std::int64_t held = 0;
  std::int64_t needed = 0;

  void Add(int moreHeld, int moreNeeded) {
    held += moreHeld;
    needed += moreNeeded;
  }
};

struct ProductionSurvey {
  Array<ProductTally, kGroundElementSlots> elements{};
  Array<ProductTally, kAircraftSlots> aircraft{};
  // In the units; the first three in pounds.
  HeldAndNeeded supplies;
  HeldAndNeeded ammo;
  HeldAndNeeded fuel;
  HeldAndNeeded vehicles;
};

// Counts the area's factories, units and air groups. Factory slots whose product has no name are emptied on the way.
ProductionSurvey SurveyProduction(int area, bool inProductionOnly);

struct FactorySite {
  CityId city = 0;
  int slot = 0;
};

// Where the area builds a product (an element, or an aircraft negated), the largest factory first.
std::vector<FactorySite> ListProductFactories(int area, int product);

}  // namespace qv
