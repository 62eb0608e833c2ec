/*
 * Picks each vehicle's two paints and its rider out of the fleet data, vehicle 1 at index 0 and
 * vehicle 2 at index 1.
 */
#include "scenes/main_menu/showroom_looks.h"

#include <stdexcept>

#include "host/core/log.h"
#include "scenes/level1/vehicle_tuning.h"

namespace scenes {
namespace {

ShowroomLooks LooksOf(const VehicleFleet& fleet) {
  ShowroomLooks looks;
  looks.paints = {fleet.vehicle1.paints, fleet.vehicle2.paints};
  looks.riders = {fleet.vehicle1.rider, fleet.vehicle2.rider};
  return looks;
}

}  // namespace

ShowroomLooks LoadShowroomLooks() {
  try {
    return LooksOf(LoadVehicleFleet(VehiclesFile()));
  } catch (const std::runtime_error& error) {
    host::LogWarning(std::string("showroom: the vehicles' looks cannot be read (") + error.what() +
              "); using the built-in looks");
    // A default-constructed fleet takes the same path through LooksOf; exceptions other than
    // runtime_error still reach the caller.
    return LooksOf(VehicleFleet{});
  }
}

}  // namespace scenes
