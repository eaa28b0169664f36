#pragma once

#include <memory>
#include <string>

// The lists of saved games and scenarios.

namespace qv {

struct game_s;

void BuildLoadGameWindow(int window);
void BuildSaveGameWindow(int window);
void BuildScenarioLoadWindow(int window);
void DrawLoadScreenWindow(int window);

// Makes the next of the three windows start afresh, with nothing selected.
void ResetLoadScreen();
// Leaves the list for the screen that it was opened from.
void ExitLoadScreen();

// The scenario list picks the scenario of a new server challenge.
inline bool gChallengeMode = false;

// The scenario that it picked.
struct ChallengeScenario {
  std::shared_ptr<const game_s> game;
  std::string path;
};
inline ChallengeScenario gChallengeGameRecord;

}  // namespace qv
