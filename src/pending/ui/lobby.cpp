// Stands in for the multiplayer client.

#include "ui/lobby/lobby.h"
#include "pending/ui/unavailable.h"

namespace qv {

namespace {

// Serves as the subject of the notice, so the lobby window reads "Multiplayer is not available in
// this version."
constexpr std::u16string_view kMultiplayer = u"Multiplayer";

}  // namespace

void OpenLobby() { SayUnavailable(kMultiplayer); }
void OpenLobbyGameView() { SayUnavailable(kMultiplayer); }
void OpenLobbyChallengeView() { SayUnavailable(kMultiplayer); }
void BuildLobbyWindow(int window) { BuildUnavailableScreen(window, kMultiplayer); }
void DrawLobbyWindow(int window) { DrawUnavailableScreen(window); }

// Null means that no server game is current, so callers must test for it.
ServerGame* CurrentServerGame() { return nullptr; }
std::u16string SignedInUserName() { return {}; }
void AddServerGameMessage(std::u16string_view) {}
// Shows the notice whatever the two flags say; no turn is sent.
void UploadTurnToServer(bool, bool) { SayUnavailable(kMultiplayer); }

}  // namespace qv
