#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <string>

// Runs what the lobby and the turn upload ask of the server: the progress window stays up while a worker thread makes
// the calls, up to three tries half a second apart, and the error of the last is shown.

namespace qv {

enum class OperationStage : int {
  Prepare = 0,    // main thread, before the progress window opens
  Work = 1,       // worker thread, once a try: all server calls happen here
  Succeeded = 2,  // main thread, after a try without an exception
  Finished = 3,   // main thread, always and last, when the operation is destroyed
  Failed = 4,     // main thread, after the third failed try, its error shown
};

inline constexpr int kServerOperationTries = 3;
inline constexpr int kServerRetryDelayMs = 500;

class ServerOperation_c {
 public:
  using StageCallback = std::function<void(OperationStage)>;

  ServerOperation_c(std::u16string status, StageCallback stage);
  ServerOperation_c(const ServerOperation_c&) = delete;
  ServerOperation_c& operator=(const ServerOperation_c&) = delete;
  ~ServerOperation_c();

  void RunServerOperation();

 private:
  void RunAttempt();
  // Dispatches input, moves the bar and redraws until the worker is done.
  void KeepInterfaceAlive();
  // False after the last failed try, whose error has been shown.
  bool RunTries();
  friend void ServerOperationThread(ServerOperation_c& operation);

  int percent_ = 0;
  std::u16string status_;
  StageCallback stage_;
  std::atomic<bool> running_{false};
  std::exception_ptr error_;
};

// True while an operation runs: input that arrives meanwhile must start no other, nor read the client's list.
bool IsServerOperationRunning();

// Builds, runs and drops an operation.
void RunServerOperation(std::u16string status, ServerOperation_c::StageCallback stage);

}  // namespace qv
