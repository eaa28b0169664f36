/*
 * Checks the text shown for a hex under the pointer. Each test sets up hexes, units or depots in
 * global game state, has the sections built into gHoverText and looks for a piece of the result,
 * or compares it whole. The text is built anew for each question, so a test can change one value
 * and ask again.
 */
#include "ui/map/hover/hex_info.h"

#include "engine/gui/tooltips.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/data/supply_records.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "support/game_fixture.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

class HexInfoTest : public GameTest {
 protected:
  static constexpr Hex kOwn{20, 20};
  static constexpr Hex kEnemy{21, 20};

  // The border runs between x 20 and 21, so kOwn and kEnemy are neighbours held by opposite sides.
  HexInfoTest() {
    AddNations();
    AddLand({10, 10}, {20, 30}, kSideAxis);
    AddLand({21, 10}, {30, 30}, kSideSoviet);
  }
  ~HexInfoTest() override { gHoverText.clear(); }

  static std::string Describe(Hex hex) {
    BuildHexInfoSections(hex);
    return ToNarrow(gHoverText);
  }

  // The full text goes into the result, so a failed check prints what the hex really said.
  static testing::AssertionResult Says(Hex hex, std::string_view part) {
    const std::string text = Describe(hex);
    return testing::AssertionResult(text.find(part) != std::string::npos) << text;
  }
};

TEST_F(HexInfoTest, OnlySectionsThatWriteAreSeparated) {
  gCities[AddCity("Orsha", kOwn, kSideAxis)].pop = -1;
  gHexes[kOwn].climate = kClimateHumid;
  gHexes[kOwn].roadSystem = kRoadGood;
  gHexControl[kOwn].fortPoints = 125;
  EXPECT_EQ(Describe(kOwn),
            " AF Orsha ~ Clear - 20, 20 ~ Germany - Good Roads~ ~ Climate: Humid ~ Ground: Clear  Air: Clear ~ "
            "Water: 0  Snow: 0~ ~ Fort  2 (50%) ~ ~ Axis Control~ ~  ~ Hex Isolated");
}

TEST_F(HexInfoTest, AttackPreviewNeedsAMarkedUnitNextToTheHex) {
  AddDivision(kSideSoviet, kEnemy);
  gGame.mapMode = MapMode::Move;
  // The marked unit stands at x 18, too far from the enemy hex at 21; the one next to it is added
  // unmarked.
  gGame.selectedStack.Add(AddDivision(kSideAxis, {18, 20}), true);
  gGame.selectedStack.Add(AddDivision(kSideAxis, kOwn), false);
  EXPECT_FALSE(Says(kEnemy, "Atk CV"));
  // Index 1 is the second unit added, the one on kOwn.
  gGame.selectedStack.flags[1] = 1;
  EXPECT_TRUE(Says(kEnemy, " Hold down shift key for DELIBERATE ATTACK ~ Atk CV "));
  const ScopedValue shift(gStickyShift, true);
  EXPECT_TRUE(Describe(kEnemy).starts_with(" DELIBERATE ATTACK ~ "));
}

TEST_F(HexInfoTest, FogOfWarHidesUnitsAndRailUntilTheyAreScouted) {
  for (Side side : kPlayingSides) gGame.options[side].fogOfWar = 1;
  unit_s& enemy = gUnits[AddDivision(kSideSoviet, kEnemy)];
  AddRail(kEnemy, {23, 20}, kSideSoviet);
  gHexes[kEnemy].railDamage = 40;
  // Recon 9 and detection 4 are the last values that hide: at 10 the rail damage appears, and at 5
  // the unit's name.
  gHexes[kEnemy].recon[kSideAxis] = 9;
  enemy.detect = 4;
  EXPECT_TRUE(Says(kEnemy, "Soviet Rail ~ ~ "));
  EXPECT_TRUE(Says(kEnemy, "(?) unit"));

  gHexes[kEnemy].recon[kSideAxis] = 10;
  enemy.detect = 5;
  EXPECT_TRUE(Says(kEnemy, "Soviet Rail Damage 40"));
  EXPECT_TRUE(Says(kEnemy, "Rifle Division   ( "));
  // A hidden unit stays unnamed even at the detection that named it just before.
  enemy.hidden = 1;
  EXPECT_FALSE(Says(kEnemy, "Rifle Division"));
}

TEST_F(HexInfoTest, DepotFiguresAreInTons) {
  const CityId depot = AddDepot("Minsk", kOwn, kSideAxis, kDepotNationalSource);
  gCities[depot].railValue = 2;
  EXPECT_TRUE(Says(kOwn,
                   "Depot: National Source (4)  trucks: 1000  freight: 2500~ Depot freight level: 1000000 ~ "
                   "Rail: 25000  : 500"));
  const ScopedValue logistics(gShowLogisticsInfo, true);
  gCitySupply[depot].linkId[0] = AddCity("Riga", {12, 12}, kSideAxis);
  // The stored 41 reads as 10, a quarter of it with the fraction dropped; the sea flag adds the
  // (s).
  gCitySupply[depot].linkAmount[0] = 41;
  gCitySupply[depot].linkBySea[0] = 1;
  EXPECT_TRUE(Says(kOwn, "Riga: 10 (s)"));
}

TEST_F(HexInfoTest, RiverMarkedOnTheFarBankIsListedWithTheIceOfBoth) {
  gPreferences.showRiverRailInfo = 1;
  // The river is marked on the neighbour's west side alone, yet kOwn lists it to the east, with
  // ice 2 + 3 = 5.
  gHexes[kEnemy].minorRiver = 1 << kDirectionWest;
  gHexes[kEnemy].ice[kDirectionWest] = 3;
  gHexes[kOwn].ice[kDirectionEast] = 2;
  AddRail({19, 20}, kOwn, kSideAxis);
  EXPECT_TRUE(Says(kOwn, "Minor River:  E (5) ~ Rail:   W"));
}

TEST_F(HexInfoTest, AirBaseListsAtMostTwentyOneGroups) {
  const UnitId base = AddAirBase(AddCity("Lida", kOwn, kSideAxis));
  const AircraftId model = AddAircraft("Fighter");
  // One group more than the list takes, so the 21st is written and the 22nd is left out.
  for (int group = 1; group <= 22; ++group) AddAirGroup("JG " + std::to_string(group), model, base, 3);
  EXPECT_TRUE(Says(kOwn, " ~  - JG 21        3  x  Fighter"));
  EXPECT_FALSE(Says(kOwn, "JG 22"));
}

}  // namespace
}  // namespace qv
