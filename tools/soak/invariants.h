#pragma once

// What must hold of the records whenever a side's turn has ended.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dates.h"
#include "game/data/ids.h"

namespace qv::soak {

// The figures that never go backwards, taken when the invariants were last checked.
struct Progress {
  Side initiative = 0;
  std::vector<std::int64_t> runningTotals;  // these never fall
};

// The figures that the state after the end of a turn is compared with, taken just before it ends.
struct TurnSnapshot {
  Side side = 0;
  int turn = 0;
  Date date{};
  bool gameOver = false;
  std::vector<int> fortPoints;
};

Progress TakeProgress();
TurnSnapshot TakeTurnSnapshot();

// A line for each invariant that the game breaks, given how it stood just before the turn was ended and at the
// last check.
std::vector<std::string> FindBreaches(const TurnSnapshot& before, const Progress& lastChecked);

// The same for the invariants that hold of any state: those of the data that a game starts from.
std::vector<std::string> FindBreachesAtStart();

// A hash of everything that a save holds.
std::uint64_t StateChecksum();

}  // namespace qv::soak
