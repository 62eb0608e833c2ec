#pragma once
#include <cstdint>
#include <random>

namespace host::math {

// Smooth 2-D gradient noise with values in 0..1, continuous in both coordinates.
float PerlinNoise(float x, float y);

// A seeded source of uniform random numbers. Every random choice of the game goes through one
// of these so that a race run twice with the same seed plays out the same.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  float Value();                         // 0..1 inclusive of 0, exclusive of 1
  float Range(float minInclusive, float maxInclusive);
  int Range(int minInclusive, int maxExclusive);

  // The process-wide source the game's components draw from; seeded by --seed.
  static Random& Shared();

 private:
  std::mt19937_64 engine_;
};

}  // namespace host::math
