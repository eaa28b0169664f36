/*
 * Checks the game log and the messages shown to the player: the limit on entries, the reuse of
 * freed ones, and the conditions under which messages and delays are skipped. The tests set the
 * flags in gGame and the preferences, then look at gLog or at what the scripted frontend received.
 */
#include "game/log/game_log.h"

#include "engine/scoped_value.h"
#include "game/log/messages.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using GameLogTest = GameTest;

// One free place is left for the first line, and the second is dropped without pushing out an
// older one.
TEST_F(GameLogTest, FullLogDropsLinesUntilAnEntryIsFreed) {
  gLog.resize(kMaxLogEntries - 1, log_s{LogCategory::Debug, 0, u"old"});
  AddGameEventForSide(LogCategory::Leader, kLogHeldBack, u"%s %d", "line", 8191);
  AddGameEvent(LogCategory::Supply, u"lost");
  ASSERT_EQ(gLog.size(), 8191);
  EXPECT_EQ(gLog.back().text, u"line 8191");
  EXPECT_EQ(gLog.back().flags, kLogHeldBack);

  // A freed entry is reused where it stands, so the log does not grow. The text is cut from 2000
  // to 1535 characters.
  gLog[7].category = LogCategory::Free;
  AddGameEvent(LogCategory::Supply, std::u16string(2000, u'x'));
  EXPECT_EQ(LogCategoryName(gLog[7].category), u"Supply");
  EXPECT_EQ(gLog[7].text.size(), 1535u);
}

// An override of 2 brings timed messages back during the computer's turn; 1 does not. Suppression
// silences all three kinds, even with the override still at 2.
TEST_F(GameLogTest, ComputerTurnHidesOnlyTimedMessages) {
  gGame.computerTurnActive = true;
  gGame.displayOverride = 1;
  ShowTimedMessage(u"hidden");
  ShowTimedNotice(u"notice");
  ShowMessageAndWait(u"wait");
  gGame.displayOverride = 2;
  ShowTimedMessage(u"forced");

  gMessagesSuppressed = true;
  ShowTimedMessage(u"a");
  ShowTimedNotice(u"b");
  ShowMessageAndWait(u"c");
  EXPECT_EQ(frontend.messages, (std::vector<std::u16string>{u"notice", u"wait", u"forced"}));
}

// At level 3 a message of detail 3 is still shown and one of 4 is not. Without the combat screen
// even detail 1 is dropped.
TEST_F(GameLogTest, CombatMessagesNeedTheScreenAndTheLevel) {
  gPreferences.combatMessageLevel = 3;
  LogCombatMessage(1, u"no screen");
  const ScopedValue shown(gCombatScreenShown, true);
  LogCombatMessage(3, u"%d hits", 2);
  LogCombatMessage(4, u"%d too detailed", 4);
  EXPECT_EQ(frontend.combatMessages, std::vector<std::u16string>{u"2 hits"});
}

TEST_F(GameLogTest, ComputerTurnSkipsDelaysWithCombatMessagesOff) {
  struct : ScriptedFrontend {
    int waited = 0;
    void Delay(int milliseconds) override { waited += milliseconds; }
  } clock;
  gGame.computerTurnActive = true;
  DelayCentiseconds(50);
  gPreferences.combatMessageLevel = 1;
  DelayCentiseconds(7);
  // The first delay is skipped entirely, and 7 centiseconds become 70 milliseconds.
  EXPECT_EQ(clock.waited, 70);
}

}  // namespace
}  // namespace qv
