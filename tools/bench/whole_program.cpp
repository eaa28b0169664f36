#include "whole_program.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"

namespace qv::bench {
namespace {

constexpr int kSoakTurns = 100;
constexpr int kSoakSeed = 1;
// The tenth turn's size is the baseline for growth: by then every table the game fills as it goes has its shape.
constexpr int kSettledTurn = 10;
constexpr int kTicksAtRest = 150;  // ten seconds

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ProcessCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A field of /proc/PID/status in kB, such as "VmRSS"; 0 once the process is gone.
std::int64_t StatusKilobytes(pid_t pid, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
    std::int64_t kilobytes = 0;
    const char* digits = line.c_str() + line.find_first_of("0123456789");
    std::from_chars(digits, line.c_str() + line.size(), kilobytes);
    return kilobytes;
  }
  return 0;
}

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Runs a program in a folder and hands each line that it prints to `onLine` as it comes, with the program still
// running. Its errors are dropped unless `showErrors`. Returns its exit status, or -1 if it did not end normally.
int RunProgram(const std::vector<std::string>& words, const std::filesystem::path& folder, bool showErrors,
               const std::function<void(pid_t, std::string_view)>& onLine) {
  int output[2];
  if (pipe(output) != 0) return -1;
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    if (!showErrors) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    if (chdir(folder.c_str()) == 0) execv(argv[0], argv.data());
    _exit(127);
  }
  close(output[1]);
  if (child < 0) return close(output[0]), -1;
  FILE* lines = fdopen(output[0], "r");
  char* line = nullptr;
  std::size_t capacity = 0;
  for (ssize_t length; (length = getline(&line, &capacity, lines)) > 0;) {
    if (onLine) onLine(child, {line, std::size_t(length)});
  }
  std::free(line);
  std::fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::int64_t> JsonNumber(std::string_view line, std::string_view key) {
  const std::size_t at = line.find("\"" + std::string(key) + "\": ");
  if (at == std::string_view::npos) return std::nullopt;
  std::int64_t number = 0;
  const char* digits = line.data() + at + key.size() + 4;
  if (std::from_chars(digits, line.data() + line.size(), number).ec != std::errc()) return std::nullopt;
  return number;
}

// As the program comes up as far as the main menu, headless. The real program also opens its window.
void StartToMainMenu(benchmark::State& state) {
  for ([[maybe_unused]] auto start : state) {
    HeadlessApp app;
    LinkBuiltGameFolder(app.folder());
    const Clock::time_point begin = Clock::now();
    app.Start();
    state.SetIterationTime(MillisecondsSince(begin) / 1000);
  }
}

// The share of a core that the main loop takes over ten seconds without input. Its waits are those of the real
// program, only passed on the virtual clock.
void TimeAtRest(benchmark::State& state, HeadlessApp& app) {
  for ([[maybe_unused]] auto rest : state) {
    const std::uint32_t since = platform::NowMs();
    const double cpu = ProcessCpuMilliseconds();
    app.Tick(kTicksAtRest);
    state.counters["core_pct"] = 100 * (ProcessCpuMilliseconds() - cpu) / (platform::NowMs() - since);
  }
}

void AtRestOnTheMainMenu(benchmark::State& state) {
  HeadlessApp app;
  LinkBuiltGameFolder(app.folder());
  app.Start();
  TimeAtRest(state, app);
}

void AtRestOnTheCampaignMap(benchmark::State& state) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  platform::ScriptResize({1920, 1080});
  app.RunScript();
  TimeAtRest(state, app);
}

// The whole program with the campaign on a full screen, in a process of its own.
void MemoryWithTheCampaign(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    std::int64_t peak = 0;
    std::int64_t resident = 0;
    const int status = RunProgram({BuildFolder() / "quorvane-bench", kCampaignMemoryChild}, BuildFolder(), true,
                                  [&](pid_t, std::string_view line) {
                                    const std::string text(line);
                                    std::sscanf(text.c_str(), "%ld %ld", &peak, &resident);
                                  });
    if (status != 0 || peak == 0) return state.SkipWithError("the campaign could not be loaded");
    state.counters["peak_mb"] = double(peak) / 1024;
    state.counters["resident_mb"] = double(resident) / 1024;
  }
}

// Both sides of the campaign played by the soak's test player, with the resident set read after each side's turn.
void CampaignSoak(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    std::vector<std::int64_t> resident;  // after each turn, in kB
    std::int64_t slowestPhase = 0;
    int turns = 0;
    const auto onLine = [&](pid_t soak, std::string_view line) {
      const std::optional<std::int64_t> phase = JsonNumber(line, "logistics_ms");
      const std::optional<std::int64_t> turn = JsonNumber(line, "turn");
      if (!phase || !turn) return;
      slowestPhase = std::max(slowestPhase, *phase);
      if (JsonNumber(line, "side") != 2) return;
      resident.push_back(StatusKilobytes(soak, "VmRSS"));
      turns = int(*turn);
    };
    const int status = RunProgram({BuildFolder() / "quorvane-soak", std::string(kCampaignScenario), "--turns",
                                   std::to_string(kSoakTurns), "--seed", std::to_string(kSoakSeed)},
                                  QUORVANE_GAME_FOLDER, false, onLine);
    if (status != 0 || std::ssize(resident) <= kSettledTurn) return state.SkipWithError("the soak failed");
    const std::int64_t settled = resident[kSettledTurn - 1];
    state.counters["turns"] = turns;
    state.counters["slowest_phase_ms"] = double(slowestPhase);
    state.counters["peak_mb"] = double(std::ranges::max(resident)) / 1024;
    state.counters["growth_pct"] = 100.0 * double(std::ranges::max(resident) - settled) / double(settled);
  }
}

void DrawTheArt(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvane-bench-art";
    std::filesystem::create_directories(folder / "dat");
    const Clock::time_point begin = Clock::now();
    const int status =
        RunProgram({BuildFolder() / "quorvane-art", QUORVANE_CONTENT, folder / "dat"}, folder, true, nullptr);
    state.SetIterationTime(MillisecondsSince(begin) / 1000);
    std::filesystem::remove_all(folder);
    if (status != 0) return state.SkipWithError("the art could not be drawn");
  }
}

}  // namespace

int RunCampaignMemoryChild() {
  try {
    HeadlessApp app;
    app.StartScenario(kCampaignScenario);
    platform::ScriptResize({1920, 1080});
    app.RunScript();
    app.Tick();
    std::printf("%ld %ld\n", StatusKilobytes(getpid(), "VmHWM"), StatusKilobytes(getpid(), "VmRSS"));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

void RegisterWholeProgramBenchmarks() {
  benchmark::RegisterBenchmark("StartToMainMenu", StartToMainMenu)
      ->UseManualTime()
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AtRestOnTheMainMenu", AtRestOnTheMainMenu)->Iterations(1);
  benchmark::RegisterBenchmark("AtRestOnTheCampaignMap", AtRestOnTheCampaignMap)->Iterations(1);
  benchmark::RegisterBenchmark("MemoryWithTheCampaign", MemoryWithTheCampaign)->Iterations(1)->Repetitions(1);
  benchmark::RegisterBenchmark("DrawTheArt", DrawTheArt)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(1)
      ->Unit(benchmark::kMillisecond);
  // Ten minutes or so: run it once, whatever the repetitions.
  benchmark::RegisterBenchmark("CampaignSoak", CampaignSoak)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
}

}  // namespace qv::bench
