#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/misc_data.h"

// What the lobby's views share while it is open.

namespace qv {

enum LobbyView : int {
  kLobbySignIn = 0,
  kLobbyRegister = 1,
  kLobbyGames = 2,
  kLobbyOwnChallenge = 3,
  kLobbyAcceptChallenge = 4,
  kLobbyCreateChallenge = 5,
  kLobbyServerGame = 6,
};

inline int gLobbyView = kLobbySignIn;
// The keys of the rows selected in the games view; 0 for none. Every successful operation clears them.
inline int gLobbySelectedChallenge = 0;
inline int gLobbySelectedOpenChallenge = 0;
inline int gLobbySelectedGame = 0;
// The background pictures by path; freed when the lobby closes.
inline std::map<std::u16string, int> gLobbyImages;
// Loaded once a run.
inline int gLobbyButtons = 0;
inline std::u16string gLobbyChallengePassword;
inline std::u16string gLobbyMessageText;
// The payload of the challenge or game that views 3, 4 and 6 show.
inline ChallengeGui gViewedGame;
// The games view's two switches.
inline bool gShowCompletedGames = true;
inline bool gShowResignedGames = false;

// The lobby's small command button.
inline constexpr int kLobbyButtonImage = 82005;

void ClearLobbySelections();
// Deletes the views, frees the pictures and closes the window.
void CloseLobby();
// Rebuilds the lobby window.
void RefreshLobby();

}  // namespace qv
