#pragma once

#include <string>
#include <string_view>

#include "support/scripted_frontend.h"
#include "support/temp_game_folder.h"

// The scenarios that the build makes, for tests that need a real game. Build the target `game-folder` first.

namespace qv {

inline constexpr std::string_view kSmolenskScenario = "Drive on Smolensk";
inline constexpr std::string_view kCampaignScenario = "Eastern Front 1941-45";

// Gives the folder the built scenarios and theme, and links to the data files and the art, which it must not save over.
void LinkBuiltGameFolder(const TempGameFolder& folder);

// Starts the scenario of the game folder as its load screen does, with fixed random numbers, two human players and
// normal levels unless the default options are set. Throws if it cannot.
void StartBuiltScenario(std::string_view name, bool openMap);

// A scenario's first turn without any screen, for as long as this lives:
//
//   const StartedScenario game(kSmolenskScenario);
//
// With the screens, use HeadlessApp::StartScenario.
class StartedScenario {
 public:
  explicit StartedScenario(std::string_view name);
  ~StartedScenario();

  const TempGameFolder folder;
  ScriptedFrontend frontend;
};

// Undoes what StartBuiltScenario leaves behind.
void ForgetStartedScenario();

}  // namespace qv
