/*
 * Prepares the global game state for supply tests, on top of the nations and theatre boxes that
 * TheaterTest's constructor has already made. The constructor lays down tables, land, a depot and
 * pools; the helpers then add units on the map or in the reserve, and search the log.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "game/data/city.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_pools.h"
#include "support/theater_fixture.h"

namespace qv {

// The Axis logistics phase on 40 by 20 hexes of its own land, all in supply, with a rail yard and ample pools.
class SupplyTest : public TheaterTest {
 protected:
  static constexpr Hex kDepotHex = {10, 10};
  static constexpr Hex kBesideDepot = {11, 10};
  static constexpr int kPooledLoads = 1'000'000;
  static constexpr int kPooledMen = 100'000;
  static constexpr int kPooledTrucks = 50'000;

  SupplyTest() {
    AddCostTables();
    AddResourceElements();
    AddLand({1, 1}, {40, 20}, kSideAxis);
    // East and south lie one past the land, whose last column is 40 and last row 20.
    gGame.mapLimits = {.west = 1, .north = 1, .east = 41, .south = 21};
    // Filled directly, so no supply sources or rail links are needed.
    gSupplyTrace.fill(1);
    gGame.mapMode = MapMode::Logistics;
    depot = AddDepot("Minsk", kDepotHex, kSideAxis);
    AdjustSupplyPool(kSideAxis, kPooledLoads);
    AdjustFuelPool(kSideAxis, kPooledLoads);
    AdjustType108Pool(kSideAxis, kPooledTrucks);
    ManpowerOf(kNationGermany) = kPooledMen;
    for (thBox_s& box : gTheaterBoxes) box.freight = 100'000;
  }

  static UnitId AddUnitOf(std::initializer_list<ToeLine> lines, Hex hex = kBesideDepot) {
    // Each call adds a TOE of its own along with the unit.
    return AddUnit("1st", AddToe("Infantry Division", kNationGermany, lines), hex);
  }

  static UnitId AddReserveOf(std::initializer_list<ToeLine> lines) {
    // The empty hex keeps the unit off kBesideDepot, the default; the box is its place.
    return PutInBox(AddUnitOf(lines, {}), kBoxAxisReserve);
  }

  static bool LogHas(std::u16string_view text) {
    return std::ranges::any_of(gLog, [&](const log_s& entry) { return entry.text.find(text) != std::u16string::npos; });
  }

  CityId depot = 0;
};

}  // namespace qv
