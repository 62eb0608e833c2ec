#pragma once
// Scenes by name. A load builds the new scene while the current one keeps running and swaps it in
// at the end of a later frame. Static fields of game classes are untouched by a load.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/scene.h"

namespace host {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous load, for loading screens.
struct SceneLoad {
  std::string sceneName;
  float progress = 0.0f;  // 0 requested, 0.9 built and waiting, 1 swapped in
  bool isDone = false;
};

class SceneManager {
 public:
  void Register(std::string name, SceneBuilder builder);
  bool Has(std::string_view name) const;

  // Builds and activates a scene at once (start-up, tests).
  Scene& LoadNow(std::string_view name);
  // Requests a load; nothing changes until the end of a later frame. Unknown names are logged,
  // and so is every scene a load swaps in ("Scene 'NAME' loaded").
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);

  Scene* current() const { return current_.get(); }
  const std::string& currentName() const;

  // Discards the current and any staged scene (shutdown).
  void UnloadAll();

  // Called by the engine at the end of each frame.
  void EndFrame();

  // The manager of the running engine, for game code that loads scenes.
  static SceneManager& Current();
  // Whether `manager` is the current one (there may be none, e.g. while engines are torn down).
  static bool IsCurrent(const SceneManager& manager);
  static void SetCurrent(SceneManager* manager);

 private:
  std::unique_ptr<Scene> Build(std::string_view name);

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scene> staged_;          // built, swapped in at the next frame end
  std::shared_ptr<SceneLoad> stagedLoad_;
  std::string requested_;                  // asked for this frame, built at this frame's end
  std::shared_ptr<SceneLoad> requestedLoad_;
};

}  // namespace host
