/*
 * Checks the upkeep that the computer player does on its units and fronts: order states, front
 * modes, refill levels and the move of an HQ or group head off a crowded hex. The tests put units
 * into a known state, run one upkeep call over the shared records and compare the fields it leaves
 * behind. Several results depend on the date, so tests that need another one than the fixture's
 * July 1942 set it before the call.
 */
#include "game/ai/operations/unit_status_upkeep.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/front_modes.h"
#include "game/ai/operations/hq_safety.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet ground from 120, all of it on the network.
class AIUnitStatusUpkeepTest : public GameTest {
 protected:
  AIUnitStatusUpkeepTest() {
    AddCostTables();
    // Reaches one column too far on purpose of overlap only: the next call lays column 120 again
    // as Soviet ground, so the order of the two calls fixes the border.
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {139, 139}, 2000);
    for (int x = 100; x < 120; ++x) {
      for (int y = 110; y < 140; ++y) gAINetworkGrid(x, y) = 1000;
    }
    gGame.side = kSideAxis;
    gGame.turn = 5;
    SetDate(1942, 7, 1);
    corps_ = AddHq("I Corps", kSideAxis, {101, 111});
    // Opens the whole unit table, so a sweep bounded by this count covers the test's units
    // whatever slots they were given.
    gUnitCount = kUnitSlots;
  }

  UnitId corps_ = 0;
};

TEST_F(AIUnitStatusUpkeepTest, ACheckedStateSparesStaticUnitsAndSendsLowMoraleReservesToRefit) {
  const UnitId id = AddDivision(kSideAxis, {110, 120}, corps_);
  struct Case {
    UnitStatus before;
    int morale;
    UnitStatus asked;
    UnitStatus after;
  };
  // The morale limit lies between 52 and 53 and applies to a request for Reserve: at 52 the unit
  // goes to Refit instead, while AiTasked is granted even at 20. A Static unit keeps its state
  // whatever is asked.
  for (const Case& c : {Case{UnitStatus::None, 60, UnitStatus::Reserve, UnitStatus::Reserve},
                        Case{UnitStatus::None, 52, UnitStatus::Reserve, UnitStatus::Refit},
                        Case{UnitStatus::None, 53, UnitStatus::Reserve, UnitStatus::Reserve},
                        Case{UnitStatus::None, 20, UnitStatus::AiTasked, UnitStatus::AiTasked},
                        Case{UnitStatus::Static, 60, UnitStatus::None, UnitStatus::Static}}) {
    // The plain setter writes the state unchecked, which lets each case start from its own state,
    // Static included.
    SetAIUnitStatus(id, c.before);
    gUnits[id].morale = static_cast<std::int16_t>(c.morale);
    SetAIOrderStateChecked(id, c.asked);
    EXPECT_EQ(AIUnitStatus(id), c.after) << c.morale;
  }
}

TEST_F(AIUnitStatusUpkeepTest, TheTurnStartFreesUnitsIntoReserveUnlessTheEnemyIsAtHand) {
  const UnitId rear = AddDivision(kSideAxis, {105, 120}, corps_);
  const UnitId line = AddDivision(kSideAxis, {119, 120}, corps_);
  const UnitId frozen = AddDivision(kSideAxis, {105, 125}, corps_);
  const UnitId fixed = AddDivision(kSideAxis, {105, 130}, corps_);
  AddDivision(kSideSoviet, {120, 120});
  // The units were added one by one, so the stacks are rebuilt before the refresh looks for
  // enemies beside a hex.
  RebuildHexStacks();
  for (const UnitId id : {rear, line, frozen}) SetAIUnitStatus(id, UnitStatus::AiTasked);
  SetAIUnitStatus(fixed, UnitStatus::Static);
  gUnits[frozen].frozen = 1;
  RefreshAIOrderStates(kSideAxis);
  EXPECT_EQ(AIUnitStatus(rear), UnitStatus::Reserve);
  // This division stands next to the Soviet one in column 120, so it is freed from its task but
  // not put into reserve.
  EXPECT_EQ(AIUnitStatus(line), UnitStatus::None);
  EXPECT_EQ(AIUnitStatus(frozen), UnitStatus::Refit);
  EXPECT_EQ(AIUnitStatus(fixed), UnitStatus::Static);
  EXPECT_EQ(gUnits[rear].hqSupply, 1);
}

