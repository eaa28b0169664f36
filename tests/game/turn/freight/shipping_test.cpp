/*
 * Moves freight by rail, sea, ice and truck, and checks both what arrives and what the journey
 * uses up: ships, port and rail points, trucks, fuel and pooled supplies. The fixture's source
 * feeds yards along the rail line, and ports on a strip of sea are added where a convoy is needed.
 * ShipFreightBetweenLocations moves freight from place to place, while ShipFreightFromDepot brings
 * it to a unit. Both leave their use in global city and pool records, so a repeated call meets
 * what the one before has left.
 */
#include "freight_fixture.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/data/weather.h"
#include "game/turn/freight/freight_shipping.h"
#include "game/turn/freight/sea_routes.h"
#include "game/turn/freight/unit_deliveries.h"

namespace qv {
namespace {

// A port here is a yard with port points added, so it also has the yard's freight and trucks for
// the land side of a journey.
class ShippingTest : public FreightTest {
 protected:
  static CityId AddPort(Hex hex, int kind) {
    const CityId id = AddYard(hex, kind);
    gCities[id].portValue = 100;
    gCities[id].portPoints = 60'000;
    return id;
  }

  // An export and an import port, ten hexes apart on one shore.
  static std::pair<CityId, CityId> AddSeaLane(int zone) {
    AddSea(At(110, 5), At(120, 7), zone);
    for (int x = 110; x <= 120; ++x) {
      // The water has to be under Axis control, since an enemy-held column across the lane closes
      // it.
      for (int row : {5, 6, 7}) gHexControl[At(x, row)].controller = kSideAxis;
    }
    const CityId from = AddPort(At(110, 4), kDepotExportPort);
    return {from, AddPort(At(120, 4), kDepotImportPort)};
  }
};

TEST_F(ShippingTest, ConvoyIsLimitedByItsShips) {
  const auto [from, to] = AddSeaLane(kSeaZoneBaltic);
  Pool(kClassCargoShip) = 3;
  EXPECT_EQ(ShipFreightBetweenLocations(from, to, 12'000, kDepotExportPort, true), 12'000);
  // Three ships carry 6000 each, 18,000 in all. The first call uses two of them, the second gets
  // half its order from the last, and the third finds none.
  EXPECT_EQ(ShipFreightBetweenLocations(from, to, 12'000, kDepotExportPort, true), 6000);
  EXPECT_EQ(ShipFreightBetweenLocations(from, to, 12'000, kDepotExportPort, true), 0);
  // The receiving port pays a point for each load landed: 60,000 - 18,000.
  EXPECT_EQ(gCities[to].portPoints, 42'000);
  EXPECT_EQ(gSupplyTrace[At(120, 4)], 311);
}

TEST_F(ShippingTest, RememberedSeaRouteServesBothDirections) {
  AddSeaLane(kSeaZoneBaltic);
  std::vector<Hex> route;
  EXPECT_EQ(FindSeaRoute(At(110, 4), At(110, 4), &route, kSeaRouteBudget), 0);
  // The start hex has no port, so no route leads from it, although it lies on the same shore.
  EXPECT_EQ(FindSeaRoute(At(111, 4), At(120, 4), &route, kSeaRouteBudget), kNoSeaRoute);
  EXPECT_EQ(FindSeaRoute(At(110, 4), At(120, 4), &route, kSeaRouteBudget), 11);
  // Only the outward route has been searched, yet the way back is found in the cache, with its
  // destination first in the list.
  ASSERT_EQ(FindCachedSeaRoute(At(120, 4), At(110, 4), &route), 11);
  EXPECT_EQ(route.front(), At(110, 4));
  EXPECT_EQ(route.size(), 11U);

  // The remembered route would still be returned after the control of the water has changed, so
  // the cache is emptied first.
  ClearSeaRouteCache();
  for (int row : {5, 6, 7}) gHexControl[At(115, row)].controller = kSideSoviet;
  EXPECT_EQ(FindSeaRoute(At(110, 4), At(120, 4), &route, kSeaRouteBudget), kNoSeaRoute);
}

TEST_F(ShippingTest, TrucksCrossFrozenLadoga) {
  const auto [from, to] = AddSeaLane(kSeaZoneLadoga);
  SetDate(1942, 1, 15);
  Pool(kClassTruck) = 5000;
  gCities[from].freight = 100'000;
  EXPECT_EQ(ShipFreightBetweenLocations(from, to, 5000, kDepotExportPort, true), 5000);
  // The ice is crossed by truck: 5000 x 20 / 50 is 2000, plus one. The pool supplies them, and the
  // test provides no cargo ships.
  EXPECT_EQ(gCities[from].trucks, 20 * 5000 / 50 + 1);
}

TEST_F(ShippingTest, IceFollowsTheDateAndTheWinter) {
  struct Case {
    int year, month, day;
    IceState ladoga, azov;
  };
  // The same day can differ from winter to winter: Azov is open on 10 January 1943 but has thin
  // ice a year later. The rows for 10 and 11 January 1944 stand on either side of the day on which
  // Ladoga turns solid.
  for (const Case& day : {Case{1941, 10, 31, kOpenWater, kOpenWater},
                          {1941, 12, 10, kFrozenSolid, kThinIce},
                          {1942, 4, 21, kThinIce, kOpenWater},
                          {1943, 1, 10, kFrozenSolid, kOpenWater},
                          {1944, 1, 10, kThinIce, kThinIce},
                          {1944, 1, 11, kFrozenSolid, kThinIce},
                          {1944, 2, 20, kFrozenSolid, kFrozenSolid},
                          {1944, 12, 20, kThinIce, kThinIce}}) {
    SetDate(day.year, day.month, day.day);
    EXPECT_EQ(std::pair(IceStateWaterKind1(), IceStateWaterKind4()), std::pair(day.ladoga, day.azov))
        << day.year << '-' << day.month << '-' << day.day;
  }
}

TEST_F(ShippingTest, CongestedRailLetsOnlyPartThrough) {
  const CityId yard = AddYard(At(200));
  for (int x = 101; x <= 200; ++x) gRailUsage[At(x)] = 2000;
  // A negative result means that only part got through, here 501 of 1000. Each hex of the line is
  // charged half of that, 250 after rounding down, and the source pays 501 rail points.
  EXPECT_EQ(ShipFreightBetweenLocations(source, yard, 1000, kDepotNationalSource, true), -501);
  EXPECT_EQ(gRailUsage[At(101)], 2250);
  EXPECT_EQ(gCities[source].railPoints, 100'000 - 501);

  gCities[source].railPoints = gCities[yard].railPoints = 100;
  EXPECT_EQ(ShipFreightBetweenLocations(source, yard, 1000, kDepotNone, false), 100) << "half a load a point";
}

TEST_F(ShippingTest, LossesTravelWithTheFreightAndNothingComesOfNothing) {
  const CityId beach = AddYard(At(110));
  gCities[beach].temporaryPort = 1;
  gCities[source].freight = 8000;
  gCities[source].freightLost = 1000;
  EXPECT_EQ(ApplyFreightLosses(source, beach, 0, true), 0);
  // A tenth of the shipment, 100, is taken from the source's losses, which fall to 900. The
  // temporary port costs a tenth of the remaining 900, so 810 arrive and the beach records 100 +
  // 90 as lost.
  EXPECT_EQ(ApplyFreightLosses(source, beach, 1000, true), 810);
  EXPECT_EQ(gCities[source].freightLost, 900);
  EXPECT_EQ(gCities[beach].freightLost, 190);
}

TEST_F(ShippingTest, LinkedSourceIsRefilledAndFeedsTheRailyardAndItsAirBase) {
  const CityId yard = AddYard(At(130));
  const CityId lonely = AddDepot("Lonely", At(150, 5), kSideSoviet, kDepotNationalSource);
  // Without a trace source the depot is not linked. Instead of being refilled it is cut down to
  // 200,000.
  gTraceSource[At(150, 5)] = 0;
  gCities[lonely].freight = 500'000;
  gCities[source].freightTurn = 20'000;
  unit_s& base = gUnits[AddAirBase(yard)];
  base.priority = 5;
  base.ammo = base.aNeed - 3000;
  MoveDepotFreight(kSideAxis);
  // The source ships 10,000 of its 20,000, and the log shows a quarter of the loads.
  EXPECT_TRUE(Logged(u"Source ships 2500 freight to Yard")) << "half of what the source holds";
  // The yard had 10,000 and received as much again. The 2 missing loads became the air base's 4000
  // of ammo, which lifts it from 3000 below its need to 1000 above.
  EXPECT_EQ(gCities[yard].freight, 20'000 - 2);
  EXPECT_EQ(gCities[yard].freightSource, source);
  EXPECT_EQ(base.ammo, base.aNeed + 1000);
  EXPECT_EQ(gCities[lonely].freight, 200'000);
}

TEST_F(ShippingTest, SupplyFromThePoolGoesIntoTheStore) {
  const CityId yard = AddYard(At(130));
  Pool(kClassSupply) = 500;
  // An order larger than the pool is refused outright, not filled in part.
  EXPECT_EQ(ShipSupplyFromPoolToLocation(yard, 501), 0);
  EXPECT_EQ(ShipSupplyFromPoolToLocation(yard, 400), 400);
  EXPECT_EQ(gCities[yard].supplyStore, 400);
  // The source pays for the transport with one freight per load.
  EXPECT_EQ(gCities[source].freight, 9600);
  EXPECT_EQ(Pool(kClassSupply), 100);
}

TEST_F(ShippingTest, DeliveryUsesTrucksFromTheDepotThePoolOrTheUnit) {
  struct Case {
    int depotTrucks, poolTrucks, unitTrucks;
    int delivered, depotTrucksUsed, lent;
  };
  const CityId yard = AddYard(At(130));
  const UnitId id = AddDivision(kSideAxis, At(140));
  // Without pooled fuel only a part of each order would arrive, and the truck counts could not be
  // compared.
  Pool(kClassFuel) = 1000;
  // 100 loads over ten hexes take 21 trucks.
  for (const Case& trucks :
       {Case{50, 0, 0, 100, 21, 0}, {1, 500, 0, 100, 21, 0}, {1, 0, 90, 100, 20, 20}, {7, 0, 0, 33, 7, 0}}) {
    gCities[yard].trucks = trucks.depotTrucks;
    // The counters add up over deliveries, so they are cleared to let each case start afresh.
    gCities[yard].trucksUsed = gCitySupply[yard].unitTrucksLent = gUnits[id].vNeed = 0;
    Pool(kClassTruck) = trucks.poolTrucks;
    gUnits[id].truck = trucks.unitTrucks;
    EXPECT_EQ(ShipFreightFromDepot(yard, id, 100, false), trucks.delivered);
    EXPECT_EQ(gCities[yard].trucksUsed, trucks.depotTrucksUsed);
    EXPECT_EQ(gCitySupply[yard].unitTrucksLent, trucks.lent);
  }
  EXPECT_EQ(gUnitSupply[id].depotMp[0], 10);
}

// A weather cost below nothing, as in a damaged save, makes the first winter's route cost negative: one truck goes.
TEST_F(ShippingTest, RouteCheaperThanNothingStillTakesOneTruck) {
  SetDate(1941, 8, 1);
  gWeather.weatherMoveCost[kMoveClassMotorized][kGroundClear].fill(-32'640);
  const CityId yard = AddYard(At(130));
  const UnitId unit = AddDivision(kSideAxis, At(140));
  gUnits[unit].vNeed = 0;
  Pool(kClassFuel) = 1000;
  EXPECT_EQ(ShipFreightFromDepot(yard, unit, 100, false), 100);
  // The yard's stock, its use and the side's total must agree on the one truck.
  EXPECT_EQ(gCities[yard].trucks, 999);
  EXPECT_EQ(gCities[yard].trucksUsed, 1);
  EXPECT_EQ(gGame.trucksUsed[kSideAxis], 1);
}

TEST_F(ShippingTest, DeliveryNeverExceedsTheOrderAndShrinksWithoutFuel) {
  const CityId yard = AddYard(At(130));
  const UnitId unit = AddDivision(kSideAxis, At(140));
  // No fuel is put in the pool here, and a quarter of the order arrives. Cutting the depot's stock
  // to 110 does not change that.
  EXPECT_EQ(ShipFreightFromDepot(yard, unit, 100, false), 25);
  gCities[yard].freight = 110;
  EXPECT_EQ(ShipFreightFromDepot(yard, unit, 100, false), 25);
}

TEST_F(ShippingTest, NearDeliveryCostsFreightInPlaceOfTrucks) {
  const CityId yard = AddYard(At(130));
  Pool(kClassSupply) = 100;
  // Over three hexes the whole order arrives without trucks, at a price of 50 freight and 50
  // pooled supplies.
  EXPECT_EQ(ShipFreightFromDepot(yard, AddDivision(kSideAxis, At(133)), 100, false), 100);
  EXPECT_EQ(gCities[yard].trucksUsed, 0);
  EXPECT_EQ(gCities[yard].freight, 9950);
  EXPECT_EQ(Pool(kClassSupply), 50);
}

TEST_F(ShippingTest, UnitHasFiveDepotSlotsAndReusesIdleOnes) {
  const UnitId unit = AddDivision(kSideAxis, At(140));
  for (int slot = 0; slot < kDepotSlots; ++slot) {
    EXPECT_EQ(AssignUnitSupplySlot(unit, 20 + slot), slot);
    // The slot just given to another depot is taken over because nothing has come through it yet.
    // Recording a receipt afterwards ties it to this depot, so the next pass gets the next slot.
    EXPECT_EQ(AssignUnitSupplySlot(unit, 10 + slot), slot);
    gUnitSupply[unit].depotFreightReceived[slot] = 1;
  }
  // Depot 12 already has slot 2 and gets it again. Depot 30 is new, and no idle slot is left for
  // it.
  EXPECT_EQ(AssignUnitSupplySlot(unit, 12), 2);
  EXPECT_EQ(AssignUnitSupplySlot(unit, 30), -1);
}

TEST_F(ShippingTest, LoadsGoMissingOnlyWhereFreightWasLost) {
  const UnitId unit = AddDivision(kSideAxis, At(102));
  const ElementId squad = gUnits[unit].sqd[0].u;
  const auto losses = [](auto roll) {
    int lost = 0;
    for (int i = 0; i < 200; ++i) lost += roll();
    return lost;
  };
  const auto truckLost = [&] { return RollTruckLoss(unit, source, true); };
  const auto squadLost = [&] { return RollReplacementFreightLoss(source, squad, unit); };
  // With no freight lost at the source, none of the 400 rolls may take anything.
  EXPECT_EQ(losses(truckLost) + losses(squadLost), 0);

  gCities[source].freightLost = 20'000;
  // Each pool holds as many as there are rolls, so it does not run out at one loss a roll and must
  // fall by exactly the number counted.
  Pool(kClassTruck) = gGroundPools[kNationGermany][squad] = 200;
  const int trucks = losses(truckLost);
  const int squads = losses(squadLost);
  EXPECT_GT(std::min(trucks, squads), 0);
  EXPECT_EQ(Pool(kClassTruck), 200 - trucks);
  EXPECT_EQ(gGroundPools[kNationGermany][squad], 200 - squads);
  // Each lost squad counts as ten men; lost trucks add none.
  EXPECT_EQ(gGame.replacementMenLost[kSideAxis], 10 * squads);
}

}  // namespace
}  // namespace qv
