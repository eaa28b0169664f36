/*
 * Spoils the links between the records of a loaded scenario in one chosen way at a time, from
 * higher HQs and stacks to depots, air groups and battles. The cases work straight on the global
 * tables, so a scenario has to be loaded before a change is called. A change collects the ids it
 * needs through the helpers and then overwrites link fields from those lists. Where a list is
 * shorter than the records to fill, a remainder wraps round to its start. LinkCases hands the
 * table to the caller.
 */
#include "fuzz/hostile_links.h"

#include <algorithm>
#include <map>
#include <vector>

#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/pilot.h"
#include "game/data/sides.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"

namespace qv::fuzz {
namespace {

// A record with a rename still pending counts as out of play, as does one without a type.
bool InPlay(UnitId id) { return gUnits[id].type > 0 && gUnits[id].renameUnit <= 0; }

// Gives the ids as a list of their own, so a case can change type, hq or renameUnit while it walks
// the list without units dropping out of it.
std::vector<UnitId> UnitsWhere(auto test) {
  std::vector<UnitId> ids;
  for (UnitId id : UnitIds()) {
    if (InPlay(id) && test(gUnits[id])) ids.push_back(id);
  }
  return ids;
}

std::vector<UnitId> UnitsInPlay() {
  return UnitsWhere([](const unit_s&) { return true; });
}
std::vector<UnitId> HqsOf(Side side) {
  return UnitsWhere([=](const unit_s& u) { return u.player == side && u.hq > kHqNone && u.hq != kHqAirBase; });
}
std::vector<UnitId> CombatUnitsOf(Side side) {
  return UnitsWhere([=](const unit_s& u) { return u.player == side && u.hq == kHqNone; });
}
std::vector<UnitId> AirBasesOf(Side side) {
  return UnitsWhere([=](const unit_s& u) { return u.player == side && u.hq == kHqAirBase; });
}
// Gives 0 when there is no such unit, and the cases use that 0 as it stands.
UnitId FirstOf(const std::vector<UnitId>& ids) { return ids.empty() ? 0 : ids.front(); }

// A slot that no unit uses: the rules see a record of zeros.
UnitId EmptyUnitSlot() {
  // Searches from the top slot down and stops before slot 0, so a result of 0 means that no slot
  // is free.
  for (UnitId id = kUnitSlots - 1; id > 0; --id) {
    if (gUnits[id].type <= 0) return id;
  }
  return 0;
}

// The units of each hex, in id order.
std::map<int, std::vector<UnitId>> UnitsByHex() {
  std::map<int, std::vector<UnitId>> stacks;
  for (UnitId id : UnitsInPlay()) {
    // The key joins both coordinates in one number, which differs for each hex as long as y stays
    // below kHexGridSize. Units whose x is 0 or less are left out.
    if (gUnits[id].x > 0) stacks[gUnits[id].x * kHexGridSize + gUnits[id].y].push_back(id);
  }
  return stacks;
}

std::vector<CityId> CitiesInUse() {
  std::vector<CityId> ids;
  for (CityId id : CityIds()) {
    if (gCities[id].x > 0) ids.push_back(id);
  }
  return ids;
}

std::vector<AirGroupId> AirGroupsInUse() {
  std::vector<AirGroupId> ids;
  for (AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].airType > 0) ids.push_back(id);
  }
  return ids;
}

// An element appears once for each slot that holds it, so the list can repeat an id.
std::vector<ElementId> ElementsInUnitsOf(Side side) {
  std::vector<ElementId> elements;
  for (UnitId id : CombatUnitsOf(side)) {
    for (const elementSlot_s& slot : gUnits[id].sqd) {
      if (slot.u > 0) elements.push_back(slot.u);
    }
  }
  return elements;
}

// Puts each of the units under the HQ that hqOf names for it.
void PutUnder(const std::vector<UnitId>& units, auto hqOf) {
  for (UnitId id : units) SetUnitHq(id, hqOf(id));
}

