#include "game/rules/supply/flood_queue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

#include "game/rules/supply/supply_trace.h"

namespace qv {
namespace {

// Read without the lock, so that asking costs the main thread nothing while no flood is pending.
constinit std::atomic<int> gPendingJobs = 0;
constinit thread_local bool gIsWorkerThread = false;

// The main thread keeps off what the floods read and write until the queue is empty.
class FloodWorker {
 public:
  void Queue(const FloodJob& job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(job);
    ++gPendingJobs;
    changed_.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
  }

 private:
  void Work(const std::stop_token& stop) {
    gIsWorkerThread = true;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
      const FloodJob job = jobs_.front();
      lock.unlock();
      FloodSupplyTrace(job.start, job.side, job.startValue);
      lock.lock();
      jobs_.pop_front();
      --gPendingJobs;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<FloodJob> jobs_;  // The front one stays until it is done.
  // Last, so that it starts after the rest is made and is joined before the rest is gone.
  std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

FloodWorker& Worker() {
  static FloodWorker worker;
  return worker;
}

}  // namespace

void QueueFloodJob(const FloodJob& job) { Worker().Queue(job); }

int PendingFloodJobs() { return gPendingJobs; }

void WaitForPendingFloods() {
  if (gPendingJobs > 0 && !gIsWorkerThread) Worker().WaitUntilIdle();
}

std::recursive_mutex& FloodLock() {
  static std::recursive_mutex lock;
  return lock;
}

}  // namespace qv
