/*
 * Runs a callback in stages, with its Work stage on a detached worker thread while the calling
 * thread goes on handling input and redrawing. RunServerOperation prepares, opens the progress
 * window and lets RunTries call RunAttempt until a try succeeds or the tries are used up. The two
 * threads meet at the atomic running_: the worker stores error_ first and then clears the flag,
 * and the caller reads error_ only after it has seen the flag cleared.
 */
#include "ui/lobby/server_operation.h"

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/gui/dispatch.h"
#include "engine/gui/key_controls.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/log/messages.h"
#include "game/state/screen.h"
#include "platform/clock.h"
#include "ui/screens/files/progress_window.h"
#include "ui/shell/keep_alive.h"

namespace qv {
namespace {

// The bar follows time, not the work done: it goes 1, 9, 17 and so on, up to 97 and then 100,
// where it stays. A new try carries on from the percentage reached.
constexpr int kProgressStep = 8;
constexpr std::uint32_t kProgressIntervalMs = 500;
// Longer texts are cut for the message window.
constexpr std::size_t kLongestMessage = 1023;

// Set during the tries and the pauses between them. It is down again when the Succeeded or Failed
// stage runs, so such a stage can start another operation.
bool gOperationRunning = false;

// What the interface loop threw during a try: not the server's failure, so never retried.
struct InterruptedAttempt {
  std::exception_ptr cause;
};

class RunningScope {
 public:
  RunningScope() { gOperationRunning = true; }
  ~RunningScope() { gOperationRunning = false; }
};

// The text of an error is shown as it is, never read as a format.
void ShowError(const std::exception& error) {
  std::u16string text = ToWide(error.what());
  if (text.size() > kLongestMessage) text.resize(kLongestMessage);
  ShowTimedMessage(std::u16string_view(text));
}

// The signed difference still works when the millisecond counter wraps: with now at 5 and due at
// 0xFFFFFFFB it is 10, so the time has come. The two must lie less than 2^31 ms apart.
bool IsAfterOrAt(std::uint32_t now, std::uint32_t due) { return static_cast<std::int32_t>(now - due) >= 0; }

}  // namespace

bool IsServerOperationRunning() { return gOperationRunning; }

void ServerOperationThread(ServerOperation_c& operation) {
  try {
    operation.stage_(OperationStage::Work);
  } catch (const std::exception&) {
    operation.error_ = std::current_exception();
  }
  // This must be the worker's last use of the operation, since the main thread may destroy it as
  // soon as it sees the flag cleared.
  operation.running_.store(false, std::memory_order_release);
}

ServerOperation_c::ServerOperation_c(std::u16string status, StageCallback stage)
    : status_(std::move(status)), stage_(std::move(stage)) {}

// Finished also runs when Prepare threw or when the operation was turned away because another was
// running. An exception is shown here because one that left a destructor would end the program.
ServerOperation_c::~ServerOperation_c() {
  try {
    stage_(OperationStage::Finished);
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

void ServerOperation_c::KeepInterfaceAlive() {
  std::uint32_t nextUpdate = platform::NowMs();
  while (running_.load(std::memory_order_acquire)) {
    DispatchMouseMove(false, true);
    DispatchMouseClick(false, true);
    DispatchControls();
    if (IsAfterOrAt(platform::NowMs(), nextUpdate)) {
      percent_ = std::min(percent_ + kProgressStep, 100);
      SetProgressPercent(percent_);
      RedrawAllWindows(0, true);
      nextUpdate = platform::NowMs() + kProgressIntervalMs;
    }
    if (RedrawIfRequested()) {
      FlushRedrawQueue();
      InvalidateWindow(gCurrentScreen);
    }
  }
}

void ServerOperation_c::RunAttempt() {
  // Set before the thread starts: set afterwards, it could overwrite the false of a quick worker,
  // and the loop would never end.
  running_.store(true, std::memory_order_relaxed);
  error_ = nullptr;
  try {
    std::thread(ServerOperationThread, std::ref(*this)).detach();
  } catch (const std::system_error&) {
    // No worker exists to clear the flag. The error counts as a failed try in RunTries.
    running_.store(false, std::memory_order_relaxed);
    throw;
  }
  try {
    KeepInterfaceAlive();
  } catch (...) {
    // Quitting, for one, unwinds through here: the worker must be done with this object before it goes.
    while (running_.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    throw InterruptedAttempt{std::current_exception()};
  }
  if (error_) std::rethrow_exception(error_);
}

bool ServerOperation_c::RunTries() {
  const RunningScope running;
  for (int failures = 0;;) {
    try {
      RunAttempt();
      return true;
    } catch (const InterruptedAttempt& interruption) {
      // The original exception leaves RunTries from here; the handler below does not catch what
      // its neighbour throws.
      std::rethrow_exception(interruption.cause);
    } catch (const std::exception& error) {
      if (++failures == kServerOperationTries) {
        ShowError(error);
        return false;
      }
      platform::SleepMs(kServerRetryDelayMs);
    }
  }
}

void ServerOperation_c::RunServerOperation() {
  if (gOperationRunning) return;
  try {
    stage_(OperationStage::Prepare);
  } catch (const std::exception& error) {
    CloseProgressWindow();
    ShowError(error);
    return;
  }
  percent_ = 0;
  // Put back once the progress window is closed and before the last stages, which may use it: a
  // failed download opens the screen it names.
  const WindowKey returnScreen = gReturnScreen;
  ShowProgressWindow(status_);
  percent_ = 1;
  SetProgressPercent(percent_);

  if (!RunTries()) {
    SetProgressPercent(100);
    CloseProgressWindow();
    gReturnScreen = returnScreen;
    stage_(OperationStage::Failed);
    return;
  }
  SetProgressPercent(100);
  CloseProgressWindow();
  gReturnScreen = returnScreen;
  try {
    stage_(OperationStage::Succeeded);
  } catch (const std::exception& error) {
    ShowError(error);
  }
}

// The operation is destroyed before this returns, so the callback may refer to the caller's local
// variables, as the turn upload does.
void RunServerOperation(std::u16string status, ServerOperation_c::StageCallback stage) {
  ServerOperation_c operation(std::move(status), std::move(stage));
  operation.RunServerOperation();
}

}  // namespace qv
