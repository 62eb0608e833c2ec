/*
 * Sets up a clean engine for one test and steps it frame by frame. The constructor resets
 * process-wide state and publishes this object's store and clock as services; the destructor
 * withdraws them.
 */
#include "support/test_engine.h"

#include <cmath>

#include "host/core/log.h"
#include "host/core/services.h"
#include "host/input/input.h"
#include "host/platform/platform.h"

namespace testing_support {

TestEngine::TestEngine() : store_(host::KeyValueStore::InMemory()), clock_(host::TicksFromLocalDate(2025, 6, 1, 12)) {
  host::LogBuffer::SetEcho(false);
  host::LogBuffer::Clear();
  host::Input::Reset();
  host::Platform::Reset();
  host::Services::Provide<host::KeyValueStore>(store_.get());
  host::Services::Provide<host::WallClock>(&clock_);
}

TestEngine::~TestEngine() {
  // Scenes go before the services, so components being torn down can still reach the store and the
  // clock.
  engine_.scenes().UnloadAll();
  host::Services::Clear();
}

host::Scene& TestEngine::Load(const std::string& name, host::SceneBuilder build) {
  engine_.scenes().Register(name, std::move(build));
  return engine_.scenes().LoadNow(name);
}

void TestEngine::Frames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) {
    host::Input::BeginFrame(frameSeconds);
    engine_.Tick(frameSeconds);
  }
}

void TestEngine::Seconds(float seconds, float frameSeconds) {
  // Rounds instead of truncating, so 0.5 s at 1/60 s gives 30 frames even if the division lands
  // slightly below.
  Frames(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

}  // namespace testing_support
