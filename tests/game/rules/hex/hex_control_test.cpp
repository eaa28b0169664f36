/*
 * Exercises hex control, zones of control, sea and ferry control, rear-area capture and searches
 * for nearby hexes and units, on a map split into an Axis west and a Soviet east. Three rules are
 * checked against a plainer reckoning: remembered zones against direct queries, sea control
 * against a full sweep, and the ring search against growing boxes. The supply trace is global and
 * is marked by hand, so the fixture clears it before and after each test.
 */
#include "game/rules/hex/hex_control.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// The front runs between the columns 59 and 60.
class HexControlTest : public GameTest {
 protected:
  HexControlTest() {
    AddLand({45, 45}, {59, 75}, kSideAxis);
    AddLand({60, 45}, {90, 75}, kSideSoviet);
    gSupplyTrace.clear();
  }
  ~HexControlTest() override { gSupplyTrace.clear(); }

  static void AddImpassableRiver(Hex hex, int direction) { gHexes[hex].impassableRiver |= 1 << direction; }
};

TEST_F(HexControlTest, TakingAHexLevelsItsFortAndWrecksItsRail) {
  AddRail({60, 60}, {62, 60}, kSideSoviet);
  gHexControl(61, 60).fortPoints = 120;
  gRailUsage(61, 60) = 500;
  gSupplyTrace(61, 60) = 7;
  gUndoAllowed = true;
  // Control passes over but the owner stays Soviet. The rail bits move to the Axis, here the east
  // and west links of a track running through the hex, and the line counts as damaged.
  SetHexControl({61, 60}, kSideAxis);
  EXPECT_EQ(HexController({61, 60}), kSideAxis);
  EXPECT_EQ(HexOwner({61, 60}), kSideSoviet);
  EXPECT_EQ(gHexControl(61, 60).fortPoints + gRailUsage(61, 60) + gSupplyTrace(61, 60), 0);
  EXPECT_EQ(gHexes(61, 60).rail[kSideAxis], 1 << kEast | 1 << kWest);
  EXPECT_EQ(gHexes(61, 60).rail[kSideSoviet], 0);
  EXPECT_EQ(gHexes(61, 60).railDamage, 100);
  EXPECT_FALSE(gUndoAllowed);
}

TEST_F(HexControlTest, WaterChangesHandsOnlyWhenAsked) {
  AddSea({70, 60}, {70, 60});
  SetHexControl({70, 60}, kSideAxis);
  EXPECT_EQ(HexController({70, 60}), kSideNone);
  SetHexControl({70, 60}, kSideAxis, {.water = true});
  EXPECT_EQ(HexController({70, 60}), kSideAxis);
}

TEST_F(HexControlTest, OccupyingTakesTheNeighboursThatTheEnemyDoesNotCover) {
  AddDivision(kSideSoviet, {64, 60});
  // On an even row the north-west neighbour is (61, 59), so the river keeps that hex Soviet, while
  // (63, 60) stays Soviet because the division at (64, 60) covers it.
  AddImpassableRiver({62, 60}, kNorthWest);
  OccupyHex({62, 60}, kSideAxis, false);
  for (Hex hex : {Hex{62, 60}, Hex{61, 60}, Hex{62, 59}, Hex{62, 61}}) EXPECT_EQ(HexController(hex), kSideAxis);
  EXPECT_EQ(HexController({63, 60}), kSideSoviet);
  EXPECT_EQ(HexController({61, 59}), kSideSoviet);
}

