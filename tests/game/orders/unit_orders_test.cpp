/*
 * Follows the orders given to units and whole formations: status, static mode, assault HQs,
 * settings passed down the chain, roles, forts and motorization. The fixture sets up an army, a
 * corps and a division in one line of command, and tests add what they need. Queries about who
 * stands where rely on the hex stacks, so tests that place or move units by hand rebuild them
 * before asking. Orders that ask the player take queued answers in turn, and an empty queue counts
 * as a cancel. The last test uses the supply fixture, as it needs a depot with trucks.
 */
#include "game/orders/unit_orders.h"

#include <gmock/gmock.h>

#include "engine/hex_grid.h"
#include "game/orders/assigned_units.h"
#include "game/orders/force_totals.h"
#include "game/orders/unit_relations.h"
#include "game/orders/unit_status.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/command/command_load.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/undo.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/forces_fixture.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr Hex kHome{150, 150};

class UnitOrders : public ForcesTest {
 protected:
  UnitOrders() {
    AddCostTables();
    AddNations();
    AddLand({140, 140}, {160, 160}, kSideAxis);
    army = AddHq("9th Army", kSideAxis, {145, 150}, kHqArmy);
    corps = AddHq("V Corps", kSideAxis, {146, 150}, kHqCorps, army);
    division = AddInfantryDivision(kSideAxis, kHome, corps);
    gGame.adminPoints[kSideAxis] = 30;
    // This comes last, since the stacks have to include the units placed above.
    RebuildHexStacks();
  }

  static std::u16string Shown(UnitId unit) {
    // A unit may have no status to show, which is not the same as READY.
    const std::optional<int> status = ShownUnitStatus(unit);
    return status ? UnitStatusText(*status) : u"none";
  }

  UnitId army, corps, division;
};

TEST_F(UnitOrders, TheStatusWalksRefitAndReserveButSupportUnitsSkipReserve) {
  const UnitId guns = AddArtilleryRegiment(kSideAxis, corps);
  for (const auto* expected : {u"REFIT", u"RESERVE", u"READY"}) {
    CycleUnitStatus(division);
    EXPECT_EQ(Shown(division), expected);
  }
  // Two steps bring the guns from none through refit back to none, as reserve is skipped.
  CycleUnitStatus(guns);
  CycleUnitStatus(guns);
  EXPECT_EQ(gGame.unitStatus[guns], UnitStatus::None);
  // The guns belong to the corps, and once that HQ is loaded on rail they show no status.
  gUnits[corps].loaded = kLoadedRail;
  EXPECT_EQ(Shown(guns), u"none");
}

TEST_F(UnitOrders, StaticOutranksWithdrawalWhichShowsFiveTurnsAhead) {
  gUnits[division].withDest[0] = kBoxItaly;
  // Six turns ahead the withdrawal is not shown yet; the decrement below brings it to five, where
  // it is.
  gUnits[division].withTurn[0] = gGame.turn + 6;
  EXPECT_EQ(Shown(division), u"READY");
  --gUnits[division].withTurn[0];
  EXPECT_EQ(Shown(division), u"WITHDRAW");
  gGame.unitStatus[division] = UnitStatus::Static;
  EXPECT_EQ(Shown(division), u"STATIC");
}

TEST_F(UnitOrders, AStaticUnitTradesItsTrucksForAdminPointsAndBack) {
  unit_s& unit = gUnits[division];
  EXPECT_EQ(OfferedStaticOrder(division), StaticOrder::None);
  // Static mode is offered only once the hex has fort points.
  gHexControl[kHome].fortPoints = 100;
  EXPECT_EQ(OfferedStaticOrder(division), StaticOrder::SetStatic);

  unit.truck = 250;
  const int pool = AdjustType108Pool(kSideAxis, 5000);
  frontend.answers = {true, false, true};
  ASSERT_TRUE(SetUnitStatic(division));
  EXPECT_TRUE(frontend.Saw(u"+ 250 trucks/3 AP"));
  // The message promises 3 points on top of the 30, and the test also accepts one more.
  EXPECT_THAT(gGame.adminPoints[kSideAxis], testing::AnyOf(33, 34));

  // The declined offer must leave the unit static, so the next call can ask again.
  EXPECT_FALSE(MobilizeStaticUnit(division));
  EXPECT_EQ(Shown(division), u"STATIC");
  ASSERT_TRUE(MobilizeStaticUnit(division));
  EXPECT_EQ(unit.truck, unit.vNeed / 2);
  // No truck may be lost or made: the pool gains the 250 given up and pays for the half of the
  // need that the unit gets back.
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), pool + 250 - unit.truck);
  EXPECT_EQ(unit.cur, 8);
}

