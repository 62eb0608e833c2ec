#include "host/core/worker_pool.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdlib>

#include <sched.h>

namespace host {
namespace {

constexpr uint64_t kFieldMask = (1u << 20) - 1;
constexpr int kSpinsBeforeSleep = 4096;  // some tens of microseconds
// The caller waiting for the last jobs spins only this long before it yields its core: on a busy
// machine the job it waits for may sit on a worker the scheduler has put aside, maybe on this
// very core.
constexpr int kSpinsBeforeYield = 256;

uint64_t Pack(uint32_t call, size_t count, size_t next) {
  return (static_cast<uint64_t>(call & 0xFFFFFF) << 40) | (static_cast<uint64_t>(count) << 20) | next;
}

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

WorkerPool::WorkerPool(unsigned workers) {
  threads_.reserve(workers);
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
  stopping_.store(true);
  calls_.fetch_add(1);
  calls_.notify_all();
  for (std::thread& t : threads_) t.join();
}

unsigned WorkerPool::AllowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
}

unsigned WorkerPool::DefaultWorkers() {
  // DUSTLINE_WORKERS=N asks for N workers (0, the default, runs everything on the calling thread),
  // but never more than the cores the process may use besides the caller's: a worker sharing the
  // caller's only core can just take turns with it, and each turn is a hand-off lost.
  if (const char* forced = std::getenv("DUSTLINE_WORKERS")) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(forced, &end, 10);
    if (end != forced && *end == '\0') return std::min(static_cast<unsigned>(std::min(n, 64ul)), AllowedCores() - 1);
  }
  return 0;
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(DefaultWorkers());
  return pool;
}

void WorkerPool::Run(size_t count, const Job& job) { Run(count, job, [] {}); }

void WorkerPool::Run(size_t count, const Job& job, const std::function<void()>& alongside) {
  if (threads_.empty() || count == 0) {
    RunHere(count, job, alongside);
    return;
  }
  const bool handOff = chooser_.HandOff(count);
  const auto start = std::chrono::steady_clock::now();
  if (handOff) {
    HandOff(count, job, alongside);
  } else {
    RunHere(count, job, alongside);
  }
  chooser_.Record(count, handOff, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void WorkerPool::RunHere(size_t count, const Job& job, const std::function<void()>& alongside) {
  alongside();
  for (size_t i = 0; i < count; ++i) job(i);
}

void WorkerPool::HandOff(size_t count, const Job& job, const std::function<void()>& alongside) {
  assert(count <= kFieldMask);
  job_.store(&job, std::memory_order_relaxed);
  finished_.store(0, std::memory_order_relaxed);
  // Publishing the claims word releases the job and the reset count to whoever claims from it.
  claims_.store(Pack(++callNumber_, count, 0), std::memory_order_release);
  calls_.fetch_add(1, std::memory_order_release);
  calls_.notify_all();
  alongside();
  TakeJobs();
  // Nothing of this call may still be running when the caller moves on (or the next call
  // replaces the job).
  for (int spin = 0; finished_.load(std::memory_order_acquire) != count; ++spin) {
    if (spin < kSpinsBeforeYield) {
      Relax();
    } else {
      std::this_thread::yield();
    }
  }
}

void WorkerPool::TakeJobs() {
  uint64_t word = claims_.load(std::memory_order_acquire);
  while (true) {
    const size_t count = (word >> 20) & kFieldMask;
    const size_t next = word & kFieldMask;
    if (next >= count) return;
    // A successful swap of the exact current word claims job `next` of the current call; the
    // call cannot end (and its job cannot change) before this job is reported finished.
    if (!claims_.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel, std::memory_order_acquire)) continue;
    (*job_.load(std::memory_order_relaxed))(next);
    finished_.fetch_add(1, std::memory_order_acq_rel);
    word = claims_.load(std::memory_order_acquire);
  }
}

void WorkerPool::WorkerLoop() {
  // Counted from the pool's start, not from when this thread first runs: a thread scheduled late
  // must still notice the calls (and the stop) that came before it.
  uint32_t seen = 0;
  while (true) {
    for (int spin = 0; calls_.load(std::memory_order_acquire) == seen; ++spin) {
      if (spin < kSpinsBeforeSleep) {
        Relax();
      } else {
        calls_.wait(seen, std::memory_order_acquire);
      }
    }
    seen = calls_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    TakeJobs();
  }
}

}  // namespace host
