/*
 * Name and samples are moved into the clip, which spares copying the sample buffer.
 */
#include "host/audio/audio_clip.h"

#include <utility>

namespace host {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop)
    : name_(std::move(name)), samples_(std::move(samples)), seamlessLoop_(seamlessLoop) {}

}  // namespace host
