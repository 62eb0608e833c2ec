/*
 * Turns the bikes' positions into lap times, road deviation and crawl spells. `Add` records where
 * a bike starts, and each `Observe` projects it onto the road, adds the step since the previous
 * call, and then updates finish times, off-road spells and crawling. `riders_` and `lastDistance_`
 * are parallel lists, so an index must mean the same bike in both.
 */
#include "race_watch.h"

#include <algorithm>
#include <cmath>

#include "host/physics/rigidbody.h"

namespace level1_test {

// The first lap is counted from game time 0: finishes at 70 and 130 give laps of 70 and 60.
std::vector<double> RiderRecord::LapTimes() const {
  std::vector<double> laps;
  double previous = 0.0;
  for (double t : finishTimes) {
    laps.push_back(t - previous);
    previous = t;
  }
  return laps;
}

RaceWatch::RaceWatch(const scenes::TrackLayout& layout, float allowedDeviation, float crawlMph, double watchCrawlFrom)
    : layout_(layout), allowed_(allowedDeviation), crawlMph_(crawlMph), watchCrawlFrom_(watchCrawlFrom) {}

void RaceWatch::Add(std::string name, host::SceneObject& vehicle) {
  const host::Vec3 p = vehicle.transform().position();
  RiderRecord r;
  r.name = std::move(name);
  r.vehicle = &vehicle;
  r.startDistance = layout_.ProjectOnRoad(p.x, p.z).distance;
  riders_.push_back(r);
  lastDistance_.push_back(r.startDistance);
}

void RaceWatch::Observe(double gameTime) {
  for (size_t i = 0; i < riders_.size(); ++i) {
    RiderRecord& r = riders_[i];
    const host::Vec3 p = r.vehicle->transform().position();
    const scenes::RoadProjection on = layout_.ProjectOnRoad(p.x, p.z);
    // Unwrap the loop distance: a step of more than half a lap is the seam at waypoint 0.
    const float length = layout_.centreline.length();
    float step = on.distance - lastDistance_[i];
    // On a 1000 m loop, going from 990 to 5 gives -985, corrected to +15; reversing over the seam
    // gives -15.
    if (step < -0.5f * length) step += length;
    if (step > 0.5f * length) step -= length;
    lastDistance_[i] = on.distance;
    r.travelled += step;

    const float sinceFinish = r.startDistance + r.travelled - layout_.finish.distance;
    // With the finish at 100 and a start at 80, the floor is -1, then 0 on first passing the line,
    // so the first time is stored one lap later.
    const int crossings = static_cast<int>(std::floor(sinceFinish / length));
    while (static_cast<int>(r.finishTimes.size()) < crossings) r.finishTimes.push_back(gameTime);

    r.worstDeviation = std::max(r.worstDeviation, on.fromCentre);
    if (on.fromCentre > allowed_) {
      if (r.offRoadSince < 0) r.offRoadSince = gameTime;
      r.longestOffRoad = std::max(r.longestOffRoad, gameTime - r.offRoadSince);
    } else {
      r.offRoadSince = -1;
    }
    ObserveCrawl(r, gameTime);
  }
}

void RaceWatch::ObserveCrawl(RiderRecord& r, double gameTime) {
  const auto* body = r.vehicle->GetComponent<host::Rigidbody>();
  const float mph = host::math::Magnitude(body->velocity()) * 2.23693629f;
  // Slow running before the set time is ignored, so waiting on the grid is no crawl.
  if (gameTime < watchCrawlFrom_ || mph >= crawlMph_) {
    r.slowSince = -1;
    return;
  }
  if (r.slowSince < 0) r.slowSince = gameTime;
  r.longestCrawl = std::max(r.longestCrawl, gameTime - r.slowSince);
}

// Also true when no rider was added.
bool RaceWatch::AllFinished(int laps) const {
  return std::all_of(riders_.begin(), riders_.end(),
                     [&](const RiderRecord& r) { return static_cast<int>(r.finishTimes.size()) >= laps; });
}

}  // namespace level1_test
