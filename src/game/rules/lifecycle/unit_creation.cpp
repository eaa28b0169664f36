/*
 * Raises a new unit for a side's main nation from the name of a template. All refusals (water, a
 * full hex, no template, a used-up build limit, no slot) come before the first change to a unit,
 * so a result of 0 leaves no half-made one behind.
 */
#include "game/rules/lifecycle/unit_creation.h"

#include <algorithm>

#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

constexpr UnitId kFirstNewUnitSlot = 1800;
constexpr int kTurnsFrozenWhileForming = 2;

constexpr int kMotorizedTypes[] = {kToeTypeArmor,    kToeTypeMechanized,  kToeTypeMotorizedInfantry,
                                   kToeTypeArmyHq,   kToeTypeArmyGroupHq, kToeTypeAntiAircraft,
                                   kToeTypeEngineer, kToeTypeSecurity};

int FirstNumberFor(std::string_view toeName) {
  // The text may stand anywhere in the name, so a "Guards Rifle Division" also counts from 100.
  if (toeName.find("Rifle Division") != std::string_view::npos) return 100;
  return toeName.find("Combined Arms Army") != std::string_view::npos ? 8 : 1;
}

}  // namespace

UnitId CreateUnitFromToeName(Hex hex, Side side, std::string_view toeName) {
  WaitForPendingFloods();
  // A column below 1 means the reserve box, which has neither terrain nor a stacking limit to
  // check.
  if (hex.x > 0 && (HexIsWater(hex) || ListUnitsInHex(hex) >= kStackingLimit)) return 0;
  const NationId nation = MainNationOf(side);
  const ToeId toe = FindToeForNewUnit(nation, toeName);
  if (toe == 0 || ObUpgradeLimitReached(toe)) return 0;
  const UnitId id = FindReusableUnitSlot(kFirstNewUnitSlot);
  if (id == 0) return 0;

  // Must come first, since the lines below adjust the record that it sets up.
  unit_s& unit = RaiseUnitAt(id, hex, side, nation, toe);
  unit.motorized = std::ranges::count(kMotorizedTypes, gObList[toe].type) > 0 ? kMotorizedPermanent : kMotorizedNone;
  unit.morale += SkiMoraleBonus(id);
  unit.frozen = kTurnsFrozenWhileForming;
  AddFoundingCadre(unit);
  // Charges the nation for the crew of one element of the first slot, so it has to follow the
  // founding cadre.
  DrawManpower(nation, gGroundElements[unit.sqd[0].u].men);
  AssignNextUnitNumber(id, FirstNumberFor(toeName));
  return id;
}

}  // namespace qv
