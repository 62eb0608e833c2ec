#include "host/render/particle_age_runs.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace host {

void ParticleAgeRuns::Clear() {
  ages_.clear();
  lifetimes_.clear();
  counts_.clear();
  first_ = 0;
  oneLifetime_ = true;
}

void ParticleAgeRuns::Append(float age, float lifetime) {
  if (!empty() && ages_.back() == age && lifetimes_.back() == lifetime) {
    ++counts_.back();
    return;
  }
  if (!empty() && lifetime != lifetimes_[first_]) oneLifetime_ = false;
  ages_.push_back(age);
  lifetimes_.push_back(lifetime);
  counts_.push_back(1);
}

ParticleAgeRuns::Deaths ParticleAgeRuns::Age(float seconds) {
  float* age = ages_.data();
  size_t i = first_;
  const size_t end = ages_.size();
#if defined(__SSE2__)
  const __m128 step = _mm_set1_ps(seconds);
  for (; i + 4 <= end; i += 4) _mm_storeu_ps(age + i, _mm_add_ps(_mm_loadu_ps(age + i), step));
#endif
  for (; i < end; ++i) age[i] += seconds;

  // Ages never rise from an older run to a newer one (the older has had the same sums and more),
  // so with one lifetime the dead are all at the front.
  Deaths deaths;
  size_t run = first_;
  for (; run < end && ages_[run] >= lifetimes_[run]; ++run) deaths.particles += static_cast<size_t>(counts_[run]);
  DropFront(run - first_);
  if (!oneLifetime_) {
    for (size_t k = first_; k < end && !deaths.behindLiving; ++k) deaths.behindLiving = ages_[k] >= lifetimes_[k];
  }
  return deaths;
}

void ParticleAgeRuns::DropFront(size_t runs) {
  first_ += runs;
  if (empty()) {
    Clear();
    return;
  }
  // Dropped for good once they are as many as the living, so each run is moved about once.
  if (first_ < 64 || first_ * 2 < ages_.size()) return;
  const auto cut = static_cast<std::ptrdiff_t>(first_);
  ages_.erase(ages_.begin(), ages_.begin() + cut);
  lifetimes_.erase(lifetimes_.begin(), lifetimes_.begin() + cut);
  counts_.erase(counts_.begin(), counts_.begin() + cut);
  first_ = 0;
}

}  // namespace host
