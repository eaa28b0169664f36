/*
 * Settles after a load which HQ commands which AOG, which AOG holds each air group and who owns
 * each directive. ReconcileAirCommands drives it: in the editor, files of older versions are first
 * mended by matching names, then the links between HQs and AOGs are checked from both ends. Air
 * groups without an AOG are placed by following those links up the chain of command, so the links
 * must be right by then. Directives owned by an air corps are dealt with last, before the closing
 * refreshes.
 */
#include "game/save/setup/air_commands.h"

#include <set>

#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/air_group.h"
#include "game/data/save_version.h"
#include "game/data/unit.h"
#include "game/log/game_log.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/setup/catch_up.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"

namespace qv {
namespace {

constexpr int kFirstVersionWithSoundAogs = 1122;
constexpr int kBlankBattleRecords = 2;

// airDiv_c::hq, while an old file is mended.
constexpr UnitId kHqToDelete = -1;
// Unlike kHqToDelete, this mark leaves the AOG in place: MendOldAirCommands deletes only on -1.
constexpr UnitId kHqNotFound = -2;

// airDiv_c::level below that of a corps.
constexpr int kSovietLowLevel = 3;
constexpr int kOldSovietCorpsLevel = 4;
constexpr int kAxisLowLevel = 5;

// Writes both fields together so that they agree, without going through SetHq().
void WriteHq(airDiv_c& aog, UnitId hq) { aog.hq = aog.hqLink = static_cast<std::int16_t>(hq); }

// --- Old editor files ---

void RefileAirGroups() {
  for (const AirGroupId id : AirGroupIds()) {
    // The index is read before anything is detached. A group that is not present, or whose index
    // lies past the end of the list, loses its AOG; one with a valid index is assigned again to
    // the AOG it already names; 0 is left alone.
    const AirDivId aog = gAirGroups[id].airDivIndex;
    if (!IsAirGroupPresent(id) || aog >= gAirDivs.Count()) {
      DetachAirGroup(id, 0);
    } else if (aog > 0) {
      gAirDivs.AssignAirGroup(id, aog, true);
    }
  }
}

bool IsRealAirHq(UnitId unit) { return UnitIsAirHq(unit) && gUnits[unit].renameUnit < 1; }

bool IsNamesake(UnitId unit, const airDiv_c& aog) {
  // The range check comes first, because the id may come straight from the file and is used as an
  // index right after.
  return UnitIds().contains(unit) && gUnits[unit].delay == aog.delay && FormatUnitName(unit) == aog.name;
}

UnitId FindNamesakeHq(const airDiv_c& aog) {
  for (const UnitId unit : UnitIds()) {
    if (IsRealAirHq(unit) && IsNamesake(unit, aog)) return unit;
  }
  return kHqNotFound;
}

// Leaves aog.hq as a matching HQ, 0 for none, or one of the two negative marks. An HQ whose name
// or delay differs is replaced by a search over all units; a unit that matches but is not a real
// air HQ marks the AOG for deletion.
void MatchHq(airDiv_c& aog) {
  // A -1 that came with the file is cleared here, so that the one MendOldAirCommands looks for can
  // only have been set below.
  if (aog.delay > 0 || aog.hq == kHqToDelete) {
    WriteHq(aog, 0);
    aog.SetHq(0);
  }
  const UnitId hq = aog.hq;
  if (hq < 1) return;
  if (!IsNamesake(hq, aog)) {
    WriteHq(aog, FindNamesakeHq(aog));
  } else if (!IsRealAirHq(hq)) {
    WriteHq(aog, kHqToDelete);
  } else if (aog.GetHq() != hq) {
    aog.SetHq(hq);
  }
}

// The name decides first, then the old Soviet level 4, which meant a corps, then the rank of the
// HQ, and last the low level of the side. It must run after MatchHq, since it reads the HQ found
// there; the negative marks count as no HQ.
int DeriveLevel(const airDiv_c& aog) {
  if (aog.name.find(u"Luftflotte") != aog.name.npos) return kAirDivArmyLevel;
  if (aog.name.find(u"Fliegerkorps") != aog.name.npos) return kAirDivCorpsLevel;
  if (aog.player == kSideSoviet && aog.level == kOldSovietCorpsLevel) return kAirDivCorpsLevel;
  const int hqLevel = aog.hq > 0 ? gUnits.get(aog.hq).hq : kHqNone;
  if (hqLevel == kHqArmy) return kAirDivArmyLevel;
  if (hqLevel == kHqCorps) return kAirDivCorpsLevel;
  return aog.player == kSideAxis ? kAxisLowLevel : kSovietLowLevel;
}

void ColorAxisAirCommands() {
  constexpr struct {
    std::string_view name;
    std::uint32_t color;
  } kCommands[] = {{"Luftflotte 1", 0xFF99B4D8},
                   {"Luftflotte 2", 0xFFE3E595},
                   {"Luftflotte 4", 0xFFF2B9B0},
                   {"Hungarian Air Command", 0xFFB2EAB7},
                   {"Rumanian Air Command", 0xFF9BE5E8}};
  for (const auto& [name, color] : kCommands) {
    if (const UnitId hq = FindUnitByName(name, true); hq > 0) gUnits[hq].hqColor = color;
  }
}

void MendOldAirCommands() {
  RefileAirGroups();
  for (airDiv_c& aog : gAirDivs.divs) {
    MatchHq(aog);
    aog.level = DeriveLevel(aog);
  }
  // The id does not advance after a deletion, so the AOG that then stands at that place is
  // examined too.
  for (AirDivId id = 1; id < gAirDivs.Count();) {
    if (gAirDivs.divs[id].hq == kHqToDelete) {
      gAirDivs.Delete(id);
    } else {
      ++id;
    }
  }
  if (GetCurrentDate() == kCampaignOpeningDate) ColorAxisAirCommands();
}

// --- Every load ---

// In the editor it is the AOGs that say who commands them.
void PointHqsAtTheirAogs() {
  // Every link is cleared first, so that none survives that no AOG confirms. Only AOGs of army
  // level give their HQ a link, which is why old files need their levels derived before this.
  for (unit_s& unit : gUnits) unit.airDivIndex = 0;
  for (AirDivId id = 0; id < gAirDivs.Count(); ++id) {
    const airDiv_c& aog = gAirDivs.divs[id];
    if (aog.level == kAirDivArmyLevel && UnitIds().contains(aog.hq) && UnitIsAirHq(aog.hq)) {
      gUnits[aog.hq].airDivIndex = id;
    }
  }
}

void RelinkAirHqAogs() {
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.hq != kHqArmy || !UnitIsAirHq(id)) continue;
    const airDiv_c* aog = gAirDivs.Find(unit.airDivIndex);
    // A link to an AOG of another name or player is dropped, and the next line then looks for the
    // right one by name.
    if (aog && (aog->name != FormatUnitName(id) || aog->player != unit.player)) unit.airDivIndex = 0;
    if (unit.airDivIndex < 1) gAirDivs.LinkHqByName(id);
  }
  for (airDiv_c& aog : gAirDivs.divs) {
    if (aog.delay > 0 || aog.hq < 1) continue;
    // An HQ that exists but is off the map gives up its own link as well. An id outside the table
    // has no unit to clear, and only the AOG is changed.
    if (gUnits.contains(aog.hq)) {
      if (IsUnitOnMap(aog.hq)) continue;
      gUnits[aog.hq].airDivIndex = 0;
    }
    WriteHq(aog, 0);
  }
}

