/*
 * Keeps scene builders by name and owns the running scene and a built one awaiting its turn.
 * LoadSceneAsync only records a request; one EndFrame builds the scene and the next swaps it in,
 * reporting through the shared SceneLoad. LoadNow does it all at once.
 */
#include "host/core/scene_manager.h"

#include <fmt/format.h>

#include "host/core/log.h"

namespace host {
namespace {
SceneManager* g_current = nullptr;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::unique_ptr<Scene> SceneManager::Build(std::string_view name) {
  auto found = builders_.find(name);
  if (found == builders_.end()) return nullptr;
  auto scene = std::make_unique<Scene>(std::string(name));
  found->second(*scene);
  return scene;
}

Scene& SceneManager::LoadNow(std::string_view name) {
  auto scene = Build(name);
  if (!scene) {
    LogError(fmt::format("Scene '{}' is not registered", name));
    scene = std::make_unique<Scene>(std::string(name));
  }
  current_.reset();  // the old scene's objects see OnDestroy before the new ones wake
  current_ = std::move(scene);
  // Activated only once current_ points to it, so its waking hooks find the new scene through
  // current().
  current_->Activate();
  return *current_;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::string(name);
  if (!Has(name)) {
    LogError(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
    // This load stays at progress 0 and never becomes done.
    return load;
  }
  // A second request in the same frame replaces the first.
  requested_ = std::string(name);
  requestedLoad_ = load;
  return load;
}

const std::string& SceneManager::currentName() const {
  static const std::string none;
  return current_ ? current_->name() : none;
}

void SceneManager::UnloadAll() {
  staged_.reset();
  current_.reset();
  requested_.clear();
}

void SceneManager::EndFrame() {
  if (current_) current_->EndFrame();
  // The swap comes before the build, so a new scene waits a full frame: requested in frame 10, it
  // is built at the end of 10 and swapped in at the end of 11.
  if (staged_) {
    current_.reset();
    current_ = std::move(staged_);
    current_->Activate();
    Log(fmt::format("Scene '{}' loaded", current_->name()));
    stagedLoad_->progress = 1.0f;
    stagedLoad_->isDone = true;
    stagedLoad_.reset();
  }
  if (!requested_.empty()) {
    // Built now, while the old scene is still the one running; swapped in next frame end.
    staged_ = Build(requested_);
    stagedLoad_ = requestedLoad_;
    stagedLoad_->progress = 0.9f;
    requested_.clear();
    requestedLoad_.reset();
  }
}

// Needs a manager set through SetCurrent; IsCurrent can be asked without one.
SceneManager& SceneManager::Current() { return *g_current; }
bool SceneManager::IsCurrent(const SceneManager& manager) { return g_current == &manager; }
void SceneManager::SetCurrent(SceneManager* manager) { g_current = manager; }

}  // namespace host
