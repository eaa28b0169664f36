/*
 * Changes units to the successor of their TOE once it is in force. For each unit TryUpgrade checks
 * place and condition, UpgradeUnitOb decides whether the change is due, and ApplyToeUpgrade
 * carries it out; the parts of a broken-down unit are then brought after it. Units on the map need
 * a supply city, so the pass depends on supplyDumpCity having been set since the supply phase
 * cleared it.
 */
#include "game/turn/supply/toe_upgrades.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/dates.h"
#include "game/data/names.h"
#include "game/data/toe.h"
#include "game/data/unit_codes.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/theatre/box_queries.h"
#include "game/turn/supply/side_forces.h"
#include "game/turn/supply/supply_needs.h"
#include "game/turn/units/renames.h"

namespace qv {
namespace {

constexpr int kMotorizedToeTypes[] = {kToeTypeArmor,  kToeTypeMechanized,  kToeTypeMotorizedInfantry, kToeTypeCorpsHq,
                                      kToeTypeArmyHq, kToeTypeArmyGroupHq, kToeTypeSpArtillery,       kToeTypeAirBase};
constexpr int kMaxDepotDistance = 10;
constexpr int kChancePerMonth = 5;

// The side is taken from the unit's nation, not from its player. A unit in a theater box passes
// without a depot or a trace, though a delay still stops it in IsDueForSuccessor.
bool CanReorganize(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  if (NationSide(unit.nat) != side || unit.routed) return false;
  if (IsUnitInTheaterBox(id)) return true;
  return unit.delay < 1 && IsUnitOnMap(id) && IsUnitOnTracedHex(id) && unit.supplyDumpCity > 0 &&
         DistanceUnitToHex(id, CityHex(unit.supplyDumpCity)) <= kMaxDepotDistance;
}

// Negative while the TOE is still to come.
int MonthsInForce(const oblist_s& toe) {
  // A TOE of October 1942 has been in force for 12 + 2 - 10 = 4 months in February 1943. Within
  // the same year a later month gives a negative number as well.
  return toe.firstYear > gGame.year ? -1 : (gGame.year - toe.firstYear) * 12 + gGame.month - toe.firstMonth;
}

bool RollForUpgrade(UnitId id, int monthsInForce) {
  const bool refitting = IsRefitting(id);
  if (refitting && (IsUnitInReserveBox(id) || IsUnitAtNationalSource(id))) return true;
  // After 4 months the chance is 20 + 20 = 40 percent, or 70 when refitting. It is certain from 16
  // months on, or from 10 when refitting.
  return StreamRandom1(id, 100) <= (refitting ? 50 : 20) + kChancePerMonth * monthsInForce;
}

bool IsDueForSuccessor(UnitId id) {
  const unit_s& unit = gUnits[id];
  const ToeId next = ToeOf(unit).upgrade;
  const oblist_s& successor = gObList.get(next);
  if (unit.delay > 0 || next <= 0 || next == unit.type || successor.type <= kToeTypeNone) return false;
  if (MonthsInForce(successor) < 0 || UnitNameContainsAny(id, {"Military District", "Defense Zone"})) return false;
  // A part does not roll: it changes exactly when its parent already has the TOE that the part
  // would go to, which keeps the parts alike.
  if (const UnitId parent = ParentUnitOf(id); parent > 0) return gUnits[parent].type == next;
  return unit.hq > kHqNone || RollForUpgrade(id, MonthsInForce(successor));
}

void ApplyPendingRename(UnitId id) {
  const unit_s& unit = gUnits[id];
  if ((unit.guards == kEliteSsElite || unit.guards == kEliteSs) && unit.renameUnit > 0) RenameUnitFromTemplate(id);
}

// The other parts of a broken-down unit, found among `parts`, follow it.
void TryUpgrade(UnitId id, Side side, std::span<const UnitId> parts) {
  if (!CanReorganize(id, side) || !UpgradeUnitOb(id, 0, false)) return;
  ApplyPendingRename(id);
  for (UnitId part : parts) {
    if (gUnits[part].subTo != id || gUnits[part].type == gUnits[id].type) continue;
    // Parts are not put through CanReorganize, so one that stands far from a depot can still
    // follow.
    UpgradeUnitOb(part, 0, false);
    ApplyPendingRename(part);
  }
}

// Soviet formations are numbered within their kind, so one that changes kind needs a new number.
bool IsNumberedByKind(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (unit.hq > kHqNone || unit.player == kSideAxis || UnitNameContains(id, "Motorized Division")) return false;
  const char first = unit.name[unit.subTo != 0 ? 2 : 0];  // a part's name begins "1/"
  return first >= '1' && first <= '9';
}

}  // namespace

void UpgradeUnitsToe(Side side) {
  if (gGame.turn < 1 || DateIsBefore(1941, 7, 1)) return;
  const std::vector<UnitId> units = UnitsOfSide(side);
  std::vector<UnitId> parts = units;
  std::erase_if(parts, [](UnitId id) { return gUnits[id].subTo < 1; });
  // Units in the reserve box go first and come round again in the second loop, so one whose roll
  // failed here gets another.
  for (UnitId id : units) {
    if (IsUnitInReserveBox(id)) TryUpgrade(id, side, parts);
  }
  for (UnitId id : units) TryUpgrade(id, side, parts);
}

bool UpgradeUnitOb(UnitId unit, ToeId toe, bool force) {
  // Without force or the editor a given TOE is ignored and the unit's own successor is used. Force
  // is also passed on as quiet, so a forced change is neither logged nor renumbered.
  if (toe > 0 && (force || gEditorActive)) {
    ApplyToeUpgrade(unit, toe, force);
    return true;
  }
  if (!IsDueForSuccessor(unit)) return false;
  ApplyToeUpgrade(unit, ToeOf(unit).upgrade, false);
  return true;
}

void ApplyToeUpgrade(UnitId id, ToeId toeId, bool quiet) {
  unit_s& unit = gUnits[id];
  const oblist_s& toe = gObList.get(toeId);
  // The old name must be taken before the type changes, because the comparison below detects a
  // change of kind by a change of name.
  const std::u16string oldName = FormatUnitName(id);
  if (!quiet) {
    AddGameEvent(LogCategory::Upgrade, u"%s (%s) upgrades to %s %s TOE ", oldName, gNationAbbrevs[unit.nat], toe.name,
                 toe.suffix);
  }
  unit.type = toeId;
  // Types outside the list lose any motorized state that the unit had.
  unit.motorized = std::ranges::count(kMotorizedToeTypes, toe.type) > 0 ? kMotorizedPermanent : kMotorizedNone;
  SetUnitSupplyRequirement(id);
  if (!quiet && IsNumberedByKind(id) && FormatUnitName(id) != oldName) {
    AssignNextUnitNumber(id);
    AddGameEvent(LogCategory::Upgrade, u"     -----> redesignated as %s", FormatUnitName(id));
  }
  ReorganizeSlotsToToe(id);
}

}  // namespace qv
