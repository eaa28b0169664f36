/*
 * Checks the texts that describe a recorded battle. One table fills a record with two final
 * values, asks for the odds and compares both sides joined by a colon, with the larger value given
 * as a multiple of the smaller. The other test looks up the word for a result code.
 */
#include "ui/map/tables/combat_details.h"

#include "engine/text/unicode.h"
#include "game/combat/record/battle_record.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using CombatDetailsTest = GameTest;

TEST_F(CombatDetailsTest, OddsFollowTheFinalValues) {
  struct Case {
    Side attacker;
    int month;  // of 1942
    int attack;
    int defence;
    std::string_view odds;
  };
  constexpr Case kCases[] = {
      {kSideAxis, 2, 2345, 567, "4.1:1"},
      {kSideAxis, 2, 100, 250, "1:2.5"},
      {kSideAxis, 2, 1, 5000, "1:999.0"},
      {kSideAxis, 2, 0, 1500, "0:0.0"},
      {kSideAxis, 2, 1500, 0, "1.5:0"},
      {kSideAxis, 2, 1500, 1, "1500.0:1"},
      {kSideSoviet, 2, 1500, 1, "999.0:1"},
      {kSideSoviet, 3, 1500, 1, "1500.0:1"},
      {kSideAxis, 2, 0, 0, ""},
      {kSideAxis, 2, -5, 10, ""},
      // In single precision 1.3 lies just below, and the digits after the first are cut.
      {kSideAxis, 2, 13, 10, "1.2:1"},
      {kSideAxis, 2, 10, 13, "1:1.2"},
  };
  for (const Case& test : kCases) {
    // The date decides as well as the record: 1500 to 1 by the Soviet side reads 999.0:1 in
    // February and 1500.0:1 in March.
    SetDate(1942, test.month, 1);
    battleRecord_s battle;
    battle.attackerSide = static_cast<std::int16_t>(test.attacker);
    battle.attackerFinalValue = test.attack;
    battle.defenderFinalValue = test.defence;
    const std::optional<BattleOdds> odds = OddsOf(battle);
    // No odds become an empty text, which differs from the bare colon that two empty halves would
    // give.
    EXPECT_EQ(odds ? ToNarrow(odds->attacker + u":" + odds->defender) : "", test.odds);
  }
}

TEST_F(CombatDetailsTest, UnknownResultHasNoWord) {
  EXPECT_EQ(BattleResultWord(kBattleFerryAttack), u"AIR FERRY INTERDICTION");
  EXPECT_TRUE(BattleResultWord(kBattleResultCount).empty());
  EXPECT_TRUE(BattleResultWord(kBattleInProgress).empty());
}

}  // namespace
}  // namespace qv
