/*
 * Runs queued jobs one at a time on a single thread and keeps their answers until Poll runs them.
 * One mutex guards the queues, the running count and the stop flag.
 */
#include "Services/RemoteConfig/BackgroundWorker.h"

namespace Korrin::RemoteConfig {

BackgroundWorker::~BackgroundWorker() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
    _jobs.clear();
  }
  _cancel = true;
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

bool BackgroundWorker::Run(Work work) {
  std::lock_guard lock(_mutex);
  if (_stop || _jobs.size() >= MAX_QUEUED) return false;
  _jobs.push_back(std::move(work));
  // The thread starts with the first job, so an unused worker costs none.
  if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
  _wake.notify_one();
  return true;
}

void BackgroundWorker::Loop() {
  for (;;) {
    Work work;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
      if (_stop) return;
      work = std::move(_jobs.front());
      _jobs.pop_front();
      ++_running;
    }
    // Runs unlocked, so Run and Poll do not wait for a slow job.
    std::function<void()> answer = work(_cancel);
    std::lock_guard lock(_mutex);
    --_running;
    if (answer && !_stop) _done.push_back(std::move(answer));
  }
}

void BackgroundWorker::Poll() {
  std::vector<std::function<void()>> done;
  {
    std::lock_guard lock(_mutex);
    // Taking the answers out first lets them call Run without deadlocking on the mutex.
    done.swap(_done);
  }
  for (auto& fn : done) fn();
}

size_t BackgroundWorker::Pending() const {
  std::lock_guard lock(_mutex);
  return _jobs.size() + _running + _done.size();
}

}  // namespace Korrin::RemoteConfig
