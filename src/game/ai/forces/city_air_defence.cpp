/*
 * Rates a side's cities by their need for air defence and binds anti-aircraft units to them. Each
 * of the two entry points builds a fresh table indexed by city, seats the units already bound,
 * then fills empty slots with free units or with units from cities of far lower demand. A unit's
 * name decides its class, which in most steps is also the slot it fills. The table lasts for one
 * call; what remains afterwards is written into the units as their city, theater box and higher
 * HQ.
 */
#include "game/ai/forces/city_air_defence.h"

#include <string_view>
#include <vector>

#include "engine/random.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/hex_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/units/arrivals.h"

namespace qv {
namespace {

constexpr int kSlots = 5;
// Negative, so that the callers' tests for a class of 0 or less drop the unit before the class is
// used as a slot index.
constexpr int kNoClass = -1;
constexpr int kFactoryWrecked = 70;
constexpr int kAxisFrontReach = 16;
constexpr int kSovietAirBaseReach = 11;
constexpr int kSovietRearReach = 20;
constexpr int kSovietRearDistance = 19;
constexpr int kDefendedPerCity = 5;
constexpr int kHeavyDemand = 99;
constexpr int kMajorDemand = 199;
constexpr int kSovietAirBaseWeight = 10;
constexpr int kSovietDepotWeight = 10;

// What one city needs and which unit holds each of its slots (index 1 to 5; 0 empty).
struct CityDefence {
  // A city that was not rated keeps 0, so it passes no threshold and a unit bound to it is easily
  // moved elsewhere.
  int demand = 0;
  // One element longer than kSlots, so that a class number is the index itself.
  UnitId slot[kSlots + 1] = {};
};

using DefenceTable = std::vector<CityDefence>;

bool IsArrived(const unit_s& unit) { return unit.delay < 1; }
bool IsBound(const unit_s& unit) { return unit.atCity > 0; }
// Flak that SeatBoundAxisFlak releases is put in the Axis reserve box and so passes here, which
// lets the later steps of the same call bind it again.
bool InBoxForCities(const unit_s& unit) { return unit.theaterBox == kBoxMap || unit.theaterBox == kBoxAxisReserve; }

// One factory slot's worth, with a random part so that equal cities are not always served in the same order.
int FactoryValue(const city_s& city, int slot) {
  const int damage = city.damage[slot];
  const int count = city.fNum[slot];
  if (city.factory[slot] <= 0 || count <= 0 || damage >= kFactoryWrecked) return 0;
  // With damage 20 and a count of 10 the slot is worth 80 * 10 / 100 = 8. The last division
  // truncates, so a count of 1 with any damage at all is worth 0.
  return (100 - damage) * ((count * 100 + RandomBelow(100)) / 100) / 100;
}

// The weight multiplies the factory value: at weight 100 a value of 1 gives a demand of 100 and
// passes kHeavyDemand, and a value of 2 gives 200 and passes kMajorDemand as well. At weight 1 the
// same takes values of 100 and 200.
int AxisProductWeight(ElementId element) {
  switch (gGroundElements[element].type) {
    case 103:
    case 105: return 100;
    case 87:
    case 108:
    case 109: return 50;
    case 101: return 10;
    default: return 1;
  }
}

// The comparison is strict: with a reach of 16 an enemy 15 hexes away counts and one at 16 does
// not.
bool NearEnemy(const city_s& city, Side side, int reach) {
  return DistanceToNearestEnemy(city.hex(), side, reach) < reach;
}

// Writes the binding on both sides, in the unit and in the table. It does not empty a slot the
// unit held in another city; PlaceHeavyFlak does that before calling.
void Bind(UnitId id, CityId city, CityDefence& defence, int slot) {
  unit_s& unit = gUnits[id];
  unit.theaterBox = kBoxMap;
  unit.atCity = static_cast<std::int16_t>(city);
  defence.slot[slot] = id;
}

// Leaves the table and the theater box alone, so a caller that needs them changed does it itself.
void Release(UnitId id, UnitId highCommand) {
  gUnits[id].atCity = 0;
  SetUnitHq(id, highCommand);
}

// --- The Axis side ---

void RateAxisCities(DefenceTable& table) {
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != kSideAxis) continue;
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      const int value = FactoryValue(city, slot);
      if (value > 0) table[id].demand += value * AxisProductWeight(city.factory[slot]);
    }
  }
}

