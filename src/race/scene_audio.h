#pragma once
// The level's sound as pause and slow motion treat it: every audio source of the scene, found
// afresh each time (sources on hidden objects are not found), muted or not all together except
// the ones on the object that plays the clicks.

#include <string_view>
#include <vector>

#include "host/audio/audio_source.h"
#include "host/core/object.h"

namespace host {
class Scene;
}

namespace race {

using AudioSources = std::vector<host::Ref<host::AudioSource>>;

AudioSources CollectAudioSources(const host::Scene& scene);
// Sets the mute flag of every source whose object is not named exactly `keptObjectName`.
void MuteAllBut(const AudioSources& sources, bool mute, std::string_view keptObjectName);

}  // namespace race
