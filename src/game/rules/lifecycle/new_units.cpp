/*
 * Raises units in slots of the shared unit table. A caller first asks for a reusable slot and must
 * check for 0, then has the record wiped and started, and only then sets strength and attachments.
 * The references handed back point into the shared tables, so what is written through them takes
 * effect at once.
 */
#include "game/rules/lifecycle/new_units.h"

#include <algorithm>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_quality.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// The slots from here on serve as scratch records.
constexpr UnitId kFirstScratchSlot = 16'364;
constexpr int kLowestRecruitMorale = 20;

// A record without a template is empty. One whose delay lies in the reusable range, both ends
// included, may be overwritten although it still has a type.
bool IsReusable(const unit_s& unit) {
  return unit.type <= 0 || (unit.delay >= kDelayFirstReusable && unit.delay <= kDelayLastReusable);
}

}  // namespace

UnitId FindReusableUnitSlot(UnitId first) {
  for (UnitId id : IdRange(first, kFirstScratchSlot)) {
    if (IsReusable(gUnits[id])) return id;
  }
  return 0;
}

unit_s& StartUnitRecord(UnitId slot, Side side, NationId nation, ToeId toe) {
  ClearUnit(slot);
  ForgetUnitPosition(slot);
  gUnitSupply[slot] = {};
  gGame.unitStatus[slot] = UnitStatus::None;
  unit_s& unit = gUnits[slot];
  unit.player = side;
  unit.nat = nation;
  unit.type = toe;
  return unit;
}

std::int16_t DrawRecruitMorale(NationId nation, Side side, int highest) {
  // The product is taken in 64 bits and clamped only after scaling. `highest` must be at least 20,
  // since std::clamp needs its bounds in order.
  const std::int64_t national = UnitNationalMorale(nation, 0, /*randomize=*/true);
  return std::clamp<std::int64_t>(national * gGame.options[side].moraleLevel / kNormalLevel, kLowestRecruitMorale,
                                  highest);
}

int SkiMoraleBonus(UnitId unit) {
  // The bonus is 5 from September 1942, 10 from September 1943 and 15 from September 1944.
  if (!UnitNameContains(unit, "Ski") || DateIsBefore(1942, 9, 1)) return 0;
  return DateIsBefore(1943, 9, 1) ? 5 : DateIsBefore(1944, 9, 1) ? 10 : 15;
}

unit_s& RaiseUnitAt(UnitId slot, Hex hex, Side side, NationId nation, ToeId toe) {
  unit_s& unit = StartUnitRecord(slot, side, nation, toe);
  unit.maxTOE = 100;
  unit.hidden = 1;
  // The result runs from 1 to 100, so a new unit never starts at 0: a trace of 0 gives 1, and one
  // of 250 gives 100.
  unit.inSupply = std::clamp(gSupplyTrace.get(hex), 0, kLongestSupplyLine - 1) + 1;
  unit.morale = DrawRecruitMorale(nation, side);
  unit.x = hex.x;
  unit.y = hex.y;
  MoveUnitToHex(slot, hex);
  if (hex.x < 1) unit.theaterBox = ReserveBoxOf(side);
  // A unit that could not have moved there, such as a city fort, stands there all the same.
  RebuildHexStacks();
  return unit;
}

void AddFoundingCadre(unit_s& unit) {
  for (int line = 0; line < kElementSlots; ++line) {
    unit.sqd[line].u = ToeOf(unit).sqd[line];
    // Morale must be set before this call: 45 gives 45 / 2 + 5 = 27.
    unit.sqd[line].exp = unit.morale / 2 + 5;
  }
  unit.sqd[0].num = 1;
}

std::int32_t& ManpowerPool(NationId nation) {
  return gGroundPools[nation][FindGroundElementKindOfType(kClassManpower)];
}

void DrawManpower(NationId nation, int men) {
  std::int32_t& pool = ManpowerPool(nation);
  // A pool of 30 asked for 50 men drops to 0. One already below 0 stays as it is.
  pool -= std::min(men, std::max(pool, 0));
}

UnitId FindHomeHq(Side side) { return FindUnitByName(side == kSideAxis ? "OKH" : "STAVKA", /*exact=*/false); }

}  // namespace qv
