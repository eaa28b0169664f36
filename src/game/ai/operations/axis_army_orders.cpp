/*
 * Carries out fixed defensive orders for the Axis computer, tied to city ids, map coordinates and
 * dates. The army orders all pass through HoldCity, which checks the date, then the enemy's
 * distance, and either releases the city or garrisons it, attaches a named army and runs an
 * optional extra step. The city 1538 line and the supreme HQ's defence have their own sequences.
 * Both mix city ownership with reinforcement of set hexes, and the HQ's defence also relies on a
 * network flood made at its start.
 */
#include "game/ai/operations/axis_army_orders.h"

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/city_fort_garrisons.h"
#include "game/ai/operations/garrisons.h"
#include "game/ai/operations/unit_moves.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/frontend.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// The service's mode for these orders, and the weight of the garrison that holds a city.
constexpr int kArmyOrderMode = 999;
constexpr int kGarrisonWeight = 27;
constexpr int kReleaseGarrison = 0;
// The enemy is near from 19 hexes in.
constexpr int kNearEnemy = 20;
constexpr int kReinforceDistance = 20;

// The limit serves as both search range and threshold, so with 20 an enemy at 19 is near and one
// at 20 is not.
bool IsEnemyNear(CityId city, int limit) { return DistanceToNearestEnemy(CityHex(city), kSideAxis, limit) < limit; }

UnitId Garrison(CityId city) { return AIOrganizeCityHQ(city, kGarrisonWeight, kArmyOrderMode, 0); }
void Release(CityId city) { AIOrganizeCityHQ(city, kReleaseGarrison, kArmyOrderMode, 0); }

void Reinforce(Hex hex) { AIReinforceHex(hex, 0, kReinforceDistance); }

// The army becomes the garrison's HQ and goes with it.
void AttachArmyToGarrison(std::string_view army, UnitId garrison) {
  const UnitId hq = FindUnitOfNationByName(kNationGermany, army, false);
  // An army that is already off the map is left alone, so repeating the order on later turns does
  // not attach it again.
  if (hq <= 0 || gUnits[hq].x <= 0 || garrison <= 0) return;
  gUnits[hq].attachedToFort = garrison;
  gUnits[hq].x = 0;
  gUnits[hq].y = 0;
  // The coordinates were written directly, so the hex stacks must be rebuilt or they would still
  // list the HQ on its old hex.
  RebuildHexStacks();
}

// `from` is inclusive: the order starts on that day. `extra` may be null, and it runs only while
// the enemy is near.
struct ArmyCityOrder {
  CityId city;
  std::string_view army;
  Date from;
  void (*extra)();
};

void HoldCity(const ArmyCityOrder& order) {
  if (DateIsBefore(order.from)) return;
  if (!IsEnemyNear(order.city, kNearEnemy)) {
    Release(order.city);
    return;
  }
  // The garrison is organized first because its unit id is needed for the attachment, then once
  // more with the army in place.
  AttachArmyToGarrison(order.army, Garrison(order.city));
  Garrison(order.city);
  if (order.extra != nullptr) order.extra();
}

void HoldTheCapitalRing() {
  constexpr CityId kRing[] = {2, 60, 61};
  for (CityId city : kRing) Garrison(city);
  // Losing either of these cities to the Soviets brings a second garrison pass and four more
  // hexes; the band at the end is reinforced either way.
  if (gCities[22].player == kSideSoviet || gCities[35].player == kSideSoviet) {
    for (CityId city : kRing) Garrison(city);
    Reinforce({141, 160});
    Reinforce({143, 164});
    FillFrontPointHex({142, 162}, 0, 0);
    FillFrontPointHex({142, 163}, 0, 0);
  }
  ReinforceBandHexes({135, 164}, {152, 181}, 0);
}

void Reinforce880() { Reinforce({166, 208}); }
void ReinforceBand1118() { ReinforceBandHexes({142, 184}, {145, 192}, 0); }
void ReinforceBand9() { ReinforceBandHexes({149, 202}, {161, 209}, 0); }

constexpr CityId kCity1538 = 1538;
// The cities behind the line of city 1538 whose loss gives it up.
constexpr CityId kCitiesBehind1538[] = {2363, 1647, 2554, 2662};

constexpr Hex kOkhSeat{139, 172};
constexpr Hex kOkhSeatBefore1943July{166, 151};
constexpr CityId kCapital = 2;

// The mobile German divisions away from the centre are drawn back to the capital.
void DrawMobileDivisionsBack(UnitId okh) {
  const Hex capital = CityHex(kCapital);
  for (UnitId id : IdRange(1, gUnitCount)) {
    unit_s& unit = gUnits[id];
    if (unit.player != kSideAxis || unit.x <= 0 || unit.motorized != 1 || unit.nat != kNationGermany) continue;
    // Units in rows 150 to 191 count as the centre and stay, as do units of size value 8 or less.
    if ((unit.y >= 150 && unit.y <= 191) || UnitSizeValue(id) <= 8) continue;
    AIAdvanceUnitTo(id, capital);
    SetAIUnitStatus(id, UnitStatus::AiTasked);
    // `unit` is a reference, so this measures from where the advance left the division. It passes
    // to the supreme HQ if no enemy is within 4 hexes.
    if (DistanceToNearestEnemy(unit.hex(), kSideAxis, 5) > 4) SetUnitHq(id, okh);
    gFrontend->ShowHexOnMap(unit.hex());
  }
}

