/*
 * Steps through one side's units by hex and along the chain of command, and sets a status on
 * marked units. The orders read global state, so a case first places units and, where an order
 * works on a selection, fills gGame.selectedStack. The outcome is then read from the returned hex
 * or unit, or from gGame.unitStatus.
 */
#include "game/orders/unit_stepping.h"

#include "game/orders/marked_units.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class UnitStepping : public GameTest {
 protected:
  UnitStepping() { AddLand({10, 10}, {20, 20}, kSideAxis); }

  // Empties the stack first, so the step starts from this one marked unit and not from an earlier
  // call's.
  static UnitId From(UnitId unit, ChainStep step) {
    gGame.selectedStack.Clear();
    gGame.selectedStack.Add(unit, true);
    return StepThroughCommandChain(step);
  }
};

TEST_F(UnitStepping, HexesWrapRoundAndASideWithoutUnitsHasNone) {
  AddDivision(kSideSoviet, {12, 12});
  EXPECT_EQ(FindAdjacentUnitHex({11, 11}, false), std::nullopt);

  for (const Hex hex : {Hex{11, 18}, Hex{13, 11}, Hex{13, 15}}) AddDivision(kSideAxis, hex);
  // Hexes are ordered by x, then y: {11, 18} comes before {13, 11} despite its larger y.
  EXPECT_EQ(FindAdjacentUnitHex({}, false), (Hex{11, 18}));
  EXPECT_EQ(FindAdjacentUnitHex({11, 18}, false), (Hex{13, 11}));
  EXPECT_EQ(FindAdjacentUnitHex({11, 18}, true), (Hex{13, 15}));
}

TEST_F(UnitStepping, ChainOfCommandSkipsUnitsOffTheMap) {
  const UnitId corps = AddHq("I Corps", kSideAxis, {10, 10});
  // Joins the corps ahead of the others, so a step Down that counted units at {0, 0} would land
  // here instead of on first.
  AddDivision(kSideAxis, {0, 0}, corps);
  const UnitId first = AddDivision(kSideAxis, {11, 11}, corps);
  const UnitId second = AddDivision(kSideAxis, {12, 12}, corps);
  const UnitId third = AddDivision(kSideAxis, {13, 13}, corps);
  EXPECT_EQ(From(second, ChainStep::Up), corps);
  EXPECT_EQ(From(corps, ChainStep::Up), 0);
  EXPECT_EQ(From(corps, ChainStep::Down), first);
  EXPECT_EQ(From(first, ChainStep::Next), second);
  EXPECT_EQ(From(first, ChainStep::Previous), third);
}

TEST_F(UnitStepping, OnlyMarkedMobileCombatUnitsGoIntoReserve) {
  const UnitId fit = AddDivision(kSideAxis, {11, 11});
  const UnitId slow = AddDivision(kSideAxis, {11, 11});
  const UnitId dugIn = AddDivision(kSideAxis, {11, 11});
  const UnitId hq = AddHq("I Corps", kSideAxis, {11, 11});
  const UnitId unmarked = AddDivision(kSideAxis, {11, 11});
  gUnits[slow].move = 2;
  gGame.unitStatus[dugIn] = UnitStatus::Static;
  for (const UnitId id : {fit, slow, dugIn, hq, unmarked}) gGame.selectedStack.Add(id, id != unmarked);

  SetMarkedUnitsStatus(UnitStatus::Reserve);
  EXPECT_EQ(gGame.unitStatus[fit], UnitStatus::Reserve);
  // A passed-over unit keeps the status it had, here Static, rather than falling back to None.
  EXPECT_EQ(gGame.unitStatus[dugIn], UnitStatus::Static);
  for (const UnitId id : {slow, hq, unmarked}) EXPECT_EQ(gGame.unitStatus[id], UnitStatus::None) << id;
}

}  // namespace
}  // namespace qv
