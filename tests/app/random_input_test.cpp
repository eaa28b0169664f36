// Random clicks and keys over all screens of a started scenario, which must neither crash nor hang.
// QUORVANE_RANDOM_INPUT="COUNT SEED" sets the run, and prints each input before it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/dialogs/input_box.h"
#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/panels.h"
#include "engine/random.h"
#include "engine/text/unicode.h"
#include "game/data/game_options.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/new_game_options.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/hex_screen_position.h"
#include "ui/shell/app_state.h"
#include "ui/state/detail_modes.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

using Clock = std::chrono::steady_clock;

// A modal loop that this many inputs do not end is taken for a hang.
constexpr int kMostInputsInOneTick = 5000;
// So is work that gives no input a look in for this long. A logistics phase of the small scenario takes two minutes
// in the sanitized build, and one of the campaign far longer.
constexpr std::chrono::minutes kLongestWork{45};
// Work between two inputs that lasts longer is shown in the trace, and told while it goes on: a slow phase is not a
// hang.
constexpr std::chrono::seconds kSlowStretch{2};
constexpr std::chrono::minutes kStillWorkingEvery{1};

struct RunSettings {
  int inputs = 200;
  std::uint32_t seed = 1;
  std::chrono::minutes timeLimit{0};  // none; else no new tick starts after it, and the run says so
  bool traced = false;
};

// QUORVANE_RANDOM_INPUT="COUNT SEED [MINUTES]".
RunSettings ReadSettings() {
  RunSettings settings;
  if (const char* text = std::getenv("QUORVANE_RANDOM_INPUT")) {  // NOLINT(concurrency-mt-unsafe): one thread
    int minutes = 0;
    std::istringstream(text) >> settings.inputs >> settings.seed >> minutes;
    settings.timeLimit = std::chrono::minutes(minutes);
    settings.traced = true;
  }
  return settings;
}

// Watches from a thread of its own, since a phase that never ends never comes back to the script.
class HangWatch {
 public:
  explicit HangWatch(bool traced) : thread_([this, traced](const std::stop_token& stop) { Watch(stop, traced); }) {}

  void Fed(int input) {
    lastInput_ = input;
    fedAt_ = Clock::now().time_since_epoch().count();
  }

 private:
  void Watch(const std::stop_token& stop, bool traced) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    auto toldAt = Clock::now();
    while (true) {
      wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
      if (stop.stop_requested()) return;
      const auto now = Clock::now();
      const auto quiet = now - Clock::time_point(Clock::duration(fedAt_.load()));
      if (quiet > kLongestWork) {
        std::cerr << "no input for " << kLongestWork.count() << " minutes after input " << lastInput_
                  << ": the program hangs\n";
        std::abort();
      }
      if (traced && quiet > kStillWorkingEvery && now - toldAt > kStillWorkingEvery) {
        toldAt = now;
        std::cerr << "  (still working after input " << lastInput_ << ", for "
                  << std::chrono::duration_cast<std::chrono::seconds>(quiet).count() << " s)\n";
      }
    }
  }

  std::atomic<int> lastInput_ = 0;
  std::atomic<Clock::rep> fedAt_ = Clock::now().time_since_epoch().count();
  std::jthread thread_;  // last: it reads the others
};

struct Target {
  Point point;
  std::string label;
};

