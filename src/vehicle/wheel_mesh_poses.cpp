#include "vehicle/wheel_mesh_poses.h"

#include "vehicle/car_controller.h"

namespace vehicle {

void WheelMeshPoses::CatchUp(CarController& car) { car.PlaceWheelMeshes(); }

}  // namespace vehicle
