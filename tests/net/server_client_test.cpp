/*
 * Runs the client against a local server and checks both what it sends and what it makes of the
 * replies. A test registers a canned reply for a method and path, calls the client, then reads the
 * last request the server received. Where the client has to work out a side number it takes it
 * from its own list of games, so those tests fill the list first. Failures come out as exceptions.
 */
#include "net/server_client.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/unicode.h"
#include "net/payload.h"
#include "platform/files/files.h"
#include "support/loopback_server.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

using testing::CannedReply;
using testing::LoopbackServer;
using web::json::value;

value Object(std::initializer_list<std::pair<std::string, value>> members) {
  value object = value::object();
  for (const auto& [key, member] : members) object[key] = member;
  return object;
}

value Players(std::initializer_list<std::pair<int, int>> userAndSide) {
  value players = value::array();
  int index = 0;
  // Assigning one past the end makes the JSON array grow; with no players the result is still an
  // array, not null.
  for (const auto& [user, side] : userAndSide) players[index++] = Object({{"UserID", user}, {"SideNum", side}});
  return players;
}

// The client finds the game under challenge * 100000 + instance, so challenge 5 with instance 3
// has the key 500003.
value Instance(int challenge, int instance, value players, int stepNum = 0) {
  return Object({{"ChallengeID", challenge},
                 {"InstanceID", instance},
                 {"Status", 0},
                 {"SidesNum", 2},
                 {"StepNum", stepNum},
                 {"Players", std::move(players)}});
}

value Challenge(int id, value players, int status = 0) {
  return Object({{"ChallengeID", id}, {"Status", status}, {"Players", std::move(players)}});
}

// The server is declared before the client, so it exists when the constructor body asks for its
// address, and it outlives the client. The client starts as user 10 with a token; a test that
// needs another user or no token changes that before its first call.
class ServerClientTest : public ::testing::Test {
 protected:
  ServerClientTest() {
    client.baseAddress = server.Address();
    client.userId = 10;
    client.loginToken = u"secret-token";
  }

  // The client's list as the server would give it.
  void List(value challenges, value instances) {
    server.Route("GET", "/ws/challenges/list", CannedReply::Result(std::move(challenges)));
    server.Route("GET", "/ws/instances/list", CannedReply::Result(std::move(instances)));
    client.RefreshLists();
  }

  value LastBody() const { return server.Requests().back().body; }

  LoopbackServer server;
  ServerClient_c client;
};

// The error code in the body outranks the HTTP status: code 0 with status 500 succeeds, code 7
// throws its own message, percent sign included. A reply with no body gives the general message.
// The last message has a euro sign, which one byte cannot hold, so the exception's text is empty.
TEST_F(ServerClientTest, ErrorBlockDecidesWhateverTheStatus) {
  struct Case {
    CannedReply reply;
    const char* error;  // null for success
  };
  const Case cases[] = {
      {{200, "", ""}, "Unable to contact server!"},
      {{200, "application/json", ""}, "Unable to contact server!"},
      {CannedReply::Result(value::object()), nullptr},
      {CannedReply::Error(0, "fine", 500), nullptr},
      {CannedReply::Error(7, "Wrong password 100%d", 401), "Wrong password 100%d"},
      {CannedReply::Error(7,
                          "Stra\xC3\x9F"
                          "e \xE2\x82\xAC"),
       ""},
  };
  for (const Case& test : cases) {
    server.Route("GET", "/ws/about/gameversion/335", test.reply);
    try {
      client.GetGameVersion();
      EXPECT_EQ(test.error, nullptr) << test.reply.body;
    } catch (const std::exception& error) {
      ASSERT_NE(test.error, nullptr) << error.what();
      EXPECT_STREQ(error.what(), test.error);
    }
  }
}

TEST_F(ServerClientTest, DirectoryNamesTheServersHost) {
  client.directoryAddress = server.Address("/ws/domains/list/");
  server.Route("GET", "/ws/domains/list/2/335", CannedReply::Result(value::array()));
  EXPECT_ANY_THROW(client.ResolveBaseUrl());

  value hosts = value::array();
  hosts[0] = Object({{"FQDN", value::string("play.example.test")}});
  server.Route("GET", "/ws/domains/list/2/335", CannedReply::Result(hosts));
  client.ResolveBaseUrl();
  // Only the host name comes from the directory; the scheme and the /ws path are added to it.
  EXPECT_EQ(client.baseAddress, u"https://play.example.test/ws");
  // The fixture has set a token by now, yet the request to the directory must not carry it.
  EXPECT_FALSE(server.Requests().back().HasHeader("x-auth-token"));
}

