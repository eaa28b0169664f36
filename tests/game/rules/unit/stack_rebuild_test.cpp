/*
 * Checks the linked lists that give a map hex its units: firstUnit in the hex is the head, and
 * next in the unit record leads on. The tests change records by hand, call RebuildHexStacks and
 * read the chains back. The last test compares them with a plain scan of the records after random
 * changes.
 */
#include <map>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "game/data/box_ids.h"
#include "game/data/clear.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using StackRebuildTest = GameTest;

std::vector<UnitId> Chain(Hex hex) {
  std::vector<UnitId> chain;
  // The cap of 1000 ends the walk if damaged next links form a loop.
  for (UnitId id = gHexes[hex].firstUnit; id > 0 && chain.size() < 1000; id = gUnits[id].next) chain.push_back(id);
  return chain;
}

TEST_F(StackRebuildTest, ListsHighestIdFirstWithoutDelayedAndBoxedUnits) {
  const Hex hex{10, 10};
  const UnitId low = AddDivision(kSideAxis, hex);
  const UnitId high = AddDivision(kSideAxis, hex);
  const UnitId boxed = AddDivision(kSideAxis, hex);
  const UnitId delayed = AddDivision(kSideAxis, hex);
  gUnits[boxed].theaterBox = kBoxNorway;
  gUnits[delayed].delay = 3;
  // Stale symbol numbers on units and air groups must be reset by the rebuild, while the rail
  // usage of the hex must survive it.
  gUnits[low].sym = gAirGroups[5].airSym = 77;
  gRailUsage[hex] = 500;
  RebuildHexStacks();

  EXPECT_EQ(Chain(hex), (std::vector{high, low}));
  EXPECT_EQ(gUnits[boxed].hex(), Hex{});
  EXPECT_EQ(gUnits[delayed].hex(), Hex{});
  EXPECT_EQ(gUnitCount, boxed + 1);
  EXPECT_EQ(gUnits[low].sym + gAirGroups[5].airSym, 0);
  EXPECT_EQ(gRailUsage[hex], 500);
}

TEST_F(StackRebuildTest, HeadsFromAFileAreSweptAway) {
  AddDivision(kSideAxis, {10, 10});
  gHexes(300, 300).firstUnit = 1;
  // The head was written straight into the map, so the caches are dropped to keep the rebuild from
  // relying on what it knew before.
  DropGameCaches();
  RebuildHexStacks();
  EXPECT_TRUE(Chain({300, 300}).empty());
}

// A rebuild relinks only the hexes where something changed since the last one, so the changes here come in every
// form that the game makes them: moves, arrivals, boxes, units taken out of their chain or copied over.
TEST_F(StackRebuildTest, AgreesWithAScanAfterRandomChanges) {
  constexpr int kUnits = 60;
  constexpr int kSize = 8;
  const auto anyHex = [] { return Hex{RandomBelow(kSize), RandomBelow(kSize)}; };
  const ToeId toe = AddToe("Division", kNationGermany);
  for (int round = 0; round < 60; ++round) {
    for (int change = 0, changes = RandomBelow(20); change < changes; ++change) {
      const UnitId id = RandomFromOne(kUnits);
      unit_s& unit = gUnits[id];
      switch (RandomBelow(5)) {
        case 0: RemoveUnitFromHexStack(id); break;
        case 1:
          unit.next = static_cast<std::int16_t>(RandomBelow(kUnits));  // a record copied over it
          break;
        case 2: unit.theaterBox = RandomBelow(3) == 0 ? kBoxNorway : 0; break;
        default: {
          unit.type = RandomBelow(6) == 0 ? 0 : toe;
          unit.delay = RandomBelow(6) == 0 ? 2 : 0;
          // The unit becomes the head here and then usually gets the position of another hex,
          // which leaves a stale head that the rebuild must clear.
          SetHexFirstUnit(anyHex(), id);  // a hex that it passes through
          const Hex hex = anyHex();
          unit.x = hex.x;
          unit.y = hex.y;
        }
      }
    }
    std::map<std::pair<int, int>, std::vector<UnitId>> expected;
    // Going from the highest id down gives the order in which a rebuilt chain lists its units. An
    // x of 0 means no position, so column 0 has to come out empty.
    for (UnitId id = kUnits; id > 0; --id) {
      const unit_s& unit = gUnits[id];
      if (unit.type > 0 && unit.delay == 0 && unit.theaterBox == 0 && unit.x > 0) {
        expected[{unit.x, unit.y}].push_back(id);
      }
    }

    RebuildHexStacks();
    for (int x = 0; x < kSize; ++x) {
      // Looking up a hex without units creates an empty list, so leftover heads are caught too.
      for (int y = 0; y < kSize; ++y) ASSERT_EQ(Chain({x, y}), (expected[{x, y}])) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace qv