// The outer lambdas capture nothing, which lets them turn into the plain function pointers of
// LinkCase. Their bodies run when the case is called, so they look up the units of the scenario
// loaded at that time.
const LinkCase kCases[] = {
    {"hhq: the unit itself", [] { PutUnder(UnitsInPlay(), [](UnitId id) { return id; }); }},
    {"hhq: a combat unit",
     [] {
       for (Side side : kPlayingSides) {
         const UnitId combat = FirstOf(CombatUnitsOf(side));
         // The side's units include the chosen combat unit, so that one is given itself as its HQ.
         PutUnder(UnitsWhere([=](const unit_s& u) { return u.player == side; }), [=](UnitId) { return combat; });
       }
     }},
    {"hhq: a ring of HQs",
     [] {
       for (Side side : kPlayingSides) {
         const std::vector<UnitId> hqs = HqsOf(side);
         // With three HQs, 0 goes under 1, 1 under 2 and 2 under 0. A lone HQ goes under itself.
         for (std::size_t i = 0; i < hqs.size(); ++i) SetUnitHq(hqs[i], hqs[(i + 1) % hqs.size()]);
       }
     }},
    {"hhq: an empty slot", [] { PutUnder(UnitsInPlay(), [slot = EmptyUnitSlot()](UnitId) { return slot; }); }},
    {"hhq: the enemy's first HQ",
     [] {
       for (Side side : kPlayingSides) {
         const UnitId enemy = FirstOf(HqsOf(OtherSide(side)));
         PutUnder(UnitsWhere([=](const unit_s& u) { return u.player == side; }), [=](UnitId) { return enemy; });
       }
     }},
    {"hhq: a location with no city",
     [] { PutUnder(UnitsInPlay(), [](UnitId) { return LocationOfCity(kCitySlots - 1); }); }},
    {"hq: the kinds turned round",
     [] {
       // An HQ of any kind, air bases included, becomes a combat unit. The links of other units
       // stay, so they now lead to a unit that is no HQ.
       for (UnitId id : UnitsInPlay()) gUnits[id].hq = gUnits[id].hq == kHqNone ? kHqArmy : kHqNone;
     }},
    {"type: the templates swapped between sides",
     [] {
       const std::vector<UnitId> axis = CombatUnitsOf(kSideAxis);
       const std::vector<UnitId> soviet = HqsOf(kSideSoviet);
       // Pairs the two lists by position and stops at the shorter one. The swap mixes side and
       // kind at once, since a combat template lands on an HQ and an HQ template on a combat unit.
       for (std::size_t i = 0; i < axis.size() && i < soviet.size(); ++i) {
         std::swap(gUnits[axis[i]].type, gUnits[soviet[i]].type);
       }
     }},
    {"next: the unit itself",
     [] {
       for (UnitId id : UnitsInPlay()) gUnits[id].next = static_cast<int16_t>(id);
     }},
    {"next: a ring in each hex",
     [] {
       // Only the unit with the highest id in the hex is changed, and the other links stay as
       // loaded. A unit alone in its hex points at itself.
       for (const auto& [hex, ids] : UnitsByHex()) gUnits[ids.back()].next = static_cast<int16_t>(ids.front());
     }},
    {"next: into other hexes",
     [] {
       const std::vector<UnitId> ids = UnitsInPlay();
       // With 10 units, the one at place 8 points at place 5, as 15 % 10 is 5.
       for (std::size_t i = 0; i < ids.size(); ++i)
         gUnits[ids[i]].next = static_cast<int16_t>(ids[(i + 7) % ids.size()]);
     }},
    {"firstUnit: units of other hexes",
     [] {
       const std::vector<UnitId> ids = UnitsInPlay();
       std::size_t i = 0;
       for (hexData_s& hex : gHexes) {
         // The counter moves only for hexes with terrain, so with three units those hexes get
         // places 0, 1, 2, 0 and so on. The test for an empty list comes before the remainder,
         // which would otherwise divide by zero.
         if (hex.terrain != kTerrainNone && !ids.empty()) hex.firstUnit = ids[i++ % ids.size()];
       }
     }},
    {"sqd: the enemy's elements",
     [] {
       for (Side side : kPlayingSides) {
         const std::vector<ElementId> enemy = ElementsInUnitsOf(OtherSide(side));
         std::size_t i = 0;
         for (UnitId id : UnitsWhere([=](const unit_s& u) { return u.player == side; })) {
           for (elementSlot_s& slot : gUnits[id].sqd) {
             if (slot.u > 0 && !enemy.empty()) slot.u = static_cast<int16_t>(enemy[i++ % enemy.size()]);
           }
         }
       }
     }},
    {"sqd: one element in every slot",
     [] {
       for (UnitId id : UnitsInPlay()) {
         // Read before the inner loop, which overwrites slot 0 as well.
         const int16_t element = gUnits[id].sqd[0].u;
         for (elementSlot_s& slot : gUnits[id].sqd) {
           slot.u = element;
           // A slot with a count of 0 gets 1, while a count of 40 stays 40.
           slot.num = std::max<int16_t>(slot.num, 1);
         }
       }
     }},
    {"sqd: elements without a record",
     [] {
       for (UnitId id : UnitsInPlay()) {
         for (elementSlot_s& slot : gUnits[id].sqd) {
           // This is the last index inside the element table, so it passes a plain range check.
           if (slot.u > 0) slot.u = kGroundElementSlots - 1;
         }
       }
     }},
    {"subTo and attachedToFort: the unit itself",
     [] {
       for (UnitId id : UnitsInPlay()) {
         gUnits[id].subTo = static_cast<int16_t>(id);
         gUnits[id].attachedToFort = id;
       }
     }},
    {"attachedToFort: pairs carrying each other",
     [] {
       const std::vector<UnitId> ids = UnitsInPlay();
       // With five units, places 0 and 1 carry each other, then 2 and 3, and place 4 is left
       // alone. For an empty list, a bound of size - 1 would wrap round to a huge number, which i
       // + 1 avoids.
       for (std::size_t i = 0; i + 1 < ids.size(); i += 2) {
         gUnits[ids[i]].attachedToFort = ids[i + 1];
         gUnits[ids[i + 1]].attachedToFort = ids[i];
       }
     }},
    {"renameUnit: pending renames of themselves and of each other",
     [] {
       const std::vector<UnitId> ids = UnitsInPlay();
       for (std::size_t i = 0; i < ids.size(); i += 3) {
         unit_s& unit = gUnits[ids[i]];
         // Steps of three make i even and odd by turns: place 0 names itself, place 3 names place
         // 6, and place 6 names itself.
         unit.renameUnit = i % 2 == 0 ? ids[i] : ids[(i + 3) % ids.size()];
         unit.delay = 1;
       }
     }},
    {"leader: one leader for every unit",
     [] {
       const int16_t leader = gUnits[FirstOf(HqsOf(kSideAxis))].leader;
       for (UnitId id : UnitsInPlay()) gUnits[id].leader = leader;
     }},
    {"leader: leaders without a record, and leaders naming missing units",
     [] {
       for (UnitId id : UnitsInPlay()) gUnits[id].leader = kLeaderSlots - 1;
       // Spoils the link from the other end too, so neither the unit nor the leader leads back to
       // its partner.
       for (leader_s& leader : gLeaders) leader.unit = static_cast<int16_t>(EmptyUnitSlot());
     }},
    {"atCity and supplyDumpCity: cities elsewhere and of the enemy",
     [] {
       const std::vector<CityId> cities = CitiesInUse();
       std::size_t i = 0;
       for (UnitId id : UnitsInPlay()) {
         // The counter moves twice for each unit, so the first gets places 0 and 1 and the second
         // 2 and 3. The two fields differ as long as there is more than one city.
         gUnits[id].atCity = static_cast<int16_t>(cities[i++ % cities.size()]);
         gUnits[id].supplyDumpCity = cities[i++ % cities.size()];
       }
     }},
    {"hex city: cities that stand elsewhere",
     [] {
       const std::vector<CityId> cities = CitiesInUse();
       std::size_t i = 0;
       for (hexData_s& hex : gHexes) {
         if (hex.city > 0) hex.city = cities[i++ % cities.size()];
       }
     }},
    {"city: off the map, on water and beyond the count",
     [] {
       const std::vector<CityId> cities = CitiesInUse();
       for (std::size_t i = 0; i < cities.size(); i += 3) {
         city_s& city = gCities[cities[i]];
         // Place 0 moves to the far corner of the grid, place 3 to hex 2,2 and place 6 to the
         // corner again. The hexes are not changed to match.
         city.x = i % 2 == 0 ? kHexGridSize - 1 : 2;
         city.y = i % 2 == 0 ? kHexGridSize - 1 : 2;
       }
       // The list of cities was taken above, so the loop has already reached the records that now
       // lie beyond the count.
       gCities.count = 1;
     }},
    {"city: air bases, ports and freight naming the wrong units and cities",
     [] {
       const UnitId combat = FirstOf(CombatUnitsOf(kSideSoviet));
       const std::vector<CityId> cities = CitiesInUse();
       for (std::size_t i = 0; i < cities.size(); ++i) {
         city_s& city = gCities[cities[i]];
         // Who holds the city plays no part: even places get a Soviet combat unit and odd ones an
         // Axis air base.
         city.abUnit = static_cast<int16_t>(i % 2 == 0 ? combat : FirstOf(AirBasesOf(kSideAxis)));
         city.tempPortHq = static_cast<int16_t>(combat);
         city.freightSource = static_cast<uint16_t>(cities[i]);
       }
     }},
    {"depots: linked to themselves, to empty cities and in rings",
     [] {
       const std::vector<CityId> cities = CitiesInUse();
       for (std::size_t i = 0; i < cities.size(); ++i) {
         supplyCity_s& supply = gCitySupply[cities[i]];
         supply.linkId[0] = cities[i];
         supply.linkId[1] = kCitySlots - 1;
         // Runs to the next city and from the last back to the first, which closes a ring through
         // the whole list; network follows the same ring.
         supply.linkId[2] = cities[(i + 1) % cities.size()];
         supply.linkAmount[0] = supply.linkAmount[1] = supply.linkAmount[2] = 100;
         supply.network = cities[(i + 1) % cities.size()];
       }
       for (UnitId id : UnitsInPlay()) {
         supply_s& supply = gUnitSupply[id];
         supply.depotCity[0] = kCitySlots - 1;
         // The unit's id picks the city, not its place in the list: with 5 cities, unit 12 gets
         // place 2.
         supply.depotCity[1] = cities[id % cities.size()];
       }
     }},
    {"air groups: bases that are no air bases or the enemy's, and empty slots",
     [] {
       const UnitId combat = FirstOf(CombatUnitsOf(kSideAxis));
       const UnitId enemyBase = FirstOf(AirBasesOf(kSideSoviet));
       const UnitId empty = EmptyUnitSlot();
       const std::vector<AirGroupId> groups = AirGroupsInUse();
       for (std::size_t i = 0; i < groups.size(); ++i) {
         airGroup_s& group = gAirGroups[groups[i]];
         // Places 0, 3 and 6 get the combat unit, 1, 4 and 7 the Soviet air base, and 2, 5 and 8
         // the empty slot.
         group.base = static_cast<int16_t>(i % 3 == 0 ? combat : i % 3 == 1 ? enemyBase : empty);
         group.airHQ = combat;
       }
     }},
    {"air groups: subordinated to themselves and in pairs, with the other side's aircraft",
     [] {
       const std::vector<AirGroupId> groups = AirGroupsInUse();
       for (std::size_t i = 0; i < groups.size(); ++i) {
         airGroup_s& group = gAirGroups[groups[i]];
         // Places 0 and 1 both name group 0, and 2 and 3 both name group 2. Place 0 is even, so i
         // - 1 does not reach before the list.
         group.subTo = static_cast<int16_t>(i % 2 == 0 ? groups[i] : groups[i - 1]);
         group.airType = gAirGroups[groups[groups.size() - 1 - i]].airType;
         // Lies past the end of divs: with 20 entries the last index is 19, and this gives 25.
         group.airDivIndex = gAirDivs.divs.size() + 5;
       }
     }},
    {"planes and pilots: in groups that do not exist",
     [] {
       for (plane_s& plane : gPlanes) {
         if (plane.group > 0) plane.group = kAirGroupSlots - 1;
       }
       for (pilot_s& pilot : gPilots) {
         if (pilot.group > 0) pilot.group = kAirGroupSlots - 1;
       }
     }},
    {"air op groups: parents in a ring, combat units as HQs, one air group in every group",
     [] {
       const int count = gAirDivs.divs.size();
       const UnitId combat = FirstOf(CombatUnitsOf(kSideAxis));
       const std::vector<AirGroupId> groups = AirGroupsInUse();
       for (int id = 1; id < count; ++id) {
         airDiv_c& div = gAirDivs.divs[id];
         // With a count of 4, entries 1, 2 and 3 get parents 2, 3 and 1. With a count of 1 the
         // loop does not run, so the remainder does not divide by zero.
         div.parent = id % (count - 1) + 1;
         div.hq = combat;
         div.hqLink = static_cast<int16_t>(combat);
         div.followHq = FirstOf(HqsOf(kSideSoviet));
         if (!groups.empty()) div.groups.push_back(groups.front());
       }
     }},
    {"air directives: owners and supported HQs that are combat units or the enemy's, and the enemy's groups",
     [] {
       const UnitId combat = FirstOf(CombatUnitsOf(kSideAxis));
       const UnitId enemy = FirstOf(HqsOf(kSideSoviet));
       const std::vector<AirGroupId> groups = AirGroupsInUse();
       for (int id = 1; id < gAirTask.size(); ++id) {
         airTask_s& directive = gAirTask[id];
         // Directive 1 has the Soviet HQ as owner and the Axis combat unit as target, and
         // directive 2 has them the other way round.
         directive.airHq = id % 2 == 0 ? combat : enemy;
         directive.targetId = id % 2 == 0 ? enemy : combat;
         // The same first groups go into each directive. With two groups in use, slots 2 and 3
         // keep what they had.
         for (int slot = 0; slot < 4 && slot < std::ssize(groups); ++slot) directive.groups[slot] = groups[slot];
       }
     }},
    {"assault HQs: combat units and the enemy's HQs",
     [] {
       for (AssaultHqEntry& entry : gGame.assaultHqs) {
         entry.axis = static_cast<int16_t>(FirstOf(HqsOf(kSideSoviet)));
         entry.soviet = static_cast<int16_t>(FirstOf(CombatUnitsOf(kSideSoviet)));
       }
     }},
    {"battles: records naming empty unit slots and one another",
     [] {
       ResetBattleList(8);
       const UnitId empty = EmptyUnitSlot();
       for (int index = 1; index < 8; ++index) {
         battleRecord_s& battle = gBattles[index];
         battle.x = 100;
         battle.y = 100;
         battle.attackerSide = kSideAxis;
         battle.result = kBattleRetreated;
         // Even records name themselves, and odd ones pair up across the middle: 1 with 7 and 3
         // with 5.
         battle.group = index % 2 == 0 ? index : 8 - index;
         battle.hq.axis.unit = static_cast<int16_t>(empty);
         battle.hq.soviet.unit = static_cast<int16_t>(empty);
         battle.namedDefenders[0].id = empty;
       }
       gBattleCount = 8;
     }},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const LinkCase> LinkCases() { return kCases; }

}  // namespace qv::fuzz
