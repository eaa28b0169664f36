#pragma once

#include <string>
#include <string_view>

// The multiplayer server as the game's screens see it.

namespace qv {

class ServerGame;

// From the main menu: the sign-in form, once the server has been found.
void OpenLobby();
// From the map of a server game: that game's view.
void OpenLobbyGameView();
// From the scenario list, once a scenario has been picked: the terms of a new challenge.
void OpenLobbyChallengeView();
void BuildLobbyWindow(int window);
void DrawLobbyWindow(int window);

// The server game in play, as the server last listed it; null when there is none.
const ServerGame* CurrentServerGame();
std::u16string SignedInUserName();
// As the signed-in player's message of this turn.
void AddServerGameMessage(std::u16string_view text);
// Saves the game and sends it to the server, passing the turn to the opponent or keeping it.
void UploadTurnToServer(bool passTurn, bool gameOver);

}  // namespace qv
