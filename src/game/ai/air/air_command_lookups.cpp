/*
 * Answers questions about single AOGs from their names and counts, and searches the stores for the
 * one that fits best. The name tests rest on the designation table, whose row numbers the kind
 * classifier turns into command kinds; that classifier is in turn called here to filter
 * sub-commands and top commands. The scores and limits weigh groups, aircraft and children against
 * the asset priority, and the tree code reads them to tell givers from receivers. Ids run from 1,
 * so the searches return 0 for nothing found.
 */
#include "game/ai/air/air_command_lookups.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "game/ai/air/air_command_kinds.h"
#include "game/air/air_group_queries.h"
#include "game/air/aog/air_div.h"
#include "game/air/missions.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

using Entries = std::initializer_list<std::u16string_view>;

// The blanks are part of each entry: a Soviet abbreviation follows the number, a German one comes before it.
const std::array<Entries, kDesignationCount> kDesignations = {{
    {u" IAD", u" IAK", u" GIAD", u" GIAK"},
    {u" BAD", u" BAK", u" GBAD", u" GBAK", u" TBAK", u" TBAD"},
    {u" ShAD", u" ShAK", u" GShAD", u" GShAK", u" SAD"},
    {u" NBAD"},
    {u" DBAD", u" GDBAD", u" AD DD", u" GAD DD"},
    {u" GDBAK", u" DBAK", u" AK DD", u" GAK DD"},
    {u" KBF"},
    {u" ChF"},
    {u"JG ", u"Flieger-Division"},
    {u"ZG ", u"SKG "},
    {u"StG "},
    {u"KG ", u"Fliegerfuehrer "},
    {u"Koluft "},
    {u"NAGr ", u"FAGr "},
}};

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != text.npos; }

bool ContainsAny(std::u16string_view text, Entries parts) {
  return std::ranges::any_of(parts, [&](std::u16string_view part) { return Contains(text, part); });
}

// Points taken off the size score of a thin AOG: 49 aircraft cost 3, 74 cost 2, 99 cost 1 and 100
// cost nothing.
int AircraftBelowScore(int aircraft) {
  if (aircraft < 50) return 3;
  if (aircraft < 75) return 2;
  if (aircraft < 100) return 1;
  return 0;
}

bool IsTopAirCommandName(std::u16string_view name) {
  return ContainsAny(name, {u"Luftflotte", u"Air Command", u"Air Army"});
}

// A wish for kNationNone lets in Germany and the Soviet Union besides a record with no nation; any
// other nation must be asked for by its own id.
bool NationAccepted(NationId wanted, NationId nation) {
  return nation == wanted || (wanted == kNationNone && (nation == kNationGermany || nation == kNationSovietUnion));
}

template <class Named>
UnitId NearestOnMapUnit(Hex hex, const Named& named) {
  UnitId nearest = 0;
  // A unit must be nearer than 9999 to be taken at all, and the strict comparison below keeps the
  // earlier unit on a tie.
  int bound = 9999;
  for (UnitId unit : CountedUnitIds()) {
    if (!named(unit) || !IsUnitOnMap(unit)) continue;
    if (const int distance = DistanceUnitToHex(unit, hex); distance < bound) {
      bound = distance;
      nearest = unit;
    }
  }
  return nearest;
}

}  // namespace

int AirCommandDesignationKind(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return -1;
  // Rows are read from the last to the first, so a name that holds abbreviations of two rows goes
  // to the higher one: with both " BAD" (row 1) and " KBF" (row 6) the answer is 6, the fleet.
  for (int row = kDesignationCount - 1; row >= 0; --row) {
    if (ContainsAny(div->name, kDesignations[row])) return row;
  }
  return -1;
}

bool AirDivStanceAllowsAI(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return false;
  switch (div->stance) {
    case kStanceFlexible: return !gAirExecutionDone;
    case kStanceRetreat:
    case kStanceAdvance: return gAirExecutionDone;
    default: return false;
  }
}

bool IsStabAirGroupOf(AirDivId aog) {
  // Groups outside every AOG carry no positive index, so an id of 0 would match them and is
  // refused before the scan.
  if (aog <= 0) return false;
  for (AirGroupId group : AirGroupIds()) {
    if (gAirGroups[group].airDivIndex == aog && AirGroupNameContains(group, "Stab")) return true;
  }
  return false;
}

