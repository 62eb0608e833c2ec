#pragma once
// A few threads that share out the independent jobs of one step (each vehicle's wheels) across
// cores. The calling thread takes jobs too and returns only when every job is done, so a pool
// without workers runs the jobs one after another on the caller, and a job's result never
// depends on which thread ran it or how many there are.
//
// Between calls the workers spin for a short while (a race asks again within a fraction of a
// millisecond) and then sleep until the next call. A pool with workers times its calls and hands
// them to the workers only while that is clearly quicker (HandOffChooser): a race's jobs are
// small, and on a busy machine a worker may not get a core in time.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "host/core/hand_off_chooser.h"

namespace host {

class WorkerPool {
 public:
  using Job = std::function<void(size_t)>;

  explicit WorkerPool(unsigned workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // No workers unless the environment variable DUSTLINE_WORKERS asks for some. A race step's jobs
  // (six vehicles' wheels, a dozen arms) take a few microseconds each, less than handing them to
  // another core costs: measured whole-process, paired, with workers the run was never faster on
  // a quiet machine and slower on a busy one, where a worker the scheduler has put aside holds up
  // the step.
  static WorkerPool& Shared();
  static unsigned DefaultWorkers();
  // Cores this process may run on (its affinity mask), at least 1.
  static unsigned AllowedCores();

  unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

  // Calls job(i) once for every i in 0..count-1 and returns when all calls have returned. Jobs
  // may run at the same time, so they must not write what another job reads or writes. Not
  // reentrant: one Run at a time, and never from inside a job.
  void Run(size_t count, const Job& job);
  // As Run, with the calling thread first doing `alongside` (which must not touch what the jobs
  // touch) while the workers start on the jobs.
  void Run(size_t count, const Job& job, const std::function<void()>& alongside);

 private:
  void WorkerLoop();
  void TakeJobs();
  static void RunHere(size_t count, const Job& job, const std::function<void()>& alongside);
  void HandOff(size_t count, const Job& job, const std::function<void()>& alongside);

  std::vector<std::thread> threads_;
  // The current call packed into one word, so claiming a job is one compare-and-swap:
  // call number (24 bits) | job count (20 bits) | next job to hand out (20 bits).
  std::atomic<uint64_t> claims_{0};
  std::atomic<const Job*> job_{nullptr};
  std::atomic<size_t> finished_{0};
  std::atomic<uint32_t> calls_{0};  // what sleeping workers wait on
  std::atomic<bool> stopping_{false};
  uint32_t callNumber_ = 0;
  HandOffChooser chooser_;
};

}  // namespace host
