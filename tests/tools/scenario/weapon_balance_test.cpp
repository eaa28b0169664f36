// Fires the database's weapons, to catch figures that make battles absurd.
#include <gmock/gmock.h>

#include "game/combat/battle_context.h"
#include "game/combat/fire/fire_rounds.h"
#include "game/combat/participants.h"
#include "game/data/clear.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/save/random_streams.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/supply_needs.h"
#include "scenario/database/database.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// A deliberate attack on clear ground in July 1941, between units of the same quality.
class WeaponBalanceTest : public testing::Test {
 protected:
  // The two hexes are neighbours in one row, which is why Join can give both sides the target's y.
  static constexpr Hex kStart{10, 10};
  static constexpr Hex kTarget{11, 10};
  static constexpr int kQuality = 65;

  void SetUp() override {
    // Clearing comes first, because it would wipe what LoadDatabase puts into the game's globals.
    ClearGameData();
    LoadDatabase(content);
    FixRandomSeed(1);
    gGame.year = 1941;
    gGame.month = 7;
    gGame.mapLimits = {1, 0, 20, 20};
    gGame.side = gGame.attackSide = kSideSoviet;
    gGame.defendSide = kSideAxis;
    gGame.attackKind = AttackKind::Deliberate;
    gGame.battleDefenders.x = kTarget.x;
    gGame.battleDefenders.y = kTarget.y;
    gHexes[kStart].terrain = gHexes[kTarget].terrain = kTerrainClear;
    // The recorded opening turn presses every attack home.
    gGame.turn = 1;
    gGame.recordedScriptState = ScriptState::Loaded;
    gGame.options[kSideSoviet].computerRun = 1;
  }
  // The globals outlive the fixture, so a later test in the same process would otherwise inherit
  // these units.
  void TearDown() override {
    FixRandomSeed(std::nullopt);
    ClearGameData();
  }

  // Builds a full-strength unit from its side's template, places it by whether its side attacks,
  // and enters it in the battle.
  UnitId Join(Side side, std::string_view title) {
    // Slot 0 is never handed out: with a count of 0 the first unit gets id 1 and the count becomes
    // 2.
    const UnitId id = std::max(gUnitCount, 1);
    gUnitCount = id + 1;
    unit_s& unit = gUnits[id];
    unit.player = side;
    unit.nat = MainNationOf(side);
    unit.type = content.templates.IdOf(unit.nat, title, {});
    unit.x = side == gGame.attackSide ? kStart.x : kTarget.x;
    unit.y = kTarget.y;
    unit.morale = kQuality;
    unit.inSupply = 1;
    for (int line : IdRange(0, kElementSlots)) {
      unit.sqd[line].u = ToeOf(unit).sqd[line];
      unit.sqd[line].num = ToeOf(unit).sqdNum[line];
      unit.sqd[line].exp = kQuality;
    }
    RebuildHexStacks();
    // This must run before the next line, which fills the ammunition to exactly the need worked
    // out here.
    SetUnitSupplyRequirement(id);
    unit.ammo = unit.aNeed;
    JoinBattle(id);
    return id;
  }

  static void Fight() { RunFireRounds(gGame.attackSide, gGame.defendSide); }

  // What a light tank division loses, on average, to an infantry division with only its elements of one category.
  int TanksKnockedOutBy(int category) {
    constexpr int kBattles = 8;
    int lost = 0;
    for (int battle = 0; battle < kBattles; ++battle) {
      ClearFightingMarks();
      // Units of earlier battles are not removed from gUnits; resetting the counts keeps them out
      // of this fight.
      gGame.battleAttackers.count = gGame.battleDefenders.count = 0;
      const UnitId tanks = Join(kSideSoviet, "Tank Division (light tanks)");
      // Join runs once, before the loop. The slots are emptied after it, so the ammunition is
      // still that of the whole division.
      for (elementSlot_s& slot : gUnits[Join(kSideAxis, "Infantry Division")].sqd) {
        if (GroundElementCategory(slot.u) != category) slot = {};
      }
      // Adding the tanks before the fight and subtracting those after it leaves the loss in the
      // running total.
      lost += CountUnitAfv(tanks, false, false);
      Fight();
      lost -= CountUnitAfv(tanks, false, false);
    }
    // Whole-number division drops the remainder: 83 tanks lost over 8 battles count as 10.
    return lost / kBattles;
  }

  Content content{QUORVANE_CONTENT};
};

TEST_F(WeaponBalanceTest, ADivisionalAttackCostsEachSideAFewPercentOfItsMen) {
  const UnitId attacker = Join(kSideSoviet, "Rifle Division");
  const UnitId defender = Join(kSideAxis, "Infantry Division");
  Fight();
  // The inner division rounds down, so the loss rounds up: 13,900 men left of 14,400 give 100 - 96
  // = 4 percent. The divisors are fixed strengths, so a template with a different number of men
  // shifts the result.
  EXPECT_THAT(100 - 100 * CountUnitMen(attacker, false, false) / 14'400, AllOf(Ge(2), Le(9)));
  EXPECT_THAT(100 - 100 * CountUnitMen(defender, false, false) / 16'400, AllOf(Ge(1), Le(6)));
}

TEST_F(WeaponBalanceTest, TanksFallToGunsRatherThanToSquads) {
  const int toGuns = TanksKnockedOutBy(kCategoryArtillery);
  const int toSquads = TanksKnockedOutBy(kCategoryInfantry);
  EXPECT_THAT(toGuns, AllOf(Ge(10), Le(80)));
  // Guns must knock out more than twice as many: with 21 to guns, squads may have at most 10.
  EXPECT_LT(2 * toSquads, toGuns);
}

}  // namespace
}  // namespace qv
