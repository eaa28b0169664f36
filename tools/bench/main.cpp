// Runs the benchmarks and then prints every figure that the game is held to beside its limit. Each figure is the best
// of the repetitions (--benchmark_repetitions). A run with twice the units of another run of the same benchmark also
// shows how many times as long it took, as the counter "times_half".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "whole_program.h"

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// For a figure that is shown for what it tells, without a limit.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// What the allocator and the game's growing records (the log, the metrics of each turn) may add once the game is
// under way. A leak of a few bytes per unit and turn would show as more.
constexpr double kGrowthLimitPct = 5;

// The key in best_: an argument of 4000 gives "StackRange/4000", a named one "MapHover/zoom:2000".
// The iteration count that the library adds to the full name is left out, so the names in
// PrintFigures stay valid when a benchmark changes its count.
std::string NameOf(const Run& run) {
  return run.run_name.args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + run.run_name.args;
}

// The time of one iteration. The multiplier is the number of units in a second, so 500
// microseconds give 500 * 1000 / 1,000,000 = 0.5 ms and benchmarks that report in different units
// can be compared.
double Milliseconds(const Run& run) {
  return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// The best time of each benchmark and the smallest value of each of its counters, over its repetitions.
struct Best {
  double ms = std::numeric_limits<double>::infinity();
  std::map<std::string, double> counters;
};

// ReportRuns gathers results in best_ while the benchmarks run, and Finalize prints the figures
// from it at the end. A figure whose benchmark did not run, for example because of a filter, gets
// no line and counts neither as held nor as missed.
class FiguresReporter : public benchmark::ConsoleReporter {
 public:
  explicit FiguresReporter(bool colored) : ConsoleReporter(colored ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    std::vector<Run> shown = reports;
    for (Run& run : shown) {
      // Aggregates such as the mean, and failed runs, are still shown on the console but must not
      // set a best value.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Best& best = best_[NameOf(run)];
      best.ms = std::min(best.ms, Milliseconds(run));
      for (const auto& [name, counter] : run.counters) {
        // emplace leaves an existing value alone and sets added to false, so later repetitions go
        // through std::min. The smallest counter may thus come from another repetition than the
        // best time.
        const auto [at, added] = best.counters.emplace(name, counter.value);
        if (!added) at->second = std::min(at->second, counter.value);
      }
      // After the loop over the counters, so that times_half stays out of best_.
      AddGrowth(run);
    }
    ConsoleReporter::ReportRuns(shown);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintFigures();
  }

 private:
  // For a run whose only argument is twice that of a run already made.
  void AddGrowth(Run& run) const {
    const std::string& args = run.run_name.args;
    // Turns away named arguments such as "zoom:8000" and several arguments joined by a slash, on
    // which the halving would make no sense.
    if (args.empty() || args.find_first_not_of("0123456789") != std::string::npos) return;
    // For "StackRange/8000" this looks up "StackRange/4000", which must have been reported
    // earlier. An argument of 8001 would also halve to 4000, so the next line turns odd ones away.
    const auto half = best_.find(run.run_name.function_name + "/" + std::to_string(std::stoll(args) / 2));
    if (half == best_.end() || std::stoll(args) % 2 != 0) return;
    run.counters["times_half"] = Milliseconds(run) / half->second.ms;
  }

  // Null when no run that counts had this name; the callers then print nothing.
  const Best* Find(const std::string& name) const {
    const auto at = best_.find(name);
    return at == best_.end() ? nullptr : &at->second;
  }

  void Line(const std::string& figure, const std::string& source, const char* unit, double value, double limit) {
    std::printf("%-60s %-44s %9.2f %-2s", figure.c_str(), source.c_str(), value, unit);
    if (limit == kNoLimit) {
      std::printf(" %8s\n", "-");
      return;
    }
    // A value equal to the limit is held, which lets a limit of 0 mean "none at all".
    const bool held = value <= limit;
    std::printf(" %8.2f  %s\n", limit, held ? "held" : "MISSED");
    ++(held ? held_ : missed_);
  }

  void Time(const std::string& figure, const std::string& name, double limit) {
    if (const Best* best = Find(name)) Line(figure, name, "ms", best->ms, limit);
  }

  void Counter(const std::string& figure, const std::string& name, const std::string& counter, double limit,
               const char* unit = "x") {
    const Best* best = Find(name);
    // A benchmark may have run without setting the counter, and at() would throw on it.
    if (best == nullptr || !best->counters.contains(counter)) return;
    Line(figure, name + " " + counter, unit, best->counters.at(counter), limit);
  }

  // Divides two best times, so both benchmarks must have run. With 8 ms for "StackRange/8000" and
  // 4 ms for "StackRange/4000" it prints 2.00 beside "StackRange/8000 / 4000".
  void Growth(const std::string& figure, const std::string& larger, const std::string& smaller, double limit) {
    const Best* big = Find(larger);
    const Best* small = Find(smaller);
    if (big != nullptr && small != nullptr)
      Line(figure, larger + " / " + smaller.substr(smaller.rfind('/') + 1), "x", big->ms / small->ms, limit);
  }

  // The slowest of the benchmarks whose names begin so.
  void Slowest(const std::string& figure, const std::string& prefix, double limit) {
    const std::pair<const std::string, Best>* slowest = nullptr;
    for (const auto& entry : best_) {
      if (entry.first.starts_with(prefix) && (slowest == nullptr || entry.second.ms > slowest->second.ms)) {
        slowest = &entry;
      }
    }
    if (slowest != nullptr) Line(figure, slowest->first, "ms", slowest->second.ms, limit);
  }

  void PrintFigures() {
    std::printf("\n%-60s %-44s %12s %8s\n", "Figure, the best of the repetitions", "benchmark", "measured", "limit");
    Counter("Save: writing the campaign, times zlib level 9", "SaveTheCampaign", "times_zlib", 1.25);
    Counter("Save: reading the campaign, times plain inflation", "ReadTheCampaignSave", "times_zlib", 2);
    Counter("Save: writing full tables, times zlib level 9", "WriteFullGame", "times_zlib", 1.25);
    Counter("Save: reading full tables, times plain inflation", "ReadFullGame", "times_zlib", 2);

    Time("Ten-hex move order of a 3-unit stack, own land, 4,000 units", "MoveOrderInOwnLand/4000", 20);
    Time("Ten-hex move order of a 3-unit stack, into enemy land", "MoveOrderIntoEnemyLand/4000", 20);
    Time("Movement range of a stack, 4,000 units", "StackRange/4000", 5);
    Time("Full supply trace of a side, 4,000 units", "SupplyTraceOfASide/4000", 50);
    // Time in exact proportion to the units would give 2.00, so a limit of 2.3 leaves room for
    // slightly more than linear growth.
    for (const char* name : {"MoveOrderInOwnLand", "MoveOrderIntoEnemyLand", "StackRange", "SupplyTraceOfASide"}) {
      Growth(std::string("Twice the units: ") + name, std::string(name) + "/8000", std::string(name) + "/4000", 2.3);
    }

    Time("Deliberate attack 3 on 2, display off, 4,000 units", "DeliberateAttack/4000", 30);
    Time("Deliberate attack with its supply trace, 4,000 units", "DeliberateAttackAndSupplyTrace/4000", 30);
    // The attack redoes the supply trace, which may grow with the units; the rest should not.
    Growth("Attack, 8,000 units elsewhere against 100, trace included", "DeliberateAttack/8000", "DeliberateAttack/100",
           kNoLimit);

    Time("One side's logistics phase, the campaign's opening turns", "CampaignLogisticsPhase", 2000);
    Counter("The slowest of those phases", "CampaignLogisticsPhase", "slowest_ms", 2000, "ms");
    Counter("The slowest phase over the campaign, both sides played", "CampaignSoak", "slowest_phase_ms", 2000, "ms");
    Time("One side's logistics phase, 4,000 units", "LogisticsPhase/4000", 2000);
    Growth("Twice the units and depots: logistics phase", "LogisticsPhase/8000", "LogisticsPhase/4000", 2.5);

    Time("Start to the main menu, headless, no videos", "StartToMainMenu", 2000);
    Counter("At rest on the main menu, share of a core", "AtRestOnTheMainMenu", "core_pct", 2, "%");
    Counter("At rest on the campaign's map, share of a core", "AtRestOnTheCampaignMap", "core_pct", 2, "%");
    Counter("Memory at its peak, the campaign on the map", "MemoryWithTheCampaign", "peak_mb", 600, "MB");
    Counter("Memory at its peak over the campaign, both sides played", "CampaignSoak", "peak_mb", 600, "MB");
    Counter("Turns of the campaign played", "CampaignSoak", "turns", kNoLimit, "");
    Counter("Memory growth after the tenth turn", "CampaignSoak", "growth_pct", kGrowthLimitPct, "%");
    Time("A 1920 by 1080 screen of 3,000 texts redrawn", "RedrawScreenOf3000Texts", 33);
    Time("Drawing all the art, fonts and sounds", "DrawTheArt", 30'000);

    Time("Starting the campaign", "StartTheCampaign", 2000);
    Time("Loading the campaign's save", "ResumeTheCampaign", 2000);
    Slowest("Opening a screen, the slowest", "ScreenOpened/", 66);
    Slowest("Rebuilding a screen, the slowest", "ScreenRebuilt/", 66);

    // The numbers must equal the zoom arguments that the map benchmarks pass, since they become
    // part of the key, as in "MapScrolling/zoom:8000". A number without a matching run drops its
    // lines from the table.
    const std::pair<int, const char*> zooms[] = {
        {2000, "farthest"}, {4000, "far"}, {8000, "medium"}, {10000, "near"}, {12000, "nearest"}};
    for (const auto& [zoom, name] : zooms) {
      Time(std::string("Map frame while scrolling, ") + name + " zoom", "MapScrolling/zoom:" + std::to_string(zoom),
           zoom <= 4000 ? 66 : 33);
    }
    for (const auto& [zoom, name] : zooms) {
      const std::string at = "/zoom:" + std::to_string(zoom);
      Time(std::string("Hover shown, ") + name + " zoom", "MapHover" + at, 66);
      Time(std::string("Hover with a planned path shown, ") + name + " zoom", "MapHoverWithPath" + at, 66);
      Time(std::string("Selection shown, ") + name + " zoom", "MapSelection" + at, 66);
      Time(std::string("Zoom step shown, to the ") + name + " zoom", "MapZoomStep" + at, 66);
    }
    // Before the totals, since the odds table ends with a figure that is counted too.
    PrintOdds();
    std::printf("%d figures held, %d missed\n", held_, missed_);
  }

  // The table of odds against results, one row for each BattleOdds benchmark, in the order of their numbers.
  void PrintOdds() {
    const std::string prefix = "BattleOdds/";
    double unbooked = 0;
    bool any = false;
    for (const auto& [name, best] : best_) {
      // The row below reads ten counters with at(), which throws on a missing name, so a benchmark
      // with fewer is passed over. A new column needs its counter set in FightBattles and a higher
      // number here.
      if (!name.starts_with(prefix) || best.counters.size() < 10) continue;
      if (!any) {
        std::printf("\n| divisions | shown odds | final odds | won | halted | called off | attacker | defender |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
        any = true;
      }
      const auto& c = best.counters;
      // The substr cuts the prefix, the two-digit row number and the space: "BattleOdds/04 3 v 2
      // deliberate" becomes "3 v 2 deliberate".
      std::printf("| %s | %.1f | %.1f | %.0f%% | %.0f%% | %.0f%% | %.0f (%.0f) | %.0f (%.0f) |\n",
                  name.substr(prefix.size() + 3).c_str(), c.at("shown_odds"), c.at("final_odds"), c.at("won_pct"),
                  c.at("halted_pct"), c.at("called_off_pct"), c.at("attacker_lost"), c.at("attacker_men_lost"),
                  c.at("defender_lost"), c.at("defender_men_lost"));
      unbooked += c.at("unbooked");
    }
    if (any)
      Line("Battles: elements lost but missing from the loss tables", "BattleOdds/* unbooked", "el", unbooked, 0);
  }

  // Sorted by name, which is what puts the rows of the odds table in order; an unordered map would
  // shuffle them.
  std::map<std::string, Best> best_;
  int held_ = 0;
  int missed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // Comes first, so that a process started as this child runs no benchmarks and returns the
  // child's own exit code.
  if (argc == 2 && std::string(argv[1]) == qv::bench::kCampaignMemoryChild) return qv::bench::RunCampaignMemoryChild();
  // Must come before RunSpecifiedBenchmarks, which runs what is registered by then. The BENCHMARK
  // lines in the other files register themselves before main starts.
  qv::bench::RegisterWholeProgramBenchmarks();
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken the flags it knows out of argv, so whatever is left is an unknown
  // argument.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FiguresReporter reporter(isatty(STDOUT_FILENO) != 0);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // A missed limit shows in the printed table and leaves the exit code at 0.
  return 0;
}
