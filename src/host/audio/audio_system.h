#pragma once
// The process-wide audio backend that audio sources play through. Until the application opens
// a device, sounds go to a null backend whose state tests can read.

#include <memory>
#include <vector>

#include "host/audio/audio_backend.h"

namespace host {

class AudioSource;
class NullAudioBackend;
class Scene;

class AudioSystem {
 public:
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);  // null: back to a null backend
  // The backend when it is the null one (tests), else null.
  static NullAudioBackend* Null();
  // Opens the SDL2_mixer device, or a null backend when `silent` or when no device opens.
  static void Open(bool silent);
  static void Close();  // stops every voice and returns to a fresh null backend
};

// Every audio source on an active object of the scene, enabled or not, in hierarchy order.
std::vector<AudioSource*> FindAllAudioSources(const Scene& scene);

}  // namespace host
