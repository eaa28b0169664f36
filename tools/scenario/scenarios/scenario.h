#pragma once

#include <string>
#include <vector>

#include "scenario/content.h"

namespace qv {

// A row of scenarios/scenarios.txt, with the world that it is set in.
struct Scenario {
  const Content& content;
  const Row& settings;

  // A file of its own folder, as Content names it.
  std::string File(std::string_view name) const {
    return "scenarios/" + settings.Text("folder") + "/" + std::string(name);
  }
  std::vector<Row> Rows(std::string_view name) const { return content.Rows(File(name)); }
};

// Turns the bare world in the game's records into the scenario's first turn.
void BuildScenario(const Scenario& scenario);
// Saves the records, and the description, to the scenario folder of the game.
void WriteScenario(const Scenario& scenario);

}  // namespace qv
