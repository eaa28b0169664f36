#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ids.h"

// The multiplayer server as the game's screens see it.

namespace qv {

// From the main menu, on the sign-in form.
void OpenLobby();
// On the running game, or on the terms of a new challenge.
void OpenLobbyGameView();
void OpenLobbyChallengeView();
void BuildLobbyWindow(int window);
void DrawLobbyWindow(int window);

struct SrvPlayer {
  int userId = 0;
  Side side = 0;
  std::u16string name;
};

struct ServerGameMessage {
  std::int64_t time = 0;  // seconds since 1970
  std::u16string sender;
  std::u16string text;
  int turn = 0;
  bool isNew = false;
};

struct ServerGame {
  std::vector<SrvPlayer> players;
  std::vector<ServerGameMessage> messages;
};

// Null while the client holds none.
ServerGame* CurrentServerGame();
std::u16string SignedInUserName();
// As the signed-in player's message of this turn.
void AddServerGameMessage(std::u16string_view text);
void UploadTurnToServer(bool endOfTurn, bool gameOver);

}  // namespace qv
