/*
 * Runs fixed operations, each of which ties a named command and its listed units to cities that
 * are attacked in order. The small Run functions fill a GroupOperation, and RunGroupOperation
 * checks its date, gathers the units under an HQ and works through the cities until one holds out.
 * A German corps advances by a chain of moves and closes a line around the city, while an area
 * command attacks through AIAttackTowardsHex and hunts for enemies once its cities are taken.
 * Units are found by name on each run, so a unit that is not on the map simply takes no part in
 * the gathering.
 */
#include "game/ai/operations/axis_group_operations.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/command_upkeep.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/unit_moves.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/phase_progress.h"

namespace qv {
namespace {

// The front index that the German corps' units are given while they work for the operation.
constexpr int kOperationFront = 29;
constexpr int kOperationPriority = 4;
constexpr int kProgressPercent = 31;
constexpr int kAttackModeOperation = 5;
// An HQ's move of the city it is after is not followed further than this; the advance takes over.
constexpr int kFarFromCity = 16;

// The form decides more than the way of moving. A German corps looks its units up among German
// ones, gives them the operation front and stops once its cities are taken. An area command
// searches by name alone, sets front 0 and role 1, and goes hunting instead of stopping.
enum class Form { GermanCorps, AreaCommand };

// Holds views only, so the names and city lists must outlive the run; the tables and literals in
// this file do.
struct GroupOperation {
  Form form;
  std::u16string_view title;
  std::string_view army;  // of a German corps
  int radius;             // of an area command's hunt
  bool (*open)();
  std::span<const std::string_view> units;  // the command's own HQ first
  std::span<const CityId> cities;           // in order of attack
  bool bringsHq = false;
};

// A city whose player is 0 or less does not count as one to take, so it cannot keep an operation
// going by itself.
bool IsStillToTake(CityId city) { return gCities[city].player > 0 && gCities[city].player != kSideAxis; }

int CountStillToTake(std::span<const CityId> cities) {
  return static_cast<int>(std::ranges::count_if(cities, IsStillToTake));
}

// A city is attacked when it is a port and the Axis is bold, or when the enemy's network does not reach it.
bool IsAttackable(const city_s& city) {
  // At a posture of 1 or lower a port has to pass the same trace test as an inland city.
  return (city.portValue > 0 && gAIPosture > 1) || gSupplyTrace.get(city.hex()) < 1;
}

bool IsOnMapUnit(UnitId id) { return id > 0 && IsUnitOnMap(id); }

UnitId FindListedUnit(const GroupOperation& operation, std::string_view name) {
  return operation.form == Form::GermanCorps ? FindUnitOfNationByName(kNationGermany, name, false)
                                             : FindUnitByName(name, false);
}

// Puts the listed units under the command; false when none of them is ready to move.
bool GatherUnits(const GroupOperation& operation, UnitId& hq, std::vector<UnitId>& members) {
  // `hq` comes in as a fallback, the army HQ or OKH. The command's own HQ is listed first so that
  // it replaces the fallback before the units behind it are attached; if it is not on the map,
  // they go under the fallback.
  const bool german = operation.form == Form::GermanCorps;
  const int front = german ? kOperationFront : 0;
  bool ready = false;
  members.clear();
  for (std::size_t i = 0; i < operation.units.size(); ++i) {
    const UnitId id = FindListedUnit(operation, operation.units[i]);
    // Units that were not found are added too, so the loops over the members have to skip ids of
    // 0.
    if (i > 0) members.push_back(id);
    if (!IsOnMapUnit(id)) continue;
    unit_s& unit = gUnits[id];
    if (unit.hq == kHqCorps) {
      hq = id;
    } else {
      SetUnitHq(id, hq);
      // Only units other than corps HQs count here, so a command whose HQ alone can still move is
      // not ready.
      if (unit.cur > 1) ready = true;
    }
    unit.priority = kOperationPriority;
    unit.front = static_cast<std::int16_t>(front);
    if (!german) unit.role = 1;
  }
  return ready;
}

// Ready units of an area command that has no city left to take hunt the enemy off the network near them.
void Hunt(const GroupOperation& operation, std::span<const UnitId> members) {
  for (UnitId id : members) {
    if (!IsOnMapUnit(id) || gUnits[id].hq == kHqCorps || gUnits[id].cur <= 1) continue;
    // The search starts from the unit's own hex, not from the HQ, so members standing apart may go
    // after different enemies.
    const UnitId enemy = FindEnemyInUntracedHexNear(gUnits[id].hex(), kSideAxis, operation.radius);
    if (enemy > 0) AIAttackTowardsHex(id, gUnits[enemy].hex());
  }
}

// Each step measures the distance again, because the step before may have moved the unit. A unit
// still 20 steps away after the first line is sent on the long advance, while one at 16 goes
// straight to the neighbour steps. Only a unit that ends within 1 step closes the line around the
// city; one stopped in an enemy zone of control builds it around its own hex.
void MoveGermanUnitOn(const GroupOperation& operation, UnitId id, UnitId hq, Hex target) {
  AIGrabNearestEnemyHex(id);
  if (DistanceUnitToHex(id, target) > kFarFromCity) AIAdvanceUnitTo(id, target);
  AIMoveUnitByNeighbourSteps(id, target);
  if (operation.bringsHq && DistanceUnitToHex(id, target) > 1) AIBringUnitToHex(hq, target, true);
  if (DistanceUnitToHex(id, target) > 1) AIMoveUnitOverland(id, target);
  if (DistanceUnitToHex(id, target) <= 1) {
    AIFillLineAroundHex(target, hq, 2, 0);
  } else if (HexInEnemyZoc(gUnits[id].hex(), kSideAxis)) {
    AIFillLineAroundHex(gUnits[id].hex(), hq, 2, 0);
  }
}

// The HQ follows the unit nearest the city, where there is room.
void FollowWithHq(UnitId hq, UnitId id, Hex target, int& best, bool german) {
  // `best` is shared by all members and cities of one run, so the HQ moves only when a unit is
  // nearer its target than the unit it last followed. With distances of 5, 7 and 3 and room in
  // each hex, it moves for the first and the third. A hex that already holds three units leaves
  // `best` as it was, so a later unit at the same distance can still draw the HQ.
  const int distance = DistanceUnitToHex(id, target);
  if (hq <= 0 || distance >= best || ListUnitsInHex(gUnits[id].hex()) >= 3) return;
  best = distance;
  // A German HQ gets 2 moves for this relocation whatever it had before, and ends with none.
  if (german) gUnits[hq].cur = 2;
  AIRelocateUnit(hq, gUnits[id].hex(), false);
  if (german) gUnits[hq].cur = 0;
}

void AttackCity(const GroupOperation& operation, UnitId hq, std::span<const UnitId> members, Hex target, int& best) {
  const bool german = operation.form == Form::GermanCorps;
  for (UnitId id : members) {
    if (id <= 0) continue;
    if (german) {
      MoveGermanUnitOn(operation, id, hq, target);
    } else {
      AIGrabNearestEnemyHex(id);
      AIAttackTowardsHex(id, target);
    }
    // Called after each member's move, so the HQ goes by where the unit ended up and not by where
    // it started.
    FollowWithHq(hq, id, target, best, german);
  }
}

void RunGroupOperation(const GroupOperation& operation) {
  if (!operation.open()) return;
  const int open = CountStillToTake(operation.cities);
  const bool german = operation.form == Form::GermanCorps;
  // A finished corps stops before its units are given a new HQ, priority or front. An area command
  // goes on, since its units have to be gathered before they can hunt.
  if (german && open == 0) return;
  UnitId hq = german ? FindUnitOfNationByName(kNationGermany, operation.army, false) : FindUnitByName("OKH", false);
  if (german) gAICurrentFront = kOperationFront;
  std::vector<UnitId> members;
  const bool ready = GatherUnits(operation, hq, members);
  // This may come before the ready test because Hunt itself passes over units with 1 move or less.
  if (!german && open == 0) Hunt(operation, members);
  if (!ready) return;
  ShowPhaseProgress(operation.title, kProgressPercent);
  int best = 999;
  Hex last{0, 0};
  for (CityId city : operation.cities) {
    const city_s& record = gCities[city];
    gFrontend->ShowHexOnMap(record.hex());
    // Set for skipped cities as well, so the closing concentration falls on the city that held out
    // or, when none did, on the last one in the list. An x of 0 means that the list was empty.
    last = record.hex();
    if (record.player == kSideAxis || !IsAttackable(record)) continue;
    AttackCity(operation, hq, members, record.hex(), best);
    // A city that survives its attack ends the run, and those after it wait for a later one. A
    // city passed over as not attackable does not hold up the rest.
    if (gCities[city].player != kSideAxis) break;
  }
  if (german && last.x > 0) ConcentrateFrontOnHex(hq, last);
}

bool Before1941December() { return DateIsBefore(1941, 12, 1); }
bool Before1941September() { return DateIsBefore(1941, 9, 1); }
bool UpTo1942() { return gGame.year <= 1942; }
bool UpTo1943() { return gGame.year <= 1943; }

// Whole divisions and their numbered parts are listed side by side, so the corps finds its troops
// whether or not a division is broken down; the names not on the map are skipped.
constexpr std::string_view kIICorpsUnits[] = {
    "II Corps",
    "12th Infantry Division",
    "32nd Infantry Division",
    "121st Infantry Division",
    "1/12th Infantry Division",
    "1/32nd Infantry Division",
    "1/121st Infantry Division",
    "2/12th Infantry Division",
    "2/32nd Infantry Division",
    "2/121st Infantry Division",
    "3/12th Infantry Division",
    "3/32nd Infantry Division",
    "3/121st Infantry Division",
};
constexpr CityId kIICorpsCities[] = {1487, 2371, 1573, 1825, 1826, 1773, 1470, 1596, 1778, 1472, 1742};

constexpr std::string_view kXXCorpsUnits[] = {
    "XX Corps",
    "162nd Infantry Division",
    "1/162nd Infantry Division",
    "2/162nd Infantry Division",
    "3/162nd Infantry Division",
    "256th Infantry Division",
    "1/256th Infantry Division",
    "2/256th Infantry Division",
    "3/256th Infantry Division",
};
constexpr CityId kXXCorpsCities[] = {1788, 2433, 1560, 2436, 2377, 2373, 1860, 1858};

constexpr std::string_view kXXVICorpsUnits[] = {
    "XXVI Corps",
    "217th Infantry Division",
    "1/217th Infantry Division",
    "2/217th Infantry Division",
    "3/217th Infantry Division",
    "291st Infantry Division",
    "1/291st Infantry Division",
    "2/291st Infantry Division",
    "3/291st Infantry Division",
};
constexpr CityId kXXVICorpsCities[] = {1474, 1624, 2407, 1465, 2471, 1612, 1717, 1674, 1755, 5858};

constexpr std::string_view kXXXXIICorpsUnits[] = {
    "XXXXII Corps",
    "102nd Infantry Division",
    "1/102nd Infantry Division",
    "2/102nd Infantry Division",
    "3/102nd Infantry Division",
    "106th Infantry Division",
    "1/106th Infantry Division",
    "2/106th Infantry Division",
    "3/106th Infantry Division",
    "110th Infantry Division",
    "1/110th Infantry Division",
    "2/110th Infantry Division",
    "3/110th Infantry Division",
};
constexpr CityId kXXXXIICorpsCities[] = {1501, 1431, 2942, 1498, 2523, 1550, 2356, 1536, 2387, 1500};

constexpr std::string_view kIXRumCorpsUnits[] = {
    "IX Rum. Corps",
    "1st Fortress Rum. Infantry Brigade",
    "2nd Fortress Rum. Infantry Brigade",
    "Frontier Rum. Infatnry Division",
    "7th Rum. Cavalry Brigade",
};
constexpr CityId kIXRumCorpsCities[] = {770,  807,  780,  809,  808,  779,  846,  806,  773, 855,  797,
                                        782,  767,  2687, 2689, 2690, 2688, 2406, 2402, 798, 783,  2685,
                                        793,  2396, 2682, 2683, 2692, 5855, 2681, 2306, 765, 2788, 2446,
                                        1537, 1557, 2440, 2673, 2950, 2693, 1540, 2680, 2662};

constexpr std::string_view kRHG101Units[] = {
    "101st RHG Command",       "281st Security Division", "285th Security Division",
    "207th Security Division", "203rd Security Division",
};
constexpr CityId kRHG101Cities[] = {1733, 2433, 1636, 5872, 2434, 1672, 1623, 1474, 1624, 2830, 1465, 2407, 2404, 2405};

constexpr std::string_view kRHG102Units[] = {
    "102nd RHG Command",       "403rd Security Division", "286th Security Division",
    "213th Security Division", "221st Security Division", "201st Security Division",
};
constexpr CityId kRHG102Cities[] = {2325, 2328, 2329, 1501, 2248, 1498, 2961, 2331, 1481, 2435, 1788, 1730, 2436, 2395,
                                    1560, 2437, 2821, 1734, 2417, 2416, 1623, 2425, 2424, 2426, 1474, 2487, 2412, 1624,
                                    2830, 2407, 2472, 2287, 2362, 2358, 2592, 2593, 2595, 1801, 1803, 1490, 2966, 1773};

constexpr std::string_view kRHG103Units[] = {
    "103rd RHG Command",           "444th Security Division",     "454th Security Division",
    "2nd Hun. Security Brigade",   "9th Hun. Security Brigade",   "121st Hun. Security Brigade",
    "124th Hun. Security Brigade", "102nd Hun. Security Brigade", "105th Hun. Security Brigade",
    "108th Hun. Security Brigade",
};
constexpr CityId kRHG103Cities[] = {2531, 2529, 2532, 2541, 2884, 2590, 2595, 2593,
                                    2547, 2362, 2287, 1613, 2282, 2393, 2392, 2625};

constexpr std::string_view kVIIIHunCorpsUnits[] = {
    "VIII Hun. Corps",
    "8th Hun. Border Guard Brigade",
    "9th Hun. Border Guard Brigade",
};
constexpr CityId kVIIIHunCorpsCities[] = {1642, 1643, 2508, 2501, 2504, 2591, 2593, 2801, 2592, 2547, 2630, 2625};

// No army name is needed, because an area command falls back on OKH.
void RunArea(std::u16string_view title, int radius, bool (*open)(), std::span<const std::string_view> units,
             std::span<const CityId> cities) {
  RunGroupOperation({Form::AreaCommand, title, {}, radius, open, units, cities});
}

// The hunting radius is 0 because only area commands hunt. Of the corps, only II Corps asks for
// its HQ to be brought to the city along with its units.
void RunCorps(std::u16string_view title, std::string_view army, bool (*open)(), std::span<const std::string_view> units,
              std::span<const CityId> cities, bool bringsHq = false) {
  RunGroupOperation({Form::GermanCorps, title, army, 0, open, units, cities, bringsHq});
}

bool HoldsAttackTarget(Hex hex, Side side) {
  // The map test comes first because the square searched by the caller can reach past the map's
  // edge. Water passes whoever controls it, but land must be the enemy's.
  return IsHexOnMap(hex) && (HexController(hex) == OtherSide(side) || HexIsWater(hex)) && !HexHasUnitOfOBClass6(hex) &&
         gSupplyTrace.get(hex) < 1;
}

bool IsNextToEnemyHex(UnitId id) { return HexAdjacentToEnemyHex(gUnits[id].hex(), gUnits[id].player); }

void FightIfNear(UnitId id, Hex target, Side side) {
  if (DistanceUnitToHex(id, target) <= 1) AIFightBattleWithUnit(id, target, side);
}

}  // namespace

void RunIICorpsOps() {
  RunCorps(u"II Corps Operations", "16th Army", Before1941December, kIICorpsUnits, kIICorpsCities, true);
}
void RunXXCorpsOps() {
  RunCorps(u"XX Corps Security Operations", "9th Army", Before1941September, kXXCorpsUnits, kXXCorpsCities);
}
void RunXXVICorpsOps() {
  RunCorps(u"XXVI Corps Coastal Operations", "18th Army", UpTo1942, kXXVICorpsUnits, kXXVICorpsCities);
}
void RunXXXXIICorpsOps() {
  RunCorps(u"XXXXII Corps Security Operations", "4th Army", Before1941September, kXXXXIICorpsUnits, kXXXXIICorpsCities);
}
void RunIXRumCorpsOps() { RunArea(u"IX Rum. Corps Operations", 20, UpTo1943, kIXRumCorpsUnits, kIXRumCorpsCities); }
void RunRHG101Ops() { RunArea(u"101st RHG Command Operations", 4, UpTo1942, kRHG101Units, kRHG101Cities); }
void RunRHG102Ops() { RunArea(u"102nd RHG Command Operations", 4, UpTo1942, kRHG102Units, kRHG102Cities); }
void RunRHG103Ops() { RunArea(u"103rd RHG Command Operations", 4, UpTo1942, kRHG103Units, kRHG103Cities); }
void RunVIIIHunCorpsOps() {
  RunArea(u"VIII Hun. Corps Operations", 20, UpTo1943, kVIIIHunCorpsUnits, kVIIIHunCorpsCities);
}

// Some cities are on several lists, and the order here decides who tries first: city 1474 is on
// those of the 101st and 102nd RHG Commands and of XXVI Corps. Once one of them has taken it, the
// later ones skip it as Axis-held.
void RunAxisGroupOperations(int flag) {
  if (flag != 1) return;
  RunRHG101Ops();
  RunRHG102Ops();
  RunRHG103Ops();
  RunIXRumCorpsOps();
  RunVIIIHunCorpsOps();
  RunIICorpsOps();
  RunXXVICorpsOps();
  RunXXCorpsOps();
  RunXXXXIICorpsOps();
}

UnitId FindEnemyInUntracedHexNear(Hex centre, Side side, int radius) {
  const Side enemy = OtherSide(side);
  // Widening the ring step by step makes a nearer enemy win over a farther one. Each pass scans
  // the full square again, but the inner hexes have already been found empty by then. The centre
  // itself is looked at in the first ring, and a radius of 0 finds nothing.
  for (int ring = 1; ring <= radius; ++ring) {
    for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
      for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
        const Hex hex{x, y};
        // The corners of the square can lie more steps away than the ring; they are left for a
        // later ring.
        if (!HoldsAttackTarget(hex, side) || MapHexSteps(centre, hex) > ring) continue;
        hexUnitList_s units;
        if (ListSideCombatUnitsInHex(hex, enemy, &units) > 0) return units.ids[0];
      }
    }
  }
  return 0;
}