TEST_F(ServerClientTest, SignInKeepsTheTokenForLaterCalls) {
  // Cleared so that the token seen after the login can only be the one from the reply.
  client.loginToken.clear();
  server.Route(
      "POST", "/ws/authentication/login",
      CannedReply::Result(
          Object({{"Token", value::string("t-77")}, {"ExpirationDate", value::string("2030-01-01")}, {"UserID", 77}})));
  client.Login(u"alpha", u"pass word");
  EXPECT_EQ(client.userId, 77);
  EXPECT_EQ(client.loginToken, u"t-77");
  const testing::ReceivedRequest login = server.Requests().back();
  EXPECT_FALSE(login.HasHeader("x-auth-token"));
  EXPECT_EQ(login.headers.at("content-type"), "application/json");
  EXPECT_EQ(login.body.at("Login").as_string(), "alpha");
  EXPECT_EQ(login.body.at("Password").as_string(), "pass word");
  EXPECT_EQ(login.body.at("GameID").as_string(), "335");
  EXPECT_EQ(login.body.at("OverrideGameID").as_integer(), 0);
  EXPECT_FALSE(login.body.has_field("Email"));

  List(value::array(), value::array());
  EXPECT_EQ(server.Requests().back().headers.at("x-auth-token"), "t-77");

  client.Login(u"alpha", u"pass word", u"a@example.test");
  EXPECT_EQ(LastBody().at("Email").as_string(), "a@example.test");
}

TEST_F(ServerClientTest, RefreshPutsChallengesFirstAndListCallsAppend) {
  value challenges = value::array();
  for (int id = 1; id <= 3; ++id) challenges[id - 1] = Challenge(id, Players({}));
  value instances = value::array();
  instances[0] = Instance(1, 1, Players({}));
  instances[1] = Instance(2, 4, Players({}));
  List(challenges, instances);
  // The three challenges take places 0 to 2 and the two instances follow; the last key is 2 *
  // 100000 + 4.
  ASSERT_EQ(client.games.size(), 5u);
  EXPECT_EQ(client.games[2]->Key(), 3);
  EXPECT_EQ(client.games[4]->Key(), 200004);

  client.ListChallenges();
  client.ListInstances();
  // The single calls append without looking for duplicates: 5 + 3 + 2. The refresh below empties
  // the list first and is back at 5.
  EXPECT_EQ(client.games.size(), 10u);
  client.RefreshLists();
  EXPECT_EQ(client.games.size(), 5u);

  // A list with one entry that cannot be read adds none of them.
  challenges[2]["MiscDataB64"] = value::string("not base64!");
  server.Route("GET", "/ws/challenges/list", CannedReply::Result(challenges));
  EXPECT_ANY_THROW(client.ListChallenges());
  // The first two entries can be read, so adding records one by one as they are parsed would give
  // 7 here.
  EXPECT_EQ(client.games.size(), 5u);
}

TEST_F(ServerClientTest, ChallengeBodyCarriesAPasswordOnlyWhenOneWasTyped) {
  TempGameFolder folder;
  challengeRequest_s request;
  request.title = u"Drive on Smolensk";
  request.challengerSide = 1;
  request.miscData = u"abc";
  request.scenarioFile = folder.Write("dat/save/$srvTemp.sav", "SAVE");
  server.Route("POST", "/ws/challenges/create", CannedReply::Result(value::object()));

  client.CreateChallenge(request);
  value body = LastBody();
  EXPECT_FALSE(body.has_field("ChallengePassword"));
  EXPECT_EQ(body.at("FileB64").as_string(), "U0FWRQ==");
  EXPECT_EQ(body.at("ProductID").as_integer(), 335);
  EXPECT_EQ(body.at("ChallengerSide").as_integer(), 1);
  EXPECT_EQ(body.at("UserMiscDataB64").as_string(), "");
  std::u16string misc;
  DecodeB64Payload(FromUtf8(body.at("MiscDataB64").as_string()), misc);
  EXPECT_EQ(misc, u"abc");

  request.challengePassword = u"open sesame";
  client.CreateChallenge(request);
  EXPECT_EQ(LastBody().at("ChallengePassword").as_string(), "open sesame");

  request.scenarioFile = folder.path() + "/missing.sav";
  // The count of requests shows that a missing scenario file is noticed before anything is sent.
  const std::size_t sent = server.Requests().size();
  EXPECT_ANY_THROW(client.CreateChallenge(request));
  EXPECT_EQ(server.Requests().size(), sent);
}

