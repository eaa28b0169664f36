/*
 * Turns a unit or air group into another by means of a pattern record that holds the new identity.
 * The two entry points check the target and the expiry turn, apply the pattern and then erase it.
 * ApplyUnitTemplate changes the TOE, then the identity, then the place on the map, then the HQ and
 * leader, because later steps read what earlier ones set. An air group that changes model or role
 * is first stripped of its planes, then rebuilt from what was salvaged.
 */
#include "game/turn/units/renames.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/air/air_group.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/log/game_log.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/leader_events.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/move/move_points.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/text/names.h"
#include "game/turn/supply/toe_upgrades.h"
#include "game/turn/units/break_down.h"
#include "game/turn/units/roster_changes.h"

namespace qv {
namespace {

constexpr Array<std::string_view, 4> kConditionWords = {{"ON TURN", "TOE UPGRADE", "DESTROYED", "DEPLETED"}};
constexpr int kPlacementSquares = 20;
constexpr int kMostLevelsClimbed = 10;

// Zero or less means no time limit. The last valid turn itself still counts: 10 is good on turn 10
// and has expired on turn 11.
bool HasExpired(int lastValidTurn) { return lastValidTurn > 0 && lastValidTurn < gGame.turn; }

std::string_view NamePrefix(const unit_s& unit, bool hasPrefix) {
  return unit.name.view().substr(0, hasPrefix ? kSubUnitPrefixLength : 0);
}

std::string_view NameAfterPrefix(const unit_s& unit, bool hasPrefix) {
  return unit.name.view().substr(NamePrefix(unit, hasPrefix).size());
}

// Another TOE brings other equipment, and the log names the new TOE and why.
void ChangeToe(UnitId id, const unit_s& pattern) {
  const oblist_s& toe = ToeOf(pattern);
  AddGameEvent(LogCategory::Upgrade, u"%s (%s) upgrades to %s %s TOE (%s)", FormatUnitName(id),
               FormatNationAbbrev(gUnits[id].nat), toe.name, toe.suffix, kConditionWords.get(pattern.renameCondition));
  // TakeOnPattern leaves the type to this call. The log entry above goes first so that it shows
  // the unit as it was.
  UpgradeUnitOb(id, pattern.type, /*force=*/true);
}

std::optional<Hex> FindRoomInSquare(Hex centre, int radius, Side side, bool avoidEnemy) {
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      const Hex hex{x, y};
      if (!IsHexOnMap(hex) || HexIsWater(hex) || HexController(hex) != side) continue;
      if (avoidEnemy && HexInEnemyZoc(hex, side)) continue;
      if (ListUnitsInHex(hex) < kStackingLimit) return hex;
    }
  }
  return std::nullopt;
}

// Both passes run at one radius before the next, so a near hex in an enemy zone of control is
// taken ahead of a farther one clear of it. Radii 0 to 19 are tried, and if none has room the
// answer is the centre, whatever is there.
Hex FindRoomNear(Hex centre, Side side) {
  for (int radius = 0; radius < kPlacementSquares; ++radius) {
    for (bool avoidEnemy : {true, false}) {
      if (const std::optional<Hex> hex = FindRoomInSquare(centre, radius, side, avoidEnemy)) return *hex;
    }
  }
  return centre;
}

// A formation may have become a support unit, or the other way round.
void PlaceByKind(UnitId id, Hex oldPosition) {
  unit_s& unit = gUnits[id];
  if (IsSupportUnit(id)) {
    if (unit.x > 0) MoveUnitToHex(id, {});
  } else if (unit.x < 1 && unit.attachedToFort < 1 && unit.hq != kHqAirBase && IsHexOnMap(oldPosition)) {
    const Hex hex = FindRoomNear(oldPosition, unit.player);
    unit.x = hex.x;
    unit.y = hex.y;
    // The coordinates were written directly, so the stacks must be rebuilt to take in the unit.
    RebuildHexStacks();
    ResetMovePointsForTurn(unit.player, id);
  }
}

// An HQ that has grown must not stay under one of its own level or a lower.
void ClimbChainOfCommand(UnitId id) {
  const int level = gUnits[id].hq;
  for (int step = 0; step < kMostLevelsClimbed; ++step) {
    const UnitId higher = HigherHq(id);
    // Smaller hq numbers are the higher commands here. The climb goes on while the superior's
    // number is not below the unit's own, and ends at a command that is its own superior. Each
    // SetUnitHq changes what HigherHq answers in the next step.
    if (gUnits[higher].hq < std::max(level, kHqArmyGroup) || gUnits[higher].hhq == higher) break;
    SetUnitHq(id, gUnits[higher].hhq);
  }
  if (gUnits[HigherHq(id)].hq < level) return;
  // Still under an equal or lower command after the climb, the unit goes to the side's home HQ, if
  // that is on the map.
  if (const UnitId top = FindHomeHq(gUnits[id].player); IsUnitOnMap(top)) SetUnitHq(id, top);
}

// Under the same TOE the unit only renames, and the log says why.
void NoteRename(const unit_s& unit, const unit_s& pattern) {
  AddGameEvent(LogCategory::Rename, u"%s %s RENAMES (%s)", unit.name, ToeOf(unit).suffix,
               kConditionWords.get(pattern.renameCondition));
}

void TakeOnPattern(unit_s& unit, const unit_s& pattern, bool skipPrefix) {
  unit.name = std::string(NamePrefix(unit, skipPrefix)) + pattern.name.str();
  unit.motorized = pattern.motorized;
  unit.hq = pattern.hq;
  unit.guards = pattern.guards;
}

