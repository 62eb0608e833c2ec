#pragma once
// The player's volume controls: a master volume and one per kind of sound. Every source's
// volume is scaled by the master and by its bus before it reaches the backend.

namespace host {

enum class AudioBus { Effects, Engine };

class AudioMix {
 public:
  static float Master();
  static void SetMaster(float volume);               // 0..1
  static float Bus(AudioBus bus);
  static void SetBus(AudioBus bus, float volume);    // 0..1
  static float Gain(AudioBus bus) { return Silenced() ? 0.0f : Master() * Bus(bus); }
  // Everything goes quiet while something covers the game (a full-screen ad), whatever the
  // player's volumes; they come back as they were.
  static void SetSilenced(bool silenced);
  static bool Silenced();
  static void Reset();                               // everything at 1
};

}  // namespace host