TEST_F(UnitOrders, OnlyLargeFormationsOnTheMapTakeAttachments) {
  const auto soviet = [](std::string_view suffix) {
    // Both Soviet units differ only in the name of their template, and the division takes
    // attachments while the brigade does not.
    return AddUnit("1st", AddToe(suffix, kNationSovietUnion), {155, 155});
  };
  EXPECT_TRUE(CanHaveAttachedUnits(division));
  EXPECT_FALSE(CanHaveAttachedUnits(corps));
  EXPECT_TRUE(CanHaveAttachedUnits(soviet("Rifle Division")));
  EXPECT_FALSE(CanHaveAttachedUnits(soviet("Rifle Brigade")));
  // A column of 0 takes the unit off the map, which alone ends the permission.
  gUnits[division].x = 0;
  EXPECT_FALSE(CanHaveAttachedUnits(division));
}

TEST_F(UnitOrders, ASubordinateBeyondFiveHexesIsOutOfCommandRange) {
  // The corps stands in column 146, so column 151 is exactly 5 hexes away and still in range,
  // while 152 is 6.
  const UnitId near = AddInfantryDivision(kSideAxis, {151, 150}, corps);
  const UnitId far = AddInfantryDivision(kSideAxis, {152, 150}, corps);
  RebuildHexStacks();
  hexUnitList_s selection;
  selection.Add(corps, true);
  const auto relation = [&](UnitId unit) { return SelectionRelationCode(selection, unit, gUnits[unit].hex()); };
  EXPECT_EQ(relation(near), SelectionRelation::Subordinate);
  EXPECT_EQ(relation(far), SelectionRelation::OutOfCommandRange);
  EXPECT_EQ(relation(army), SelectionRelation::Commander);
  EXPECT_EQ(relation(corps), SelectionRelation::Selected);
}

TEST_F(UnitOrders, AssaultStatusCostsPointsThatAreNotReturnedAndIsLimited) {
  frontend.answers = {true, true};
  ToggleAssaultHq(army);
  EXPECT_TRUE(IsAssaultHq(army, kSideAxis));
  ToggleAssaultHq(army);
  EXPECT_FALSE(IsAssaultHq(army, kSideAxis));
  // Switching on costs 10 of the 30 points, and switching off gives none of them back.
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 20);

  // Five foreign entries fill the Axis slots, so the army is refused for lack of a slot.
  for (int slot : IdRange(0, 5)) gGame.assaultHqs[slot].axis = 1000;
  ToggleAssaultHq(army);
  EXPECT_TRUE(frontend.Saw(u"Can't have more than 5 assault HQs"));
}

TEST_F(UnitOrders, SettingsReachTheWholeFormationAndBadAnswersChangeNothing) {
  const UnitId guns = AddArtilleryRegiment(kSideAxis, division);
  // The answers go to the calls in order. Priority 4 is accepted and 5 refused, the defense role
  // accepted and 4 refused, and 256 is no valid freeze. The last call finds the queue empty. The
  // guns sit three levels below the army, so they show that settings reach the bottom.
  frontend.integers = {4, 5, kRoleDefense, 4, 256};
  SetSupplyPriority(army);
  SetSupplyPriority(army);
  SetFormationRole(army);
  SetFormationRole(army);
  FreezeFormation(army);
  SetSupplyPriority(army);  // cancelled
  EXPECT_EQ(gUnits[guns].priority, 4);
  EXPECT_EQ(gUnits[guns].role, kRoleDefense);
  EXPECT_EQ(gUnits[guns].frozen, 0);
}