// The elements of the list that a click can reach.
void AddTargets(const EngGui& list, std::vector<Target>& targets) {
  const Rect window = GetWindowClipRect(list.window);
  for (const EngGuiElement& element : list.Elements()) {
    if (!element.visible || element.id == 0 || !(element.callback || element.dropDown)) continue;
    const Rect at = list.ScreenBounds(element);
    const Point centre{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    if (window.Contains(centre) && (element.IsFixed() || list.ScrollArea().Contains(centre))) {
      targets.push_back({centre, ToUtf8(element.Text())});
    }
  }
}

std::vector<Target> TargetsOfWindow(int window) {
  std::vector<Target> targets;
  for (const EngGui* list = gEngGuiList; list != nullptr; list = list->Next()) {
    if (list->window == window && list->visible) AddTargets(*list, targets);
  }
  return targets;
}

// Chooses each input from inside the input pump, so that it also works the modal loops.
class RandomPlayer {
 public:
  explicit RandomPlayer(const RunSettings& settings) : settings_(settings) { MtSeed(random_, settings.seed * 2); }

  void Play(HeadlessApp& app) {
    ScriptNextInput();
    while (inputs_ < settings_.inputs) {
      if (IsOutOfTime()) {
        std::cerr << "stopped at the time limit of " << settings_.timeLimit.count() << " minutes, after " << inputs_
                  << " of " << settings_.inputs << " inputs\n";
        break;
      }
      inputsAtTick_ = inputs_;
      app.Tick();
      gAppRunning = true;  // The main menu's exit button asks no question.
    }
    playing_ = false;
  }

 private:
  bool IsOutOfTime() const { return settings_.timeLimit.count() > 0 && Clock::now() - started_ > settings_.timeLimit; }

  int Below(int count) { return MtScaled(random_, count); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename Choices>
  auto OneOf(const Choices& choices) {
    return choices[Below(static_cast<int>(std::size(choices)))];
  }
  Point Anywhere() { return {Below(ScreenWidth()), Below(ScreenHeight())}; }

  void Trace(std::string_view input, Point point = {}) const {
    if (!settings_.traced) return;
    std::cerr << inputs_ << " [" << gCurrentScreen << (gNoDetailShown ? "] " : "]+ ") << input << ' ' << point.x << ','
              << point.y << '\n';
  }

  void NoteSlowStretch() {
    watch_.Fed(inputs_);
    const auto now = Clock::now();
    const std::chrono::duration<double> spent = now - std::exchange(lastInputAt_, now);
    if (!settings_.traced || spent < kSlowStretch) return;
    std::cerr << "  (" << std::fixed << std::setprecision(1) << spent.count() << " s of work"
              << (gGame.logisticsRunning ? " in the logistics phase, at " + ToUtf8(gPhaseProgressLines[0]) : "")
              << ")\n";
  }

  void ScriptNextInput() {
    ScriptAction([this] {
      if (!playing_) return;
      if (++inputs_ - inputsAtTick_ > kMostInputsInOneTick) throw std::runtime_error("a modal loop does not end");
      NoteSlowStretch();
      KeepAHumanPlayer();
      // As the close box does: the computer's turns, which can follow each other for ever, end only so.
      if (IsOutOfTime()) gAppRunning = false;
      ChooseInput();
      ScriptNextInput();
    });
  }

  // With both sides left to the computer, each input would wait for a whole computer turn, and the run would play
  // the soak's game instead of its screens: the Soviet side is handed back as the main menu's button does.
  static void KeepAHumanPlayer() {
    const auto computerRunsBoth = [](const GameOptions& options) {
      return options[kSideAxis].computerRun != 0 && options[kSideSoviet].computerRun != 0;
    };
    if (computerRunsBoth(gDefaultGameOptions)) ToggleComputerControl(kSideSoviet);
    if (computerRunsBoth(gGame.options)) gGame.options[kSideSoviet].computerRun = 0;  // a save that had both
  }

  void ChooseInput() {
    if (IsWindowOpen(kWindowMessage)) return AnswerQuestion();
    if ((IsWindowOpen(kWindowPrompt) || IsWindowOpen(kWindowTextEntry)) && Chance(80)) return AnswerPrompt();
    if (OpenDropDown() != nullptr && Chance(80)) return ClickInside(OpenDropDown()->ListRect());

    const int roll = Below(100);
    const bool onMap = IsWindowOpen(kWindowMap) && !gMapCovered;
    if (onMap && !gNoDetailShown && Chance(75)) return ClickElementOfDisplay();
    if (onMap && roll < 12) return ClickUnitBox();
    if (roll < 45) return ClickElement();
    if (roll < 70) return onMap ? ClickHex() : ClickElement();
    if (roll < 88) return PressKey();
    if (roll < 93) return Press(Key::Escape);
    UsePointerAnywhere();
  }

  void AnswerQuestion() {
    // Leaving the scenario leads to the main menu and its screens, and back into a game; ending a turn takes as long
    // as hundreds of inputs.
    const int yesPercent = PanelShows(kWindowMessage, u"Exit the game")       ? 0
                           : PanelShows(kWindowMessage, u"Exit the Scenario") ? 10
                           : PanelShows(kWindowMessage, u"End Turn")          ? 15
                                                                              : 70;
    const bool yes = Chance(yesPercent);
    Trace((yes ? "yes to " : "no to ") + testing::PrintToString(PanelTexts(kWindowMessage)));
    ScriptText(yes ? u"y" : u"n");
  }

  void AnswerPrompt() {
    static constexpr std::u16string_view kAnswers[] = {
        u"", u"0", u"1", u"7", u"50", u"-1", u"99999999999", u"a%s/", u"K\u00f6 \u0142\u0416 \xd83d\xde00"};
    const std::u16string_view answer = OneOf(kAnswers);
    const EngDialog_c& box = IsWindowOpen(kWindowPrompt) ? gPromptBox : gSecondBox;
    Trace("answer " + ToUtf8(answer) + " to " + ToUtf8(box.Question()));
    for (int erased = Below(4); erased > 0; --erased) ScriptKey(Key::Backspace);
    ScriptText(answer);
    ScriptKey(Chance(85) ? Key::Return : Key::Escape);
  }

  void Click(const Target& target, int rightPercent) {
    const bool right = Chance(rightPercent);
    Trace((right ? "right click " : "click ") + target.label, target.point);
    ScriptClick(target.point, right ? Button::Right : Button::Left);
  }

  void ClickInside(const Rect& area) {
    Click({{area.left + Below(std::max(area.Width(), 1)), area.top + Below(std::max(area.Height(), 1))}, "row"}, 0);
  }

  // Mostly in the front window that has any.
  void ClickElement() {
    const std::vector<int>& windows = StackingOrder();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
      const std::vector<Target> targets = TargetsOfWindow(*window);
      if (!targets.empty() && Chance(70)) return Click(OneOf(targets), 8);
    }
    Click({Anywhere(), "anywhere"}, 30);
  }

  void ClickElementOfDisplay() {
    const std::vector<Target> targets = TargetsOfWindow(FindWindowIndex(kWindowMap));
    targets.empty() ? Press(Key::Escape) : Click(OneOf(targets), 3);
  }

  // The side panel shows the units of the hex, and leads to their detail displays.
  void ClickUnitBox() {
    constexpr Size kBoxes{190, 200};
    ClickHex();
    const Rect map = MapClipRect();
    Click({{map.right - 1 - Below(kBoxes.width), map.top + Below(kBoxes.height)}, "unit box"}, 80);
  }

  // A counter in view, or a hex near the one clicked last, which makes for moves and attacks.
  void ClickHex() {
    const auto onScreen = [](Hex hex) {
      return Point{MapOrigin().x + HexCentre(hex).x, MapOrigin().y + HexCentre(hex).y};
    };
    std::vector<Hex> stacks;
    for (const UnitId unit : CounterDrawList()) {
      const Hex hex = gUnits[unit].hex();
      if (MapClipRect().Contains(onScreen(hex))) stacks.push_back(hex);
    }
    const Hex near{lastHex_.x + Below(5) - 2, lastHex_.y + Below(5) - 2};
    if (Chance(55) && MapClipRect().Contains(onScreen(near))) return Click({onScreen(near), "near hex"}, 80);
    lastHex_ = stacks.empty() ? ScreenToHex(Anywhere()) : OneOf(stacks);
    Click({onScreen(lastHex_), "hex"}, 15);
  }

  void Press(Key key) {
    Trace("key " + std::to_string(static_cast<int>(key)));
    ScriptKey(key);
  }

  void PressKey() {
    // Other layouts type letters beyond ASCII, and beyond character 255, the last that a text box takes.
    static constexpr std::u16string_view kSigns = u"0123456789,.+-;/` \u00f6\u00df\u00ff\u0142\u0416\u20ac\u6f22";
    static constexpr Key kSpecialKeys[] = {Key::F1,     Key::F1,       Key::F2,   Key::F3,  Key::F4,    Key::F5,
                                           Key::F6,     Key::F7,       Key::F9,   Key::F11, Key::F12,   Key::Up,
                                           Key::PageUp, Key::PageDown, Key::Home, Key::End, Key::Down,  Key::Left,
                                           Key::Right,  Key::Return,   Key::Tab,  Key::F10, Key::Delete};
    const int letter = Below(26);
    switch (Below(5)) {
      case 0: return Press(OneOf(kSpecialKeys));
      case 1: return Type(OneOf(kSigns));
      case 2: return Holding(Key::Shift, [&] { Type(static_cast<char16_t>(u'A' + letter)); });
      case 3: return Holding(Key::Control, [&] { Press(static_cast<Key>('A' + letter)); });
      default: return Type(static_cast<char16_t>(u'a' + letter));
    }
  }

  void Type(char16_t character) {
    Trace("type " + ToUtf8({&character, 1}));
    ScriptText({&character, 1});
  }

  template <typename Input>
  void Holding(Key modifier, Input input) {
    Trace(modifier == Key::Shift ? "with Shift" : "with Control");
    ScriptKeyDown(modifier);
    input();
    ScriptKeyUp(modifier);
  }

  void UsePointerAnywhere() {
    const Point point = Anywhere();
    switch (Below(5)) {
      case 0: Trace("wheel", point); return ScriptWheel(point, Below(7) - 3);
      case 1: Trace("double click", point); return ScriptDoubleClick(point);
      case 2:
        Trace("drag", point);
        ScriptButtonDown(point);
        return ScriptButtonUp(Anywhere());
      case 3:
        Trace("rest", point);
        ScriptPointerMove(point);
        return ScriptWait(1500);
      default: return Holding(Key::Shift, [&] { IsWindowOpen(kWindowMap) ? ClickHex() : ClickElement(); });
    }
  }

  RunSettings settings_;
  mtState_s random_;
  Clock::time_point started_ = Clock::now();
  Clock::time_point lastInputAt_ = started_;
  HangWatch watch_{settings_.traced};
  Hex lastHex_{};
  int inputs_ = 0;
  int inputsAtTick_ = 0;
  bool playing_ = true;
};

TEST(RandomInput, NeitherCrashesNorHangs) {
  RandomPlayer player(ReadSettings());
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  EXPECT_NO_THROW(player.Play(app));
}

}  // namespace
}  // namespace qv
