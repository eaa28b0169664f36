/*
 * Keeps a single snapshot from which the last move can be taken back. Saving copies the shared
 * tables whole, but of the units only the selected ones, those attached to them and the air groups
 * based on them. Undoing writes all this back and then works out stacks and zones of control
 * again. Both wait for pending floods before they touch the tables, and a snapshot serves for one
 * undo only.
 */
#include "game/rules/move/undo.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/pools.h"
#include "game/data/scripts.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/log/messages.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_stacks.h"

namespace qv {

bool gUndoAllowed = false;

namespace {

// The tables that a move draws on, wherever it leads.
struct SharedRecords {
  game_s game;
  GroundPoolTable groundPools;
  AircraftPoolTable aircraftPools;
  MapGrid<std::uint16_t> railUsage;
  locAll_s cities;

  void Save() {
    game = gGame;
    groundPools = gGroundPools;
    aircraftPools = gAircraftPools;
    railUsage = gRailUsage;
    cities = gCities;
  }

  void Restore() const {
    gGame = game;
    gGroundPools = groundPools;
    gAircraftPools = aircraftPools;
    gRailUsage = railUsage;
    gCities = cities;
  }
};

// The units of the order and what travels with them.
struct MovingRecords {
  std::vector<std::pair<UnitId, unit_s>> units;
  std::map<UnitId, unit_s> attachedUnits;
  std::map<AirGroupId, airGroup_s> airGroups;
};

// Allocated once: it is several megabytes, and saved with every move that is planned.
std::unique_ptr<SharedRecords> gSavedShared;
MovingRecords gSavedMoving;

// Attached units and air groups go into maps keyed by id, so one that is met twice keeps its first
// copy.
void SaveMovingUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  gSavedMoving.units.emplace_back(id, unit);
  if ((unit.hq <= kHqNone || unit.hq == kHqAirBase) && CanHaveAttachedUnits(id)) {
    for (UnitId attached : UnitsUnder(id)) gSavedMoving.attachedUnits.emplace(attached, gUnits[attached]);
  }
  if (unit.hq != kHqAirBase) return;
  for (AirGroupId group : AirGroupIds()) {
    if (gAirGroups[group].base == id) gSavedMoving.airGroups.emplace(group, gAirGroups[group]);
  }
}

void RestoreMovedUnit(UnitId id, const unit_s& saved) {
  // Has to be read before CopyUnit overwrites the position, because the zones around the hex being
  // left need updating as well as those around the old one.
  const Hex reached = gUnits[id].hex();
  CopyUnit(id, saved);
  RebuildHexStacks();
  UpdateHexZoc(reached);
  UpdateHexZoc(saved.hex());
}

}  // namespace

void SaveUndoState() {
  gSavedMoving = {};
  if (gGame.selectedStack.Size() == 0) return;
  WaitForPendingFloods();
  gUndoAllowed = true;
  // Made at the first save and then reused; DiscardUndoState does not free it, so the flag, not
  // this pointer, tells whether an undo is allowed.
  if (!gSavedShared) gSavedShared = std::make_unique<SharedRecords>();
  gSavedShared->Save();
  for (UnitId id : gGame.selectedStack.Ids()) {
    if (UnitIds().contains(id)) SaveMovingUnit(id);
  }
}

void UndoLastMove() {
  if (!gUndoAllowed || !gSavedShared) {
    ShowTimedMessage(u"May not undo last move");
    return;
  }
  WaitForPendingFloods();
  gSavedShared->Restore();
  // Drops the latest recorded script: the count goes down first and then indexes the entry to
  // blank.
  if (gRecordedScriptCount > 0) gRecordedScript[--gRecordedScriptCount] = {};
  // Taking the records out leaves the snapshot empty, so they cannot be written back a second time
  // over later changes.
  const MovingRecords saved = std::exchange(gSavedMoving, {});
  // Attached units come first, so that they are already back when RestoreMovedUnit rebuilds the
  // stacks.
  for (const auto& [id, unit] : saved.attachedUnits) CopyUnit(id, unit);
  for (const auto& [id, unit] : saved.units) RestoreMovedUnit(id, unit);
  for (const auto& [id, group] : saved.airGroups) gAirGroups[id] = group;
  gUndoAllowed = false;
  gFrontend->InvalidateWindow(kWindowTopBar);
}

void DiscardUndoState() {
  gUndoAllowed = false;
  gSavedMoving = {};
}

}  // namespace qv