// Tries ever more costly ways of closing in, with a fight after most of them if the hex is within
// 1 step. The move limits are tested afresh each time, so a unit that runs low drops out of the
// later moves.
void AIAttackTowardsHex(UnitId id, Hex target) {
  const Side side = gUnits[id].player;
  gAIAttackMode = kAttackModeOperation;
  if (gUnits[id].nat == kNationGermany && UnitSizeValue(id) > 8 && ListUnitsInHex(gUnits[id].hex()) < 2) {
    // From here on `id` is the unit that the breakdown hands back, and no attack follows when
    // there is none.
    id = AIBreakDownDivision(id);
    if (id <= 0) return;
    gUnits[id].role = 1;
  }
  // The search is centred on the target, not on the unit, so the detour leads to an enemy within 6
  // rings of the city.
  const UnitId enemy = FindEnemyInUntracedHexNear(target, side, 6);
  if (enemy > 0 && DistanceUnitToHex(id, gUnits[enemy].hex()) > 1) {
    gUnits[id].role = 1;
    AIAdvanceUnitTo(id, gUnits[enemy].hex());
  }
  // Bound only now because the breakdown may have changed `id`. As a reference it shows what each
  // move leaves: a unit with 5 moves that spends 2 still passes the test for more than 2, but not
  // those for more than 3.
  const unit_s& unit = gUnits[id];
  FightIfNear(id, target, side);
  if (!IsNextToEnemyHex(id)) {
    AIAdvanceUnitTo(id, target);
    FightIfNear(id, target, side);
  }
  if (unit.cur > 2 && unit.role == 1 && IsNextToEnemyHex(id)) {
    AIMoveUnitInto(id, target);
    FightIfNear(id, target, side);
  }
  if (unit.cur > 3) {
    gUnits[id].role = 1;
    AIMoveUnitInto(id, target);
  }
  if (unit.cur > 3 && DistanceUnitToHex(id, target) > 1) {
    gUnits[id].role = 1;
    AIMoveUnitOverland(id, target);
  }
  FightIfNear(id, target, side);
}

}  // namespace qv
