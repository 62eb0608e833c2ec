/*
 * One process-wide state holds the clock: BeginFrame advances it and the getters read it. Between
 * BeginFixedStep and EndFixedStep, DeltaTime and GameTime answer with the fixed step's values, so
 * the two calls must be paired. Access is not locked.
 */
#include "host/core/time.h"

#include <algorithm>

namespace host {
namespace {

struct TimeState {
  float timeScale = 1.0f;
  float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double gameTime = 0.0;
  double fixedTime = 0.0;
  double unscaledTime = 0.0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  bool suspended = false;
};

TimeState& state() {
  static TimeState instance;
  return instance;
}

}  // namespace

float Time::TimeScale() { return state().timeScale; }
void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return state().fixedDeltaTime; }
// Zero or a negative length becomes 1e-9, which keeps the step above zero.
void Time::SetFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(1e-9f, seconds); }

float Time::DeltaTime() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}

float Time::UnscaledDeltaTime() { return state().unscaledDeltaTime; }
double Time::GameTime() { return state().inFixedStep ? state().fixedTime : state().gameTime; }
double Time::UnscaledTime() { return state().unscaledTime; }
uint64_t Time::FrameCount() { return state().frameCount; }
float Time::MaximumDeltaTime() { return kMaximumDeltaTime; }
bool Time::InFixedStep() { return state().inFixedStep; }
void Time::SetSuspended(bool suspended) { state().suspended = suspended; }
bool Time::Suspended() { return state().suspended; }

void Time::Reset() { state() = TimeState{}; }

void Time::BeginFrame(float unscaledSeconds) {
  TimeState& s = state();
  s.unscaledDeltaTime = unscaledSeconds;
  // The cap comes after scaling: 0.5 s at scale 1 gives 1/3 s, but at scale 0.025 it gives 0.0125
  // s, uncapped. Game time adds the capped value, so a long frame leaves it behind unscaled time.
  s.deltaTime = s.suspended ? 0.0f : std::min(unscaledSeconds * s.timeScale, kMaximumDeltaTime);
  s.gameTime += s.deltaTime;
  s.unscaledTime += unscaledSeconds;
  s.frameCount += 1;
}

void Time::BeginFixedStep(double fixedTime) {
  // The caller supplies the absolute time; it is not accumulated here.
  state().fixedTime = fixedTime;
  state().inFixedStep = true;
}

void Time::EndFixedStep() { state().inFixedStep = false; }

}  // namespace host
