/*
 * Ties the units named in an objective row to a front, places HQs behind the line, and picks the
 * front that receives aircraft of a class. AttachNamedUnitsToFront looks up each name and passes
 * it to AttachUsableUnit, which fills the front's FrontRecord with a construction HQ, an air HQ
 * and numbered sub-HQ slots; UnitStaysInOtherFront first settles whether another front keeps the
 * unit. The records must already hold their objective rows, because that decision compares the
 * rows' dates. PlaceUnitAlongFront relies on the HQ stamps in gFrontPoints, and
 * ChooseFrontForAirClass on the air HQ and air group stored in the records.
 */
#include "game/ai/front/front_subordinates.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/random.h"
#include "engine/text/unicode.h"
#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_command_organisation.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/unit_refit.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/objective_lists.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/placement.h"
#include "game/air/aog/air_div.h"
#include "game/air/missions.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr std::uint8_t kFullStrength = 100;
constexpr std::int16_t kSubHqLockedSupport = -1;
constexpr std::int8_t kSubHqPriority = 3;
constexpr int kConstructionHelpers = 2;  // a Soviet construction HQ with fewer support units is given one more
// The placement searches' modes and rings.
constexpr int kAirHqPlacementMode = 2;
constexpr int kAirHqPlacementRing = 4;
constexpr int kHqPlacementMode = 3;
constexpr int kHqPlacementRing = 2;
constexpr int kFortExitRing = 1;
// How far from the middle of the stretch a front HQ and its army group look for a depot city.
constexpr int kFrontHqDepotReach = 11;
constexpr int kArmyGroupDepotReach = 16;
constexpr int kStretchReach = 25;  // points past the first that the middle of a stretch is taken from
constexpr int kSupportRings = 5;
constexpr int kSupportStackLimit = 3;
constexpr int kLastFront = kFrontSlots - 1;

// The front whose row started first keeps a unit; a row's start is year x 20 + month.
int RowDateKey(int row) {
  // Twenty is more than the number of months, so the years never overlap: December adds 12, while
  // January of the next year adds 21.
  const ObjectiveListRow& list = gAIObjectiveLists.get(row);
  return list.firstYear * 20 + list.firstMonth;
}

bool IsUsableFor(UnitId unit, Side side) {
  if (unit <= 0) return false;
  const unit_s& u = gUnits[unit];
  return u.x >= 1 && u.type > 0 && u.player == side;
}

bool NameHasAny(std::string_view name, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return name.find(word) != name.npos; });
}

// Does nothing once the air execution is done or when the air group cannot be found, so callers
// may pass the result of a failed search.
void FollowFrontHq(AirDivId aog, UnitId frontHq) {
  if (gAirExecutionDone) return;
  if (airDiv_c* div = gAirDivs.Find(aog)) div->SetFollowHq(frontHq);
}

// An AOG named in the row whose HQ unit is not at hand is still the front's air command.
void AttachAirCommandByName(std::string_view name, UnitId unit, FrontRecord& record, UnitId frontHq, Side side) {
  // Reached when the named unit is missing or not usable, for example still off the map, and the
  // front has no air group yet. Names with none of these words are ignored, since most rows also
  // list ground units.
  const bool corps = name.find("Fliegerkorps") != name.npos;
  if (!corps && !NameHasAny(name, {"Air Force Brigade", "HAF Field Bde", "Air Bde", "Air Cmd", "Combat Air Cmd"})) {
    return;
  }
  const AirDivId aog = FindAirDivByNamePart(ToWide(name));
  record.airGroupIndex = aog;
  // An enemy unit of the same name is no air HQ of this front.
  record.airHq = unit > 0 && gUnits[unit].player == side ? unit : 0;
  if (corps) gUnits[frontHq].airDivIndex = aog;
  if (aog <= 0) return;
  const Hex hex = gUnits[frontHq].hex();
  AttachAirDivToNearestAirHq(aog, NearestAirHQOfSide(hex), hex, side);
  FollowFrontHq(aog, frontHq);
}

// The air HQ reports to the front (a German one to the OKL unit) unless it already serves under an air HQ.
void JoinAirHqToFront(UnitId unit, int front, UnitId frontHq, UnitId okl) {
  unit_s& u = gUnits[unit];
  // A Soviet air HQ is attached anew even when it already serves under another air HQ; the
  // exception for that is for the other side.
  if (u.player == kSideSoviet || !UnitIsAirHq(u.hhq)) {
    SetUnitHq(unit, u.nat == kNationGermany && okl > 0 ? okl : frontHq);
  }
  u.front = static_cast<std::int16_t>(front);
  u.maxTOE = kFullStrength;
}