bool IsAxisFlak(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.player == kSideAxis && IsArrived(unit) && IsAntiAircraftUnit(id);
}

// A bound unit keeps its place in a German city, or in a depot city with an enemy within reach.
// Elsewhere it goes to the reserve, where the placing steps that follow can pick it up.
void SeatBoundAxisFlak(DefenceTable& table, UnitId highCommand) {
  for (const UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    const int flakClass = AxisFlakClass(id);
    if (!IsAxisFlak(id) || !IsBound(unit) || flakClass <= 0) continue;
    // Copied before Release sets atCity to 0, because the table entry is still needed below.
    const CityId cityId = unit.atCity;
    const city_s& city = gCities[cityId];
    if (city.nat == kNationGermany || (city.depot > 0 && NearEnemy(city, kSideAxis, kAxisFrontReach))) {
      table[cityId].slot[flakClass] = id;
    } else {
      Release(id, highCommand);
      unit.theaterBox = kBoxAxisReserve;
      // With no demand left the city stays under the thresholds of PlaceHeavyFlak, so the heavy
      // classes are not sent straight back.
      table[cityId].demand = 0;
    }
  }
}

UnitId FirstFreeAxisFlak(int flakClass) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (IsAxisFlak(id) && !IsBound(unit) && InBoxForCities(unit) && AxisFlakClass(id) == flakClass) return id;
  }
  return 0;
}

// Fills one class in the side's cities that the predicate accepts and whose slot is still empty.
// Each city gets at most one unit per call, and cities that come first in the order are served
// first when units are scarce.
void PlaceFreeAxisFlak(DefenceTable& table, int flakClass, bool (*wants)(const city_s&)) {
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != kSideAxis || table[id].slot[flakClass] != 0 || !wants(city)) continue;
    const UnitId unit = FirstFreeAxisFlak(flakClass);
    if (unit == 0) continue;
    Bind(unit, id, table[id], flakClass);
    AttachFlakToLuftflotte(unit, id);
  }
}

bool IsPort(const city_s& city) { return city.portValue > 0; }
bool IsDepotNearFront(const city_s& city) { return city.depot > 0 && NearEnemy(city, kSideAxis, kAxisFrontReach); }

// A heavy flak unit may leave a city that needs a tenth or less of what this one needs.
bool MayMoveHeavyFlak(const unit_s& unit, const DefenceTable& table, int demand) {
  return !IsBound(unit) || table[unit.atCity].demand * 10 < demand;
}

// Unlike FirstFreeAxisFlak this may also answer a unit that is bound to another city. For a demand
// of 500, a unit may leave a city with a demand of 49 but not one with 50.
UnitId FindHeavyFlakFor(const city_s& city, const DefenceTable& table, int demand, int flakClass) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (!IsAxisFlak(id) || !MayMoveHeavyFlak(unit, table, demand) || !InBoxForCities(unit)) continue;
    if (AxisFlakClass(id) != flakClass || UnitNameContains(id, "Flak Tower")) continue;
    // Class 2 defends cities of its own nation; German units may serve anywhere.
    if (flakClass == 2 && unit.nat != city.nat && unit.nat != kNationGermany) continue;
    // A regiment that holds slot 1 of its city stays there, however low that city's demand is.
    // Class 2 has no such protection.
    if (flakClass == 1 && IsBound(unit) && table[unit.atCity].slot[1] == id) continue;
    return id;
  }
  return 0;
}