// A higher HQ field can name a city; no walk of a formation may take that for a unit. A loop of command must not
// count a unit twice.
TEST_F(UnitOrders, FormationWalksEndAtACityAndCountEachUnitOnce) {
  const CityId city = AddCity("Bobruisk", {147, 150}, kSideAxis);
  const UnitId guns = AddArtilleryRegiment(kSideAxis, division);
  const UnitId direct = AddInfantryDivision(kSideAxis, {144, 150}, army);
  const UnitId garrison = AddInfantryDivision(kSideAxis, {147, 150});
  const UnitId fortHq = AddHq("Festung", kSideAxis, {147, 150}, kHqCorps);
  const UnitId held = AddInfantryDivision(kSideAxis, {147, 150}, fortHq);
  SetUnitHq(garrison, LocationOfCity(city));
  SetUnitHq(fortHq, LocationOfCity(city));
  // This closes the loop: the corps is under the army and the army now under the corps.
  SetUnitHq(army, corps);
  for (UnitId id : {division, guns, direct, garrison, held}) {
    unit_s& unit = gUnits[id];
    unit.sup = unit.sNeed = unit.ammo = unit.aNeed = unit.fuel = unit.fNeed = 100'000;
  }
  gUnits[direct].sup = gUnits[direct].ammo = 0;
  gUnits[division].fuel = -5;

  const FormationStocks stocks = FormationStockPercents(army);
  // Division, guns and direct unit need 100,000 each. One of the three is empty in each figure, so
  // 200,000 of 300,000 gives 66, rounded down. A unit counted twice would shift the result.
  EXPECT_EQ(stocks.suppliesAndAmmo, 66);
  EXPECT_EQ(stocks.fuel, 66);
  // The query also writes: a negative fuel stock is set to 0 in the unit itself.
  EXPECT_EQ(gUnits[division].fuel, 0);
  EXPECT_EQ(FormationStockPercents(fortHq).suppliesAndAmmo, 100);

  frontend.integers = {kRoleAttack, 7};
  SetFormationRole(fortHq);
  FreezeFormation(army);
  EXPECT_EQ(gUnits[held].role, kRoleAttack);
  // Garrison and fortress HQ both name the same city as their superior. That does not make one
  // part of the other's formation.
  EXPECT_EQ(gUnits[garrison].role, kRoleNone);
  for (UnitId id : {corps, division, guns, direct}) EXPECT_EQ(gUnits[id].frozen, 7) << id;
  EXPECT_EQ(gUnits[held].frozen, 0);
}

TEST_F(UnitOrders, ClearingTransfersStopsAtADisbanding) {
  unit_s& unit = gUnits[division];
  unit.withTurn = {{60, 70, 80}};
  unit.withDest = {{kBoxItaly, kDestinationDisband, kBoxNorway}};
  frontend.answers = {true};
  ClearUnitTransfers(division);
  // Clearing removes the entries before the first disbanding and keeps everything from there on,
  // so Norway at 80 survives behind the 70.
  EXPECT_THAT(std::vector<int>(unit.withTurn.begin(), unit.withTurn.end()), ElementsAre(70, 80, 0, 0, 0));
}

TEST_F(UnitOrders, AMultiRoleUnitHandsOverItsSupportAndComesBack) {
  unit_s& unit = gUnits[division];
  const UnitId guns = AddArtilleryRegiment(kSideAxis, division);
  gUnits[guns].comPrep = 51;
  gObList[unit.type].obClass = kToeClassMultiRole;
  EXPECT_FALSE(CanConvertToSupportRole(division));
  // Rows already match, so taking over the column puts the division on the hex of its corps, which
  // makes the change possible.
  unit.x = gUnits[corps].x;
  RebuildHexStacks();
  ASSERT_TRUE(CanConvertToSupportRole(division));

  frontend.answers = {true, true};
  ConvertUnitToSupportRole(division);
  EXPECT_EQ(gUnits[guns].hhq, corps);
  // Handing the guns to the corps halves their preparation, rounded down: 51 becomes 25.
  EXPECT_EQ(gUnits[guns].comPrep, 25);
  EXPECT_FALSE(CanConvertToCombatRole(division));
  // The way back is closed right after the change and opens once the move field is 0. The unit
  // keeps its id and stays on the hex of the corps.
  unit.move = 0;
  EXPECT_EQ(ConvertUnitToCombatRole(division), division);
  EXPECT_EQ(unit.hex(), gUnits[corps].hex());
}

