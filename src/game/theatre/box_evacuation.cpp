/*
 * Applies an evacuation or destruction order to the forces that have arrived in one box,
 * optionally for a single nation. One shared loop picks the victims by a percentage roll and hands
 * each to the routine for the chosen action. Evacuated forces are sent to the reserve box of the
 * box's side, and the settings of all boxes are reset afterwards.
 */
#include "engine/random.h"
#include "game/air/air_group_changes.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/orders/box_transfer.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/text/names.h"
#include "game/theatre/box_turn.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

void EvacuateUnit(UnitId id, const thBox_s& box) {
  if (gUnits[id].thBoxLock) return;
  const BoxId reserve = ReserveBoxOf(box.player);
  AddGameEvent(LogCategory::TheaterBox, u"%s unit in %s (TB) evacuated to %s (TB)", FormatUnitName(id), box.name,
               FormatTheaterBoxName(reserve));
  SetUnitTransfer(id, reserve, true, true);
}

// A unit that is locked to its box is not rebuilt, and the locked HQs go only when everything does.
void DestroyUnit(UnitId id, const thBox_s& box, bool everything) {
  unit_s& unit = gUnits[id];
  const bool locked = unit.thBoxLock != 0;
  // With percent at 50, a locked HQ that is picked still survives; at 100 it goes with the rest.
  if (locked && unit.hq > kHqNone && !everything) return;
  AddGameEvent(LogCategory::TheaterBox, u"%s unit in %s (TB) is destroyed", FormatUnitName(id), box.name);
  EliminateUnit(id, !locked);
  // Takes the unit off the box, so that it no longer matches the box number in later passes.
  if (locked) unit.theaterBox = kBoxMap;
}

void EvacuateAirGroup(AirGroupId id, const thBox_s& box) {
  airGroup_s& group = gAirGroups[id];
  // The lock only prevents evacuation; destroying air groups does not look at it.
  if (group.thBoxLock) return;
  const BoxId reserve = ReserveBoxOf(box.player);
  AddGameEvent(LogCategory::TheaterBox, u"%s air group in %s (TB) evacuated to %s (TB)", group.name, box.name,
               FormatTheaterBoxName(reserve));
  group.theaterBox = static_cast<std::int16_t>(reserve);
  // The group belongs to the reserve at once, but the delay keeps it from counting as arrived
  // there.
  group.delay = static_cast<std::int16_t>(AirGroupBoxTransferTurns(box.number, reserve));
}

void DestroyAirGroup(AirGroupId id, const thBox_s& box) {
  AddGameEvent(LogCategory::TheaterBox, u"%s air group in %s (TB) is destroyed", gAirGroups[id].name, box.name);
  DestroyAirGroupPlanes(id);
}

}  // namespace

void EvacuateOrDestroyBoxForces(BoxId boxId, BoxForcesAction action, int percent, NationId nation) {
  const thBox_s* box = FindTheaterBox(boxId);
  if (!box || box->number == kBoxMap) return;

  const auto forThoseHit = [&](const auto& records, auto act) {
    // Record 0 is passed over.
    for (int id = 1; id < records.size(); ++id) {
      const auto& record = records[id];
      const bool exposed = record.theaterBox == box->number && record.delay < 1;
      // Percent is compared with a draw from 0 to 99, so 100 takes everyone who matches and 0 no
      // one. The roll is made afresh for each record, so 30 means about 30 percent, not an exact
      // share.
      if (exposed && (nation == kNationNone || record.nat == nation) && RandomBelow(100) < percent) act(id, *box);
    }
  };
  switch (action) {
    case BoxForcesAction::EvacuateUnits: forThoseHit(gUnits, EvacuateUnit); break;
    case BoxForcesAction::EvacuateAirGroups: forThoseHit(gAirGroups, EvacuateAirGroup); break;
    case BoxForcesAction::DestroyAirGroups: forThoseHit(gAirGroups, DestroyAirGroup); break;
    case BoxForcesAction::DestroyUnits:
      // Units need to know whether the order is total, which the shared loop does not pass on, so
      // the lambda captures it.
      forThoseHit(gUnits, [=](UnitId id, const thBox_s& in) { DestroyUnit(id, in, percent >= 100); });
      break;
  }
  ResetAllTheaterBoxSettings();
}

}  // namespace qv
