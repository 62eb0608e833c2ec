#pragma once
// The visible wheels follow the wheel colliders only in frames that are drawn: nothing in the
// game reads where a wheel mesh sits. A dump of an undrawn run places them first, so it shows
// them where the wheels are.

#include "host/core/undrawn_catch_up.h"

namespace host {
class Scene;
}  // namespace host

namespace vehicle {

class CarController;

class WheelMeshPoses final : public host::UndrawnCatchUp<CarController> {
 public:
  explicit WheelMeshPoses(host::Scene& /*scene*/) {}

 private:
  void CatchUp(CarController& car) override;
};

}  // namespace vehicle