TEST_F(UnitOrders, AUnitLeavesAFullFortHexForANeighbour) {
  AddInfantryDivision(kSideAxis, kHome);
  AddInfantryDivision(kSideAxis, kHome);
  // The unit inside has no hex of its own and is tied to the fort by attachedToFort alone. The
  // division plays the fort here, as the link is all that the lookup needs.
  const UnitId inside = AddInfantryDivision(kSideAxis, {0, 0}, corps);
  gUnits[inside].attachedToFort = division;
  RebuildHexStacks();
  EXPECT_THAT(UnitsInFort(division), ElementsAre(inside));
  DetachUnitFromFort(inside);
  // Three divisions fill the home hex, so the unit comes out on the neighbour in direction 0.
  EXPECT_EQ(gUnits[inside].hex(), HexNeighbor(kHome, 0));
  EXPECT_THAT(UnitsInFort(division), ElementsAre());
}

// Such a base lists units, which its page shows as unit rows, and not the groups based there.
TEST_F(UnitOrders, ACutOffAirBaseInAirTransportModeListsTheCutOffUnitsInItsRange) {
  const CityId field = AddCity("Kolno", {149, 150}, kSideAxis);
  const UnitId base = AddAirBase(field);
  gUnits[base].x = 149;
  gUnits[base].y = 150;
  AddAirGroup("III./KG 2", AddAircraft("Do 17Z"), base);
  const UnitId far = AddInfantryDivision(kSideAxis, {159, 150}, corps);
  // All three are cut off. The division is 1 hex from the base and the far one 10, against a range
  // of 3. The base does not list itself.
  for (UnitId id : {base, division, far}) gUnits[id].inSupply = 0;
  gUnits[base].airSupplyRg = 3;
  RebuildHexStacks();
  EXPECT_EQ(CollectAssignments(base).groups.size(), 1U);

  gGame.mapMode = MapMode::AirTransport;
  const Assignments assigned = CollectAssignments(base);
  EXPECT_THAT(assigned.units, ElementsAre(division));
  EXPECT_TRUE(assigned.groups.empty());
  EXPECT_EQ(assigned.count, 1);
}

TEST_F(UnitOrders, RefittingUnitsAreValuedButLeftOutOfTheFrontTotal) {
  gUnits[division].delay = kDelayEastFront;
  ComputeFrontForceValues();
  const int value = gUnitForceTable[division].force;
  // Entry 0 of the table holds the total of the front, the others the value of one unit.
  EXPECT_GT(gUnitForceTable[0].force, 0);
  gGame.unitStatus[division] = UnitStatus::Refit;
  gUnits[division].motorized = kMotorizedPermanent;
  ComputeFrontForceValues();
  // Refit and permanent motorization together give twice the earlier value, yet nothing of it
  // enters the total.
  EXPECT_EQ(gUnitForceTable[division].force, 2 * value);
  EXPECT_EQ(gUnitForceTable[0].force, 0);
}

using Motorizing = SupplyTest;

// The undo of an earlier move puts back the pools and the admin points, so it must not outlive a motorization.
TEST_F(Motorizing, AMotorizationCannotBeRefundedByTakingBackAnEarlierMove) {
  const UnitId moved = AddDivision(kSideAxis, {12, 10});
  const UnitId motorized = AddDivision(kSideAxis, kBesideDepot);
  gGame.adminPoints[kSideAxis] = 30;
  gGame.selectedStack.Add(moved, true);
  // The state is saved while all 30 points are still there, so a successful undo would bring them
  // back.
  SaveUndoState();
  MoveUnitToHex(moved, {13, 10});

  frontend.answers = {true, true};
  ASSERT_TRUE(MotorizeUnit(motorized));
  // The figures are taken after the motorization and must be the same after the refused undo:
  // points, pool, depot trucks and the unit's own trucks.
  const int points = gGame.adminPoints[kSideAxis];
  const int pool = AdjustType108Pool(kSideAxis, 0);
  const int depotTrucks = gCities[depot].trucks;
  const int unitTrucks = gUnits[motorized].truck;
  ASSERT_LT(points, 30);

  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
  EXPECT_EQ(gUnits[moved].hex(), (Hex{13, 10}));
  EXPECT_EQ(gGame.adminPoints[kSideAxis], points);
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), pool);
  EXPECT_EQ(gCities[depot].trucks, depotTrucks);
  EXPECT_EQ(gUnits[motorized].truck, unitTrucks);
  EXPECT_EQ(gUnits[motorized].motorized, kMotorizedMultiTurn);
}

}  // namespace
}  // namespace qv
