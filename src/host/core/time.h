#pragma once
// Game time. Everything timed in the game runs on scaled time: frame time, delayed calls and the
// physics step all shrink with the time scale (pause uses 0.00001, slow motion 0.025).

#include <cstdint>

namespace host {

class Time {
 public:
  static float TimeScale();
  static void SetTimeScale(float scale);      // negative values are stored as 0
  static float FixedDeltaTime();              // physics step length in scaled seconds
  static void SetFixedDeltaTime(float seconds);
  static float DeltaTime();                   // scaled frame time; the fixed step inside FixedUpdate
  static float UnscaledDeltaTime();
  static double GameTime();                   // scaled seconds since start (fixed time inside FixedUpdate)
  static double UnscaledTime();               // real seconds of frames run since start
  static uint64_t FrameCount();
  static float MaximumDeltaTime();            // cap on one frame's scaled time
  static bool InFixedStep();
  // While suspended (a full-screen ad covers the game) no game time passes at all: frames run
  // with a scaled time of 0, so no physics step, no delayed call and no timer moves on.
  // Unscaled time goes on. The time scale is left alone for the game to keep.
  static void SetSuspended(bool suspended);
  static bool Suspended();

  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  // Engine side: the frame loop drives these. Reset() returns to process-start values.
  static void Reset();
  static void BeginFrame(float unscaledSeconds);
  static void BeginFixedStep(double fixedTime);
  static void EndFixedStep();
};

}  // namespace host