TEST_F(AIUnitStatusUpkeepTest, FrontsAttackBeforeDecemberFortyOneAndOtherwiseOnlyUnderAnArmyCommand) {
  const UnitId group = AddHq("Army Group", kSideAxis, {102, 111}, kHqArmyGroup);
  const UnitId air = AddHq("Air HQ", kSideAxis, {103, 111});
  gFrontRecords[1].hq = group;
  gFrontRecords[1].airHq = air;
  gFrontRecords[2].hq = corps_;
  gAIPosture = 0;
  SetDate(1941, 11, 30);
  SetFrontOperationModes();
  // Before December 1941 neither an objective nor a high command is needed: front 2 has only a
  // corps HQ and still attacks. The mode also reaches the HQ and air HQ of the front as priority
  // 3.
  EXPECT_EQ(gFrontRecords[1].mode, FrontMode::Attack);
  EXPECT_EQ(gFrontRecords[2].mode, FrontMode::Attack);
  EXPECT_EQ(gUnits[group].priority, 3);
  EXPECT_EQ(gUnits[air].priority, 3);
  // Later, a front needs an objective, a plan that allows it and an HQ above corps level; the corps front has none.
  SetDate(1942, 7, 1);
  gAIPosture = 2;
  // Each front now fails for a different reason: front 1 has an army group but was given no
  // objective, front 2 has an objective but only a corps HQ. The army group's priority drops from
  // 3 to 2 with the mode.
  gFrontRecords[2].objectiveRow = 1;
  SetFrontOperationModes();
  EXPECT_EQ(gFrontRecords[1].mode, FrontMode::None);
  EXPECT_EQ(gFrontRecords[2].mode, FrontMode::None);
  EXPECT_EQ(gUnits[group].priority, 2);
}

TEST_F(AIUnitStatusUpkeepTest, AxisFootUnitsAreRefilledOnlyPartWayFromFortyThreeExceptAirborneBrigades) {
  const UnitId foot = AddDivision(kSideAxis, {105, 120}, corps_);
  const UnitId airborne = AddDivision(kSideAxis, {105, 121}, corps_);
  // The exemption hangs on the name: apart from its hex, this unit is set up just like the foot
  // division that is held to 65.
  gUnits[airborne].name = "1st Airborne Brigade";
  const UnitId boxed = AddDivision(kSideAxis, {105, 122}, corps_);
  // A unit in a theater box keeps the full 100 as well, although its type and date match the
  // limited one.
  gUnits[boxed].theaterBox = 7;
  SetDate(1943, 1, 1);
  SetUnitMaxTOELevels();
  EXPECT_EQ(gUnits[foot].maxTOE, 65);
  EXPECT_EQ(gUnits[airborne].maxTOE, 100);
  EXPECT_EQ(gUnits[boxed].maxTOE, 100);
  EXPECT_EQ(gUnits[corps_].maxTOE, 100);
}

TEST_F(AIUnitStatusUpkeepTest, AGroupHeadOnACrowdedHexTakesItsGroupToTheNearestFreeHex) {
  const Hex crowded{110, 120};
  const UnitId head = AddDivision(kSideAxis, crowded, corps_);
  const UnitId member = AddDivision(kSideAxis, {111, 120}, corps_);
  const UnitId other = AddDivision(kSideAxis, crowded, corps_);
  // A group head points to itself through subTo and its members point to the head. That link, not
  // the shared hex, decides who moves along: member comes from the next hex, while other stays on
  // the crowded one.
  gUnits[head].subTo = static_cast<std::int16_t>(head);
  gUnits[member].subTo = static_cast<std::int16_t>(head);
  RebuildHexStacks();
  gAIPosture = 2;
  MoveHQToSafety(head);
  // The target hex is taken from the result, so the test does not depend on which free hex the
  // search prefers.
  const Hex safe = gUnits[head].hex();
  EXPECT_NE(safe, crowded);
  EXPECT_EQ(gUnits[member].hex(), safe);
  EXPECT_EQ(gUnits[other].hex(), crowded);
}

}  // namespace
}  // namespace qv