void PlaceHeavyFlak(DefenceTable& table, int flakClass) {
  const int threshold = flakClass == 2 ? kHeavyDemand : kMajorDemand;
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    CityDefence& defence = table[id];
    if (city.player != kSideAxis || defence.demand <= threshold || defence.slot[flakClass] != 0) continue;
    // Class 2 also goes to threatened cities outside Germany, while class 1 is kept for German
    // ones.
    const bool wanted = flakClass == 2 ? city.nat == kNationGermany || NearEnemy(city, kSideAxis, kAxisFrontReach)
                                       : city.nat == kNationGermany;
    if (!wanted) continue;
    const UnitId unit = FindHeavyFlakFor(city, table, defence.demand, flakClass);
    if (unit == 0) continue;
    const CityId old = gUnits[unit].atCity;
    // The old city gives up the slot so that it counts as empty if the loop reaches that city
    // later. The test on the holder keeps another unit's entry intact.
    if (old > 0 && table[old].slot[flakClass] == unit) table[old].slot[flakClass] = 0;
    Bind(unit, id, defence, flakClass);
    AttachFlakToLuftflotte(unit, id);
  }
}

// Runs last, when the flak still unbound is what no city took. Units that SeatBoundAxisFlak
// released to the high command and that were not bound again end up in the Western Europe box.
void TidyLooseAxisFlak(UnitId highCommand) {
  for (const UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    if (!IsAxisFlak(id) || IsBound(unit)) continue;
    // Done before the next test, so that a unit moved here to the high command is caught by it at
    // once.
    if (NamesUnit(unit.hhq) && gUnits[unit.hhq].player != unit.player) SetUnitHq(id, FindHighCommandHq(id));
    // Without the test for above 0, a missing high command would match the units that have no HQ.
    if (highCommand > 0 && unit.hhq == highCommand) {
      SetUnitHq(id, 0);
      unit.theaterBox = kBoxWesternEurope;
    }
  }
}

// --- The Soviet side ---

void RateSovietCities(DefenceTable& table) {
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != kSideSoviet) continue;
    int demand = 0;
    if (city.abUnit > 0 && NearEnemy(city, kSideSoviet, kSovietAirBaseReach)) {
      demand += kSovietAirBaseWeight * city.abSize;
    }
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      demand += FactoryValue(city, slot) * (city.depot > 0 ? kSovietDepotWeight : 1);
    }
    table[id].demand = demand;
  }
}

bool IsSovietAA(UnitId id) {
  const unit_s& unit = gUnits[id];
  return unit.player == kSideSoviet && unit.nat == kNationSovietUnion && IsArrived(unit) && IsAntiAircraftUnit(id);
}

// The first unit of a class takes the slot of that number; a further one goes to slot 3, which
// both classes share.
void SeatBoundSovietAA(DefenceTable& table) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    const int aaClass = SovietAAClass(id);
    if (unit.player != kSideSoviet || !IsBound(unit) || !IsArrived(unit) || aaClass <= 0) continue;
    CityDefence& defence = table[unit.atCity];
    defence.slot[defence.slot[aaClass] == 0 ? aaClass : 3] = id;
  }
}

UnitId FirstFreeSovietAA(std::string_view name) {
  for (const UnitId id : CountedUnitIds()) {
    if (IsSovietAA(id) && !IsBound(gUnits[id]) && UnitNameContains(id, name)) return id;
  }
  return 0;
}

// Regiments are handed out over the depot cities first, then battalions. A battalion placed in
// slot 1 also keeps PlaceSovietRegimentsInMajorCities away from that city.
void PlaceSovietDepotAA(DefenceTable& table) {
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    CityDefence& defence = table[id];
    if (city.player != kSideSoviet || city.depot == 0 || defence.slot[2] != 0 || defence.slot[3] != 0) continue;
    if (IsAIRestrictedHex(city.hex())) continue;
    const UnitId unit = FirstFreeSovietAA("AA Regiment");
    if (unit > 0) Bind(unit, id, defence, defence.slot[2] == 0 ? 2 : 3);
  }
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != kSideSoviet || city.depot == 0 || table[id].slot[1] != 0) continue;
    const UnitId unit = FirstFreeSovietAA("AA Battalion");
    if (unit > 0) Bind(unit, id, table[id], 1);
  }
}