// A Soviet construction HQ short of support takes the first "RR Construction" unit still waiting off the map.
void GiveConstructionHelper(UnitId hq) {
  // One helper is added per call, so an HQ without any support units still has fewer than two
  // afterwards.
  if (CountSupportUnitsOfHq(hq, true) >= kConstructionHelpers) return;
  for (UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    // A unit already under a construction HQ is left there, so that these HQs do not take helpers
    // from one another.
    if (IsUnitOnMap(id) || unit.hhq == hq || gUnits.get(unit.hhq).hq == kHqConstruction) continue;
    if (!UnitNameContains(id, "RR Construction")) continue;
    SetUnitHq(id, hq);
    AIRefitUnit(id, kFullStrength);
    return;
  }
}

// Counts the combat units under the sub-HQ (and those directly under the front's HQ) into the front.
void CountUnitsUnderSubHq(UnitId subHq, int slot, int front, UnitId frontHq) {
  FrontRecord& record = gFrontRecords[front];
  for (UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (!IsUnitOnMap(id) || IsSupportUnit(id) || UnitIsObType19(id)) continue;
    if (unit.hhq == subHq) {
      unit.front = static_cast<std::int16_t>(front);
      ++record.unitTotal;
      // Slots are numbered from 1 and the array from 0. Slot 0 means a sub-HQ tied to a fort,
      // whose units go into the front's total alone.
      if (slot > 0) ++record.slotUnitCounts[slot - 1];
    } else if (unit.hhq == frontHq && unit.hq < kHqHighCommand) {
      unit.front = static_cast<std::int16_t>(front);
      ++record.unitTotal;
    }
  }
}

// Carried from name to name through one row, so that nextSlot goes on counting and sub-HQs fill
// the slots in the order of the list.
struct NamedUnitContext {
  int front = 0;
  UnitId frontHq = 0;
  Side side = kSideNone;
  UnitId okl = 0;
  int subLevel = 0;
  bool placeSubHqs = false;
  int nextSlot = 1;
};

// The named unit is in play for the side: the first of the cases that fits it.
void AttachUsableUnit(UnitId unit, std::string_view name, NamedUnitContext& context) {
  // The cases run in order and at most one applies: a construction HQ, the front's first air HQ, a
  // further air HQ, a sub-HQ. UnitStaysInOtherFront is not a pure question, as it clears the
  // unit's old slots when it answers false, so the cheap tests stand before it.
  FrontRecord& record = gFrontRecords[context.front];
  unit_s& u = gUnits[unit];
  const bool onMap = IsUnitOnMap(unit);
  const bool airHq = UnitIsAirHq(unit);
  if (onMap && u.hq == kHqConstruction && !UnitStaysInOtherFront(unit, context.front)) {
    SetUnitHq(unit, context.frontHq);
    u.front = static_cast<std::int16_t>(context.front);
    u.maxTOE = kFullStrength;
    record.attachedUnit = unit;
    if (context.side == kSideSoviet) GiveConstructionHelper(unit);
    return;
  }
  if (onMap && airHq && record.airHq == 0 && !UnitStaysInOtherFront(unit, context.front)) {
    JoinAirHqToFront(unit, context.front, context.frontHq, context.okl);
    record.airHq = unit;
    // An air group set by an earlier name is kept. Otherwise the one matching this name is linked
    // to both the unit and the record.
    if (record.airGroupIndex == 0) {
      if (const AirDivId aog = FindAirDivByNamePart(ToWide(name)); aog > 0) {
        u.airDivIndex = aog;
        record.airGroupIndex = aog;
        FollowFrontHq(aog, context.frontHq);
      }
    }
    return;
  }
  // Further air HQs are not stored in the record. They join and are moved near the front HQ only
  // while they carry no front number, which keeps a later call from moving them again.
  if (onMap && airHq && !UnitStaysInOtherFront(unit, context.front) && u.front == 0) {
    JoinAirHqToFront(unit, context.front, context.frontHq, context.okl);
    FollowFrontHq(FindAirDivByNamePart(ToWide(name)), context.frontHq);
    const Hex hex =
        FindPlacementHexNear(gUnits[context.frontHq].hex(), context.side, kAirHqPlacementMode, kAirHqPlacementRing, 0);
    if (hex.x > 0) AIRelocateUnit(unit, hex, false);
    return;
  }
  // A sub-HQ must stand exactly one level number above the front HQ, and names beyond the last
  // free slot are not attached.
  if (context.nextSlot <= kFrontHqSlots && onMap && !airHq && u.hq == context.subLevel &&
      !UnitStaysInOtherFront(unit, context.front) && context.placeSubHqs) {
    SetUnitHq(unit, context.frontHq);
    u.combatSupport = kSubHqLockedSupport;
    u.priority = kSubHqPriority;
    u.maxTOE = kFullStrength;
    int slot = 0;
    // A sub-HQ tied to a fort joins the front but uses up no slot.
    if (u.attachedToFort <= 0) {
      slot = context.nextSlot++;
      record.hqSlots[slot - 1] = unit;
      ++record.hqSlotCount;
      record.slotUnitCounts[slot - 1] = 0;
    }
    u.front = static_cast<std::int16_t>(context.front);
    CountUnitsUnderSubHq(unit, slot, context.front, context.frontHq);
    ReleaseOffMapUnitsOfUnit(unit);
  }
}