// An HQ finds its place in the chain of command, and a leader who may lead it.
void KeepHqInCommand(UnitId id) {
  const unit_s& unit = gUnits[id];
  if (!IsHqLevel(unit.hq)) return;
  ClimbChainOfCommand(id);
  if (!LeaderIds().contains(unit.leader) || !LeaderEligibleForHq(unit.leader, id)) AppointSuccessor(id);
}

void ApplyIfDifferent(UnitId unit, UnitId pattern, bool skipPrefix) {
  if (UnitDiffersFromTemplate(unit, pattern, skipPrefix)) ApplyUnitTemplate(unit, pattern, skipPrefix);
}

void RenameTarget(UnitId target, UnitId pattern) {
  // A target without subTo takes the pattern itself. Otherwise the pattern goes to the units whose
  // subTo names the target, and each keeps its own prefix, so "1/" stays in front of the new name.
  if (gUnits[target].subTo < 1) return ApplyIfDifferent(target, pattern, /*skipPrefix=*/false);
  for (UnitId part : UnitIds()) {
    if (gUnits[part].subTo == target) ApplyIfDifferent(part, pattern, /*skipPrefix=*/true);
  }
}

bool NeedsOtherPlanes(const airGroup_s& group, const airGroup_s& pattern) {
  return group.type != pattern.type || group.airType != pattern.airType || group.trainedAs != pattern.trainedAs ||
         group.navalOnly != pattern.navalOnly;
}

void ApplyAirGroupPattern(AirGroupId id, const airGroup_s& pattern, bool quiet) {
  airGroup_s& group = gAirGroups[id];
  const bool reequips = NeedsOtherPlanes(group, pattern);
  if (!reequips && group.name == pattern.name && group.guards == pattern.guards) return;
  // Reads the group when called, so the first report shows the old name and model and the second
  // the new ones.
  const auto report = [&](std::u16string_view format) {
    if (!quiet) AddGameEvent(LogCategory::Upgrade, format, group.name, gAircraft.get(group.airType).name);
  };

  report(u"%s (%s) RENAMES");
  // Must run before airType changes, because a group without plane records is sent back by its
  // counts under the model it has at that moment. A new name or guards status alone costs no
  // planes.
  const int planes = reequips ? StripAirGroup(id, /*salvage=*/true) : 0;
  group.name = pattern.name;
  group.type = pattern.type;
  group.airType = pattern.airType;
  group.trainedAs = pattern.trainedAs;
  group.guards = pattern.guards;
  group.navalOnly = pattern.navalOnly;
  if (reequips) {
    // The salvaged number comes back as ready planes of the new model, up to the TOE size: 40
    // salvaged with a TOE of 30 give 30. The limit of 255 keeps the value within its byte.
    group.ready = static_cast<std::uint8_t>(std::min({planes, GetAirGroupToeSize(id), UINT8_MAX}));
    group.reserve = group.damaged = 0;
    RebuildAirGroupPlanes(id, /*inPlay=*/false);
  }
  report(u"-----> redesignated as %s (%s)");
}

}  // namespace

void RenameUnitFromTemplate(UnitId pattern) {
  const UnitId target = gUnits[pattern].renameUnit;
  // Not a pattern, so the record is left alone. Past this point it is erased, even if it has
  // expired or its target does not exist.
  if (target < 1) return;
  if (UnitIds().contains(target) && !HasExpired(gUnits[pattern].renameValid)) RenameTarget(target, pattern);
  ClearUnit(pattern);
}

void RenameAirGroupFromTemplate(AirGroupId patternId, bool quiet) {
  airGroup_s& pattern = gAirGroups[patternId];
  if (pattern.renameGroup < 1) return;
  if (AirGroupIds().contains(pattern.renameGroup) && !HasExpired(pattern.renameValid)) {
    ApplyAirGroupPattern(pattern.renameGroup, pattern, quiet);
  }
  pattern = {};
}

bool UnitDiffersFromTemplate(UnitId id, UnitId patternId, bool skipPrefix) {
  const unit_s& unit = gUnits[id];
  const unit_s& pattern = gUnits[patternId];
  return NameAfterPrefix(unit, skipPrefix) != pattern.name.view() || unit.motorized != pattern.motorized ||
         unit.hq != pattern.hq || unit.type != pattern.type;
}

void ApplyUnitTemplate(UnitId id, UnitId patternId, bool skipPrefix) {
  unit_s& unit = gUnits[id];
  // A copy, unlike the unit, so no step below can alter what is being applied.
  const unit_s pattern = gUnits[patternId];
  const std::u16string newName = FormatUnitName(patternId);
  // Read before anything changes, for PlaceByKind needs to know where the unit stood under its old
  // kind.
  const Hex position = GetUnitHex(id);
  const bool changesToe = unit.type != pattern.type;
  if (changesToe) {
    ChangeToe(id, pattern);
  } else {
    NoteRename(unit, pattern);
  }

  const std::u16string oldName = FormatUnitName(id);
  TakeOnPattern(unit, pattern, skipPrefix);
  PlaceByKind(id, position);
  KeepHqInCommand(id);
  if (newName != oldName) {
    AddGameEvent(changesToe ? LogCategory::Upgrade : LogCategory::Rename, u"     -----> redesignated as %s", newName);
  }
}

bool UnitNameStartsWithoutDigit(UnitId id) {
  const char first = gUnits[id].name[gUnits[id].subTo != 0 ? kSubUnitPrefixLength : 0];
  return first < '1' || first > '9';
}

}  // namespace qv
