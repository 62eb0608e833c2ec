/*
 * Swaps a vehicle's driver by toggling components it already has. The player's control goes off
 * first, so the two drivers are not both enabled in between; a component the vehicle lacks is
 * skipped.
 */
#include "race/vehicle_handover.h"

#include "host/core/scene_object.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_user_control.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace race {
namespace {
template <class T>
void SetEnabledOn(host::SceneObject& vehicle, bool enabled) {
  if (T* component = vehicle.GetComponent<T>()) component->SetEnabled(enabled);
}
}  // namespace

void HandToComputer(host::SceneObject& vehicle) {
  SetEnabledOn<vehicle::CarUserControl>(vehicle, false);
  SetEnabledOn<vehicle::CarAIControl>(vehicle, true);
  SetEnabledOn<vehicle::WaypointProgressTracker>(vehicle, true);
}

}  // namespace race
