/*
 * Walks the front-point list once and turns each unbroken run of points under one front into a
 * zone, whose number goes into the grid and whose HQ pair goes into gAIZones at that index.
 */
#include "game/ai/front/zone_map.h"

#include "game/ai/front/front_records.h"
#include "game/ai/zones.h"
#include "game/data/unit.h"

namespace qv {
namespace {

const FrontRecord* HeldFront(const FrontPoint& point) {
  if (!gFrontRecords.contains(point.front)) return nullptr;
  const FrontRecord& front = gFrontRecords[point.front];
  return front.hq > 0 ? &front : nullptr;
}

AIZone ZoneOf(const FrontRecord& front) {
  const UnitId above = gUnits.get(front.hq).hhq;
  return {front.hq, UnitIds().contains(above) ? above : UnitId{0}};
}

}  // namespace

void MapFrontZones() {
  // Entry 0 stays blank, so a grid value of 0 means no zone.
  gAIZones.assign(1, AIZone{});
  gAIZoneGrid.clear();
  int previousFront = 0;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const FrontPoint& at = gFrontPoints[point];
    const FrontRecord* front = HeldFront(at);
    if (front == nullptr || !gAIZoneGrid.contains(at.hex)) {
      // A gap ends the run: front 3, a gap, then front 3 again makes two zones.
      previousFront = 0;
      continue;
    }
    if (at.front != previousFront) gAIZones.push_back(ZoneOf(*front));
    previousFront = at.front;
    gAIZoneGrid[at.hex] = static_cast<std::uint16_t>(gAIZones.size() - 1);
  }
}

}  // namespace qv
