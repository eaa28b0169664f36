#pragma once

#include <string>
#include <vector>

#include "game/log/game_log.h"
#include "game/theatre/theater_box.h"
#include "support/game_fixture.h"

namespace qv {

// A game with nations and all fifteen boxes, active and quiet: 1 to 8 for the Axis, the rest Soviet. Box n is "Box n".
class TheaterTest : public GameTest {
 protected:
  TheaterTest() {
    AddNations();
    gTheaterBoxes.resize(kBoxSlots);
    for (BoxId id : TheaterBoxIds()) {
      thBox_s& box = gTheaterBoxes[id];
      box.name = Format(u"Box %d", id);
      box.number = id;
      box.player = id <= kBoxGarrison ? kSideAxis : kSideSoviet;
      box.active = true;
    }
  }

  static UnitId PutInBox(UnitId unit, BoxId box) {
    gUnits[unit].theaterBox = box;
    return unit;
  }

  static UnitId AddDivisionToBox(BoxId box) { return PutInBox(AddDivision(gTheaterBoxes[box].player, {}), box); }

  // It has only just arrived, and still has its plane and pilot records.
  static AirGroupId AddAirGroupToBox(BoxId box, AircraftId model, int planes = 40) {
    const AirGroupId id = AddAirGroup("JG 5", model, 0, planes);
    gAirGroups[id].theaterBox = box;
    return id;
  }

  static std::vector<std::u16string> Logged(LogCategory category) {
    std::vector<std::u16string> lines;
    for (const log_s& entry : gLog) {
      if (entry.category == category) lines.push_back(entry.text);
    }
    return lines;
  }
};

}  // namespace qv
