/*
 * Finds HQs for units, prices a change of HQ and attaches support units to other units or to
 * cities. An order for the selected stack is checked and priced as a whole before any unit is
 * reassigned, and each unit then goes to the nearest HQ that may command it. Attachment follows a
 * path of its own, with separate costs. HQ levels are numbered from the top, so a smaller number
 * outranks a larger one throughout.
 */
#include "game/orders/hq_assignment.h"

#include <algorithm>
#include <bitset>
#include <string_view>
#include <vector>

#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/log/messages.h"
#include "game/rules/command/admin_points.h"
#include "game/rules/command/command_load.h"
#include "game/rules/move/recorded_moves.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/save/random_streams.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kBeyondAnyHq = 999;  // hexes
constexpr int kMotorizedFlak = 4;  // oblist_s::mtzType
constexpr int kPreparationLostToNewcomer = 10;
constexpr int kFirstShaefYear = 1944;

std::vector<UnitId> MarkedUnits() {
  const hexUnitList_s& stack = gGame.selectedStack;
  std::vector<UnitId> marked;
  for (int i = 0; i < stack.Size(); ++i) {
    if (stack.flags[i] != 0 && stack.ids[i] > 0) marked.push_back(stack.ids[i]);
  }
  return marked;
}

// The largest level number that may command the unit. A unit named a corps needs an army or
// higher, and an HQ needs one at least a level above itself.
int LowestLevelToCommand(UnitId id) {
  const int level = UnitNameContains(id, "Corps") ? kHqArmy : kHqCorps;
  return IsHqLevel(gUnits[id].hq) ? std::min(level, gUnits[id].hq - 1) : level;
}

bool MayServeUnder(UnitId id, UnitId hqId) {
  const unit_s& unit = gUnits[id];
  const unit_s& hq = gUnits[hqId];
  // Air HQs command air bases and other air HQs and nothing else, so both sides of the comparison
  // have to agree.
  if (hq.player != unit.player || UnitIsAirHq(hqId) != (unit.hq == kHqAirBase || UnitIsAirHq(id))) return false;
  if (GetUnitX(hqId) < 1 || GetUnitY(hqId) < 1) return false;
  if (UnitNameContains(hqId, "RHG") && !UnitIsObType19(id)) return false;
  // Nationality does not matter on the Soviet side. Elsewhere the two must share a nation, or one
  // of them must be German.
  return unit.player == kSideSoviet || hq.nat == unit.nat || hq.nat == kNationGermany || unit.nat == kNationGermany;
}

// Between two HQs equally far away the lower wins and, half of the time, the one with less to command.
bool WinsTie(UnitId hq, UnitId best) {
  if (gUnits[hq].hq != gUnits[best].hq) return gUnits[hq].hq > gUnits[best].hq;
  // The draw comes last, so one is made just for an HQ with the smaller load.
  return CachedHqCommandLoad(hq) < CachedHqCommandLoad(best) && StreamRandom1(hq, 100) < 50;
}

UnitId FindNearestHq(UnitId id) {
  const int lowestLevel = LowestLevelToCommand(id);
  UnitId best = 0;
  int bestDistance = kBeyondAnyHq;
  for (UnitId hq : UnitIds()) {
    if (gUnits[hq].hq < kHqHighCommand || gUnits[hq].hq > lowestLevel || !MayServeUnder(id, hq)) continue;
    // An HQ of another nation counts as one hex farther: at 4 hexes it ties with one of the unit's
    // own nation at 5, and at 5 it loses.
    const int distance = DistanceUnitToUnit(hq, id) + (gUnits[hq].nat != gUnits[id].nat ? 1 : 0);
    if (distance < bestDistance || (distance == bestDistance && WinsTie(hq, best))) {
      best = hq;
      bestDistance = distance;
    }
  }
  return best;
}

bool AreFeuding(NationId first, NationId second) {
  return (first == kNationRumania && second == kNationHungary) || (first == kNationHungary && second == kNationRumania);
}

// Names are read before sizes, so a unit called a regiment costs 2 whatever its size class, unless
// an earlier word would decide otherwise. Formations larger than a corps cost most, at 100, or 60
// for the Soviet side.
int BaseChangeCost(UnitId id) {
  const int size = UnitSizeClass(id);
  const bool soviet = gUnits[id].player == kSideSoviet;
  if (UnitNameContains(id, "Regiment") || UnitNameContains(id, "Brigade") || size > 3) return 2;
  if (UnitNameContains(id, "Division") || size == 3) return 6;
  if (UnitNameContains(id, "Corps") || size == 2) return soviet ? 20 : 30;
  return soviet ? 60 : 100;
}

