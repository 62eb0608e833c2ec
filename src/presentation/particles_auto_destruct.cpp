#include "presentation/particles_auto_destruct.h"

#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace presentation {

void ParticlesAutoDestruct::Start() { particle = gameObject().GetComponent<host::ParticleSystem>(); }

void ParticlesAutoDestruct::Update() {
  // Without an effect there is no end to wait for, so the object stays.
  if (!particle) return;
  if (!particle->IsAlive(true)) scene().Destroy(gameObject());
}

void ParticlesAutoDestruct::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace presentation
