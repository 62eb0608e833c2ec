#pragma once
// A few threads that share out the independent jobs of one step (each vehicle's wheels) across
// cores. The calling thread takes jobs too and returns only when every job is done, so a pool
// without workers runs the jobs one after another on the caller, and a job's result never
// depends on which thread ran it or how many there are.
//
// Between calls the workers spin for a short while (a race asks again within a fraction of a
// millisecond) and then sleep until the next call.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace host {

class PoolChoice;

class WorkerPool {
 public:
  using Job = std::function<void(size_t)>;

  explicit WorkerPool(unsigned workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // One worker per core this process may run on beyond the first, at most seven, none on one
  // core; DUSTLINE_WORKERS=N sets the number instead, and then the workers are always used.
  static WorkerPool& Shared();
  static unsigned DefaultWorkers();
  static bool WorkersForced();  // DUSTLINE_WORKERS is set

  unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

  // Calls job(i) once for every i in 0..count-1 and returns when all calls have returned. Jobs
  // may run at the same time, so they must not write what another job reads or writes. Not
  // reentrant: one Run at a time, and never from inside a job.
  void Run(size_t count, const Job& job);
  // As Run, with the calling thread first doing `alongside` (which must not touch what the jobs
  // touch) while the workers start on the jobs.
  void Run(size_t count, const Job& job, const std::function<void()>& alongside);
  // As Run, on the workers or on the calling thread alone, whichever `choice` has found quicker
  // for this kind of call on this machine (see PoolChoice). Forced workers are always used.
  void Run(size_t count, const Job& job, const std::function<void()>& alongside, PoolChoice& choice);

 private:
  void WorkerLoop();
  void TakeJobs();
  void RunAlone(size_t count, const Job& job, const std::function<void()>& alongside);

  std::vector<std::thread> threads_;
  // The current call packed into one word, so claiming a job is one compare-and-swap:
  // call number (24 bits) | job count (20 bits) | next job to hand out (20 bits).
  std::atomic<uint64_t> claims_{0};
  std::atomic<const Job*> job_{nullptr};
  std::atomic<size_t> finished_{0};
  std::atomic<uint32_t> calls_{0};  // what sleeping workers wait on
  std::atomic<bool> stopping_{false};
  uint32_t callNumber_ = 0;
};

}  // namespace host
