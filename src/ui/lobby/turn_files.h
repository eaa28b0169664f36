#pragma once

#include <string>

// A server game is played as a sequence of turn files: the side whose turn ends saves the game and uploads it, the
// next player downloads it from the lobby and loads it like a saved game.

namespace qv {

// Runs the lobby's "downloading game" of the game selected in it. On success the game is loaded and the map open.
void DownloadSelectedGame();
// Loads the scenario picked for a new challenge and saves it as the file that the challenge carries, whose path
// becomes the picked one. Throws with the player's message on failure.
void LoadScenarioForChallenge();
// The temporary save that a new challenge carries.
std::string ChallengeSavePath();

}  // namespace qv
