#pragma once

#include <algorithm>
#include <string_view>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/theatre/theater_box.h"
#include "support/forces_fixture.h"

namespace qv {

// A small traced theatre: Axis land up to column 239 and Soviet land from 240 to 279, each with two sources, a high
// command and its theatre boxes. Box n is "Box n".
class RosterTest : public ForcesTest {
 protected:
  RosterTest() {
    gGame.mapLimits = {201, 100, 280, 130};
    gGame.productionUsage.fill(100);
    AddCostTables();
    AddNations();
    AddLand({201, 100}, {239, 129}, kSideAxis);
    AddLand({240, 100}, {279, 129}, kSideSoviet);
    moscow = AddDepot("Moscow", {275, 110}, kSideSoviet, kDepotNationalSource);
    berlin = AddDepot("Berlin", {205, 110}, kSideAxis, kDepotNationalSource);
    // A source counts only while it is linked to another.
    AddDepot("Ruhr", {202, 110}, kSideAxis, kDepotNationalSource);
    AddDepot("Gorky", {278, 110}, kSideSoviet, kDepotNationalSource);
    AddRail({202, 110}, {208, 110}, kSideAxis);
    AddRail({278, 110}, {272, 110}, kSideSoviet);
    okh = AddHq("OKH", kSideAxis, {206, 110}, kHqHighCommand);
    stavka = AddHq("STAVKA", kSideSoviet, {274, 110}, kHqHighCommand);
    gTheaterBoxes.resize(kBoxSlots);
    for (BoxId id : TheaterBoxIds()) {
      gTheaterBoxes[id].name = Format(u"Box %d", id);
      gTheaterBoxes[id].number = id;
      gTheaterBoxes[id].player = id <= kBoxGarrison ? kSideAxis : kSideSoviet;
      gTheaterBoxes[id].active = true;
    }
    TraceSupplyNetwork();
  }

  static bool Logged(std::u16string_view part) {
    return std::ranges::any_of(gLog, [part](const log_s& entry) { return entry.text.find(part) != entry.text.npos; });
  }

  CityId moscow = 0;
  CityId berlin = 0;
  UnitId okh = 0;
  UnitId stavka = 0;
};

}  // namespace qv
