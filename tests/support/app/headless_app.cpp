/*
 * Runs the whole application in a test, on a temporary game folder and with scripted input. The
 * constructor fills the folder, Start brings the application up and creates the loop, and Tick or
 * RunScript drives it. Since the game's state is global, Stop puts it back to its defaults, so
 * that one process can run several apps in turn.
 */
#include "support/headless_app.h"

#include <filesystem>
#include <stdexcept>

#include "app/application.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/media/sound_cues.h"
#include "engine/random.h"
#include "engine/text/unicode.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "ui/shell/app_state.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

constexpr int kIdleLimitMs = 600'000;

std::string PlainFonts() {
  std::string json;
  for (const char* name : {"AOG", "CONSOLE", "EDITOR", "EVENTS", "EVENTS_BOLD", "EVENTS_BOLD_ITALIC", "EVENTS_ITALIC",
                           "EVENTS_LARGE", "HEADER", "HEADER_SMALL", "LARGE", "MAIN_TAB", "MEDIUM", "NARROW", "SMALL",
                           "SMALL_BOLD", "UNIT", "UNIT_SMALL"}) {
    // Taken before the text grows: the first font opens the object and is the active one, the
    // others follow a comma.
    const bool isFirst = json.empty();
    json += std::string(isFirst ? "{" : ",") + R"("FONT_)" + name + R"(": {"active": ")" +
            (isFirst ? "true" : "false") +
            R"(", "id": "1", "name": "sans-serif", "size": "10", "format": "", "file": "", "desc": ""})";
  }
  return json + "}";
}

void ForgetTheRun() {
  gEngine = {};
  gInput = {};
  gPreferences = {};
  gCurrentScreen = gReturnScreen = kNoWindow;
  gDebugMusic = gDeveloperMode = gPreLogisticsSave = gCombatMessageDump = gNoRandomLoad = false;
  gTooltipDue = gHexPopupDue = gRedrawPending = gMapActive = gMapCovered = false;
  gTopBarGroup = TopBarGroup::MapInfo;
  gAppRunning = true;
}

}  // namespace

// Queues itself again until the prompt is open, so it may be scripted before the prompt appears.
void ScriptAcceptedPrompt() {
  platform::ScriptAction(
      [] { IsWindowOpen(kWindowPrompt) ? platform::ScriptKey(platform::Key::Return) : ScriptAcceptedPrompt(); });
}

// Gives one answer for each time it finds the prompt open, then queues itself with the rest. The
// list must not be empty, as the first answer is taken unchecked.
void ScriptAnswers(std::vector<std::u16string> answers) {
  platform::ScriptAction([answers]() mutable {
    if (IsWindowOpen(kWindowPrompt)) {
      platform::ScriptText(answers.front());
      platform::ScriptKey(platform::Key::Return);
      answers.erase(answers.begin());
    }
    if (!answers.empty()) ScriptAnswers(answers);
  });
}

HeadlessApp::HeadlessApp(const std::string& gameFolder) {
  using std::filesystem::copy_options;
  if (gameFolder.empty()) {
    folder_.Write("dat/GuiFonts.json", PlainFonts());
  } else {
    std::filesystem::copy(gameFolder, folder_.path(), copy_options::recursive | copy_options::overwrite_existing);
  }
  platform::StartHeadless();
}

HeadlessApp::~HeadlessApp() {
  // The loop exists only between a successful Start and Stop, so a stopped app is not shut down
  // twice.
  if (loop_) Stop();
}

void HeadlessApp::Start(const std::string& commandLine) {
  platform::SetScriptIdleLimit(kIdleLimitMs);
  // A fixed seed makes runs repeatable.
  SeedRandom(1);
  if (const auto failure = StartUp(commandLine)) {
    Stop();
    throw std::runtime_error(ToUtf8(*failure));
  }
  // Measuring the scroll step takes a hundred frames, and means nothing on a virtual clock.
  if (gPreferences.scrollStep < 1) gPreferences.scrollStep = 10;
  loop_.emplace();
}

void HeadlessApp::StartScenario(std::string_view name) {
  LinkBuiltGameFolder(folder_);
  Start();
  ScriptAcceptedPrompt();  // for the folder of the saves
  StartBuiltScenario(name, /*openMap=*/true);
  RunScript();
}

void HeadlessApp::Stop() {
  // The loop goes before the application it runs; the globals are reset only after the shutdown.
  loop_.reset();
  ShutDown();
  ForgetTheRun();
  ForgetStartedScenario();
  platform::StartHeadless();
}

// Only passes for which RunPass returns true count as ticks, and a quit ends the run early.
void HeadlessApp::Tick(int ticks) {
  try {
    while (ticks > 0 && gAppRunning) ticks -= loop_->RunPass() ? 1 : 0;
  } catch (const ExitException&) {
    // A quit during the computer's turn.
  }
}

void HeadlessApp::RunScript() {
  while (gAppRunning && !platform::IsScriptFinished()) Tick();
  // One more tick, so that the effects of the last scripted event are carried out.
  Tick();
}

}  // namespace qv