// Takes a regiment that is free, or one whose city has less than a tenth of this demand and does
// not hold it in slot 1. For a demand of 300 a city with 29 may lose its regiment and one with 30
// may not. The same test keeps a city from picking a unit already bound to itself.
void PlaceSovietRegimentsInMajorCities(DefenceTable& table) {
  for (const CityId id : CityIds()) {
    const city_s& city = gCities[id];
    CityDefence& defence = table[id];
    if (city.player != kSideSoviet || city.nat != kNationSovietUnion || defence.demand <= kMajorDemand ||
        defence.slot[1] != 0) {
      continue;
    }
    for (const UnitId unit : CountedUnitIds()) {
      if (!IsSovietAA(unit) || !UnitNameContains(unit, "AA Regiment")) continue;
      const CityId old = gUnits[unit].atCity;
      if (old > 0 && (table[old].demand * 10 >= defence.demand || table[old].slot[1] == unit)) continue;
      Bind(unit, id, defence, 1);
      break;
    }
  }
}

// Settles the table after the placing steps: a unit whose class slot is empty or already its own
// stays, while one that finds another holder, or whose city is no longer Soviet, goes back to the
// high command.
void SeatOrReleaseSovietAA(DefenceTable& table, UnitId highCommand) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    const int aaClass = SovietAAClass(id);
    if (unit.nat != kNationSovietUnion || !IsBound(unit) || aaClass <= 0) continue;
    CityDefence& defence = table[unit.atCity];
    const UnitId holder = defence.slot[aaClass];
    if ((holder != 0 && holder != id) || gCities[unit.atCity].player != kSideSoviet) {
      Release(id, highCommand);
    } else {
      defence.slot[aaClass] = id;
    }
  }
}

// A Soviet AA unit bound elsewhere may leave a city that no longer needs it, or one far behind the front.
bool MayLeaveCity(const unit_s& unit, bool keptByFactories) {
  if (!IsBound(unit)) return true;
  const city_s& city = gCities[unit.atCity];
  // The caller chooses what ties a unit to its city: factories for PVO units, the port for naval
  // ones.
  if ((keptByFactories ? city.factoryValue : city.portValue) == 0) return true;
  return gGame.year >= 1943 && DistanceToNearestEnemy(city.hex(), kSideSoviet, kSovietRearReach) > kSovietRearDistance;
}

// Changes only the unit's atCity, not the slot table, so it belongs after the steps that read the
// table. The limit of 5 counts units taken in this call, not those the city already had.
void GatherSovietAA(CityId cityId, bool (*takes)(UnitId, bool), bool keptByFactories) {
  int bound = 0;
  for (const UnitId id : CountedUnitIds()) {
    if (bound >= kDefendedPerCity) return;
    unit_s& unit = gUnits[id];
    if (!IsSovietAA(id) || unit.atCity == cityId || !takes(id, keptByFactories)) continue;
    unit.atCity = static_cast<std::int16_t>(cityId);
    ++bound;
  }
}

bool TakesPvo(UnitId id, bool) { return UnitNameContains(id, "PVO") && MayLeaveCity(gUnits[id], true); }
bool TakesNaval(UnitId id, bool) { return UnitNameContains(id, "Naval") && MayLeaveCity(gUnits[id], false); }
bool TakesUnbound(UnitId id, bool) { return !IsBound(gUnits[id]) && !UnitNameContains(id, "PVO"); }

// Each kind is gathered across all the depot cities before the next, so that the cities without a port take only
// the units that no port city wanted.
void GatherSovietAAInDepots() {
  const auto gather = [](bool ports, bool (*takes)(UnitId, bool), bool keptByFactories) {
    for (const CityId id : CityIds()) {
      const city_s& city = gCities[id];
      if (city.player == kSideSoviet && city.depot != 0 && (city.portValue > 0) == ports) {
        GatherSovietAA(id, takes, keptByFactories);
      }
    }
  };
  gather(true, TakesPvo, true);
  gather(true, TakesNaval, false);
  gather(false, TakesUnbound, false);
}

