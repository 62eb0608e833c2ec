#pragma once
// An engine for tests: no window, an in-memory store and a fake wall clock, frames pumped by hand.

#include <memory>
#include <string>

#include "host/core/engine.h"
#include "host/core/scene.h"
#include "host/store/key_value_store.h"
#include "host/store/wall_clock.h"

namespace testing_support {

class TestEngine {
 public:
  TestEngine();
  ~TestEngine();

  host::Engine& engine() { return engine_; }
  host::Scene& scene() { return *engine_.scene(); }
  host::KeyValueStore& store() { return *store_; }
  host::FakeWallClock& clock() { return clock_; }

  // Registers a scene built by `build` under `name` and makes it current at once.
  host::Scene& Load(const std::string& name, host::SceneBuilder build = [](host::Scene&) {});
  // Runs frames of 1/60 s (or the given length).
  void Frames(int count, float frameSeconds = 1.0f / 60.0f);
  void Seconds(float seconds, float frameSeconds = 1.0f / 60.0f);

 private:
  host::Engine engine_;
  std::unique_ptr<host::KeyValueStore> store_;
  host::FakeWallClock clock_;
};

}  // namespace testing_support
