/*
 * Checks the text payload that carries a game's summary, options and messages, by writing it out
 * and reading it back or by reading payloads composed by hand. It also checks the rules for adding
 * messages to a challenge or a turn. Messages live in the shared gServerMessages, which the
 * fixture empties before and after each test.
 */
#include "net/misc_data.h"

#include <gtest/gtest.h>

#include "game/data/clear.h"
#include "game/data/game_record.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "net/server_account.h"

namespace qv {
namespace {

class MiscDataTest : public ::testing::Test {
 protected:
  MiscDataTest() {
    ClearGameData();
    gServerMessages.clear();
    gReturnScreen = kWindowServer;
  }
  ~MiscDataTest() override { gServerMessages.clear(); }

  static GameChallenge Carrying(std::u16string payload) {
    // The JSON object is empty, so the payload is all that the game brings.
    GameChallenge game(web::json::value::object());
    game.miscData = std::move(payload);
    return game;
  }

  static void AddMessages(int count) {
    for (int index = 0; index < count; ++index) {
      // Authors run from a upward, so a message lost or out of order shows in the comparison.
      gServerMessages.push_back(MakeServerMessage(u"author " + std::u16string(1, u'a' + index), u"said it", index));
    }
  }
};

TEST_F(MiscDataTest, WhatIsWrittenReadsBackWithTheFirstEightMessages) {
  gGame.year = 1941;
  gGame.month = 7;
  gGame.day = 12;
  gGame.turn = 4;
  gGame.side = 2;
  gGame.lastTurn = 9;
  gGame.mapMode = MapMode::AirPlanning;
  gGame.options[1].fogOfWar = 1;
  InstanceGui written;
  written.FillFromGameRecord(gGame);
  std::u16string payload;
  written.WriteMiscData(payload);
  AddMessages(10);
  const std::vector<serverMessage_s> firstEight(gServerMessages.begin(), gServerMessages.begin() + 8);
  // Appended to the same payload after the summary, the order in which it is read back. Only 8 of
  // the 10 messages are written.
  WriteServerMessages(payload);
  gServerMessages.clear();

  const GameChallenge game = Carrying(payload);
  ChallengeGui read;
  read.FillFromServerGame(game);
  EXPECT_EQ(read.summary.formatRead, 3);
  EXPECT_TRUE(read.summary.IsUsable());
  EXPECT_EQ(read.summary.year, 1941);
  EXPECT_EQ(read.summary.day, 12);
  EXPECT_EQ(read.summary.sideToMove, 2);
  EXPECT_EQ(read.summary.lastTurn, 9);
  EXPECT_EQ(read.summary.normalMapMode, 1);
  EXPECT_EQ(read.summary.dataLevel, 12);
  EXPECT_EQ(read.options[1].fogOfWar, 1);
  EXPECT_TRUE(read.passwordField.empty());
  EXPECT_EQ(std::vector<serverMessage_s>(gServerMessages.begin(), gServerMessages.end()), firstEight);
}

TEST_F(MiscDataTest, OlderFormatsLeaveTheirMissingValuesZero) {
  std::u16string payload = u"0 ";
  for (int index = 0; index < 200; ++index) payload += u"5 ";
  // Texts carry their length in front, as in "4 pass". The number after the password is the
  // summary's format. In format 0 the values end early, and those it lacks must read as zero.
  payload += u"4 pass 0 1942 1 1 20 1 3 0 0 0 7 8 0 0 0 0 0 0 1 1 64 12 1 2 ";
  ChallengeGui read;
  read.FillFromServerGame(Carrying(payload));
  EXPECT_EQ(read.passwordField, u"pass");
  EXPECT_EQ(read.options[0].logisticsLevel, 5);
  EXPECT_EQ(read.summary.year, 1942);
  EXPECT_EQ(read.summary.axisPoints, 7);
  EXPECT_EQ(read.summary.started, 0);
  EXPECT_EQ(read.summary.normalMapMode, 0);
  EXPECT_EQ(read.summary.modifiedData, 0);
  EXPECT_EQ(read.summary.dataLevel, 0);
  EXPECT_EQ(read.summary.gameOver, 0);

  ChallengeGui newer;
  // A format above the current 3 makes the summary unusable.
  payload.replace(payload.find(u"4 pass 0"), 8, u"4 pass 9");
  newer.FillFromServerGame(Carrying(payload));
  EXPECT_FALSE(newer.summary.IsUsable());
}

TEST_F(MiscDataTest, MessageListsAreCappedAndSkipBadEntries) {
  std::size_t position = 0;
  // The list claims 300 entries but is capped at 256.
  ReadServerMessages(u"0 300 ", position);
  EXPECT_EQ(gServerMessages.size(), 256);

  position = 0;
  // The length of -1 spoils the first entry, which stays in the list empty. The second is still
  // read in full.
  ReadServerMessages(u"0 2 -1 0 100 2 me 2 hi 0 0 3 1 ", position);
  ASSERT_EQ(gServerMessages.size(), 2);
  EXPECT_TRUE(gServerMessages[0].author.empty());
  EXPECT_EQ(gServerMessages[1].author, u"me");
  EXPECT_EQ(gServerMessages[1].text, u"hi");
  EXPECT_EQ(gServerMessages[1].turn, 3);
  EXPECT_EQ(gServerMessages[1].time, 100);

  // A payload without messages leaves none, not those of the payload read before it.
  position = 0;
  ReadServerMessages(u"", position);
  EXPECT_TRUE(gServerMessages.empty());
}

TEST_F(MiscDataTest, AChallengeKeepsOneMessageAnAuthor) {
  SetOwnChallengeMessage(u"alpha", u"first");
  SetOwnChallengeMessage(u"alpha", u"second");
  // An empty message adds nothing for a new author, and further down it removes the message alpha
  // already has.
  SetOwnChallengeMessage(u"beta", u"");
  ASSERT_EQ(gServerMessages.size(), 1);
  EXPECT_EQ(gServerMessages[0].text, u"second");
  EXPECT_EQ(gServerMessages[0].turn, 0);
  SetOwnChallengeMessage(u"alpha", u"");
  EXPECT_TRUE(gServerMessages.empty());
}

TEST_F(MiscDataTest, AThirdMessageOfATurnReplacesTheLast) {
  gServerAccount.userName = u"alpha";
  gGame.turn = 3;
  AddTurnMessage(u"one");
  // Empty text is ignored and does not use up one of the turn's two places, so "three" replaces
  // "two".
  AddTurnMessage(u"");
  AddTurnMessage(u"two");
  AddTurnMessage(u"three");
  ASSERT_EQ(gServerMessages.size(), 2);
  EXPECT_EQ(gServerMessages[1].text, u"three");
  EXPECT_EQ(gServerMessages[1].turn, 3);
  EXPECT_EQ(gServerMessages[1].flag, 1);
  // The fixture does not reset the account, so the name would otherwise reach later tests.
  gServerAccount = {};
}

}  // namespace
}  // namespace qv