// The first hit wins. For the Axis the nation is Germany, so the second search, without a nation,
// is what finds allied units by the same flag. It can also return an enemy unit, which IsUsableFor
// rejects afterwards.
UnitId FindNamedUnit(NationId nation, const std::string& name) {
  if (const UnitId unit = FindUnitOfNationByName(nation, name, true); unit > 0) return unit;
  if (const UnitId unit = FindUnitByName(name, true); unit > 0) return unit;
  return FindUnitOfNationByName(nation, name, false);
}

}  // namespace

void AttachNamedUnitsToFront(int row, int front, UnitId hq, Side side) {
  NamedUnitContext context;
  context.front = front;
  context.frontHq = hq;
  context.side = side;
  context.subLevel = gUnits[hq].hq + 1;
  // The Axis takes on sub-HQs by name from December 1942; the Soviet side does so at any date.
  context.placeSubHqs = side != kSideAxis || !DateIsBefore(1942, 12, 1);
  context.okl = FindUnitByName("OKL", false);
  const NationId nation = side == kSideSoviet ? kNationSovietUnion : kNationGermany;
  if (gAIPosture > 0) PlaceFortAttachedUnit(hq);
  const ObjectiveListRow& list = gAIObjectiveLists.get(row);
  for (const std::string& name : list.units) {
    if (name.empty()) continue;
    const UnitId unit = FindNamedUnit(nation, name);
    if (unit > 0) {
      // Must come before the IsUsableFor test below, which requires a map position: a named unit
      // that is off the map and no longer delayed is brought to the front HQ first.
      if (!IsUnitOnMap(unit) && gUnits[unit].delay < 1 && context.placeSubHqs) {
        AIRelocateUnit(unit, gUnits[hq].hex(), false);
      }
      if (gAIPosture > 0) PlaceFortAttachedUnit(unit);
    }
    if (IsUsableFor(unit, side)) {
      AttachUsableUnit(unit, name, context);
    } else if (gFrontRecords[front].airGroupIndex == 0) {
      AttachAirCommandByName(name, unit, gFrontRecords[front], hq, side);
    }
  }
}

// True when the unit belongs to another front whose row started at the same time as this front's
// or later. With this row from June and the other from September of one year the unit stays; the
// other way round it is released. On release its slots in the old record are emptied and the slot
// count lowered, also when that record is this same front, so a repeated call does not list it
// twice. The unit's own front number is left for the caller to set.
bool UnitStaysInOtherFront(UnitId unit, int front) {
  const int other = gUnits[unit].front;
  if (other < 1) return false;
  if (other != front &&
      RowDateKey(gFrontRecords[front].objectiveRow) <= RowDateKey(gFrontRecords.get(other).objectiveRow)) {
    return true;
  }
  if (!gFrontRecords.contains(other)) return false;
  FrontRecord& old = gFrontRecords[other];
  for (UnitId& slot : old.hqSlots) {
    if (slot != unit) continue;
    slot = 0;
    --old.hqSlotCount;
  }
  return false;
}

