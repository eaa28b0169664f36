/*
 * Gives the infantry and mobile formation passes a common clock, a common measure of a unit and a
 * common way into the reserve box. The date picks a period, which indexes tables of six entries. A
 * pass weighs and tests a unit, changes its template and, for a new corps, sends it off to refit.
 */
#include "game/ai/forces/soviet_formation_rules.h"

#include "game/ai/core/unit_questions.h"
#include "game/ai/operations/unit_status_upkeep.h"
#include "game/data/box_ids.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/placement.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/replacements.h"
#include "game/turn/supply/toe_upgrades.h"

namespace qv {
namespace {

constexpr int kRefitReplacements = 55;
constexpr int kSpareRifleBrigades[] = {90, 90, 50, 30, 0, 0};

}  // namespace

// Gives 0 for 1941, 1 for 1942, 2 for early 1943, 3 from July 1943, 4 for 1944 and 5 from 1945;
// the clamp keeps the result a valid index into the six-entry tables.
int SovietFormationPeriod() {
  const int period = gGame.year - 1941 + (DateIsBefore(1943, 7, 1) ? 0 : 1);
  return period < 0 ? 0 : period > 5 ? 5 : period;
}

int SpareRifleBrigadeThreshold() { return kSpareRifleBrigades[SovietFormationPeriod()]; }

int SovietUnitStrength(UnitId unit) { return UnitToePercent(unit, false) + gUnits[unit].morale; }

bool IsSovietUnitFitForReform(UnitId unit, bool withSupply) {
  const unit_s& record = gUnits[unit];
  if (record.x <= 0 || record.type <= 0 || record.withTurn[0] >= 1) return false;
  if (withSupply && record.inSupply == 0) return false;
  return !HexAdjacentToEnemyHex(record.hex(), kSideSoviet) && IsUnitNotEncircled(unit);
}

void SendSovietUnitToRefit(UnitId unit) {
  gUnits[unit].theaterBox = kBoxSovietReserve;
  MoveUnitToHex(unit, {});
  SetAIOrderStateChecked(unit, UnitStatus::Refit);
  SendReplacementsToUnit(unit, kRefitReplacements);
}

bool UpgradeSovietUnitToToe(UnitId unit, std::string_view name) {
  const ToeId toe = FindToeByName(kNationSovietUnion, name);
  if (toe <= 0) return false;
  ApplyToeUpgrade(unit, toe, false);
  return true;
}

}  // namespace qv
