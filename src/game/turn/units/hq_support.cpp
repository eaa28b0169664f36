/*
 * Weighs each unit's support squads against the need of its equipment, then lends spare squads
 * from the HQs above it. The recount must be finished for the whole side before any borrowing,
 * because it wipes earlier loans and settles what each HQ can spare. A loan lowers the HQ's
 * support and raises the unit's by the same amount, and the unit keeps a tally of it so that the
 * sums per HQ can leave loans out.
 */
#include "game/turn/units/hq_support.h"

#include <algorithm>
#include <vector>

#include "engine/saturate.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/side_forces.h"

namespace qv {
namespace {

// In hexes, by the kind of the HQ.
constexpr Array<int, 7, kHqHighCommand> kSupportReach = {{90, 45, 15, 5, 1, 1, 1}};
constexpr int kAirHqSupportReach = 90;
// An HQ this near need not share the unit's supply source.
constexpr int kLocalSupportDistance = 3;
constexpr int kMostHqsAsked = 7;
// Support is handed out a tenth of the need at a time, so that all units get their share.
constexpr int kFillSteps = 10;
constexpr int kLinksSummed = 5;

void RecountSupport(unit_s& unit) {
  const bool soviet = unit.nat == kNationSovietUnion;
  std::int64_t support = 0;
  // 400 trucks need 20 squads, or 13 in a Soviet unit, whose larger divisors lower the need for
  // other equipment as well.
  std::int64_t need = unit.truck / (soviet ? 30 : 20);
  for (const elementSlot_s& slot : unit.sqd) {
    const int type = ElementClass(slot.u);
    if (type == kClassSupportSquad) {
      support += slot.num;
    } else {
      need += std::int64_t{gGroundTypes.get(type).supportNeed} * ElementsInSlot(slot) / (soviet ? 15 : 10);
    }
  }
  unit.support = Saturate<std::int16_t>(support);
  unit.sptNeed = Saturate<std::int16_t>(need);
  unit.hqSupport = 0;
}

bool CanSupport(UnitId hq, UnitId unit, int rangeMultiplier) {
  const int kind = gUnits[hq].hq;
  // A lender that is not of HQ level may support only a construction HQ.
  if (!kSupportReach.contains(kind) || (!IsHqLevel(kind) && gUnits[unit].hq != kHqConstruction)) return false;
  const int distance = DistanceUnitToUnit(unit, hq);
  // High command reaches 90 hexes, or 180 when the range is doubled. Air HQs reach 90 hexes
  // whatever their kind allows.
  if (distance > kSupportReach[kind] * rangeMultiplier && !(UnitIsAirHq(hq) && distance <= kAirHqSupportReach)) {
    return false;
  }
  const Hex from = GetUnitHex(hq);
  const Hex to = GetUnitHex(unit);
  // Beyond 3 hexes, or if either hex is untraced, both must have the same trace source.
  return (IsHexTraced(from) && IsHexTraced(to) && distance <= kLocalSupportDistance) ||
         gTraceSource.get(from) == gTraceSource.get(to);
}

// Each HQ offers the whole amount, so the unit may get more than it asked for.
int DrawSupportFromHqChain(UnitId unit, int wanted, int rangeMultiplier) {
  int total = 0;
  UnitId id = HigherHq(unit);
  for (int asked = 0; asked < kMostHqsAsked; ++asked) {
    unit_s& hq = gUnits[id];
    // If 10 are wanted and the first HQ gives 6, the next may still give 10, for a total of 16. An
    // HQ short of its own need has a negative surplus and gives nothing.
    const int gift = std::min(wanted, hq.support - hq.sptNeed);
    if (gift > 0 && CanSupport(id, unit, rangeMultiplier)) {
      hq.support -= gift;
      total += gift;
    }
    const UnitId next = HigherHq(id);
    if (total >= wanted || hq.hq == kHqHighCommand || next == id || !IsHqLevel(gUnits[next].hq)) break;
    id = next;
  }
  return total;
}

void BorrowSupport(UnitId id, int step, int rangeMultiplier) {
  unit_s& unit = gUnits[id];
  // With a need of 50, step 3 serves only units below 15 and asks for 5 at most. A need below 10
  // makes the tenth 0, so such a unit borrows nothing.
  if (unit.support >= unit.sptNeed * step / kFillSteps) return;
  const int wanted = std::min(unit.sptNeed - unit.support, unit.sptNeed / kFillSteps);
  const int squads = DrawSupportFromHqChain(id, wanted, rangeMultiplier);
  unit.support = Saturate<std::int16_t>(unit.support + squads);
  unit.hqSupport += squads;
}

bool ReportsTo(UnitId unit, UnitId hq) {
  for (int link = 0; link < kLinksSummed; ++link) {
    // The climb starts above the unit, so an HQ is left out of its own sums unless it is its own
    // superior.
    unit = HigherHq(unit);
    if (unit == hq) return true;
  }
  return false;
}

template <class Value>
int SumUnderHq(UnitId hq, Value valueOf) {
  int sum = 0;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].delay < 1 && ReportsTo(id, hq) && IsUnitOnMap(id)) sum += valueOf(gUnits[id]);
  }
  return sum;
}

}  // namespace

void AddHqSupportToUnits(Side side) {
  // The supply trace prices its steps with these from now on.
  unit_s& probe = gUnits[kSupplyPseudoUnit];
  probe.hq = kHqCorps;
  probe.morale = 99;
  probe.motorized = kMotorizedPermanent;

  std::vector<UnitId> borrowers;
  for (UnitId id : UnitsOfSide(side)) {
    if (gUnits[id].delay > 0) continue;
    const bool onMap = IsUnitOnMap(id);
    if (onMap || IsUnitInTheaterBox(id)) RecountSupport(gUnits[id]);
    // HQs are recounted as lenders but do not borrow, and units in theater boxes are recounted
    // only.
    if (onMap && !IsHqLevel(gUnits[id].hq)) borrowers.push_back(id);
  }
  // The doubled range comes only after all ten steps at normal range, so near units are filled
  // before distant ones draw on the same HQs.
  for (int rangeMultiplier : {1, 2}) {
    for (int step = 1; step <= kFillSteps; ++step) {
      gFrontend->KeepAlive();
      for (UnitId id : borrowers) BorrowSupport(id, step, rangeMultiplier);
    }
  }
}

int SumSupportNeedUnderHq(UnitId hq) {
  return SumUnderHq(hq, [](const unit_s& unit) { return unit.sptNeed; });
}

int SumSupportUnderHq(UnitId hq, bool lessHqSupport) {
  return SumUnderHq(hq, [=](const unit_s& unit) { return unit.support - (lessHqSupport ? unit.hqSupport : 0); });
}

}  // namespace qv