void PlaceUnitAlongFront(UnitId unit, UnitId frontHq) {
  if (gUnits[unit].hq <= 0) return;
  int first = 0;
  int last = 0;
  for (int point = 1; point < gFrontPointCount; ++point) {
    const FrontPoint& p = gFrontPoints[point];
    if (p.hqs[0] != frontHq || HexIsWater(p.hex)) continue;
    // A sub-HQ looks at the points that carry it as second HQ, so the stretch must have been split
    // first. The front HQ and air HQs use all the front's dry points.
    if (p.hqs[1] != unit && unit != frontHq && !UnitIsAirHq(unit)) continue;
    if (first == 0) first = point;
    last = point;
  }
  if (first == 0) return;
  // Long stretches are not halved: with points 40 to 120 the end is cut to 65 and the point taken
  // is 52, while 40 to 50 gives 45. This keeps the place near the start of the stretch.
  const Hex middle = gFrontPoints[(std::min(last, first + kStretchReach) + first) / 2].hex;
  Hex target{};
  if (unit == frontHq) {
    // Without a depot city in reach the target stays empty and the front HQ does not move, though
    // its army group may still move below with its wider reach.
    if (const CityId city = FindDepotCityForHQ(middle, kFrontHqDepotReach); city > 0) target = CityHex(city);
    const UnitId higher = gUnits[frontHq].hhq;
    if (gUnits[frontHq].front > 0 && gUnits.contains(higher) && gUnits[higher].hq == kHqArmyGroup &&
        gUnits[higher].player == kSideAxis) {
      if (const CityId city = FindDepotCityForHQ(middle, kArmyGroupDepotReach); city > 0) {
        AIRelocateUnit(higher, CityHex(city), false);
        gUnits[higher].cur = 0;
      }
    }
  } else {
    target = FindPlacementHexNear(middle, gGame.side, kHqPlacementMode, kHqPlacementRing, 0);
    // A place beside the enemy is exchanged for one further back. If that search finds nothing the
    // target is empty and the HQ stays where it is.
    if (target.x > 0 && HexAdjacentToEnemyHex(target, gGame.side)) target = FindFrontSupportHex(target, frontHq);
  }
  if (target.x <= 0 || IsAIRestrictedHex(target)) return;
  AIRelocateUnit(unit, target, false);
  gUnits[unit].curStrat = 0;
  gUnits[unit].cur = 0;
}

// Looks for a hex behind the line in rings of 1 to 5 steps around the given one and returns the
// first that fits, so a nearer ring wins; within a ring the order is by column, then by row. An
// empty hex means that none fits or that the starting hex has no supply trace.
Hex FindFrontSupportHex(Hex hex, UnitId frontHq) {
  if (gSupplyTrace.get(hex) <= 0) return {};
  const Side side = gUnits[frontHq].player;
  const auto fits = [&](Hex h, int ring) {
    if (!IsHexOnMap(h) || HexController(h) != side || gAINoGoCache.get(h) || HexIsWater(h)) return false;
    if (HasFrontPointNeighbour(h) || MapHexSteps(hex, h) != ring) return false;
    // Three units of the side already fill a hex for this purpose, so the one arriving makes at
    // most the third.
    if (ListSideUnitsInHex(h, side) >= kSupportStackLimit) return false;
    // The first test lets a hex through even beside the enemy or with a target value; other hexes
    // must have neither.
    return HexHasObType20OrClass6Unit(h) || (!HexAdjacentToEnemyHex(h, side) && gAITargetGrid.get(h) < 1);
  };
  for (int ring = 1; ring <= kSupportRings; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring - 1; ++y) {
        if (fits({x, y}, ring)) return {x, y};
      }
    }
  }
  return {};
}

// Takes a unit out of its fort to a hex near it. When no hex is found the unit stays tied to the
// fort and nothing changes.
void PlaceFortAttachedUnit(UnitId unit) {
  unit_s& u = gUnits[unit];
  if (u.attachedToFort <= 0 || !gUnits.contains(u.attachedToFort)) return;
  const Hex hex = FindPlacementHexNear(gUnits[u.attachedToFort].hex(), u.player, kHqPlacementMode, kFortExitRing, 0);
  if (hex.x <= 0) return;
  u.x = static_cast<std::int16_t>(hex.x);
  u.y = static_cast<std::int16_t>(hex.y);
  u.attachedToFort = 0;
  u.cur = 1;
  // The position was written directly into the unit, so the stacks must be rebuilt or they would
  // still show the old place.
  RebuildHexStacks();
}