TEST_F(HexControlTest, CapturedPortLosesItsStocksAndKeepsOneBerth) {
  AddResourceElements();
  const CityId source = AddDepot("Source", {80, 60}, kSideSoviet);
  city_s& port = gCities[AddDepot("Port", {62, 60}, kSideSoviet)];
  port.portValue = 8;
  port.freightSource = source;
  port.priority = 1;
  OccupyHex({62, 60}, kSideAxis, true);
  EXPECT_EQ(port.player, kSideAxis);
  EXPECT_EQ(port.freight + port.trucks + port.linkedToMain, 0);
  EXPECT_LT(port.supplyStore, 1'000);
  EXPECT_EQ(port.depot, kDepotImportPort);
  EXPECT_EQ(port.portValue, 1);
  EXPECT_EQ(port.priority, 3);
}

TEST_F(HexControlTest, AbandonedDepotSiteVanishesOnCapture) {
  const CityId site = AddCity("Depot 1", {62, 60}, kSideSoviet);
  // Marked temporary and without population, the site is deleted outright instead of changing
  // hands: its name is emptied and the hex no longer leads to a city.
  gCities[site].temporaryDepot = 1;
  gCities[site].pop = 0;
  SetHexControl({62, 60}, kSideAxis);
  EXPECT_EQ(HexCityId({62, 60}), 0);
  EXPECT_TRUE(gCities[site].name.empty());
}

TEST_F(HexControlTest, ZocNeedsAFightingUnitAndAnOpenHexside) {
  const UnitId enemy = AddDivision(kSideSoviet, {60, 60});
  AddHq("Corps", kSideSoviet, {60, 66});
  EXPECT_TRUE(HexInEnemyZoc({59, 60}, kSideAxis));
  EXPECT_FALSE(HexInEnemyZoc({59, 60}, kSideSoviet));
  EXPECT_FALSE(HexInEnemyZoc({59, 66}, kSideAxis));
  UpdateHexZoc({59, 60});
  EXPECT_EQ(gHexControl(59, 60).zocBits, 4);

  // The river is set on the enemy's side of the hexside and closes it for the hex opposite; heavy
  // snow in this weather zone opens it again.
  AddImpassableRiver({60, 60}, kWest);
  EXPECT_FALSE(HexInEnemyZoc({59, 60}, kSideAxis));
  UpdateHexZoc({59, 60});
  EXPECT_EQ(gHexControl(59, 60).zocBits, 0);
  gGame.zoneWeather[2] = kGroundHeavySnow;
  EXPECT_TRUE(HexInEnemyZoc({59, 60}, kSideAxis));
  gUnits[enemy].routed = 1;
  EXPECT_FALSE(HexInEnemyZoc({59, 60}, kSideAxis));
}

// Each answer is worked out once, and starting again forgets them all, for the side asked about from then on.
TEST_F(HexControlTest, RememberedZonesAnswerAsTheMapDidWhenTheyStarted) {
  const UnitId enemy = AddDivision(kSideSoviet, {60, 60});
  AddDivision(kSideAxis, {58, 62});
  AddImpassableRiver({60, 60}, kNorthWest);
  const auto expectSameAsMap = [](RememberedZones& zones, Side side) {
    // The first pass works the answers out and the second reads them back from memory, so both
    // paths are compared with the map.
    for (int pass = 0; pass < 2; ++pass) {
      for (int x = 55; x <= 64; ++x) {
        for (int y = 56; y <= 66; ++y) {
          ASSERT_EQ(zones.Cover({x, y}), HexInEnemyZoc({x, y}, side)) << x << "," << y << " for side " << side;
        }
      }
    }
  };
  RememberedZones zones;
  zones.StartAgain(kSideAxis);
  expectSameAsMap(zones, kSideAxis);
  zones.StartAgain(kSideSoviet);
  expectSameAsMap(zones, kSideSoviet);

  zones.StartAgain(kSideAxis);
  ASSERT_TRUE(zones.Cover({59, 60}));
  // Routing the enemy ends the zone on the map, but the answer taken just before stands until
  // StartAgain. That is why the hex is asked once before the change.
  gUnits[enemy].routed = 1;
  EXPECT_TRUE(zones.Cover({59, 60}));
  zones.StartAgain(kSideAxis);
  expectSameAsMap(zones, kSideAxis);
}

TEST_F(HexControlTest, ContactSpotsDefenders) {
  unit_s& enemy = gUnits[AddDivision(kSideSoviet, {60, 60})];
  enemy.hidden = 1;
  ContactAdjacentEnemyUnits({59, 60}, kSideAxis);
  EXPECT_EQ(enemy.hidden, 0);
  EXPECT_EQ(enemy.detect, 4);
}

TEST_F(HexControlTest, SeaGoesToALeadOfTwoInterdictionLevels) {
  AddSea({20, 60}, {22, 60});
  // Levels are tens, rounded down for each side before they are compared: 39 against 20 is 3 to 2
  // and stays neutral, while 40 against 29 is 4 to 2 and goes to the Axis.
  gHexes(20, 60).interdiction = {{39, 20}};
  gHexes(21, 60).interdiction = {{40, 29}};
  gHexes(22, 60).interdiction = {{0, 20}};
  UpdateSeaControl(kSideAxis);
  EXPECT_EQ(HexController({20, 60}), kSideNeutral);
  EXPECT_EQ(HexController({21, 60}), kSideAxis);
  EXPECT_EQ(HexController({22, 60}), kSideSoviet);
}

TEST_F(HexControlTest, FerryGoesToShoresThenAirCoverThenTheSideToMove) {
  const Hex ferry{60, 60};  // three shores each
  const auto holder = [&] {
    // The Soviet argument does not settle the tie at three shores each; the side to move does.
    UpdateSeaControl(kSideSoviet);
    return HexOwner(ferry);
  };
  gHexes[ferry].terrain = kTerrainFerry;
  // Terrain is written straight into the grid here, so the change has to be announced before sea
  // control is updated.
  NoteTerrainChanged();
  EXPECT_EQ(holder(), kSideAxis);
  gHexes[ferry].interdiction[kSideSoviet] = 1;
  EXPECT_EQ(holder(), kSideSoviet);
  AddResourceElements();
  // A working port makes its shore count twice, so the Axis lead 4 to 3 on shores and the Soviet
  // air cover no longer matters.
  AddFactorySlot(AddCity("Port", {59, 60}, kSideAxis), ResourceElement(kClassPort), 1);
  EXPECT_EQ(holder(), kSideAxis);
}

// Sea control as a sweep of every hex of the map gives it, column by column.
class PlainSeaSweep {
 public:
  static void Run(Side side) {
    // The order matters: a ferry looks at the controllers of its neighbours, and those earlier in
    // the sweep already hold their new values while later ones still hold the old.
    for (int x = 0; x < kMapColumns; ++x) {
      for (int y = 0; y < kMapRows; ++y) {
        hexControl_s& control = gHexControl(x, y);
        if (gHexes(x, y).terrain == kTerrainWater) {
          control.airValues.clear();
          control.owner = kSideNone;
          control.controller = static_cast<std::uint8_t>(SeaHolder({x, y}, side));
        } else if (gHexes(x, y).terrain == kTerrainFerry) {
          control.controller = control.owner = static_cast<std::uint8_t>(FerryHolder({x, y}));
        }
      }
    }
  }

 private:
  static Side SeaHolder(Hex hex, Side side) {
    const int lead = gHexes[hex].interdiction[side] / 10 - gHexes[hex].interdiction[OtherSide(side)] / 10;
    return lead >= 2 ? side : lead <= -2 ? OtherSide(side) : kSideNeutral;
  }

  static bool HasPort(Hex hex) {
    const city_s& city = gCities.get(HexCityId(hex));
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      // Damage is capped at 99 and the result is rounded down: one port at 60 damage gives 1 * 40
      // / 100 = 0 and does not work.
      const int working = city.fNum[slot] * (100 - std::min<int>(city.damage[slot], 99)) / 100;
      if (gGroundElements.get(city.factory[slot]).type == kClassPort && working > 0) return true;
    }
    return false;
  }

  // Weighs one side's hold on a ferry by one measure: kind 0 counts shores, 1 reads interdiction
  // and 2 adds up the defence strength in the ferry hex.
  static int Claim(int kind, Hex ferry, Side side) {
    int claim = 0;
    if (kind == 0) {
      for (const Hexside& edge : Hexsides(ferry)) {
        if (HexIsWater(edge.to)) {
          Side fleet = kSideNone;
          // The Axis come second and overwrite, so a sea hex with task forces of both sides counts
          // as theirs.
          for (Side owner : {kSideSoviet, kSideAxis}) {
            for (UnitId id : HexChain(edge.to)) {
              if (gUnits[id].hq == kHqNavalTaskForce && gUnits[id].player == owner) fleet = owner;
            }
          }
          claim += fleet == side ? 1 : 0;
        } else if (HexController(edge.to) == side) {
          claim += HasPort(edge.to) ? 2 : 1;
        }
      }
    } else if (kind == 1) {
      // Taken raw, not in tens, so a lead of a single point is enough on a ferry.
      claim = gHexes[ferry].interdiction[side];
    } else {
      for (UnitId id : HexChain(ferry)) {
        if (gUnits[id].player == side) claim += UnitEffectiveCombatValue(id, CombatRole::Defence);
      }
    }
    return claim;
  }

  // Goes through the measures in order and stops at the first that is not tied. A tie on all three
  // gives the ferry to the side to move, not to the side passed to Run.
  static Side FerryHolder(Hex ferry) {
    for (int kind = 0; kind < 3; ++kind) {
      const int axis = Claim(kind, ferry, kSideAxis);
      const int soviet = Claim(kind, ferry, kSideSoviet);
      if (axis != soviet) return axis > soviet ? kSideAxis : kSideSoviet;
    }
    return gGame.side;
  }
};

