#pragma once

#include <algorithm>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/log/game_log.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/supply/side_pools.h"
#include "support/game_fixture.h"

namespace qv {

// A strip of Axis land in the logistics phase, with a rail line along it from two linked national sources.
class FreightTest : public GameTest {
 protected:
  static constexpr int kRow = 200;
  static constexpr Hex At(int x, int rowsSouth = 0) { return {x, kRow + rowsSouth}; }

  FreightTest() {
    AddCostTables();
    AddResourceElements();
    gGame.mapMode = MapMode::Logistics;
    gGame.productionUsage.fill(100);
    gGame.mapLimits = {100, kRow - 2, 220, kRow + 8};
    AddLand(At(100, -2), At(219, 7), kSideAxis);
    AddRail(At(100), At(219), kSideAxis);
    source = AddDepot("Source", At(101), kSideAxis, kDepotNationalSource);
    const CityId second = AddDepot("Second", At(100), kSideAxis, kDepotNationalSource);
    gCities[source].priority = gCities[second].priority = 0;
    gCities[second].freight = gCities[second].railPoints = 0;
    TraceSupplyNetwork();
  }

  // With a rail yard of size 1, for 40,000 loads and 1,000 trucks.
  static CityId AddYard(Hex hex, int kind = kDepotRailyard) {
    const CityId id = AddDepot("Yard", hex, kSideAxis, kind);
    AddFactorySlot(id, ResourceElement(kClassRailyard), 1);
    gCitySupply[id].network = gTraceSource[hex];
    return id;
  }

  static std::int32_t& Pool(int elementClass) { return gGroundPools[kNationGermany][ResourceElement(elementClass)]; }

  static bool Logged(std::u16string_view line) { return std::ranges::count(gLog, line, &log_s::text) > 0; }

  CityId source = 0;
};

}  // namespace qv