// Puts the group into the AOG of the nearest air HQ above it that has one. Without an AOG, only its record names its
// HQ.
void AssignToAogOfCommand(AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  std::set<UnitId> met;
  // If the group's HQ 12 has no AOG but its superior 7 has AOG 3, the group goes to AOG 3. The set
  // of HQs already met ends the climb if the chain of command runs in a circle.
  for (UnitId hq = group.airHQ; UnitIds().contains(hq) && IsUnitOnMap(hq) && UnitIsAirHq(hq);) {
    if (const AirDivId aog = gUnits[hq].airDivIndex; aog > 0) {
      gAirDivs.AssignAirGroup(id, aog, true);
      // The group is a reference, so this sees whether the assignment took effect; if not, nothing
      // is logged.
      if (group.airDivIndex == 0) return;
      return AddGameEvent(LogCategory::Debug, u" %s group assigned to %s AOG", group.name, gAirDivs.divs.get(aog).name);
    }
    met.insert(hq);
    hq = gUnits[hq].hhq;
    if (hq < 1 || met.contains(hq))
      return AddGameEvent(LogCategory::Debug, u" %s group FAILED to find AOG", group.name);
  }
}

void AssignAirGroupsToAogs() {
  if (gEditorActive) return;
  for (const AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].airDivIndex < 1 && IsAirGroupPresent(id)) AssignToAogOfCommand(id);
  }
}

// An air corps no longer owns directives: its air army does, and the corps flies them as an AOG.
void RaiseCorpsDirectives() {
  for (DirectiveId id = 1; id < gAirTask.size(); ++id) {
    const UnitId owner = gAirTask[id].airHq;
    if (gUnits.get(owner).hq != kHqCorps) continue;
    const UnitId army = gUnits[owner].hhq;
    // The directive changes hands only if the corps stands under an air HQ of army rank. The AOG
    // of the corps is assigned to it in either case.
    if (gUnits.get(army).hq == kHqArmy && UnitIsAirHq(army)) gAirTask[id].airHq = army;
    if (const AirDivId aog = gAirDivs.FindByName(FormatUnitName(owner)); aog > 0) AssignAirDivToDirective(id, aog);
  }
}

}  // namespace

void ReconcileAirCommands() {
  if (gEditorActive && gSaveVersion < kFirstVersionWithSoundAogs) MendOldAirCommands();
  for (airDiv_c& aog : gAirDivs.divs) aog.RefreshGuardsFlag();
  if (gEditorActive) PointHqsAtTheirAogs();
  RelinkAirHqAogs();
  gAirDivs.RebuildTree();
  // Reads the airDivIndex of the HQs, so it has to follow RelinkAirHqAogs.
  AssignAirGroupsToAogs();
  RaiseCorpsDirectives();
  gAirDivs.Refresh();
  RefreshSideDirectives();
}

void ResetSideAirBattleRecords() {
  // A list that already has two or more records is kept as it is.
  if (std::ssize(gBattleStats) < kBlankBattleRecords) ResetBattleList(kBlankBattleRecords);
}

}  // namespace qv