TEST_F(HexControlTest, SeaControlMatchesASweepOfEveryHexOnRandomMaps) {
  AddResourceElements();
  const Side sides[] = {kSideAxis, kSideSoviet};
  // There is no reset between rounds: each paints over the same block, so ports placed earlier may
  // still be there. Hence the check for a city before a port is added.
  for (int map = 0; map < 12; ++map) {
    SCOPED_TRACE(map);
    // Small draws, so that shores, fleets, air cover and strength often tie.
    for (int x = 20; x < 45; ++x) {
      for (int y = 20; y < 45; ++y) {
        const Hex hex{x, y};
        const Side side = sides[RandomBelow(2)];
        switch (RandomBelow(5)) {
          case 0: AddSea(hex, hex); break;
          case 1:
          case 2: AddLand(hex, hex, side, kTerrainFerry); break;
          default: AddLand(hex, hex, side);
        }
        gHexes[hex].interdiction = {
            {static_cast<std::uint8_t>(RandomBelow(3) * 10), static_cast<std::uint8_t>(RandomBelow(3) * 10)}};
        if (RandomBelow(6) == 0) {
          const UnitId unit = AddDivision(side, hex);
          if (HexIsWater(hex)) gUnits[unit].hq = kHqNavalTaskForce;
        } else if (RandomBelow(12) == 0 && !HexIsWater(hex) && HexCityId(hex) == 0) {
          const CityId port = AddCity("Port", hex, side);
          const int slot = AddFactorySlot(port, ResourceElement(kClassPort), RandomBelow(3));
          gCities[port].damage[slot] = static_cast<std::uint8_t>(RandomBelow(2) * 60);
        }
      }
    }
    RebuildHexStacks();
    // Drawn apart from the side passed to the update, so the two can differ and a mix-up in the
    // tie-break would show.
    gGame.side = static_cast<std::int16_t>(sides[RandomBelow(2)]);
    const Side side = sides[RandomBelow(2)];

    // Both methods must start from the same grid, since a sweep overwrites controllers that
    // ferries read. The copies live on the heap because a whole map grid is large for the stack.
    const auto before = std::make_unique<HexGrid<hexControl_s>>(gHexControl);
    PlainSeaSweep::Run(side);
    const auto swept = std::make_unique<HexGrid<hexControl_s>>(gHexControl);
    gHexControl = *before;
    UpdateSeaControl(side);
    // Comparing raw bytes also covers the fields and hexes that sea control should leave alone.
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&gHexControl), swept.get(), sizeof gHexControl), 0);
  }
}

