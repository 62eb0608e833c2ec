#pragma once
// The visible wheels follow their wheel colliders only in runs whose frames are drawn (each
// vehicle's Move places them); a headless run leaves them where they are. Before a state dump
// this places them once, from the wheels' present state, so the dump shows them as a drawn run
// would.

#include "host/core/scene_system.h"

namespace host {
class Scene;
}

namespace vehicle {

class WheelMeshCatchUp final : public host::SceneSystem {
 public:
  explicit WheelMeshCatchUp(host::Scene& scene) : scene_(&scene) {}
  void CatchUpPresentation() override;

 private:
  host::Scene* scene_;
};

}  // namespace vehicle
