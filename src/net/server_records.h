#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cpprest/json.h>

// The server's challenges (offers of a game that wait for an opponent) and game instances (games under way or
// ended), as read from its lists. They are copies, replaced by every refresh and never sent back.

namespace qv {

class SrvPlayer {
 public:
  virtual ~SrvPlayer() = default;
  virtual int Status() const { return 0; }
  virtual int PlayingStatus() const { return 0; }

  int userId = 0;
  int side = 0;  // 0 for the first side, 1 for the second: the game's side minus 1
  std::u16string userName;
  std::u16string miscData;  // as received
};

class ChallengePlayer : public SrvPlayer {
 public:
  explicit ChallengePlayer(const web::json::value& json);

  std::u16string joinTime;
  bool nextPlayer = false;
  bool challenger = false;
};

class InstancePlayer : public SrvPlayer {
 public:
  explicit InstancePlayer(const web::json::value& json);
  int Status() const override { return status; }
  int PlayingStatus() const override { return playingStatus; }

  int status = 0;
  int playingStatus = 0;
  std::u16string lastPlay;
  bool viewed = false;
};

using SrvPlayerList = std::vector<std::shared_ptr<SrvPlayer>>;

class ServerGame {
 public:
  virtual ~ServerGame() = default;
  virtual int InstanceId() const = 0;
  // Unique in the client's list.
  virtual int Key() const = 0;
  virtual bool IsPrivate() const = 0;
  virtual bool HasVacantSide() const = 0;
  virtual std::u16string LastPlayText() const = 0;
  virtual int StepNum() const = 0;

  // The side (0 or 1) of the first player with this user id; 0 when none has it.
  int SideOfUser(int userId) const;
  bool HasPlayer(int userId) const;

  int challengeId = 0;
  int parentProductId = 0;
  int sides = 0;
  int type = 0;
  int requiredProductId = 0;
  int status = 0;
  int stepTimeLimit = 0;
  int playersWanted = 0;  // challenges only
  std::u16string title;
  std::u16string miscData;  // decoded
  std::u16string created;
  std::u16string started;
  std::u16string finished;
  bool paired = false;
  SrvPlayerList players;

 protected:
  // The fields that a challenge and a game instance share, and their players.
  template <class Player>
  void ReadShared(const web::json::value& json);
};

class GameChallenge : public ServerGame {
 public:
  explicit GameChallenge(const web::json::value& json);
  int InstanceId() const override { return 0; }
  int Key() const override { return challengeId; }
  bool IsPrivate() const override { return isPrivate; }
  bool HasVacantSide() const override { return false; }
  std::u16string LastPlayText() const override { return {}; }
  int StepNum() const override { return 0; }

  bool isPrivate = false;
  bool quick = false;
};

class GameInstance : public ServerGame {
 public:
  explicit GameInstance(const web::json::value& json);
  int InstanceId() const override { return instanceId; }
  int Key() const override { return challengeId * 100000 + instanceId; }
  bool IsPrivate() const override { return false; }
  // A game that ended with a side left empty: one player resigned.
  bool HasVacantSide() const override { return status == 2 && std::ssize(players) < sides; }
  std::u16string LastPlayText() const override { return lastPlay; }
  int StepNum() const override { return stepNum; }

  int instanceId = 0;
  int stepNum = 0;
  std::u16string lastPlay;
  std::u16string stepTimeout;
};

using ServerGameList = std::vector<std::shared_ptr<ServerGame>>;

}  // namespace qv
