#include "scenes/level1/autopilot.h"

#include "host/core/scene_object.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace scenes {

void Autopilot::Awake() {
  userControl_ = gameObject().GetComponent<vehicle::CarUserControl>();
  ai_ = gameObject().GetComponent<vehicle::CarAIControl>();
  tracker_ = gameObject().GetComponent<vehicle::WaypointProgressTracker>();
}

void Autopilot::TakeOver() {
  vehicle::CarUserControl* input = userControl_.Get();
  // An input already off ends the call, so takeOvers_ counts switch-overs, not steps.
  if (!input || !input->enabled()) return;
  input->SetEnabled(false);
  // The input stays off even if the driver or tracker is absent.
  if (vehicle::CarAIControl* ai = ai_.Get()) ai->SetEnabled(true);
  if (vehicle::WaypointProgressTracker* tracker = tracker_.Get()) tracker->SetEnabled(true);
  ++takeOvers_;
}

void Autopilot::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace scenes
