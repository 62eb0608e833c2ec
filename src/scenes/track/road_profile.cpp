#include "scenes/track/road_profile.h"

#include <algorithm>
#include <cmath>

namespace scenes {

std::vector<float> SmoothLoop(const std::vector<float>& values, int halfWindow) {
  const int n = static_cast<int>(values.size());
  if (n == 0 || halfWindow <= 0) return values;
  halfWindow = std::min(halfWindow, (n - 1) / 2);
  const int window = 2 * halfWindow + 1;
  double sum = 0.0;
  for (int k = -halfWindow; k <= halfWindow; ++k) sum += values[(k + n) % n];
  std::vector<float> out(values.size());
  for (int i = 0; i < n; ++i) {
    out[i] = static_cast<float>(sum / window);
    sum += values[(i + halfWindow + 1) % n] - values[(i - halfWindow + n) % n];
  }
  return out;
}

namespace {

// Sweeps twice round the loop each way, so every sample has seen every other one.
template <class Pull>
void SweepLoop(std::vector<float>& v, Pull pull) {
  const int n = static_cast<int>(v.size());
  for (int pass = 0; pass < 2 * n; ++pass) {
    const int i = pass % n;
    v[(i + 1) % n] = pull(v[(i + 1) % n], v[i]);
  }
  for (int pass = 0; pass < 2 * n; ++pass) {
    const int i = n - 1 - pass % n;
    v[(i - 1 + n) % n] = pull(v[(i - 1 + n) % n], v[i]);
  }
}

}  // namespace

std::vector<float> LimitRise(const std::vector<float>& values, float maxRise) {
  // Highest loop under the values with the rise limit (cut peaks), and lowest one over them
  // (filled dips); both keep the limit, and so does their average.
  std::vector<float> cut = values;
  SweepLoop(cut, [maxRise](float self, float neighbour) { return std::min(self, neighbour + maxRise); });
  std::vector<float> filled = values;
  SweepLoop(filled, [maxRise](float self, float neighbour) { return std::max(self, neighbour - maxRise); });
  std::vector<float> out(values.size());
  for (size_t i = 0; i < values.size(); ++i) out[i] = 0.5f * (cut[i] + filled[i]);
  return out;
}

std::vector<float> PlanRoadProfile(const std::vector<float>& ground, float step, const RoadConfig& road) {
  const int half = std::max(1, static_cast<int>(std::lround(0.5f * road.smoothing / step)));
  // Twice a box average is a gentle triangle-weighted average.
  std::vector<float> profile = SmoothLoop(SmoothLoop(ground, half), half);
  profile = LimitRise(profile, road.maxGrade * step);
  // Rounds the kinks where the grade limit starts and stops; averaging keeps the limit.
  const int round = std::max(1, half / 4);
  return SmoothLoop(SmoothLoop(profile, round), round);
}

}  // namespace scenes
