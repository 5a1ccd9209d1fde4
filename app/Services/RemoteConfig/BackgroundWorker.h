// One worker thread for slow calls (network, files) whose answers are handed back to the main
// thread when it polls. What the work is, and what its answer does, is the caller's.
#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Korrin::RemoteConfig {

class BackgroundWorker {
public:
  /// Work run on the worker; it returns what the main thread runs next (may be empty).
  using Work = std::function<std::function<void()>(const std::atomic<bool>& cancel)>;
  /// Most jobs waiting at once; later ones are refused.
  static constexpr size_t MAX_QUEUED = 64;

  BackgroundWorker() = default;
  /// Cancels the running job (it sees cancel turn true), drops the rest and joins the thread.
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  /// Queues work; false when MAX_QUEUED jobs are already waiting.
  bool Run(Work work);
  /// Runs, on the calling (main) thread, the answers of every job finished so far, in order.
  void Poll();
  /// Jobs queued or running, plus answers not yet polled.
  size_t Pending() const;

private:
  void Loop();

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Work> _jobs;
  std::vector<std::function<void()>> _done;
  size_t _running = 0;
  std::atomic<bool> _cancel{false};
  bool _stop = false;
  std::thread _thread;
};

}  // namespace Korrin::RemoteConfig