TEST_F(HexControlTest, DivisionsMopUpUntracedGroundTwoHexesAway) {
  const UnitId division = AddDivision(kSideAxis, {59, 60});
  gObList[gUnits[division].type].formSize = kFormSizeDivision;
  AddDivision(kSideSoviet, {66, 60});
  // This hex is two steps from the division, just like (61, 60), but the trace keeps it Soviet.
  gSupplyTrace(60, 61) = 1;
  RearAreaCapture(kSideSoviet);
  EXPECT_EQ(HexOwner({61, 60}), kSideAxis);
  EXPECT_EQ(HexOwner({62, 60}), kSideSoviet);
  EXPECT_EQ(HexOwner({60, 61}), kSideSoviet);
}

TEST_F(HexControlTest, RearHexIsSafeWithinNineHexesOfAFriend) {
  AddDivision(kSideSoviet, {70, 60});
  RearAreaCapture(kSideSoviet);
  // From (70, 60) it is ten steps to this hex and nine to the next, which is kept.
  EXPECT_EQ(HexController({60, 60}), kSideAxis);
  EXPECT_EQ(HexController({61, 60}), kSideSoviet);
}

TEST_F(HexControlTest, WesternAdvanceSweepsEastOfEachCityWhoseDateHasCome) {
  const auto place = [](CityId id, Hex hex) {
    gCities[id].x = hex.x;
    gCities[id].y = hex.y;
    gCities[id].player = kSideSoviet;
  };
  place(2592, {70, 60});  // falls on 18 November 1943
  place(1644, {62, 60});  // on 29 December
  gGame.day = 20;
  gGame.frontLine = 217;
  WesternAlliesAdvance();
  EXPECT_EQ(gCities[2592].player, kSideNeutral);
  EXPECT_EQ(gCities[1644].player, kSideSoviet);
  // The sweep runs east from the city's own column and ten rows either way: 50 to 70 for a city on
  // row 60.
  for (Hex hex : {Hex{70, 60}, Hex{70, 59}, Hex{90, 50}, Hex{90, 70}}) EXPECT_EQ(HexController(hex), kSideNeutral);
  for (Hex hex : {Hex{69, 60}, Hex{90, 49}, Hex{90, 71}}) EXPECT_EQ(HexController(hex), kSideSoviet);
}

