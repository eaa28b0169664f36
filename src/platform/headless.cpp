/*
 * Stands in for a display with a virtual clock and a queue of scripted steps. The Script functions
 * break gestures into timed steps and append them to the one backend; Poll hands out each event
 * once the clock has reached it and runs actions on the spot. Clock, script, pointer and window
 * settings live in that backend, which is replaced as a whole when the mode starts afresh.
 * Scripting a step starts the mode if it is off, whereas HeadlessBackend gives null until then.
 */
#include "platform/headless.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <variant>

#include "platform/backend.h"

namespace qv::platform {
namespace {

using Kind = Event::Kind;
using Action = std::function<void()>;

constexpr Rect kDesktop{0, 0, 1920, 1080};
constexpr uint32_t kClockStart = 10'000;
// Longer than a tick of the main loop, so that it sees the button or key held.
constexpr int kHoldMs = 80;

class ScriptedBackend final : public Backend {
 public:
  // When the script has run dry, the pause of the next step counts from now. Counted from the last
  // delivery, a long idle time would make the step due at once.
  void Append(std::variant<Event, Action> step, int pauseMs) {
    if (script_.empty()) lastStepTime_ = now_;
    script_.push_back({std::move(step), pauseMs});
  }
  bool IsFinished() const { return script_.empty(); }
  void SetIdleLimit(int milliseconds) { idleLimit_ = milliseconds; }

  uint32_t Now() override { return now_; }
  void Sleep(int milliseconds) override { now_ += milliseconds; }

  std::optional<Event> Poll() override {
    if (!caused_.empty()) {
      const Event event = caused_.front();
      caused_.pop_front();
      return Deliver(event);
    }
    while (!script_.empty() && SinceLastStep() >= script_.front().pauseMs) {
      // The step leaves the queue and the time is noted before an action runs, because the action
      // may itself append steps or poll.
      const auto step = std::move(script_.front().what);
      script_.pop_front();
      lastStepTime_ = now_;
      if (const auto* event = std::get_if<Event>(&step)) return Deliver(*event);
      std::get<Action>(step)();
    }
    ++now_;
    // With a limit of 1000 and no sleeping, the 1001st empty poll after the last step throws.
    // Restarting the count first gives a caller that catches this the whole limit again.
    if (script_.empty() && idleLimit_ > 0 && SinceLastStep() > idleLimit_) {
      lastStepTime_ = now_;
      throw ScriptExhausted();
    }
    return std::nullopt;
  }

  std::optional<std::string> Open(const WindowSettings& settings) override {
    settings_ = settings;
    if (settings.coversDesktop) settings_->size = {kDesktop.Width(), kDesktop.Height()};
    // Comes out of the next Poll, ahead of a scripted step that is already due.
    caused_.push_back({.kind = Kind::FocusGained});
    return std::nullopt;
  }
  void Close() override { settings_.reset(); }
  bool IsOpen() override { return settings_.has_value(); }
  bool HasFocus() override { return IsOpen(); }
  Rect ClientRect() override { return settings_ ? Rect{0, 0, settings_->size.width, settings_->size.height} : Rect{}; }
  Rect OuterRect() override { return ClientRect(); }
  Rect DesktopRect() override { return kDesktop; }
  Point GlobalPointer() override { return pointer_; }
  void WarpPointer(Point position) override {
    // A warp shows in GlobalPointer at once, but a scripted move only when it is delivered.
    pointer_ = position;
    caused_.push_back({.kind = Kind::PointerMoved, .position = position});
  }
  std::string Clipboard() override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

 private:
  struct Step {
    std::variant<Event, Action> what;
    int pauseMs;
  };

  int64_t SinceLastStep() const { return now_ - lastStepTime_; }

  Event Deliver(Event event) {
    if (event.kind == Kind::PointerMoved) pointer_ = event.position;
    if (event.kind == Kind::Resized && settings_) {
      // The window keeps its minimum: with one of 640 by 480, a scripted 300 by 900 arrives as 640
      // by 900, and ClientRect then agrees with the event.
      event.size = {std::max(event.size.width, settings_->minimumSize.width),
                    std::max(event.size.height, settings_->minimumSize.height)};
      settings_->size = event.size;
    }
    return event;
  }

