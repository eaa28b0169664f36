/*
 * Mends the chain of command in the unit and leader tables: it moves units to HQs that can command
 * them, makes HQs and leaders agree on who holds which post, fills vacant posts, lifts HQ morale
 * and unfreezes a district. Units and leaders name each other by id, so a post has two records to
 * keep in step. A unit with a broken attachment mostly falls back on its side's high command,
 * found by name.
 */
#include "game/turn/steps/command_links.h"

#include <algorithm>

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/rules/command/hq_search.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/housekeeping.h"

namespace qv {
namespace {

constexpr int kHighestMorale = 99;
constexpr int kLongestChainOfCommand = 5;
constexpr Hex kSouthernFrontCorner{188, 188};

// The ids come from a search by name when the object is built, so each repair builds it once,
// before its loop.
struct HighCommands {
  UnitId axis = FindUnitByName("OKH", false);
  UnitId soviet = FindUnitByName("STAVKA", false);

  UnitId Of(const unit_s& unit) const { return unit.player == kSideAxis ? axis : soviet; }
};

// A higher level number means a lesser HQ, so a superior may be of the unit's own level but not
// below it. One that already reports to this unit is refused, since the two would form a loop.
bool CanCommandHq(const unit_s& superior, UnitId id) {
  const unit_s& unit = gUnits[id];
  return superior.player == unit.player && superior.hhq != id && superior.hq >= kHqHighCommand &&
         superior.hq <= unit.hq;
}

// Attachment to a city is accepted as it is. Only a high command may lack a superior or name
// itself, and two HQs of one level that command each other count as broken.
bool IsAttachmentBroken(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (IsCityLocation(unit.hhq)) return false;
  const unit_s& superior = gUnits.get(unit.hhq);
  if ((unit.hhq < 1 || unit.hhq == id) && unit.hq != kHqHighCommand) return true;
  if (superior.hq <= kHqNone && unit.x > 0) return true;
  if (superior.hhq == id && superior.hq == unit.hq) return true;
  return unit.hq > kHqNone && superior.hq > unit.hq;
}

// Writes both ends of the link, or neither if no leader is found. The former holder's own record
// is not cleared here; that is left to the caller.
bool AppointBestLeader(UnitId hq) {
  const LeaderId leader = ChooseLeaderForHq(hq);
  if (leader < 1) return false;
  gUnits[hq].leader = static_cast<std::int16_t>(leader);
  gLeaders[leader].unit = static_cast<std::int16_t>(hq);
  return true;
}

void ReconcileUnitWithItsLeader(UnitId id) {
  unit_s& unit = gUnits[id];
  leader_s& leader = gLeaders[unit.leader];
  if (!IsHqLevel(unit.hq)) {
    unit.leader = 0;
    if (leader.unit == id) leader.unit = 0;
  } else if (leader.delay < 1) {
    if (leader.nat == unit.nat) leader.unit = static_cast<std::int16_t>(id);
  } else if (gGame.turn < 2) {
    leader.delay = 0;
  }
}

void ReconcileLeaderWithHisUnit(LeaderId id) {
  leader_s& leader = gLeaders[id];
  const UnitId post = leader.unit;
  unit_s& unit = gUnits[post];
  if (leader.nat == kNationNone) leader.nat = static_cast<std::uint8_t>(unit.nat);
  if ((leader.nat == unit.nat && IsHqLevel(unit.hq)) || HqMayHaveForeignLeader(post)) return;
  // A leader of the wrong nation gives up his post only if a replacement is found; otherwise he
  // stays, so that the HQ is not left without one.
  if (IsHqLevel(unit.hq) && unit.leader == id) {
    if (AppointBestLeader(post)) leader.unit = 0;
    return;
  }
  leader.unit = 0;
  if (unit.leader == id) unit.leader = 0;
}

bool HasAxisCrossedSouthernBorder() {
  for (int x : IdRange(kSouthernFrontCorner.x, gGame.mapLimits.east)) {
    for (int y : IdRange(kSouthernFrontCorner.y, gGame.mapLimits.south)) {
      const Hex hex{x, y};
      if (HexController(hex) == kSideAxis && gHexes[hex].nation == kNationSovietUnion && !HexIsWater(hex)) return true;
    }
  }
  return false;
}

bool ServesInDistrict(const unit_s& unit, UnitId district) {
  if (unit.hq == kHqHighCommand || unit.hq == kHqArmyGroup) return false;
  UnitId hq = unit.hhq;
  // The limit on links also ends the walk if HQs command each other in a circle.
  for (int link = 0; link < kLongestChainOfCommand && UnitIds().contains(hq); ++link) {
    if (hq == district) return true;
    if (gUnits[hq].hq <= kHqHighCommand || gUnits[hq].player != kSideSoviet) break;
    hq = gUnits[hq].hhq;
  }
  return false;
}

}  // namespace

void RepairHigherHqs() {
  const HighCommands highCommands;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.hq < kHqArmy || unit.hhq == id || IsCityLocation(unit.hhq)) continue;
    if (!IsUnitOnMap(id) || UnitIsAirHq(id)) continue;
    if (unit.hq == kHqAirBase && !UnitIsAirHq(unit.hhq)) {
      SetUnitHq(id, FindAirHqForAirBase(id, unit.nat));
    } else if (!CanCommandHq(gUnits.get(unit.hhq), id)) {
      SetUnitHq(id, highCommands.Of(unit));
    }
  }
}

void RepairHqAttachments() {
  const HighCommands highCommands;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type > 0 && IsUnitOnMap(id) && !UnitIsAirHq(id) && IsAttachmentBroken(id)) {
      SetUnitHq(id, highCommands.Of(gUnits[id]));
    }
  }
}

void ResolveLeaderConflicts() {
  // Units come first: this pass can rewrite a leader's post, and the pass over the leaders then
  // checks the result.
  for (UnitId id : UnitIds()) {
    if (LeaderIds().contains(gUnits[id].leader)) ReconcileUnitWithItsLeader(id);
  }
  for (LeaderId id : LeaderIds()) {
    if (UnitIds().contains(gLeaders[id].unit)) ReconcileLeaderWithHisUnit(id);
  }
}

void AppointMissingLeaders() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (IsHqLevel(unit.hq) && unit.leader < 1 && unit.delay < 1 && IsUnitOnMap(id)) AppointBestLeader(id);
  }
}

void ResetHqMorale(Side side) {
  for (UnitId id : UnitIds()) {
    unit_s& hq = gUnits[id];
    if (hq.player != side || !IsHqLevel(hq.hq) || !IsUnitOnMap(id)) continue;
    // Starts at the cap, so an HQ without combat units, or with all of them at 99, is left alone.
    // Units at 62, 48 and 70 raise an HQ from 40 to 48, but one at 55 keeps its 55.
    std::int16_t lowest = kHighestMorale;
    for (UnitId member : UnitsUnder(id)) {
      if (gUnits[member].x > 0 && IsCombatUnit(member)) lowest = std::min(lowest, gUnits[member].morale);
    }
    if (lowest < kHighestMorale) hq.morale = std::max(hq.morale, lowest);
  }
}

void ThawOdessaDistrictIfInvaded() {
  if (gGame.turn > 1 || !DateIsBefore(1941, 6, 23) || !HasAxisCrossedSouthernBorder()) return;
  const UnitId district = FindUnitByName("Odessa Military District", true);
  if (district < 1) return;
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player == kSideSoviet && (unit.hq == kHqAirBase || ServesInDistrict(unit, district))) unit.frozen = 0;
  }
}

}  // namespace qv
