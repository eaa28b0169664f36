/*
 * Builds the client's copies of challenges and games from the JSON of the server's lists. Each
 * constructor first lets ReadShared fill the common fields and the players, then reads the fields
 * of its own kind. The player type is a template argument, so one reader serves both kinds of
 * game.
 */
#include "net/server_records.h"

#include <algorithm>

#include "net/json_fields.h"

namespace qv {

ChallengePlayer::ChallengePlayer(const web::json::value& json) {
  userId = JsonGetInt(json, "UserID");
  side = JsonGetInt(json, "SideNum");
  joinTime = JsonGetString(json, "JoinDateTime");
  userName = JsonGetString(json, "Username");
  // Kept in base64 here, whereas ReadShared decodes the game's own data.
  miscData = JsonGetString(json, "MiscDataB64");
  nextPlayer = JsonGetBool(json, "NextPlayer");
  challenger = JsonGetBool(json, "IsChallenger");
}

InstancePlayer::InstancePlayer(const web::json::value& json) {
  side = JsonGetInt(json, "SideNum");
  userId = JsonGetInt(json, "UserID");
  status = JsonGetInt(json, "Status");
  playingStatus = JsonGetInt(json, "PlayingStatus");
  lastPlay = JsonGetString(json, "LastPlayDateTime");
  userName = JsonGetString(json, "Username");
  miscData = JsonGetString(json, "MiscDataB64");
  viewed = JsonGetBool(json, "InstanceViewed");
}

// The result 0 means either the first side or no such player; HasPlayer tells the two apart.
int ServerGame::SideOfUser(int userId) const {
  const auto found = std::ranges::find(players, userId, [](const auto& player) { return player->userId; });
  return found == players.end() ? 0 : (*found)->side;
}

bool ServerGame::HasPlayer(int userId) const {
  return std::ranges::any_of(players, [userId](const auto& player) { return player->userId == userId; });
}

// Players are stored as pointers to their base class, so an InstancePlayer still answers Status
// with its own value through the virtual call.
template <class Player>
void ServerGame::ReadShared(const web::json::value& json) {
  challengeId = JsonGetInt(json, "ChallengeID");
  parentProductId = JsonGetInt(json, "ParentProductID");
  sides = JsonGetInt(json, "SidesNum");
  type = JsonGetInt(json, "Type");
  requiredProductId = JsonGetInt(json, "RequiredProductID");
  status = JsonGetInt(json, "Status");
  stepTimeLimit = JsonGetInt(json, "StepMaxTime");
  title = JsonGetString(json, "Title");
  miscData = JsonGetB64Data(json, "MiscDataB64");
  created = JsonGetDateTime(json, "CreatedDateTime");
  started = JsonGetDateTime(json, "StartDateTime");
  finished = JsonGetDateTime(json, "FinishDateTime");
  paired = JsonGetBool(json, "Paired");
  // A record without a player array keeps an empty list instead of throwing.
  if (!json.is_object() || !json.has_array_field("Players")) return;
  for (const web::json::value& player : json.at("Players").as_array()) {
    players.push_back(std::make_shared<Player>(player));
  }
}

GameChallenge::GameChallenge(const web::json::value& json) {
  ReadShared<ChallengePlayer>(json);
  playersWanted = JsonGetInt(json, "PlayersNum");
  isPrivate = JsonGetBool(json, "Private");
  quick = JsonGetBool(json, "Quick");
}

GameInstance::GameInstance(const web::json::value& json) {
  ReadShared<InstancePlayer>(json);
  // Part of the key together with challengeId: challenge 12 with instance 345 gives 12 * 100000 +
  // 345 = 1200345.
  instanceId = JsonGetInt(json, "InstanceID");
  stepNum = JsonGetInt(json, "StepNum");
  lastPlay = JsonGetDateTime(json, "LastPlayDateTime");
  stepTimeout = JsonGetDateTime(json, "StepTimeoutDateTime");
}

}  // namespace qv
