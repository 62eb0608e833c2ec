#pragma once
// Figures of a road for the track designer and the tests: its bends and straights, its grades
// and how close it comes to itself.

#include <vector>

#include "scenes/track/centreline.h"

namespace scenes {

struct Bend {
  float startDistance = 0;  ///< metres along the road where the bend begins
  float length = 0;         ///< metres
  float turnDegrees = 0;    ///< heading change through the bend, positive to the right
  float minRadius = 0;      ///< tightest radius in metres
};

struct RouteSurvey {
  std::vector<Bend> bends;    ///< in driving order from waypoint 0
  float longestStraight = 0;  ///< metres
  float maxGrade = 0;         ///< steepest rise over run between samples `gradeBase` metres apart
  float lowest = 0;           ///< road height range, metres
  float highest = 0;
};

// A bend is a stretch tighter than `straightRadius`; grades are measured over `gradeBase` metres.
RouteSurvey SurveyRoute(const Centreline& line, float straightRadius = 300.0f, float gradeBase = 5.0f);

// Smallest distance, seen from above, between two points of the road at least `apart` metres
// from each other along it: how close the road comes to itself.
float ClosestApproach(const Centreline& line, float apart);

}  // namespace scenes
