#pragma once
// A burst of dust thrown up where a vehicle goes through a gate, with confetti over it at the
// finish. It only makes the effect: the gate's race components keep the rules, and this reads
// nothing of theirs and changes nothing they read. The effect is a scene object of its own, not
// a child of the gate (a checkpoint removes itself once taken, and the dust outlives it), made
// of one-shot particle systems that ParticlesAutoDestruct removes once they have all died.

#include "host/core/component.h"
#include "host/core/scene.h"
#include "host/math/math.h"

namespace scenes {

class GateBurst final : public host::Component {
  DL_COMPONENT(GateBurst)
 public:
  bool confetti = false;  ///< the finish line's burst: confetti over the dust
  int bursts = 0;         ///< effects spawned so far

  void OnTriggerEnter(host::Collider& other) override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("confetti", self.confetti);
    visit("bursts", self.bursts);
  }
};

// The effect on its own, standing at `at` (on the road), already playing. `seed` varies the
// scatter from one burst to the next.
host::SceneObject& SpawnGateBurst(host::Scene& scene, const host::Vec3& at, bool confetti, int seed);

}  // namespace scenes
