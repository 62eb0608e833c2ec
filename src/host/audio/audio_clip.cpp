#include "host/audio/audio_clip.h"

#include <cassert>
#include <utility>

namespace host {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)), seamlessLoop_(seamlessLoop) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, Recipe recipe, bool seamlessLoop)
    : name_(std::move(name)), sampleCount_(sampleCount), recipe_(recipe), seamlessLoop_(seamlessLoop) {}

const std::vector<int16_t>& AudioClip::samples() const {
  // The mixer asks on the main thread before its audio thread reads; once_flag orders the two.
  std::call_once(synthesised_, [this] {
    if (!recipe_) return;
    samples_ = recipe_();
    assert(samples_.size() == sampleCount_ && "a clip's recipe makes as many samples as it was told");
  });
  return samples_;
}

}  // namespace host