  uint32_t now_ = kClockStart;
  uint32_t lastStepTime_ = kClockStart;
  int idleLimit_ = 0;
  std::deque<Step> script_;
  std::deque<Event> caused_;  // By the program's own calls; these come before the script.
  std::optional<WindowSettings> settings_;
  Point pointer_{kDesktop.right / 4, kDesktop.bottom / 4};  // Away from the edges, where the map would scroll.
  std::string clipboard_;
};

std::unique_ptr<ScriptedBackend> gScripted;
std::int64_t gStartSecond = 0;

ScriptedBackend& Scripted() {
  if (!gScripted) StartHeadless();
  return *gScripted;
}

}  // namespace

Backend* HeadlessBackend() { return gScripted.get(); }

void StartHeadless() {
  // Destroys the earlier backend, so a pointer taken from HeadlessBackend before this call must
  // not be used after it.
  gScripted = std::make_unique<ScriptedBackend>();
  gStartSecond =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  ReleaseModifierKeys();
}

bool IsHeadless() { return gScripted != nullptr; }

void ScriptEvent(const Event& event, int pauseMs) { Scripted().Append(event, pauseMs); }

void ScriptPointerMove(Point position) { ScriptEvent({.kind = Kind::PointerMoved, .position = position}); }

void ScriptButtonDown(Point position, Button button) {
  ScriptPointerMove(position);
  ScriptEvent({.kind = Kind::ButtonDown, .position = position, .button = button}, kHoldMs);
}

// The move carries the hold time and the release follows it without a pause, so a different
// position from the press makes a drag that ends there.
void ScriptButtonUp(Point position, Button button) {
  ScriptEvent({.kind = Kind::PointerMoved, .position = position}, kHoldMs);
  ScriptEvent({.kind = Kind::ButtonUp, .position = position, .button = button}, 0);
}

// Takes 410 ms after the step before: 250 to the move, 80 to the press, and 80 to the second move
// with the release.
void ScriptClick(Point position, Button button) {
  ScriptButtonDown(position, button);
  ScriptButtonUp(position, button);
}

void ScriptDoubleClick(Point position, Button button) {
  ScriptClick(position, button);
  ScriptEvent({.kind = Kind::DoubleClick, .position = position, .button = button}, kHoldMs);
  ScriptButtonUp(position, button);
}

void ScriptWheel(Point position, int notches) {
  ScriptPointerMove(position);
  ScriptEvent({.kind = Kind::Wheel, .position = position, .wheelDelta = notches * kWheelNotch}, kHoldMs);
}

void ScriptKeyDown(Key key) { ScriptEvent({.kind = Kind::KeyDown, .key = key}); }
void ScriptKeyUp(Key key) { ScriptEvent({.kind = Kind::KeyUp, .key = key}, kHoldMs); }

void ScriptKey(Key key) {
  ScriptKeyDown(key);
  if (IsControlCharacter(key)) ScriptEvent({.kind = Kind::Character, .character = char16_t(key)}, 0);
  ScriptKeyUp(key);
}

void ScriptText(std::u16string_view text) {
  for (const char16_t character : text) ScriptEvent({.kind = Kind::Character, .character = character});
}

void ScriptResize(Size size) { ScriptEvent({.kind = Kind::Resized, .size = size}); }
// The wait is the pause of an action that does nothing. The next step adds its own, so a wait of
// 1000 before a click puts the pointer move at 1250 ms.
void ScriptWait(int milliseconds) {
  Scripted().Append([] {}, milliseconds);
}
void ScriptAction(std::function<void()> action) { Scripted().Append(std::move(action), kScriptPauseMs); }

std::int64_t HeadlessFileTime() { return gStartSecond + (Scripted().Now() - kClockStart) / 1000; }

bool IsScriptFinished() { return Scripted().IsFinished(); }
void SetScriptIdleLimit(int milliseconds) { Scripted().SetIdleLimit(milliseconds); }

}  // namespace qv::platform
