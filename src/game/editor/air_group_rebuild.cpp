/*
 * Refills air groups from the percentages set in the editor: plane counts are worked out and
 * stored in the group's record, then the plane records and the crew values are redone from there.
 */
#include "game/editor/air_group_rebuild.h"

#include <algorithm>
#include <cstdint>

#include "game/air/air_group.h"
#include "game/air/air_group_edits.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"

namespace qv {

namespace {

// So many percent of the full size, varied.
int ShareOf(int fullSize, int percent) { return VaryEditorValue(fullSize * percent / 100); }

// With a full size of 40 and 75 percent ready, the share is 30 before variation. The counts are
// stored in single bytes.
void SetPlaneCounts(airGroup_s& group, int fullSize) {
  group.ready = static_cast<std::uint8_t>(std::max(0, ShareOf(fullSize, gAirSetReadyPct)));
  group.damaged = static_cast<std::uint8_t>(std::max(0, ShareOf(fullSize, gAirSetDamagedPct)));
  group.reserve = static_cast<std::uint8_t>(ShareOf(fullSize, gAirSetReservePct));
}

}  // namespace

bool AirGroupRebuildClearsPlanes() { return gAirSetReadyPct < 1 && gAirSetDamagedPct < 1 && gAirSetReservePct < 1; }

void RebuildAirGroups(std::span<const AirGroupId> groups) {
  for (const AirGroupId id : groups) {
    // The counts are written before the planes are rebuilt, and the recount closes the sequence.
    SetPlaneCounts(gAirGroups[id], GetAirGroupToeSize(id));
    RebuildAirGroupPlanes(id, false);
    SetAirGroupMorale(id);
    SetAirGroupPilotFatigue(id);
    SetAirGroupPilotExperience(id);
    RecountAirGroupPlanes(id);
  }
}

}  // namespace qv
