#include "vehicle/wheel_mesh_poses.h"

#include <algorithm>

#include "host/core/frame_output.h"
#include "vehicle/car_controller.h"

namespace vehicle {

void WheelMeshPoses::Add(CarController& car) {
  if (std::find(cars_.begin(), cars_.end(), &car) == cars_.end()) cars_.push_back(&car);
}

void WheelMeshPoses::Remove(CarController& car) { std::erase(cars_, &car); }

void WheelMeshPoses::CatchUpPresentation() {
  if (host::FrameOutput::drawn()) return;
  for (CarController* car : cars_) car->PlaceWheelMeshes();
}

}  // namespace vehicle
