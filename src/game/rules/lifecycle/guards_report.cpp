#include "game/rules/lifecycle/guards_report.h"

#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/toe_names.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"

namespace qv {
namespace {

// In size values.
struct GuardsShare {
  int all = 0;
  int guards = 0;

  void Add(int size, bool isGuards) {
    all += size;
    if (isGuards) guards += size;
  }
};

bool IsFieldedSovietUnit(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.player == kSideSoviet && unit.nat == kNationSovietUnion && (IsUnitOnMap(id) || IsUnitInReserveBox(id));
}

// A corps counts as the divisions that it was built from, when it has any.
void AddUnit(GuardsShare& share, UnitId id) {
  const unit_s& unit = gUnits[id];
  bool hasDivisions = false;
  if (UnitNameContains(id, "Rifle Corps") || UnitNameContains(id, "Cavalry Corps")) {
    for (int i = 0; i < unit.divn.size(); ++i) {
      if (unit.divn[i] <= 0) continue;
      share.Add(kDivisionSizeValue, unit.divGds[i] != 0);
      hasDivisions = true;
    }
  }
  if (!hasDivisions) share.Add(UnitSizeValue(id), unit.guards == kEliteGuards);
}

}  // namespace

void WriteGuardsPercentages() {
  Array<GuardsShare, kToeTypeCount> shares{};
  for (UnitId id : UnitIds()) {
    if (IsFieldedSovietUnit(id)) AddUnit(shares[ToeOf(id).type], id);
  }

  AddGameEvent(LogCategory::Rename, u"");
  for (int type = 0; type < kToeTypeCount; ++type) {
    const GuardsShare& share = shares[type];
    if (share.guards <= 0 || share.all <= 0) continue;
    AddGameEvent(LogCategory::Rename, u"%s   GUARDS percentage:      %d %%", ToeTypeName(type),
                 share.guards * 100 / share.all);
  }
  AddGameEvent(LogCategory::Rename, u"");
}

}  // namespace qv
