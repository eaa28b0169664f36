/*
 * Runs the passes that turn Soviet rifle units into larger formations, merge worn divisions and
 * disband surplus anti-tank brigades. A test places units, sets the date and, where it matters,
 * the game length, then reads the same unit ids again. A changed type shows a conversion, and type
 * 0 shows that the unit is gone.
 */
#include "game/ai/forces/soviet_infantry_formations.h"

#include "game/ai/grids.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Soviet ground on the network, with the enemy far to the west, STAVKA, and the rifle and cavalry templates.
class SovietInfantryFormationsTest : public GameTest {
 protected:
  SovietInfantryFormationsTest() {
    AddNations();
    AddResourceElements();
    AddLand({1, 1}, {99, 140}, kSideAxis);
    AddLand({100, 1}, {160, 140}, kSideSoviet);
    for (int x = 100; x <= 160; ++x) {
      // Only the Soviet columns are given a trace here. The Axis ground to the west gets none, so
      // a test that needs an enemy to be noticed must set the trace under it.
      for (int y = 1; y <= 140; ++y) gSupplyTrace(x, y) = gAINetworkGrid(x, y) = 500;
    }
    gGame.side = kSideSoviet;
    gGame.lastTurn = 200;
    AddHq("STAVKA", kSideSoviet, {150, 130}, kHqHighCommand);
    AddDivision(kSideAxis, {60, 60});
  }

  ToeId Toe(std::string_view suffix) const { return AddToe(suffix, kNationSovietUnion, {{squad_, 100}}); }

  static UnitId Add(ToeId toe, Hex hex, int guards = 0) {
    const UnitId id = AddUnit("1st", toe, hex);
    gUnits[id].inSupply = 10;
    gUnits[id].guards = static_cast<uint8_t>(guards);
    return id;
  }

  // Below its full strength in ready elements and morale together.
  static UnitId Worn(UnitId id) {
    // This leaves 40 of the template's 100 squads and a morale of 30.
    gUnits[id].sqd[0].num = 40;
    gUnits[id].morale = 30;
    return id;
  }

  static bool Gone(UnitId id) { return gUnits[id].type == 0; }

  ElementId squad_ = AddElement("Rifle Squad", kRifleSquadClass, kNationSovietUnion);
  ToeId rifleBrigade_ = Toe("Rifle Brigade");
  ToeId rifleDivision_ = Toe("Rifle Division");
  ToeId rifleCorps_ = Toe("Rifle Corps");
  ToeId cavalryDivision_ = Toe("Cavalry Division");
};

TEST_F(SovietInfantryFormationsTest, RifleCorpsAreFormedFromMid1942AndNeverIn1941) {
  struct Case {
    int year, month;
    bool formed;
  };
  int row = 110;
  for (const Case c : {Case{1941, 12, false}, Case{1942, 8, true}}) {
    SetDate(c.year, c.month, 1);
    // The row grows before use, so the divisions stand in rows 120 and 130 and never share a hex.
    const UnitId division = Add(rifleDivision_, {120, row += 10});
    BuildSovietInfantryFormations();
    // The division itself becomes the corps and keeps its id. The next check adds that it leaves
    // the map for the reserve box.
    EXPECT_EQ(gUnits[division].type == rifleCorps_, c.formed) << c.year;
    EXPECT_EQ(gUnits[division].theaterBox == kBoxSovietReserve && !IsUnitOnMap(division), c.formed);
  }
}

TEST_F(SovietInfantryFormationsTest, From1944SpareRifleBrigadesBecomeDivisionsAndNotCavalry) {
  SetDate(1944, 2, 1);
  const UnitId brigade = Add(rifleBrigade_, {120, 120});
  BuildSovietInfantryFormations();
  EXPECT_EQ(gUnits[brigade].type, rifleDivision_);
  EXPECT_EQ(gUnits[brigade].maxTOE, 65);
}

// In a short game every pair of rifle divisions in a hex is looked at.
TEST_F(SovietInfantryFormationsTest, OnlyWornRifleDivisionsOfOneGuardsStatusNorthOfRow15Merge) {
  SetDate(1942, 3, 1);
  gGame.lastTurn = 40;
  struct Case {
    bool firstWorn, secondWorn;
    int secondGuards, row;
    bool merged;
  };
  int x = 110;
  // Two whole divisions stay apart, and one worn partner is enough to merge. A different guards
  // status prevents it, and so does row 14, even with both divisions worn.
  for (const Case c : {Case{false, false, 0, 120, false}, Case{false, true, 0, 120, true},
                       Case{false, true, 1, 120, false}, Case{true, true, 0, 14, false}}) {
    // Each pair gets a column of its own, 112 to 118, so a division left from an earlier case is
    // never in the hex being looked at.
    x += 2;
    const UnitId first = Add(rifleDivision_, {x, c.row});
    const UnitId second = Add(rifleDivision_, {x, c.row}, c.secondGuards);
    if (c.firstWorn) Worn(first);
    if (c.secondWorn) Worn(second);
    CombineSovietRifleUnits(second);
    EXPECT_EQ(Gone(second), c.merged) << x;
    EXPECT_FALSE(Gone(first)) << "a whole division takes in the worn one";
  }
}

TEST_F(SovietInfantryFormationsTest, From1943WeakAntiTankBrigadesBeyondThirtyAreDisbandedAwayFromTheEnemy) {
  const ToeId antiTank = Toe("AT Artillery Brigade");
  // Thirty brigades at full strength reach the limit, and the two worn ones below bring the total
  // to 32. Both could go by number alone, so the near one is kept because the enemy is close.
  for (int i = 0; i < 30; ++i) Add(antiTank, {150, 10 + i});
  const UnitId near = Worn(Add(antiTank, {101, 120}));
  AddDivision(kSideAxis, {99, 121});
  gSupplyTrace(99, 121) = 500;  // the enemy counts where the network reaches
  const UnitId weak = Worn(Add(antiTank, {140, 120}));
  SetDate(1942, 12, 1);
  BuildSovietInfantryFormations();
  EXPECT_FALSE(Gone(weak));
  // The same units are looked at again with only the date changed, so the year is what lets the
  // weak brigade be disbanded.
  SetDate(1943, 1, 1);
  BuildSovietInfantryFormations();
  EXPECT_TRUE(Gone(weak));
  EXPECT_FALSE(Gone(near));
}

}  // namespace
}  // namespace qv
