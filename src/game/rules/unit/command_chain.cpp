/*
 * Walks the command tree downwards from one unit, level by level, and either stamps a mark on the
 * units found or adds up their strength. ListFormation is the walk that both uses share, so
 * marking and summing with the same arguments cover the same units. The root is included without
 * the tests that its subordinates must pass.
 */
#include <vector>

#include "game/air/air_group_queries.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/orders/unit_relations.h"
#include "game/rules/unit/formation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

// A unit that fails here takes everything below it out of the walk, since only listed units are
// expanded.
bool IsInChain(UnitId id, bool skipAirBases) {
  const unit_s& unit = gUnits[id];
  return unit.delay < 1 && unit.type > 0 && !(skipAirBases && unit.hq == kHqAirBase) && IsUnitOnMap(id);
}

bool MayCommand(UnitId id) {
  const int kind = gUnits[id].hq;
  return (kind > kHqNone && kind != kHqAirBase) || CanHaveAttachedUnits(id);
}

// The root and every unit on the map below it.
std::vector<UnitId> ListFormation(UnitId root, bool skipAirBases) {
  if (!UnitIds().contains(root)) return {};
  std::vector<UnitId> formation{root};
  // The list grows while it is being read, so the loop goes by index: push_back may move the
  // storage and would invalidate iterators.
  for (std::size_t next = 0; next < formation.size(); ++next) {
    const UnitId commander = formation[next];
    if (commander != root && !MayCommand(commander)) continue;
    for (UnitId id : UnitsUnder(commander)) {
      // A unit has one HQ, so a chain that runs in a circle can only come back to the root.
      if (id != root && IsInChain(id, skipAirBases)) formation.push_back(id);
    }
  }
  return formation;
}

}  // namespace

void MarkHqCommandChain(UnitId root, bool skipAirBases) {
  for (unit_s& unit : gUnits) unit.hqChain = 0;
  // An HQ marks with its own id; any other root marks with the HQ it reports to, so under a plain
  // unit of HQ 12 the mark is 12.
  const int mark = gUnits.get(root).hq > kHqNone ? root : int{gUnits.get(root).hhq};
  for (UnitId id : ListFormation(root, skipAirBases)) gUnits[id].hqChain = mark;
}

FormationStrength SumFormationStrength(UnitId root, bool markChain, bool skipAirBases) {
  if (markChain) MarkHqCommandChain(root, skipAirBases);
  FormationStrength sum;
  for (UnitId id : ListFormation(root, skipAirBases)) SumUnitElements(id, sum);
  return sum;
}

void SumUnitElements(UnitId id, FormationStrength& totals) {
  for (const elementSlot_s& slot : gUnits[id].sqd) {
    // Damaged elements count as well: 8 fit and 2 damaged squads of 10 men add 100 men. Totals are
    // added to and not reset, so one record can gather a whole formation.
    const int count = slot.num + slot.dam;
    const int men = gGroundElements.get(slot.u).men;
    if (slot.u < 1 || count < 1 || men < 1) continue;
    totals.men += count * men;
    const int category = GroundElementCategory(slot.u);
    if (category == kCategoryArtillery) totals.guns += count;
    const bool armoured = category == kCategorySpArtillery || category == kCategoryAfv;
    // An element of the SP weapon category counts among the vehicles only if its unit is an
    // anti-aircraft one.
    if (armoured || (category == kCategorySpWeapon && IsAntiAircraftUnit(id))) totals.afv += count;
  }
  if (!UnitIsAirHq(id)) return;
  using enum AirRoleClass;
  totals.fighters += SumHqAirGroupAircraft(id, Fighter);
  totals.bombers += SumHqAirGroupAircraft(id, Bomber);
  for (AirRoleClass other : {Recon, Transport, Electronic}) totals.utility += SumHqAirGroupAircraft(id, other);
}

}  // namespace qv
