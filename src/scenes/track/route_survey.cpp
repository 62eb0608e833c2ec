/*
 * Measures a finished centreline without changing it. The survey turns the samples' headings into
 * smoothed curvature, walks round the loop splitting it into straights and bends, then scans the
 * heights for range and grade. The closest-approach check is separate and compares pairs of
 * samples directly. The line needs at least one sample, and its heights must be set for the height
 * figures to mean anything.
 */
#include "scenes/track/route_survey.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace math = host::math;

namespace {

// Signed heading change per metre at each sample, averaged over about 10 m so that single
// samples do not make a bend.
std::vector<float> Curvature(const Centreline& line) {
  const auto& s = line.samples();
  const int n = static_cast<int>(s.size());
  std::vector<float> turn(n);
  for (int i = 0; i < n; ++i) {
    // atan2 keeps its precision for the tiny turns between neighbouring samples.
    const host::Vec3& a = s[i].forward;
    const host::Vec3& b = s[(i + 1) % n].forward;
    // The cross product points up for a right turn, so right is positive and left negative.
    turn[i] = std::atan2(math::Dot(math::Cross(a, b), math::kUp), math::Dot(a, b));
  }
  // With samples 1 m apart, half is 5 and the window covers 11 samples.
  const int half = std::max(1, static_cast<int>(5.0f / line.step()));
  std::vector<float> curvature(n);
  for (int i = 0; i < n; ++i) {
    float sum = 0;
    // The second modulo brings negative indices back into range: with n = 100, i = 0 and k = -5
    // reads sample 95.
    for (int k = -half; k <= half; ++k) sum += turn[((i + k) % n + n) % n];
    curvature[i] = sum / (static_cast<float>(2 * half + 1) * line.step());
  }
  return curvature;
}

Bend MeasureBend(const Centreline& line, const std::vector<float>& curvature, int first, int count) {
  const int n = static_cast<int>(curvature.size());
  Bend bend;
  bend.startDistance = line.samples()[first].distance;
  bend.length = static_cast<float>(count) * line.step();
  float tightest = 0;
  for (int k = 0; k < count; ++k) {
    const float c = curvature[(first + k) % n];
    // Curvature times step is the heading change in radians over one sample, so opposite signs
    // would cancel; FindBends passes stretches of one sign only.
    bend.turnDegrees += c * line.step() * math::kRad2Deg;
    tightest = std::max(tightest, std::fabs(c));
  }
  bend.minRadius = tightest > 0 ? 1.0f / tightest : 1e9f;
  return bend;
}

void FindBends(const Centreline& line, float straightRadius, RouteSurvey& survey) {
  const std::vector<float> curvature = Curvature(line);
  const int n = static_cast<int>(curvature.size());
  // A radius of 300 m makes the threshold 1/300, about 0.0033 radians per metre.
  auto inBend = [&](int i) { return std::fabs(curvature[(i % n + n) % n]) > 1.0f / straightRadius; };
  auto sign = [&](int i) { return curvature[(i % n + n) % n] > 0 ? 1 : -1; };
  // Start the walk on a straight so that no stretch is cut in two by the loop's seam.
  int start = 0;
  while (start < n && inBend(start)) ++start;
  // Without any straight on the loop, the walk simply begins at sample 0.
  if (start == n) start = 0;
  int straight = 0;
  for (int k = 0; k < n;) {
    const int i = start + k;
    if (!inBend(i)) {
      ++straight;
      survey.longestStraight = std::max(survey.longestStraight, static_cast<float>(straight) * line.step());
      ++k;
      continue;
    }
    straight = 0;
    int count = 0;
    while (k + count < n && inBend(i + count) && sign(i + count) == sign(i)) ++count;
    survey.bends.push_back(MeasureBend(line, curvature, i % n, count));
    k += count;
  }
  // The walk may have begun partway round the loop, so the bends are put back in order from
  // waypoint 0.
  std::sort(survey.bends.begin(), survey.bends.end(),
            [](const Bend& a, const Bend& b) { return a.startDistance < b.startDistance; });
}

void MeasureHeights(const Centreline& line, float gradeBase, RouteSurvey& survey) {
  const auto& s = line.samples();
  survey.lowest = survey.highest = s.front().position.y;
  for (const auto& sample : s) {
    survey.lowest = std::min(survey.lowest, sample.position.y);
    survey.highest = std::max(survey.highest, sample.position.y);
    // Near the end of the loop this looks across the seam, because HeightAt wraps.
    const float ahead = line.HeightAt(sample.distance + gradeBase);
    survey.maxGrade = std::max(survey.maxGrade, std::fabs(ahead - sample.position.y) / gradeBase);
  }
}

}  // namespace

RouteSurvey SurveyRoute(const Centreline& line, float straightRadius, float gradeBase) {
  RouteSurvey survey;
  FindBends(line, straightRadius, survey);
  MeasureHeights(line, gradeBase, survey);
  return survey;
}

float ClosestApproach(const Centreline& line, float apart) {
  const auto& s = line.samples();
  const float length = line.length();
  float closest = 1e30f;
  for (size_t i = 0; i < s.size(); ++i) {
    for (size_t j = i + 1; j < s.size(); ++j) {
      // The gap is taken the shorter way round: on a 1000 m loop, samples at 50 and 980 are 70 m
      // apart, not 930. If no pair is far enough apart, the result stays 1e30.
      const float along = s[j].distance - s[i].distance;
      if (std::min(along, length - along) < apart) continue;
      const float dx = s[i].position.x - s[j].position.x, dz = s[i].position.z - s[j].position.z;
      closest = std::min(closest, std::sqrt(dx * dx + dz * dz));
    }
  }
  return closest;
}

}  // namespace scenes
