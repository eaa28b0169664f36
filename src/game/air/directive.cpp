// The list of air directives: making, finding and removing them.
#include "game/air/directive.h"

#include <algorithm>

#include "game/air/aog/assignments.h"
#include "game/air/directive_groups.h"
#include "game/air/doctrine.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"

namespace qv {

constinit Vector<airTask_s> gAirTask;

namespace {

constexpr int kSupportedChainLevels = 6;
// For an HQ without a doctrine.
constexpr int kDefaultAltitude = 9000;
// Seven days give 127, with bits 0 to 6 set.
constexpr int kEveryDay = (1 << kAirDaysPerTurn) - 1;
constexpr int kMiddleStrikeOrder = 2;

// Starting at 1 keeps the empty record 0 out of the loops and makes it fail the id checks.
IdRange DirectiveIds() { return {1, gAirTask.size()}; }

// The directive's type must be set before this, as it picks the doctrine's column. A doctrine
// altitude of 0 keeps the one already set; the other settings are overwritten whatever their
// value.
void ApplyDoctrine(airTask_s& directive, const airDoc_s& doctrine) {
  const int column = directive.type;
  if (doctrine.altitude[column] > 0) directive.altitude = doctrine.altitude[column];
  directive.schedule = doctrine.schedule[column];
  directive.flyWeather = doctrine.minWeather[column];
  directive.night = IsDaylightMission(directive.type) ? 0 : doctrine.dayNight[column];
  directive.partialEscorts = doctrine.partialEscorts[column];
  directive.followPath = doctrine.followPath[column];
  directive.cityTargetWeights = doctrine.priorityA[column];
  std::ranges::copy(doctrine.priorityB[column], directive.groundTargetWeights.begin());
}

// Keeps a stored index right after a record has been erased. With 5 deleted, a 5 becomes 0, a 7
// becomes 6 and a 3 stays. A reference just set to 0 is not lowered further, since deleted ids
// start at 1.
template <class Reference>
void FollowDeletion(Reference& reference, DirectiveId deleted) {
  if (reference == deleted) reference = 0;
  if (reference > deleted) --reference;
}

UnitId FindGroundHq(Hex hex, Side side) {
  return FindUnitInHex(
      hex, [side](UnitId id) { return gUnits[id].player == side && IsHqLevel(gUnits[id].hq) && !UnitIsAirHq(id); });
}

template <class Test>
DirectiveId FindDirectiveSupporting(UnitId hq, Test passes) {
  for (DirectiveId id : DirectiveIds()) {
    // SupportedHq answers 0 for the other types, so without the test on hq an HQ of 0 would match
    // the first of those.
    if (hq > 0 && gAirTask[id].SupportedHq() == hq && passes(gAirTask[id])) return id;
  }
  return 0;
}

}  // namespace

bool IsDaylightMission(AirDirectiveType type) {
  return type == kDirectiveGroundSupport || type == kDirectiveRecon || type == kDirectiveNavalPatrol;
}

// For a daylight mission the result is 0 whatever night was before.
void airTask_s::ToggleNight() { night = night == 0 && !IsDaylightMission(type); }

std::u16string airTask_s::TimeOfDayName() const {
  if (night == 0) return u"Day";
  return type == kDirectiveSuperiority ? u"Night Intruder" : u"Night";
}

std::u16string AirDirectiveTypeName(int type) {
  // The order must follow AirDirectiveType, whose values index this table.
  static constexpr Array<std::u16string_view, 12> kNames = {{u"NONE", u"GND SUPPORT", u"BOMB AF", u"BOMB UNIT",
                                                             u"BOMB CITY", u"GND ATTACK", u"TRAININIG", u"RECON",
                                                             u"PATROL", u"SUPERIORITY", u"SWEEP", u"NAVAL PATROL"}};
  return std::u16string(kNames.get(type));
}

void InitAirDirectiveForHq(DirectiveId id, UnitId airHq, AirDirectiveType type) {
  airTask_s& directive = gAirTask[id];
  directive.index = static_cast<std::int16_t>(id);
  directive.airHq = airHq;
  directive.type = type;
  directive.targetId = kNoDirectiveTarget;
  directive.strikeOrder = kMiddleStrikeOrder;
  directive.altitude = kDefaultAltitude;
  directive.schedule = kEveryDay;
  // Comes last, so that the doctrine overrides the defaults above. An HQ whose doctrine index is 0
  // keeps them.
  if (const int doctrine = GetAirDocIndex(airHq); doctrine > 0) ApplyDoctrine(directive, gAirDocs[doctrine]);
}

void DeleteAirDirective(DirectiveId deleted) {
  if (!DirectiveIds().contains(deleted)) return;
  // Must come before the erase, while the id still names this directive.
  RemoveDirectiveAssignments(deleted);
  gAirTask.erase(gAirTask.begin() + deleted);
  // The later records have moved down one place, so their own index is written again before the
  // references elsewhere follow.
  for (DirectiveId id : DirectiveIds()) gAirTask[id].index = static_cast<std::int16_t>(id);
  for (airGroup_s& group : gAirGroups) FollowDeletion(group.airTask, deleted);
  for (battleRecord_s& battle : gBattles) FollowDeletion(battle.airDirective, deleted);
  FollowDeletion(gSelectedAirDirective, deleted);
  FollowDeletion(gBattleSiteDirective, deleted);
}

void DeleteAirHqDirectives(UnitId airHq) {
  // From the end, since deleting a directive renumbers the later ones.
  for (DirectiveId id = gAirTask.size() - 1; id > 0; --id) {
    // Confirmed directives survive. The selection and the edited type and HQ below are reset even
    // when nothing was deleted.
    if (gAirTask[id].airHq == airHq && gAirTask[id].confirmed == 0) DeleteAirDirective(id);
  }
  gSelectedAirDirective = 0;
  gEditedAirDirectiveType = kDirectiveNone;
  gEditedAirDirectiveHq = 0;
}

void ChangeGroundSupportDirective(DirectiveId id, Hex hex) {
  if (!DirectiveIds().contains(id)) return;
  airTask_s& directive = gAirTask[id];
  if (directive.type == kDirectiveGroundSupport) {
    directive.targetId = FindGroundHq(hex, gUnits.get(directive.airHq).player);
    // The deletion ends the life of the record behind `directive`, so nothing may touch it
    // afterwards.
    if (directive.targetId == 0) return DeleteAirDirective(id);
  } else {
    // City 12 is stored as 16,396. The offset sets cities apart from HQ ids, which SupportedHq
    // expects below 16,384.
    directive.targetId = kNoDirectiveTarget + HexCityId(hex);
    directive.target = directive.areaCentre = hex;
  }
  directive.Refresh();
}

void RefreshAirDirectivesOfSide() {
  // Runs from the end, because a deletion moves only the records after it, and those have been
  // visited.
  for (DirectiveId id = gAirTask.size() - 1; id > 0; --id) {
    airTask_s& directive = gAirTask[id];
    if (gUnits.get(directive.airHq).player != gGame.side) continue;
    // A ground support directive is dropped once its HQ has left the map. The `continue` matters,
    // as `directive` no longer names the same record.
    if (const UnitId served = directive.SupportedHq(); served > 0 && !IsUnitOnMap(served)) {
      DeleteAirDirective(id);
      continue;
    }
    directive.sorties.clear();
    directive.losses.clear();
    directive.enemyLosses.clear();
    // Recomputes the directive as well, so no separate Refresh is needed here.
    AutoAssignDirectiveGroups(id);
  }
}

int CountHqAirDirectives(UnitId airHq, AirDirectiveType type, bool activeOnly) {
  int count = 0;
  for (DirectiveId id : DirectiveIds()) {
    const airTask_s& directive = gAirTask[id];
    if (directive.airHq != airHq || (activeOnly && directive.inactive != 0)) continue;
    if (type == kDirectiveNone || directive.type == type) ++count;
  }
  return count;
}

int CountDirectiveBattles(DirectiveId id) {
  // A free battle record is passed over even if it still holds this directive's index.
  const auto belongs = [id](const battleRecord_s& battle) { return !battle.IsFree() && battle.airDirective == id; };
  return static_cast<int>(std::ranges::count_if(gBattles, belongs));
}

DirectiveId FindSupportDirective(UnitId unit) {
  // Level 0 is the unit itself, and up to six HQs above it follow. The nearest one with an active
  // directive wins, and the climb ends early when HigherHq gives no valid unit.
  for (int level = 0; level <= kSupportedChainLevels && UnitIds().contains(unit); ++level, unit = HigherHq(unit)) {
    const DirectiveId id = FindDirectiveSupporting(unit, [](const airTask_s& found) { return found.inactive == 0; });
    if (id > 0) return id;
  }
  return 0;
}

// Inactive directives are found too, unlike in FindSupportDirective, and no higher HQ is tried.
DirectiveId FindSupportDirectiveOfGroundHq(UnitId hq) {
  return FindDirectiveSupporting(hq, [](const airTask_s&) { return true; });
}

}  // namespace qv
