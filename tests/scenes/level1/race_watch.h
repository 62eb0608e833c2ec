#pragma once
// Watches the six quad bikes of a Level1 race from the road's point of view: how far along the
// road each has come (laps counted at the finish line), how far it strays from the centreline and
// how long it has crawled. The race tests read the figures; nothing here steers.

#include <string>
#include <vector>

#include "host/core/scene.h"
#include "scenes/track/track_layout.h"

namespace level1_test {

struct RiderRecord {
  std::string name;
  host::SceneObject* vehicle = nullptr;
  float startDistance = 0;              ///< road distance of the grid slot
  float travelled = 0;                  ///< metres along the road since the start, unwrapped
  std::vector<double> finishTimes;      ///< game time of each crossing of the finish line
  float worstDeviation = 0;             ///< metres from the centreline, the largest seen
  double offRoadSince = -1;             ///< game time it left the allowed band, -1 while inside
  double longestOffRoad = 0;            ///< seconds, the longest spell outside the band
  double slowSince = -1;                ///< game time it dropped below the crawl speed, -1 when faster
  double longestCrawl = 0;              ///< seconds, the longest spell below the crawl speed

  std::vector<double> LapTimes() const;
};

class RaceWatch {
 public:
  // `allowedDeviation`: metres from the centreline beyond which a bike counts as off the road.
  RaceWatch(const scenes::TrackLayout& layout, float allowedDeviation, float crawlMph, double watchCrawlFrom);

  void Add(std::string name, host::SceneObject& vehicle);
  // Call once per frame with the game time and every bike's speed read from its drive model.
  void Observe(double gameTime);
  bool AllFinished(int laps) const;
  const std::vector<RiderRecord>& riders() const { return riders_; }

 private:
  void ObserveCrawl(RiderRecord& r, double gameTime);

  const scenes::TrackLayout& layout_;
  float allowed_;
  float crawlMph_;
  double watchCrawlFrom_;
  std::vector<RiderRecord> riders_;
  std::vector<float> lastDistance_;
};

}  // namespace level1_test
