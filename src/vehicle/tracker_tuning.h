#pragma once
// How far ahead of its vehicle a route tracker runs: what a level sets on each opponent's
// WaypointProgressTracker. The tracker keeps its look-ahead in this struct, so the tuning has one
// home; the level's data reader and the state dump walk the same list of fields (ForEachTunable).

#include <string_view>

namespace vehicle {

struct TrackerTuning {
  float lookAheadForTargetOffset = 5.0f;  ///< metres from the progress point to the target
  float lookAheadForTargetFactor = 0.1f;  ///< extra target look-ahead, metres per m/s of speed
  float lookAheadForSpeedOffset = 10.0f;  ///< metres ahead at which the target's heading is taken
  float lookAheadForSpeedFactor = 0.2f;   ///< extra heading look-ahead, metres per m/s of speed

  bool operator==(const TrackerTuning&) const = default;

  // Every tunable once, in order: visit(field name, key in the vehicle data, member).
  template <class Self, class Visit>
  static void ForEachTunable(Self& self, Visit&& visit) {
    visit("lookAheadForTargetOffset", "look_ahead_for_target_offset", self.lookAheadForTargetOffset);
    visit("lookAheadForTargetFactor", "look_ahead_for_target_factor", self.lookAheadForTargetFactor);
    visit("lookAheadForSpeedOffset", "look_ahead_for_speed_offset", self.lookAheadForSpeedOffset);
    visit("lookAheadForSpeedFactor", "look_ahead_for_speed_factor", self.lookAheadForSpeedFactor);
  }
};

}  // namespace vehicle
