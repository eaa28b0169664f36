/*
 * Builds records from JSON literals and checks their keys, their vacant sides and how unexpected
 * members are read. The filters then run on a client whose list is filled by hand, so no server is
 * needed. The last test covers the copy from wide to one-byte text.
 */
#include "net/server_records.h"

#include <gtest/gtest.h>

#include "net/server_client.h"

namespace qv {
namespace {

using web::json::value;

value Parse(const char* text) { return value::parse(text); }

TEST(ServerRecords, KeysTellChallengesAndGamesApart) {
  // A challenge's key is its own number; a game's is 12 * 100000 + 3.
  EXPECT_EQ(GameChallenge(Parse(R"({"ChallengeID": 12})")).Key(), 12);
  EXPECT_EQ(GameInstance(Parse(R"({"ChallengeID": 12, "InstanceID": 3})")).Key(), 1200003);
}

// A vacant side takes both status 2 and fewer players than SidesNum. The third case lacks a player
// too, but has status 1.
TEST(ServerRecords, AGameEndedWithASideEmptyWasResigned) {
  struct Case {
    const char* json;
    bool vacant;
  };
  for (const Case& test : {
           Case{R"({"Status": 2, "SidesNum": 2, "Players": [{"UserID": 1}]})", true},
           Case{R"({"Status": 2, "SidesNum": 2, "Players": [{"UserID": 1}, {"UserID": 2}]})", false},
           Case{R"({"Status": 1, "SidesNum": 2, "Players": [{"UserID": 1}]})", false},
       }) {
    EXPECT_EQ(GameInstance(Parse(test.json)).HasVacantSide(), test.vacant) << test.json;
  }
}

// A string or a fraction in place of a whole number reads as 0, and null as no players. In the
// times the T becomes a blank, the offset +02:00 is cut without shifting the hour, and a Z stays.
// Broken base64 throws instead.
TEST(ServerRecords, MembersOfTheWrongTypeReadAsNothing) {
  const GameInstance game(Parse(R"({"Status": "2", "StepNum": 2.5, "Players": null,
      "CreatedDateTime": "2021-04-02T17:05:00+02:00", "StartDateTime": "2021-04-02T17:05:00Z"})"));
  EXPECT_EQ(game.status, 0);
  EXPECT_EQ(game.stepNum, 0);
  EXPECT_TRUE(game.players.empty());
  EXPECT_EQ(game.created, u"2021-04-02 17:05:00");
  EXPECT_EQ(game.started, u"2021-04-02 17:05:00Z");
  EXPECT_ANY_THROW(GameChallenge(Parse(R"({"MiscDataB64": "not base64!"})")));
}

TEST(ServerRecords, FiltersSortByWhoTakesPart) {
  ServerClient_c client;
  client.userId = 10;
  // Challenge 3 has status 1 and belongs in neither challenge list; 4 names no players and counts
  // as open.
  for (const char* challenge :
       {R"({"ChallengeID": 1, "Status": 0, "Players": [{"UserID": 10}]})",
        R"({"ChallengeID": 2, "Status": 0, "Players": [{"UserID": 20}]})",
        R"({"ChallengeID": 3, "Status": 1, "Players": [{"UserID": 10}]})", R"({"ChallengeID": 4, "Status": 0})"}) {
    client.games.push_back(std::make_shared<GameChallenge>(Parse(challenge)));
  }
  client.games.push_back(std::make_shared<GameInstance>(
      Parse(R"({"ChallengeID": 1, "InstanceID": 1, "Status": 2, "Players": [{"UserID": 10}]})")));

  const auto keys = [](const ServerGameList& games) {
    std::vector<int> keys;
    for (const auto& game : games) keys.push_back(game->Key());
    return keys;
  };
  ServerGameList mine, open, games;
  client.ListMyChallenges(mine);
  client.ListOpenChallenges(open);
  client.ListMyGames(games);
  EXPECT_EQ(keys(mine), std::vector<int>{1});
  EXPECT_EQ(keys(open), (std::vector<int>{2, 4}));
  EXPECT_EQ(keys(games), std::vector<int>{100001});
  EXPECT_EQ(client.FindServerGameByKey(100001), client.games.back());
  EXPECT_EQ(client.FindServerGameByKey(5), nullptr);
}

TEST(ServerRecords, NarrowCopyRefusesWhatOneByteCannotHold) {
  EXPECT_EQ(WideToNarrowCopy(u"caf\u00e9"), "caf\xE9");
  // One character that does not fit empties the whole result, not just its own place.
  EXPECT_EQ(WideToNarrowCopy(u"caf\u20ac"), "");
}

}  // namespace
}  // namespace qv
