/*
 * Replays a recorded list of orders as the Axis on turn 1 and checks what it does to units, hexes
 * and the list itself. Append fills the global list and moves its count on; the play routines then
 * read that list. PlayRecordedScriptOnce looks at the turn and the script state first and empties
 * the list afterwards, while one test calls PlayRecordedScript directly.
 */
#include "game/ai/operations/recorded_script.h"

#include "game/ai/computer_turn.h"
#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/data/scripts.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet ground from 120; the Axis to move on turn 1 with a loaded script.
class RecordedScriptTest : public GameTest {
 protected:
  RecordedScriptTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {140, 140}, 2000);
    gGame.side = kSideAxis;
    gGame.turn = 1;
    gGame.recordedScriptState = ScriptState::Loaded;
    gGame.options[kSideAxis].moraleLevel = 100;
  }

  // Writes at the shared count, so a list must start from a count of zero. The returned reference
  // lets the caller fill in the units; an HQ change needs no target.
  static recordedOrder_s& Append(int kind, Hex target = {}) {
    recordedOrder_s& entry = gRecordedScript[gRecordedScriptCount++];
    entry.kind = static_cast<std::int16_t>(kind);
    entry.x = static_cast<std::int16_t>(target.x);
    entry.y = static_cast<std::int16_t>(target.y);
    return entry;
  }

  // Member initialisers run in this order before the constructor's body, so these units are placed
  // before the land is laid.
  const UnitId army = AddHq("Army", kSideAxis, {110, 120}, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, {110, 121});
  const UnitId division = AddDivision(kSideAxis, {110, 122});
  const UnitId enemyHq = AddHq("Front", kSideSoviet, {130, 120}, kHqArmy);
};

TEST_F(RecordedScriptTest, ReplaysHqChangesOfOneSideAndMovesAndThenEmptiesTheList) {
  Append(kRecordedHqChange).units = {static_cast<std::int16_t>(division), static_cast<std::int16_t>(corps)};
  // This order would put an Axis corps under a Soviet HQ. It must be passed over without stopping
  // the list, since the move after it still has to happen.
  Append(kRecordedHqChange).units = {static_cast<std::int16_t>(corps), static_cast<std::int16_t>(enemyHq)};
  Append(static_cast<int>(MapMode::Move), {112, 122}).units = {static_cast<std::int16_t>(division)};

  PlayRecordedScriptOnce();

  EXPECT_EQ(gUnits[division].hhq, corps);
  EXPECT_NE(gUnits[corps].hhq, enemyHq);
  EXPECT_EQ(gUnits[division].hex(), (Hex{112, 122}));
  EXPECT_EQ(gRecordedScript[0].kind, 0);
  // The move's target column was 112, so a 0 here shows that the last entry was wiped as well as
  // the first.
  EXPECT_EQ(gRecordedScript[2].x, 0);
  EXPECT_EQ(gGame.recordedScriptState, ScriptState::Played);
  EXPECT_EQ(gRecordedScriptCount, 0);
  EXPECT_EQ(gGame.options[kSideAxis].moraleLevel, 100);
  EXPECT_EQ(gAIAttackMode, 9);
}

TEST_F(RecordedScriptTest, PlaysOnlyALoadedScriptOnTurnOne) {
  // Each case breaks one condition only: the wrong turn with a loaded script, or turn 1 with a
  // script that is absent or already played.
  const struct {
    int turn;
    ScriptState state;
  } cases[] = {{2, ScriptState::Loaded}, {1, ScriptState::None}, {1, ScriptState::Played}};
  for (const auto& each : cases) {
    // A refused script stays in the list, so the count goes back to 0 to make the next case
    // overwrite entry 0.
    gRecordedScriptCount = 0;
    Append(kRecordedHqChange).units = {static_cast<std::int16_t>(division), static_cast<std::int16_t>(army)};
    gGame.turn = each.turn;
    gGame.recordedScriptState = each.state;
    PlayRecordedScriptOnce();
    EXPECT_NE(gUnits[division].hhq, army) << each.turn;
    EXPECT_EQ(gRecordedScript[0].kind, kRecordedHqChange) << each.turn;
    EXPECT_EQ(gGame.recordedScriptState, each.state);
  }
}

TEST_F(RecordedScriptTest, AMoveThatEndsOnAnEnemyHexTakesIt) {
  const Hex target{120, 122};
  const UnitId near = AddDivision(kSideAxis, {119, 122});
  Append(static_cast<int>(MapMode::Move), target).units = {static_cast<std::int16_t>(near)};
  PlayRecordedScript();
  EXPECT_EQ(gUnits[near].hex(), target);
  EXPECT_EQ(HexController(target), kSideAxis);
}

}  // namespace
}  // namespace qv
