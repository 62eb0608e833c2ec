#pragma once
// The ages of a particle system's particles while no frame is drawn, kept per run of neighbouring
// particles that were born between the same two frames and so share an age and a lifetime: one
// sum per run instead of one per particle. A run gets the very sums its particles would, so each
// particle dies on exactly the frame it would. The runs are in birth order, oldest first.

#include <cstddef>
#include <vector>

namespace host {

class ParticleAgeRuns {
 public:
  bool empty() const { return first_ == ages_.size(); }
  void Clear();
  // A newest particle; it joins the newest run when that one has the same age and lifetime.
  void Append(float age, float lifetime);

  struct Deaths {
    size_t particles = 0;       // dead particles at the front, whose runs are dropped
    bool behindLiving = false;  // some run behind a living one is dead too
  };
  // Ages every run by `seconds` and drops the dead runs at the front.
  Deaths Age(float seconds);

  // Each run from the oldest: fn(age, count).
  template <class Fn>
  void ForEachRun(Fn&& fn) const {
    for (size_t i = first_; i < ages_.size(); ++i) fn(ages_[i], counts_[i]);
  }

 private:
  void DropFront(size_t runs);

  std::vector<float> ages_;  // contiguous, so one frame's sums go four at a time
  std::vector<float> lifetimes_;
  std::vector<int> counts_;
  size_t first_ = 0;           // runs before this one have died
  bool oneLifetime_ = true;    // every run has the same lifetime: then the oldest dies first
};

}  // namespace host