// The visited set lets an HQ be walked once, so a loop in the chain of command cannot recurse
// forever. The HQ at the start does not add its own size, while an HQ below it adds both its own
// and those of its units.
int SumSizesBelow(UnitId hq, std::bitset<kUnitSlots>& visited) {
  visited[hq] = true;
  int sum = 0;
  for (UnitId id : UnitsUnder(hq)) {
    const unit_s& unit = gUnits[id];
    if (visited[id] || unit.delay > 0 || unit.player != gUnits[hq].player) continue;
    // Support units may be attached and so have no position; other units without one are left out.
    if (unit.x < 1 && !IsSupportUnit(id)) continue;
    sum += UnitSizeValue(id);
    if (IsHqLevel(unit.hq)) sum += SumSizesBelow(id, visited);
  }
  return sum;
}

// Empty for a nation that answers to the German high command only.
std::string_view OwnHighCommandName(NationId nation) {
  switch (nation) {
    case kNationFinland: return "Finnish High Command";
    case kNationItaly: return "Italian High Command";
    case kNationRumania: return "Army Group Antonescu";
    case kNationHungary: return "Carpathian Army Group";
    case kNationSlovakia: return "OKH";
    default: return {};
  }
}

// Not above 0 for a move that is free.
int AttachmentCost(UnitId id, int unitOrCity) {
  const oblist_s& toe = ToeOf(id);
  const bool toCity = IsCityLocation(unitOrCity);
  if (toe.type != kToeTypeAntiAircraft) return toe.type == kToeTypeConstruction && toCity ? 1 : 0;

  const bool fromCity = gUnits[id].atCity > 0;
  int cost = toe.mtzType != kMotorizedFlak && (fromCity || toCity) ? 1 : 0;
  if (toCity && FlakMoveCostsTwoAdminPoints(id, CityOfLocation(unitOrCity))) cost = 2;
  // Flak that is not in a city gets one point off. Sending it to an ordinary city is then free,
  // and to a two-point city costs 1, while a move between cities costs the full 1 or 2. Motorized
  // flak starts from 0, so it pays for two-point cities alone.
  return fromCity ? cost : cost - 1;
}

std::u16string_view AttachmentRefusal(UnitId id, int cost) {
  if (ToeOf(id).type == kToeTypeConstruction) return u"requires 1 admin point to move~construction unit to the city";
  return cost == 2 ? u"requires 2 admin points to move this flak unit to/from this city"
                   : u"requires 1 admin point to move flak to/from a city";
}

void DisturbPreparations(unit_s& unit) {
  // Drops by 10 but not below 0: 25 becomes 15, and 6 becomes 0.
  unit.amphibPrep = std::max(0, unit.amphibPrep - kPreparationLostToNewcomer);
  unit.paraPrep = std::max(0, unit.paraPrep - kPreparationLostToNewcomer);
}

}  // namespace

// One unit that may not change, or too few points for the sum, stops the order before any unit has
// been touched.
void ReassignSelectedUnitsHq() {
  const std::vector<UnitId> marked = MarkedUnits();
  if (marked.empty()) return;
  int cost = 0;
  for (UnitId id : marked) {
    if (gUnits[id].hqChange != 0) return ShowTimedMessage(u"Unit has already changed HQs this turn!");
    if (gUnits[id].move < 1 && ToeOf(id).type != kToeTypeFort) {
      return ShowTimedMessage(u"Frozen or immobile units ~ may not be transferred!");
    }
    // No new HQ is known yet, so the price is the general one, with a single point off in place of
    // a leader's admin rating.
    cost += HqChangeCost(id, 0);
  }
  if (gGame.adminPoints[gGame.side] < cost) {
    ShowTimedMessage(u"Not enough admin points (%d)", cost);
    ShowTimedMessage(u"This order requires %d admin points!", cost);
    return;
  }
  for (UnitId id : marked) {
    if (gUnits[id].move > 0) AssignUnitToNearestHq(id);
  }
}

void AssignUnitToNearestHq(UnitId id) {
  const UnitId hq = FindNearestHq(id);
  if (hq == 0) return;
  unit_s& unit = gUnits[id];
  // Returning here leaves hqChange alone, so the unit has not used up its change for the turn.
  if (unit.hhq == hq) {
    ShowTimedMessage(u"%s %s is ALREADY ASSIGNED to nearest HQ: %s %s", unit.name, ToeOf(id).suffix, gUnits[hq].name,
                     ToeOf(hq).suffix);
    return;
  }
  SetUnitHq(id, hq);
  HqCommandLoad(hq);
  unit.hqChange = 1;
  ShowTimedMessage(u"%s %s is assigned to %s %s", unit.name, ToeOf(id).suffix, gUnits[hq].name, ToeOf(hq).suffix);
}

