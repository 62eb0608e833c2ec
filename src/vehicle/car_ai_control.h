#pragma once
// The computer driver of a vehicle. Every driving AI driver publishes its latest steering input in
// the one static `steer`, which the opponents' handlebars follow.
// The AI driver's full declaration is added here.

namespace vehicle {

class CarAIControl {
 public:
  /// last steering input any AI driver computed, -1..1, positive to the right; starts at 0 and
  /// outlives scene loads
  static inline float steer = 0.0f;
};

}  // namespace vehicle