namespace {

// The lowest score wins, so the constants below are penalties, and a front scoring this much or
// more is never chosen.
constexpr int kNoFrontScore = 5'999'999;
constexpr int kUnfitAirHq = 10'000;
constexpr int kSameNationLate = 100'000;

// How the name of the front's air HQ weighs on its claim to aircraft of the class.
int WeighAirHqName(UnitId airHq, int aircraftClass, int step, int weight) {
  // The tests run from top to bottom and the first match decides, so a name with two of these
  // texts is weighed by the upper one.
  const auto has = [&](std::string_view text) { return UnitNameContains(airHq, text); };
  if (has("Luftflotte")) return weight / 2;
  if (has("Air Army")) {
    // The draw comes before the step test, so a class below 4 uses up a random number at any step,
    // though the bonus needs a step above 2.
    if (aircraftClass < 4 && RandomBelow(100) < 25 && step > 2) return weight / 2 - 5;
    return weight;
  }
  if (has("Moscow Air") || has("PVO Air")) {
    // For class 1 a weight of 80 becomes 40 less a draw of 0 to 29, so 11 to 40; for another class
    // it becomes 10,080.
    return aircraftClass == 1 ? weight / 2 - RandomBelow(30) : weight + kUnfitAirHq;
  }
  if (has("Long Range Air")) return aircraftClass == 3 ? weight / 2 - RandomBelow(30) : weight + kUnfitAirHq;
  if (has("Baltic Fleet Air")) {
    // The two fleets take class 8 at any step. Other classes go to the Baltic one without penalty
    // at step 1 and to the Black Sea one at step 2.
    if (aircraftClass == 8) return weight - RandomBelow(30);
    return step == 1 ? weight : weight + kUnfitAirHq;
  }
  if (has("Black Sea Fleet Air")) {
    if (aircraftClass == 8) return weight - RandomBelow(30);
    return step == 2 ? weight : weight + kUnfitAirHq;
  }
  if (has("Arkhangelsk Air") || has("Volga Air") || has("North Caucasus Air")) return weight + kUnfitAirHq;
  return weight;
}

}  // namespace

// Scores the fronts that have an HQ of the side to move, an air HQ and an air group open to the
// AI, and returns the best one, or 0 when none qualifies. The score grows with the ready aircraft
// of the class, so fronts that already have many tend to wait.
int ChooseFrontForAirClass(int aircraftClass, int step, NationId nation) {
  const UnitId okl = FindUnitByName("OKL", false);
  const bool axis = gGame.side == kSideAxis;
  int best = kNoFrontScore;
  int chosen = 0;
  for (int front = 1; front <= kLastFront; ++front) {
    const FrontRecord& record = gFrontRecords[front];
    const airDiv_c* div = gAirDivs.Find(record.airGroupIndex);
    if (record.airHq <= 0 || record.hq <= 0 || !div || !AirDivStanceAllowsAI(record.airGroupIndex)) continue;
    // The records may still be the other side's, from its own turn.
    if (gUnits[record.hq].player != gGame.side) continue;
    const int priority = div->GetAssetPriority();
    if (priority < 1) continue;
    const int ready = record.readyAircraft.get(aircraftClass) + step;
    // Example: 12 ready aircraft at step 3 give 15. With a mode set this becomes 7, under a
    // Luftflotte 3, and with priority 2 it becomes 1; 9 air groups then bring the score to 10.
    int weight = ready >= 1 ? ready : ready - priority;
    if (record.airHq == okl || !UnitIsAirHq(record.airHq)) {
      weight *= 100;
    } else if (record.mode != FrontMode::None) {
      weight /= 2;
    }
    weight = WeighAirHqName(record.airHq, aircraftClass, step, weight);
    const NationId airNation = gUnits[record.airHq].nat;
    // Added before the division below, so a high priority also shrinks this penalty: at priority 2
    // it weighs 5,000.
    if (axis && airNation != kNationGermany) weight += kUnfitAirHq;
    if (priority > 1) weight /= priority;
    // Added after the division, so priority does not soften it. From step 10 on it puts an allied
    // air HQ of the aircraft's own nation far behind.
    if (axis && airNation != kNationGermany && airNation == nation && step > 9) weight += kSameNationLate;
    const int score = weight + div->CountAirGroups(/*subtree=*/true);
    // Strictly lower, so among equal scores the front with the lowest index is kept.
    if (score < best) {
      best = score;
      chosen = front;
    }
  }
  return chosen;
}

}  // namespace qv
