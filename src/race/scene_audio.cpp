/*
 * Gathers a scene's audio sources and sets their mute flags as a group.
 */
#include "race/scene_audio.h"

#include "host/audio/audio_system.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace race {

AudioSources CollectAudioSources(const host::Scene& scene) {
  AudioSources found;
  for (host::AudioSource* source : host::FindAllAudioSources(scene)) found.emplace_back(source);
  return found;
}

void MuteAllBut(const AudioSources& sources, bool mute, std::string_view keptObjectName) {
  for (const auto& source : sources) {
    // Empty references are skipped before the name is asked for; sources on the kept object retain
    // their flag, even when unmuting.
    if (source && source->gameObject().name() != keptObjectName) source->mute = mute;
  }
}

}  // namespace race
