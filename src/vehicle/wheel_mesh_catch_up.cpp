#include "vehicle/wheel_mesh_catch_up.h"

#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "vehicle/car_controller.h"

namespace vehicle {

void WheelMeshCatchUp::CatchUpPresentation() {
  if (host::FrameOutput::drawn()) return;
  for (CarController* car : scene_->FindComponents<CarController>()) car->UpdateWheelMeshes();
}

}  // namespace vehicle