// IsHexTraced depends on the flood in AxisOrganizeOKHDefence, so the test has meaning only after
// it. A town qualifies with fewer than 3 combat units and an enemy within 11 hexes.
bool IsThreatenedTownOfNetwork(const city_s& city) {
  const Hex hex = city.hex();
  const int terrain = HexTerrain(hex);
  return city.player == kSideAxis && city.nat != kNationRumania && city.nat != kNationSovietUnion &&
         (terrain == kTerrainHeavyUrban || terrain == kTerrainUrban) && IsHexTraced(hex) &&
         ListSideCombatUnitsInHex(hex, kSideAxis, nullptr, false) < 3 && !IsAIRestrictedHexIfEnabled(hex) &&
         DistanceToNearestEnemy(hex, kSideAxis, 12) < 12;
}

}  // namespace

// Three orders name the 9th Army. The first to attach it takes it off the map, and while it stays
// off, the others still garrison their cities but skip the attachment.
void AxisHoldCity2With9thArmy() { HoldCity({kCapital, "9th Army", {1944, 7, 1}, HoldTheCapitalRing}); }
void AxisHoldCity11With4thPanzerArmy() { HoldCity({11, "4th Panzer Army", {1944, 7, 1}, nullptr}); }
// On 1 January 1944 with the enemy 19 hexes off, this garrisons city 880, attaches the 6th Army
// and reinforces hex 166, 208. With the enemy at 20 it releases the city instead.
void AxisHoldCity880With6thArmy() { HoldCity({880, "6th Army", {1944, 1, 1}, Reinforce880}); }
void AxisHoldCity17With3rdPanzerArmy() { HoldCity({17, "3rd Panzer Army", {1944, 1, 1}, nullptr}); }
void AxisHoldCity1330With9thArmy() { HoldCity({1330, "9th Army", {1944, 1, 1}, nullptr}); }
void AxisHoldCity1326With9thArmy() { HoldCity({1326, "9th Army", {1944, 1, 1}, nullptr}); }
void AxisHoldCity1118With17thArmy() { HoldCity({1118, "17th Army", {1944, 12, 1}, ReinforceBand1118}); }
void AxisHoldCity9With6thArmy() { HoldCity({9, "6th Army", {1944, 12, 1}, ReinforceBand9}); }

void AxisGarrisonCityIfThreatened(CityId city) {
  if (DistanceToNearestEnemy(CityHex(city), kSideAxis, 10) <= 9) AIGarrisonHex(CityHex(city), true);
}

void AxisHoldCity1538Line() {
  // Active from 1 August 1943 through the last day of February 1944; outside that span the city's
  // garrison is released.
  if (DateIsBefore(1943, 8, 1) || !DateIsBefore(1944, 3, 1)) {
    Release(kCity1538);
    return;
  }
  for (CityId city : kCitiesBehind1538) {
    if (gCities[city].player == kSideSoviet) {
      Release(city);
      return;
    }
  }
  // The city's own garrison is released even while the line stands, because the line is held hex
  // by hex with the calls below.
  Release(kCity1538);
  if (!IsEnemyNear(kCity1538, kNearEnemy)) return;
  Reinforce(CityHex(kCity1538));
  for (Hex hex : {Hex{224, 197}, Hex{225, 198}, Hex{225, 199}}) AIGarrisonHex(hex, false);
  for (Hex hex : {Hex{224, 196}, Hex{223, 195}, Hex{221, 195}, Hex{222, 195}}) Reinforce(hex);
}

void AxisOrganizeOKHDefence() {
  if (gAIPosture > 1) return;
  // Must run before the town loop, whose test asks whether each hex was traced. The flood starts
  // from the later seat at every date, even while the HQ is still placed at the earlier one.
  FloodNetworkFrom(kOkhSeat, kSideAxis, 1, 1, true, 999);
  const Hex capital = CityHex(kCapital);
  if (gGame.year >= 1944 && gCities[1326].player != kSideAxis) {
    for (Hex hex : {capital, Hex{capital.x, capital.y - 1}, Hex{capital.x - 1, capital.y - 1}}) Reinforce(hex);
  }
  if (gGame.year >= 1944 && gCities[1493].player != kSideAxis) DrawMobileDivisionsBack(FindUnitByName("OKH", false));
  if (const UnitId okh = FindUnitByName("OKH", false); okh > 0) {
    MoveUnitToHex(okh, DateIsBefore(1943, 7, 1) ? kOkhSeatBefore1943July : kOkhSeat);
    // Clearing its movement and freezing it after the move keeps the HQ at its seat.
    gUnits[okh].cur = 0;
    gUnits[okh].frozen = 1;
  }
  for (CityId id : CityIds()) {
    city_s& city = gCities[id];
    if (!IsThreatenedTownOfNetwork(city)) continue;
    Reinforce(city.hex());
    // A threatened town without a depot gets one at level 1; an existing depot keeps its level.
    if (city.depot == 0) city.depot = 1;
  }
}

}  // namespace qv