TEST_F(HexControlTest, NeighbouringEnemiesAreCountedByStrength) {
  const Hex hex{70, 60};
  AddHq("Corps", kSideSoviet, {70, 61});
  EXPECT_TRUE(OnlyWeakEnemiesAdjacent(hex, kSideAxis));
  AddDivision(kSideSoviet, {71, 60});
  AddDivision(kSideSoviet, {71, 60});
  EXPECT_FALSE(OnlyWeakEnemiesAdjacent(hex, kSideAxis));
  EXPECT_EQ(AdjacentWeakEnemyUnitCount(hex, kSideAxis), 1);
  EXPECT_EQ(AdjacentEnemyCombatUnitCount(hex, kSideAxis), 2);
  // The two divisions share a hex and count once, and the headquarters at (70, 61) adds nothing.
  EXPECT_EQ(CountAdjacentEnemyUnitHexes(hex, kSideAxis), 1);
  EXPECT_EQ(EnemyPressureAround(hex, kSideAxis), 0);
  gSupplyTrace(71, 60) = 1;
  EXPECT_EQ(EnemyPressureAround(hex, kSideAxis), 99);
  EXPECT_EQ(EnemyPressureAround({70, 58}, kSideAxis), 1);
  AddDivision(kSideSoviet, {69, 60});
  EXPECT_EQ(CountAdjacentEnemyUnitHexes(hex, kSideAxis), 6);
}

TEST_F(HexControlTest, EnemyControlIsErasedInTheNorthWestCorner) {
  AddLand({20, 20}, {20, 20}, kSideSoviet);
  // The query itself changes the map here: it answers false and wipes the Soviet control of (20,
  // 20).
  EXPECT_FALSE(HexAdjacentToEnemyHex({19, 20}, kSideAxis));
  EXPECT_EQ(HexController({20, 20}), kSideNone);
  EXPECT_TRUE(HexAdjacentToEnemyHex({59, 60}, kSideAxis));
}