// Accepting sends the side it is given. Leaving has no such argument and finds the side in the
// listed challenge, where user 10 holds side 1; challenge 13 is not listed, so leaving it throws
// and sends nothing.
TEST_F(ServerClientTest, ChallengeCallsNameTheSides) {
  value challenges = value::array();
  challenges[0] = Challenge(12, Players({{10, 1}}));
  List(challenges, value::array());
  server.Route("POST", "/ws/challenges/accept", CannedReply::Result(value::object()));
  server.Route("POST", "/ws/challenges/leave", CannedReply::Result(value::object()));

  client.AcceptChallenge(12, 1, u"", u"");
  EXPECT_EQ(LastBody().at("SideNum").as_integer(), 1);
  EXPECT_EQ(LastBody().at("Password").as_string(), "");
  EXPECT_EQ(LastBody().at("UserMiscDataB64").as_string(), "");
  client.LeaveChallenge(12);
  EXPECT_EQ(LastBody().at("ChallengeID").as_integer(), 12);
  EXPECT_EQ(LastBody().at("SideNum").as_integer(), 1);

  const std::size_t sent = server.Requests().size();
  try {
    client.LeaveChallenge(13);
    ADD_FAILURE();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Unable to find challenge!");
  }
  EXPECT_EQ(server.Requests().size(), sent);
}

// This side is that of the client's own user, 10, and the next side is looked up among the players
// by nextUserId. User 20 gives side 1, while user 99 is not in the game and gives side 0.
TEST_F(ServerClientTest, UploadNamesThisSideAndTheNext) {
  TempGameFolder folder;
  value instances = value::array();
  instances[0] = Instance(5, 3, Players({{10, 0}, {20, 1}}), 7);
  List(value::array(), instances);
  server.Route("POST", "/ws/instances/file/upload/igougo", CannedReply::Result(value::object()));

  struct Case {
    int nextUser, thisSide, nextSide;
  };
  for (const Case test : {Case{20, 0, 1}, Case{10, 0, 0}, Case{99, 0, 0}}) {
    turnUpload_s upload;
    upload.gameKey = 500003;
    upload.nextUserId = test.nextUser;
    upload.turnFile = folder.Write("dat/scen/$$temp$$.srv", "TURN");
    client.UploadTurnFile(upload);
    const value body = LastBody();
    EXPECT_EQ(body.at("InstanceID").as_integer(), 3);
    EXPECT_EQ(body.at("ThisSideNum").as_integer(), test.thisSide);
    EXPECT_EQ(body.at("NextUserID").as_integer(), test.nextUser);
    EXPECT_EQ(body.at("NextSideNum").as_integer(), test.nextSide);
    EXPECT_EQ(body.at("StepNum").as_integer(), 7);
    EXPECT_FALSE(body.at("SkipNotification").as_bool());
    EXPECT_FALSE(body.at("GameOver").as_bool());
    EXPECT_EQ(body.at("FileB64").as_string(), "VFVSTg==");
  }

  // Key 1 belongs to no listed game. No turn file is set either, and the message shows that the
  // lookup is what stops the upload.
  turnUpload_s lost;
  lost.gameKey = 1;
  try {
    client.UploadTurnFile(lost);
    ADD_FAILURE();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Unable to find game!");
  }
}

TEST_F(ServerClientTest, LeavingAGamePassesItToOneself) {
  // The client finds its side by its user number, so this must precede the call: user 20 holds
  // side 1, and the same user and side are sent as the next ones.
  client.userId = 20;
  value instances = value::array();
  instances[0] = Instance(5, 3, Players({{10, 0}, {20, 1}}));
  List(value::array(), instances);
  server.Route("POST", "/ws/instances/leave/igougo", CannedReply::Result(value::object()));
  client.LeaveInstance(500003);
  const value body = LastBody();
  EXPECT_EQ(body.at("ThisSideNum").as_integer(), 1);
  EXPECT_EQ(body.at("NextUserID").as_integer(), 20);
  EXPECT_EQ(body.at("NextSideNum").as_integer(), 1);
}

TEST_F(ServerClientTest, DownloadWritesTheTurnFile) {
  TempGameFolder folder;
  value instances = value::array();
  instances[0] = Instance(5, 42, Players({{10, 0}}));
  List(value::array(), instances);
  const std::string path = folder.path() + "/dat/scen/$$temp$$.tmp";
  // Made beforehand, so that a missing file after the first download cannot be put down to a
  // missing folder.
  std::filesystem::create_directories(folder.path() + "/dat/scen");

  // The path carries the instance number alone, the 42 in key 500042.
  server.Route("GET", "/ws/instances/files/igougo/42", CannedReply::Result(value::object()));
  EXPECT_ANY_THROW(client.DownloadTurnFile(500042, path));
  EXPECT_FALSE(platform::FileExists(path));

  server.Route("GET", "/ws/instances/files/igougo/42",
               CannedReply::Result(Object({{"FileB64", value::string("VFVSTg==")}})));
  client.DownloadTurnFile(500042, path);
  EXPECT_EQ(platform::ReadTextFile(path).value_or(""), "TURN");
}

}  // namespace
}  // namespace qv
