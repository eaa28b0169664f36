/*
 * Takes a nation's land, units and air groups out of play in steps that depend on their order.
 * Land is ceded while the nation's units still stand, and units go before air groups. Only then
 * are the hex stacks rebuilt, allied groups without a usable base recalled and supply traced anew.
 * Forces are retired by a long delay and by being taken out of any theater box.
 */
#include "game/events/nation_surrender.h"

#include "engine/scoped_value.h"
#include "game/air/air_group_changes.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/hex/hex_areas.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/units/nation_changes.h"

namespace qv {
namespace {

constexpr int kDelaySurrendered = 999;

constexpr int kCadreMorale = 50;
constexpr int kCadreExperience = 40;
constexpr int kCadreExperienceSpread = 20;
constexpr int kCadreSupplyPriority = 3;

void CedeUnoccupiedLand(NationId nation, Side side) {
  if (!IsPlayingSide(side)) return;
  for (const Hex hex : HexesOfNation(nation)) {
    // The nation's own combat units hold their hexes for the side too, as they have not been taken
    // off the map yet.
    if (ListSideCombatUnitsInHex(hex, side) == 0) SetHexControl(hex, OtherSide(side));
  }
}

// Reuses the slot for a German base: the record is wiped and filled again under the same id.
void MakeGermanAirBaseCadre(UnitId id) {
  ClearUnit(id);
  unit_s& base = gUnits[id];
  base.player = kSideAxis;
  base.nat = kNationGermany;
  base.guards = kEliteLuftwaffe;
  const ToeId toe = FindToeByName(kNationGermany, "Air Base");
  // Without such a table the unit is left with little more than its side, nation and guards.
  if (toe < 1) return;

  base.type = static_cast<std::int16_t>(toe);
  base.hq = kHqAirBase;
  SetUnitHq(id, FindNearestAirHqForAirBase(id));
  base.morale = kCadreMorale;
  base.autoAvSupport = 1;
  base.maxTOE = 1;
  base.priority = kCadreSupplyPriority;
  gGame.unitStatus[id] = UnitStatus::None;
  for (const int slot : IdRange(0, kElementSlots)) {
    base.sqd[slot].u = gObList[toe].sqd[slot];
    base.sqd[slot].exp = static_cast<std::uint8_t>(kCadreExperience + StreamRandom1(id, kCadreExperienceSpread));
  }
  base.sqd[0].num = 1;
}

void TakeUnitOffMap(UnitId id) {
  // The plans are cleared first, while the record still marks the unit as an air base.
  if (gUnits[id].hq == kHqAirBase) gAirDivs.RemoveBaseFromPlans(id);
  if (gUnits[id].hq == kHqAirBase && gUnits[id].player != kSideSoviet) {
    MakeGermanAirBaseCadre(id);
  } else {
    DisbandUnit(id);
  }
}

template <class Force>
bool Serves(const Force& force, NationId nation, Side side) {
  // A force without a side still belongs to its nation; one that serves another side is left
  // alone.
  return force.nat == nation && (force.player == side || force.player == kSideNone);
}

template <class Force>
void StandDown(Force& force) {
  force.delay = kDelaySurrendered;
  force.theaterBox = kBoxMap;
}

// The groups of its former allies that could not fly from a ceded or closed base would otherwise be nowhere.
void RecallStrandedGroups(Side side) {
  for (const AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // The nation's own groups have a delay of 999 by now and drop out here, as do groups in a
    // theater box.
    if (group.player != side || group.base < 1 || group.delay > 0 || group.theaterBox > 0) continue;
    if (group.renameGroup > 0 || (IsUnitOnMap(group.base) && gUnits[group.base].player == side)) continue;
    SendAirGroupToReserve(id);
  }
}

}  // namespace

void SurrenderNation(NationId nation) {
  const Side side = NationSide(nation);
  if (nation == kNationRumania) TransferNationFourToSoviets();

  const ScopedValue quiet(gMessagesSuppressed, true);
  CedeUnoccupiedLand(nation, side);
  for (const UnitId id : UnitIds()) {
    // Tested before the unit is taken off the map, since a base turned into a cadre is German
    // afterwards.
    if (!Serves(gUnits[id], nation, side)) continue;
    if (IsUnitOnMap(id)) TakeUnitOffMap(id);
    StandDown(gUnits[id]);
  }
  for (const AirGroupId id : AirGroupIds()) {
    if (!Serves(gAirGroups[id], nation, side)) continue;
    RemoveAirGroupFromAirDiv(id);  // or one on an ally's base would go on taking up command points
    StandDown(gAirGroups[id]);
  }
  gGame.nationSurrendered[nation] = true;

  // The trace reads the stacks, which clearing an air base has broken.
  RebuildHexStacks();
  // Needs both loops finished: closing bases strands groups, and the delays tell the nation's own
  // groups from those of its allies.
  RecallStrandedGroups(side);
  TraceSupplyNetwork();
  RemoveInvalidAirHqRecords();
}

}  // namespace qv