TEST_F(HexControlTest, RingSearchFindsWhatSearchingBoxesWould) {
  const auto searchBoxes = [](Hex centre, int most) {
    for (int radius = 1; radius <= most; ++radius) {
      for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
        for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
          // Column 60 onwards is Soviet ground. The box includes the centre, so a traced Soviet
          // hex gives 1 for itself, and a limit of 0 skips the loop and returns 0.
          if (x >= 60 && IsHexTraced({x, y}) && MapHexSteps(centre, {x, y}) <= radius) return radius;
        }
      }
    }
    return most;
  };
  const auto randomHex = [] { return Hex{45 + RandomBelow(46), 45 + RandomBelow(31)}; };
  for (int i = 0; i < 25; ++i) gSupplyTrace[randomHex()] = 1;
  for (int i = 0; i < 500; ++i) {
    const Hex hex = randomHex();
    ASSERT_EQ(DistanceToNearestEnemyHex(hex, kSideAxis, i % 9), searchBoxes(hex, i % 9));
  }
}

// The rings around an Axis hex at (50, 60) in which the Axis network is looked for; the hex itself is not one of them.
TEST_F(HexControlTest, NetworkDistanceCountsTheRingsAroundTheHex) {
  const Hex centre{50, 60};
  struct Case {
    const char* name;
    Hex traced;
    Side side;  // whose enemy's network is looked for
    // Equals the limit of 4 both when the hex is four steps away and when nothing is found.
    int rings;
    bool sea = false;  // a sea hex that the other side holds
  } const cases[] = {
      {"the hex itself", centre, kSideSoviet, 4},
      {"a neighbour", {51, 60}, kSideSoviet, 1},
      {"three steps away", {53, 60}, kSideSoviet, 3},
      {"four steps away", {54, 60}, kSideSoviet, 4},
      {"a hex of the other side", {51, 60}, kSideAxis, 4},
      {"the sea, whoever holds it", {52, 60}, kSideSoviet, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sea hex is not taken off the map again, so this case comes last.
    if (c.sea) {
      AddSea(c.traced, c.traced);
      gHexControl[c.traced].controller = kSideSoviet;
    }
    gSupplyTrace.clear();
    gSupplyTrace[c.traced] = 1;
    ASSERT_EQ(MapHexSteps(centre, c.traced), c.traced == centre ? 0 : c.traced.x - centre.x);
    EXPECT_EQ(NearestNetworkHexDistance(centre, c.side, 4), c.rings);
  }
}

TEST_F(HexControlTest, FreeHexIsTheEmptiestAwayFromTheFront) {
  EXPECT_EQ(FindNearestFreeHex({55, 60}, kSideAxis, 3), (Hex{55, 60}));
  AddDivision(kSideAxis, {58, 60});
  // The start is occupied, so a neighbour is taken; (59, 60) is just as near but touches the
  // Soviet front.
  EXPECT_EQ(FindNearestFreeHex({58, 60}, kSideAxis, 3), (Hex{58, 61}));
  EXPECT_EQ(FindNearestFreeHex({70, 60}, kSideAxis, 3), (Hex{70, 60}));
}

TEST_F(HexControlTest, BestBackedEnemyIsPreferredToTheNearest) {
  const UnitId seeker = AddDivision(kSideAxis, {59, 60});
  AddDivision(kSideSoviet, {60, 60});
  EXPECT_EQ(FindNearestSupportedEnemyUnit(seeker), 0);
  AddDivision(kSideSoviet, {61, 60});
  const UnitId backed = AddDivision(kSideSoviet, {80, 60});
  AddDivision(kSideSoviet, {81, 60});
  AddDivision(kSideSoviet, {81, 60});
  // The enemies at (60, 60) and (61, 60) are close but back each other with one division; the two
  // behind (80, 60) outweigh the distance.
  EXPECT_EQ(FindNearestSupportedEnemyUnit(seeker), backed);
}

}  // namespace
}  // namespace qv