// Leaving a high command is free, and a feud between the nations rules the change out before any
// price is worked out. As an example, an Axis division costs 6, doubled to 12 under a foreign HQ;
// a new leader with admin 7 brings it to 5, and an old one with pol 4 raises it to 9.
int HqChangeCost(UnitId id, UnitId newHq) {
  const unit_s& unit = gUnits[id];
  if (newHq > 0 && AreFeuding(unit.nat, gUnits[newHq].nat)) return kHqChangeForbidden;
  // A city reads as a blank record, with neither level nor leader.
  const unit_s& oldHq = gUnits.get(unit.hhq);
  if (oldHq.hq == kHqHighCommand || UnitNameContains(unit.hhq, "OKH")) return 0;

  int cost = BaseChangeCost(id);
  if (newHq > 0 && gUnits[newHq].nat != unit.nat) cost *= 2;
  cost -= newHq > 0 ? gLeaders.get(gUnits[newHq].leader).admin : 1;
  if (unit.player == kSideAxis) {
    cost += gLeaders.get(oldHq.leader).pol;
    if (IsCityLocation(unit.hhq)) cost *= 10;
  }
  // The sizes below an HQ can lower its price, though not to less than half. At a cost of 100,
  // subordinates worth 70 make it 70, and subordinates worth 30 make it 50.
  if (IsHqLevel(unit.hq)) cost = std::max(std::min(SumSubordinateSizeValues(id), cost), cost / 2);
  // A unit off the map pays 1 however high the figure, and no priced change comes to less than 1.
  return cost < 1 || unit.x < 1 ? 1 : cost;
}

int SumSubordinateSizeValues(UnitId hq) {
  if (!gUnits.contains(hq)) return 0;
  std::bitset<kUnitSlots> visited;
  return SumSizesBelow(hq, visited);
}

UnitId FindSupremeHqOfNation(NationId nation) {
  const auto find = [](NationId of, std::string_view name) { return FindUnitOfNationByName(of, name, false); };
  // Nations above the Soviet Union share one supreme HQ, looked up under Britain before 1944 and
  // under the USA from then on, whichever nation was asked for.
  if (nation > kNationSovietUnion) {
    return gGame.year < kFirstShaefYear ? find(kNationBritain, "AFHQ") : find(kNationUsa, "SHAEF");
  }
  if (nation == kNationSovietUnion) return find(nation, "STAVKA");
  if (nation > kNationBulgaria) return 0;
  const std::string_view ownName = OwnHighCommandName(nation);
  const UnitId own = ownName.empty() ? 0 : find(nation, ownName);
  // OKW serves both the nations without a high command of their own and those whose own one is not
  // found.
  return own > 0 ? own : find(nation, "OKW");
}

UnitId FindTopHqOfSide(Side side) {
  UnitId top = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsHqLevel(unit.hq) || unit.player != side || unit.x < 1 || !gGame.mapLimits.Contains(unit.x, unit.y)) continue;
    // The comparison is strict, so among HQs of the same level the first one met stays.
    if (top == 0 || unit.hq < gUnits[top].hq) top = id;
  }
  return top;
}

// The points are checked before anything is changed, so a refusal leaves the unit as it was, and
// they are paid at the end. A cost of 0 or below skips both steps.
bool AttachSupportUnit(UnitId support, int unitOrCity) {
  const int cost = AttachmentCost(support, unitOrCity);
  if (cost > 0 && gGame.adminPoints[gGame.side] < cost) {
    ShowTimedMessage(AttachmentRefusal(support, cost));
    return false;
  }
  unit_s& unit = gUnits[support];
  if (IsCityLocation(unitOrCity)) {
    unit.atCity = CityOfLocation(unitOrCity);
  } else {
    // Joining a unit halves the support unit's own preparation and, outside the editor, sets back
    // that of the unit it joins. Going to a city does neither.
    unit.comPrep /= 2;
    SetUnitHq(support, unitOrCity);
    RecordScriptEntry(support, unitOrCity);
    if (!gEditorActive) DisturbPreparations(gUnits[unitOrCity]);
  }
  // An attached unit has no place of its own on the map, which other code here recognises by an x
  // below 1.
  unit.x = 0;
  unit.y = 0;
  unit.move = gEditorActive ? 0 : -1;
  // With this mark set, ReassignSelectedUnitsHq refuses the unit. In the editor it stays free to
  // change again.
  unit.hqChange = gEditorActive ? 0 : 1;
  if (cost > 0) AdjustAdminPoints(gGame.side, -cost, true);
  return true;
}

}  // namespace qv
