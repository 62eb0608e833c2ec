#pragma once
// The visible wheels follow the wheel colliders only in frames that are drawn: nothing in the
// game reads where a wheel mesh sits. A dump of an undrawn run places them first, so it shows
// them where the wheels are.

#include <vector>

#include "host/core/scene_system.h"

namespace host {
class Scene;
}  // namespace host

namespace vehicle {

class CarController;

class WheelMeshPoses final : public host::SceneSystem {
 public:
  explicit WheelMeshPoses(host::Scene& /*scene*/) {}

  void Add(CarController& car);
  void Remove(CarController& car);
  void CatchUpPresentation() override;

 private:
  std::vector<CarController*> cars_;  // enabled drive models, in the order they were enabled
};

}  // namespace vehicle
