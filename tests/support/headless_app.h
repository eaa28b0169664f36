#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "platform/headless.h"
#include "support/temp_game_folder.h"

namespace qv {

// Scripts Return for the next text prompt, however long that takes to open.
void ScriptAcceptedPrompt();
// Types each answer, then Return, once a prompt is up, however long that takes.
void ScriptAnswers(std::vector<std::u16string> answers);

// The whole program without a display, on a virtual clock, in a game folder of its own:
//
//   HeadlessApp app;
//   app.Start();
//   platform::ScriptClick({640, 300});
//   app.RunScript();
//
// Script the answers to a prompt or a question before the input that opens it runs. A modal loop that outlasts the
// script throws platform::ScriptExhausted.
class HeadlessApp {
 public:
  // The folder starts as a copy of `gameFolder`, or else with just a font for every FONT_ id.
  explicit HeadlessApp(const std::string& gameFolder = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  const TempGameFolder& folder() const { return folder_; }

  // Starts up as far as the main menu, with the random numbers seeded; throws what went wrong.
  void Start(const std::string& commandLine = {});
  // Starts up in the built game folder, and goes straight to the map of a scenario (see built_scenarios.h).
  void StartScenario(std::string_view name);
  // Shuts down; Start may follow again.
  void Stop();

  // Each returns early if the program quits.
  void Tick(int ticks = 1);
  // Ticks until the script has been delivered and acted on.
  void RunScript();

 private:
  TempGameFolder folder_;
  std::optional<MainLoop> loop_;
};

}  // namespace qv
