#pragma once
// The arrow that points the way to the current checkpoint: a flat 3-D arrow riding in front of
// the main camera, just above the middle of the view. The race director turns it to look at the
// checkpoint every frame.

#include "host/core/scene.h"
#include "host/render/mesh.h"

namespace host {
class Material;
}

namespace scenes {

// A flat arrow pointing along +z: about a metre long, 0.64 m wide at the head.
host::MeshPtr ArrowMesh();

// The arrow under `camera` (or at the scene root when there is none).
host::SceneObject& BuildDirectionArrow(host::Scene& scene, host::Transform* camera, host::Material& material);

}  // namespace scenes
