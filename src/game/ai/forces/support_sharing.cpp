/*
 * Shares existing support units out among combat units and works without creating any.
 * AssignSupportToCommands treats either side: worn support goes to the reserve box and surplus
 * moves up one HQ. AssignSovietSupportUnits draws motorized support from that same box in three
 * passes, each with a wider choice of receivers. The box is thus the link between the two, while
 * MarkSovietGuardsUnits stands apart and only sets a flag.
 */
#include "game/ai/forces/support_sharing.h"

#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/front/front_records.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

const int kSovietReserveBox = ReserveBoxOf(kSideSoviet);
constexpr int kSovietPasses = 3;
constexpr int kReadyToePercent = 90;

bool LeadsSupport(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (unit.player != side || unit.hq >= 1 || unit.delay >= 1 || unit.x <= 0 || !IsCombatUnit(id)) return false;
  const int hq = unit.hhq;
  // The range test protects the index into gUnits.
  return hq > 0 && hq < kUnitSlots && gUnits[hq].player == side;
}

// How many ready support units a combat unit keeps: more for a big one.
int SupportShare(UnitId id, Side side) {
  // Size 12 still gives a Soviet unit a share of 1, and 13 gives it 3; for the Axis the step lies
  // between 8 and 9.
  const int size = UnitSizeValue(id);
  return (side == kSideSoviet && size > 12) || (side == kSideAxis && size > 8) ? 3 : 1;
}

void ShareSupportOf(UnitId id, Side side) {
  const int share = SupportShare(id, side);
  int kept = 0;
  for (const UnitId j : UnitIds()) {
    unit_s& support = gUnits[j];
    if (support.hhq != id || support.player != side || !IsSupportUnit(j)) continue;
    if (IsUnitAtFullStrength(j)) {
      ++kept;
    } else {
      SetUnitHq(j, 0);
      support.theaterBox = static_cast<std::int16_t>(ReserveBoxOf(side));
    }
    // With a share of 3, the fourth unit at full strength goes to the HQ above.
    if (kept > share) SetUnitHq(j, gUnits[id].hhq);
  }
}

bool IsOnSovietNetwork(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.x > 0 && unit.delay < 1 && unit.player == kSideSoviet && IsHexTraced(unit.hex());
}

bool FrontHasMode(UnitId id) {
  const FrontRecord* front = FrontOfUnit(id);
  return front != nullptr && front->mode != FrontMode::None;
}

// A corps with next to nobody under it, or a rifle division with nobody.
bool NeedsMobileSupport(UnitId id, int pass) {
  // Only the first pass asks for an enemy hex next door, so units in contact choose before the
  // others.
  if (pass == 0 && !HexAdjacentToEnemyHex(gUnits[id].hex(), kSideSoviet)) return false;
  const int led = gHqSupportTally[id][kTallyOnMapSize];
  return (UnitNameContains(id, "Corps") && led < 3) || (UnitNameContains(id, "Rifle Division") && led < 1);
}

bool IsReserveMobileSupport(UnitId j, int pass) {
  const unit_s& unit = gUnits[j];
  if (unit.theaterBox != kSovietReserveBox || unit.delay >= 1 || unit.player != kSideSoviet || unit.motorized <= 0)
    return false;
  if (!IsSupportUnit(j) || IsUnitObType7Or17Or18(j) || IsUnitObType15Or16(j)) return false;
  // In the first pass only the percentage counts, and exactly 90 is not enough. Later passes also
  // accept a unit that IsUnitAtFullStrength approves.
  return (pass > 0 && IsUnitAtFullStrength(j)) || UnitToePercent(j, false) > kReadyToePercent;
}

void GiveMobileSupport(UnitId id, int pass) {
  for (const UnitId j : UnitIds()) {
    if (!IsReserveMobileSupport(j, pass)) continue;
    gUnits[j].theaterBox = 0;
    SetUnitHq(j, id);
    // One unit per call, so a receiver gains at most three over the passes.
    return;
  }
}

}  // namespace

void AssignSupportToCommands(Side side) {
  if (FindUnitByName(side == kSideSoviet ? "STAVKA" : "OKH", false) == 0) return;
  for (const UnitId id : UnitIds()) {
    if (LeadsSupport(id, side)) ShareSupportOf(id, side);
  }
}

void AssignSovietSupportUnits() {
  for (int pass = 0; pass < kSovietPasses; ++pass) {
    for (const UnitId id : CountedUnitIds()) {
      // Passes 0 and 1 serve units on a front with a mode; pass 2 drops that condition.
      if (pass < 2 && !FrontHasMode(id)) continue;
      if (!IsOnSovietNetwork(id)) continue;
      if (!UnitNameContains(id, "Corps") && !UnitNameContains(id, "Rifle Division")) {
        ReleaseOffMapUnitsOfUnit(id);
        continue;
      }
      if (NeedsMobileSupport(id, pass)) GiveMobileSupport(id, pass);
    }
  }
}

void MarkSovietGuardsUnits() {
  for (const UnitId id : UnitIds()) {
    // The flag is only ever set here, never cleared.
    if (gUnits[id].player == kSideSoviet && UnitNameContains(id, "Guards")) gUnits[id].guards = 1;
  }
}

}  // namespace qv
