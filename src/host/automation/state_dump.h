#pragma once
// The "dump" of a scene: every object with its pose, flags and the fields its components
// describe, as JSON of a stable shape that tools and tests read.

#include <filesystem>
#include <string>

namespace host {

class Scene;

std::string SceneStateJson(const Scene& scene);
bool WriteSceneState(const Scene& scene, const std::filesystem::path& file);

}  // namespace host
