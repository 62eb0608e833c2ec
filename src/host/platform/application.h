#pragma once
// The application: opens a backend, provides the engine's services, loads the first scene and
// runs frames until the game quits, the window closes or the --seconds limit is reached.

#include <functional>
#include <memory>
#include <vector>

#include "host/core/engine.h"
#include "host/core/frame_stats.h"
#include "host/platform/app_options.h"
#include "host/platform/backend.h"

namespace host {

class FrameWatchdog;
class KeyValueStore;
class WallClock;

class Application {
 public:
  using SceneRegistrar = std::function<void(SceneManager&)>;

  Application(AppOptions options, SceneRegistrar registrar);
  ~Application();

  // Extra modules (automation, game services) run every frame beside the backend.
  void AddModule(std::unique_ptr<EngineModule> module);
  // Called once the engine and services exist and before the first scene loads.
  void OnReady(std::function<void(Application&)> hook) { readyHooks_.push_back(std::move(hook)); }

  int Run();

  Engine& engine() { return engine_; }
  const AppOptions& options() const { return options_; }
  const char* backendName() const { return backend_ ? backend_->Name() : "none"; }
  // The wall time of every frame so far.
  const FrameStats& frameStats() const { return frameStats_; }

  // Chooses and opens the backend: the window when a display is there, else as asked.
  static std::unique_ptr<PlatformBackend> OpenBackend(const AppOptions& options);
  // Window and offscreen backends live with the renderer; it registers a factory here.
  using BackendFactory = std::function<std::unique_ptr<PlatformBackend>(Backend)>;
  static void SetGraphicalBackendFactory(BackendFactory factory);

 private:
  void ProvideServices();
  // One frame, timed on the wall clock; false when the watchdog ended the run.
  bool RunFrame(long index, FrameWatchdog* watchdog);

  AppOptions options_;
  SceneRegistrar registrar_;
  Engine engine_;
  std::unique_ptr<PlatformBackend> backend_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::vector<std::function<void(Application&)>> readyHooks_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<WallClock> systemClock_;
  std::unique_ptr<WallClock> clock_;
  FrameStats frameStats_;
};

}  // namespace host