int AirDivSizeScore(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return 0;
  // Four groups and 80 aircraft at priority 3 score 4 - 3 + 1 - 1 = 1; two groups and 60 aircraft
  // score 2 - 3 + 1 - 2 = -2, which the top-up pass treats as weak. A German staff flight costs
  // one point more, so it adds nothing as a group.
  int score = div->CountAirGroups(/*subtree=*/false) - div->GetAssetPriority() + 1;
  if (div->nat == kNationGermany && IsStabAirGroupOf(aog)) --score;
  return score - AircraftBelowScore(div->CountAircraft(/*subtree=*/false));
}

int CountSubAirDivsOfKind(AirDivId parent, int kind, bool sameFollowHq) {
  const airDiv_c* top = gAirDivs.Find(parent);
  if (!top) return 0;
  // Headquarters are counted at rank 1 and the other kinds at rank 0, so a fighter corps does not
  // count among the fighter sub-commands.
  const int wantedRank = kind == kAirCommandHeadquarters ? 1 : 0;
  int count = 0;
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    if (div.parent != parent || div.player != gGame.side || !div.IsUsable()) continue;
    if (div.LevelRank() != wantedRank || ClassifyAirCommand(id) != kind) continue;
    if (sameFollowHq && div.followHq != top->followHq) continue;
    ++count;
  }
  return count;
}

bool AirDivNeedsMore(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return false;
  const int aircraft = div->CountAircraft(/*subtree=*/true);
  if (aircraft <= 74) return true;
  // A rank 1 AOG of priority 2 with three AOGs below it wants 2 * 2 + 3 * 3 + 1 = 14 groups, and
  // 40 aircraft for each, 560 in all. Priority 0 counts as 1 here.
  const int wanted =
      (div->LevelRank() + 1) * std::max(1, div->GetAssetPriority()) + 3 * div->CountChildren(/*subtree=*/true) + 1;
  return div->CountAirGroups(/*subtree=*/true) < wanted || aircraft < 40 * wanted;
}

bool AirDivMayTakeMore(AirDivId aog) {
  const airDiv_c* div = gAirDivs.Find(aog);
  if (!div) return false;
  const int rank = div->LevelRank();
  // The factor is 1, 2 or 5 for rank 0, 1 or 2: a top command of priority 3 has room for 15
  // children, or 30 when the Axis is to move. Priority 0 leaves no room.
  int room = div->GetAssetPriority() * (rank * rank + 1);
  if (gGame.side == kSideAxis) room *= 2;
  return div->CountChildren(/*subtree=*/false) < room;
}

AirDivId FindAirDivByNamePart(std::u16string_view name) {
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    // An unnamed record would be contained in every name.
    if (div.delay > 0 || div.name.empty()) continue;
    if (Contains(div.name, name) || Contains(name, div.name)) return id;
  }
  return 0;
}

AirDivId LeastLoadedTopAirCommand(Side side, NationId nation) {
  AirDivId best = 0;
  int bestLoad = 0;
  for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
    const airDiv_c& div = gAirDivs.divs[id];
    // The stance gate ties the answer to the phase of the turn: a Flexible top command is passed
    // over once the air execution is done.
    if (div.player != side || div.LevelRank() != 2 || !div.IsUsable() || !AirDivStanceAllowsAI(id)) continue;
    if (ClassifyAirCommand(id) != kAirCommandHeadquarters || !NationAccepted(nation, div.nat)) continue;
    if (!IsTopAirCommandName(div.name)) continue;
    // The division drops the remainder, so 8 and 11 groups at priority 4 are both a load of 2, and
    // the lower id keeps the place on such a tie. The lower bound of 1 prevents a division by
    // zero.
    const int load = div.CountAirGroups(/*subtree=*/true) / std::max(1, div.GetAssetPriority());
    if (best == 0 || load < bestLoad) {
      best = id;
      bestLoad = load;
    }
  }
  return best;
}

UnitId NearestSovietAirHQ(Hex hex) {
  return NearestOnMapUnit(hex, [](UnitId unit) { return UnitNameContainsAny(unit, {"Air Army", "Air Command"}); });
}

UnitId NearestAirHQOfSide(Hex hex) {
  if (gGame.side == kSideSoviet) return NearestSovietAirHQ(hex);
  return NearestOnMapUnit(hex, [](UnitId unit) { return UnitNameContains(unit, "Luftflotte"); });
}

}  // namespace qv
