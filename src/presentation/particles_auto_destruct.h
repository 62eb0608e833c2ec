#pragma once
// Removes a one-shot effect's object once its particle system, children included, has finished:
// no live particles and nothing more to emit. A looping effect is never removed.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/render/particle_system.h"

namespace presentation {

class ParticlesAutoDestruct final : public host::Component {
  DL_COMPONENT(ParticlesAutoDestruct)
 public:
  host::Ref<host::ParticleSystem> particle;  ///< the particle system on this object, looked up at scene start

  void Start() override;
  void Update() override;
  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("particle", self.particle);
  }
};

}  // namespace presentation
