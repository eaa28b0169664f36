#include "game/orders/marked_units.h"

#include <vector>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/turn/freight/repairs.h"

namespace qv {
namespace {

constexpr int kLeastReserveMove = 3;
constexpr Hex kFinnishAreaEnd{110, 14};

std::vector<UnitId> OwnMarkedUnits() {
  const hexUnitList_s& stack = gGame.selectedStack;
  std::vector<UnitId> units;
  for (int i = 0; i < stack.Size(); ++i) {
    if (stack.flags[i] != 0 && gUnits.get(stack.ids[i]).player == gGame.side) units.push_back(stack.ids[i]);
  }
  return units;
}

bool CanTakeStatus(UnitId id, UnitStatus status) {
  if (gUnits[id].hq != kHqNone || gGame.unitStatus[id] == UnitStatus::Static) return false;
  return status != UnitStatus::Reserve || (IsUnitAtFullStrength(id) && gUnits[id].move >= kLeastReserveMove);
}

NationId FortNationAt(Hex hex) {
  if (gGame.side == kSideSoviet) return kNationSovietUnion;
  if (hex.x < kFinnishAreaEnd.x && hex.y < kFinnishAreaEnd.y) return kNationFinland;
  return IsHexNation4(hex) ? kNationRumania : IsHexNation5(hex) ? kNationHungary : kNationGermany;
}

}  // namespace

void MarkWholeStack() {
  hexUnitList_s& stack = gGame.selectedStack;
  for (int i = 0; i < stack.Size(); ++i) stack.flags[i] = 1;
}

void SetMarkedUnitsStatus(UnitStatus status) {
  for (const UnitId id : OwnMarkedUnits()) {
    if (CanTakeStatus(id, status)) gGame.unitStatus[id] = status;
  }
}

UnitId FindMarkedRailRepairUnit() {
  for (const UnitId id : OwnMarkedUnits()) {
    const unit_s& unit = gUnits[id];
    // A line that has been mended stands at 1 until it is back in use.
    const bool damaged = HexHasRail(unit.hex()) && gHexes.get(unit.hex()).railDamage > 1;
    if (unit.hq == kHqConstruction && damaged && unit.cur >= UnitRingDistance(id)) return id;
  }
  return 0;
}

void BuildFortInSelection(Hex hex) {
  if (!IsHexOnMap(hex)) return;
  const UnitId fort = BuildFortUnit(hex, gGame.side, FortNationAt(hex));
  if (fort == 0) return;
  hexUnitList_s& stack = gGame.selectedStack;
  if (stack.Position() != hex) stack = {.x = hex.x, .y = hex.y, .target = {}};
  stack.Add(fort, true);
}

}  // namespace qv