// Covers the units of other nations on the Soviet side, which SeatOrReleaseSovietAA passes over,
// once their city is not in Soviet hands.
void ReleaseForeignAA(UnitId highCommand) {
  for (const UnitId id : CountedUnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideSoviet || unit.nat == kNationSovietUnion || !IsArrived(unit) || !IsBound(unit) ||
        !IsAntiAircraftUnit(id) || gCities[unit.atCity].player == kSideSoviet) {
      continue;
    }
    Release(id, highCommand);
  }
}

}  // namespace

// The first match wins, so the order of the tests matters: a name with both "Marine" and "Flak
// Regiment" is class 1, not 5. The numbers must agree with those AssignAxisFlakToCities passes to
// its placing steps.
int AxisFlakClass(UnitId unit) {
  if (UnitNameContains(unit, "Flak Regiment")) return 1;
  if (UnitNameContainsAny(
          unit, {"Heavy Flak Battalion", "Flak Tower", "AA Artillery Regiment", "AA Gun Regiment", "AA Battalion"})) {
    return 2;
  }
  if (UnitNameContains(unit, "Mixed Flak Battalion")) return 3;
  if (UnitNameContainsAny(unit,
                          {"LW Light Flak Battalion", "LW SP Light Flak Battalion", "LW Mot. Light Flak Battalion"})) {
    return 4;
  }
  if (UnitNameContains(unit, "Marine") && UnitNameContains(unit, "Flak")) return 5;
  return kNoClass;
}

int SovietAAClass(UnitId unit) {
  if (UnitNameContains(unit, "Heavy Anti-Aircraft Regiment")) return 1;
  // The short names are read this way only for the Soviet side, since Axis units can carry "AA
  // Battalion" too and are classed by AxisFlakClass.
  if (gUnits[unit].player == kSideSoviet) {
    if (UnitNameContains(unit, "AA Regiment")) return 1;
    if (UnitNameContains(unit, "AA Battalion")) return 2;
  }
  if (UnitNameContains(unit, "Light Anti-Aircraft Regiment")) return 2;
  return kNoClass;
}

// Sets the HQ directly instead of through AITryAttachUnitToHq, so the command rules there do not
// hold flak back. A city in neither Germany nor France falls to Luftflotte 2.
void AttachFlakToLuftflotte(UnitId unit, CityId city) {
  const Hex hex = gCities[city].hex();
  const std::string_view fleet = HexNationIs(kNationGermany, hex)  ? "Luftflotte Reich"
                                 : HexNationIs(kNationFrance, hex) ? "Luftflotte 3"
                                                                   : "Luftflotte 2";
  SetUnitHq(unit, FindUnitOfNationByName(kNationGermany, fleet, false));
}

// Rating has to come before seating, because seating clears the demand of cities that lose their
// flak. The heavy classes come after the lighter ones and are the only ones that may be pulled
// from other cities.
void AssignAxisFlakToCities() {
  const UnitId highCommand = FindUnitByName("OKH", false);
  DefenceTable table(kCitySlots);
  RateAxisCities(table);
  SeatBoundAxisFlak(table, highCommand);
  PlaceFreeAxisFlak(table, 5, IsPort);
  PlaceFreeAxisFlak(table, 4, IsDepotNearFront);
  PlaceFreeAxisFlak(table, 3, IsDepotNearFront);
  PlaceHeavyFlak(table, 2);
  PlaceHeavyFlak(table, 1);
  TidyLooseAxisFlak(highCommand);
}

void AssignSovietAAToCities() {
  const UnitId highCommand = FindUnitByName("STAVKA", false);
  DefenceTable table(kCitySlots);
  RateSovietCities(table);
  SeatBoundSovietAA(table);
  PlaceSovietDepotAA(table);
  PlaceSovietRegimentsInMajorCities(table);
  // The remaining steps need an HQ to release units to. Without one the bindings made so far stand
  // and nothing is gathered into the depot cities.
  if (highCommand <= 0) return;
  SeatOrReleaseSovietAA(table, highCommand);
  GatherSovietAAInDepots();
  ReleaseForeignAA(highCommand);
}

}  // namespace qv
