// Plays a scenario without a window, checks the invariants after each side's turn and prints a JSON line for it.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/events/game_event.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/save/container.h"
#include "game/save/random_streams.h"
#include "game/save/save_commands.h"
#include "game/turn/turn_machine.h"
#include "soak/invariants.h"
#include "soak/operation_checks.h"
#include "soak/play_on.h"
#include "soak/reload_check.h"
#include "soak/test_player.h"

namespace qv::soak {
namespace {

constexpr int kBreachesShown = 20;

constexpr char kUsage[] =
    "Usage: quorvane-soak SCENARIO --turns N --seed S [--save FILE] [--reload] [--play-on]\n"
    "  --reload   save and load the game after each side's turn\n"
    "  --play-on  set aside the dated sudden victory and Axis sudden loss levels, so that only the last turn,\n"
    "             the fall of Berlin or the Soviet test of 1945 ends the game";
// Where each turn is saved and loaded again, in the game folder: a file of each run's own, so that runs can share
// the folder.
std::string ReloadFile() { return "soak-reload-" + std::to_string(getpid()) + ".sav"; }

struct Options {
  std::string_view scenario;
  std::uint32_t turns = 1;
  std::uint32_t seed = 1;
  std::string_view saveFile;
  bool reload = false;  // save and load after each side's turn
  bool playOn = false;  // no dated sudden victory or loss
};

bool ParseNumber(std::string_view text, std::uint32_t& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

std::optional<Options> ParseOptions(std::span<char*> words) {
  if (words.empty()) return std::nullopt;
  Options options{words[0]};
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view name = words[i];
    if (name == "--reload") {
      options.reload = true;
      continue;
    }
    if (name == "--play-on") {
      options.playOn = true;
      continue;
    }
    if (i + 1 == words.size()) return std::nullopt;
    const std::string_view value = words[++i];
    if (name == "--save") {
      options.saveFile = value;
    } else if ((name != "--turns" && name != "--seed") ||
               !ParseNumber(value, name == "--turns" ? options.turns : options.seed)) {
      return std::nullopt;
    }
  }
  return options;
}

int CountUnitsInPlay() {
  return static_cast<int>(std::ranges::count_if(gUnits, [](const unit_s& u) { return u.type > 0 && u.delay == 0; }));
}

bool ReportBreaches(const std::vector<std::string>& breaches) {
  for (int i = 0; i < std::min<int>(std::ssize(breaches), kBreachesShown); ++i) {
    std::fprintf(stderr, "Breach: %s\n", breaches[i].c_str());
  }
  return breaches.empty();
}

// False when an invariant is broken. `progress` is what was checked last, and becomes what is checked now.
bool PlaySideTurn(TestPlayer& player, OperationChecks& checks, Progress& progress, const std::string& reloadFile) {
  const int battles = player.PlayTurn();
  const TurnSnapshot before = TakeTurnSnapshot();
  const auto start = std::chrono::steady_clock::now();
  if (!gGame.gameOver) EndTurnAtOnce();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

  std::printf(
      R"({"turn": %d, "side": %d, "units": %d, "battles": %d, "logistics_ms": %d, "checksum": "%016)" PRIx64 "\"}\n",
      before.turn, before.side, CountUnitsInPlay(), battles, static_cast<int>(elapsed.count()), StateChecksum());
  std::fflush(stdout);

  std::vector<std::string> breaches = FindBreaches(before, progress);
  progress = TakeProgress();
  std::ranges::move(checks.TakeBreaches(), std::back_inserter(breaches));
  // A game that is over is not played on, and its last logistics phase, whose work loading repeats, never ran.
  if (!reloadFile.empty() && !gGame.gameOver) {
    for (std::string& line : SaveAndReload(reloadFile)) breaches.push_back("reloading: " + std::move(line));
  }
  return ReportBreaches(breaches);
}

void ReportEnd(const CheckedOperations& checked) {
  if (gGame.gameOver) {
    std::fprintf(stderr, "Game over on turn %d, %d-%02d-%02d, with result %d.\n", gGame.gameEndDate.turn,
                 gGame.gameEndDate.year, gGame.gameEndDate.month, gGame.gameEndDate.day, gGame.gameResult);
  }
  std::fprintf(
      stderr,
      "Checked %d exchanges of fire, %d break-downs (%d done), %d reorganisations and %d returns to the pools.\n",
      checked.fireRounds, checked.breakDowns, checked.unitsBrokenDown, checked.slotReorganizations,
      checked.poolReturns);
}

int Fail(const char* reason) {
  std::fprintf(stderr, "%s\n", reason);
  return EXIT_FAILURE;
}

int Run(const Options& options) {
  if (!FindGameFolder()) return Fail("Run this inside a game folder.");
  RegisterUnitAbbreviations();
  CreateRandomStreams();
  FixRandomSeed(options.seed);
  if (!StartScenario(FromUtf8(options.scenario))) return Fail("Can't start the scenario.");

  // The invariants are those of the rules alone: a scenario's events may set any record to anything.
  gGameEvents.clear();
  if (options.playOn) SetAsideDatedSuddenEnds();
  if (!ReportBreaches(FindBreachesAtStart())) return Fail("The scenario's data break the invariants.");

  TestPlayer player(options.seed);
  OperationChecks checks;
  const std::int64_t stopTurn = std::int64_t{gGame.turn} + options.turns;
  const std::string reloadFile = options.reload ? ReloadFile() : std::string();
  Progress progress = TakeProgress();
  bool sound = true;
  while (sound && !gGame.gameOver && gGame.turn < stopTurn) {
    sound = PlaySideTurn(player, checks, progress, reloadFile);
  }
  ReportEnd(checks.Checked());
  if (options.reload) std::remove(reloadFile.c_str());

  if (!options.saveFile.empty() && !SaveGameFile(options.saveFile)) return Fail("Can't write the save.");
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qv::soak

int main(int argc, char** argv) {
  const auto options = qv::soak::ParseOptions({argv + 1, argv + argc});
  if (!options) return qv::soak::Fail(qv::soak::kUsage);
  return qv::soak::Run(*options);
}
