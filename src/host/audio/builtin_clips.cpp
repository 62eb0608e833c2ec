// The recipes of the game's built-in sounds.

#include <cmath>
#include <iterator>

#include "host/audio/audio_clip.h"
#include "host/audio/clip_synth.h"

namespace host {
namespace {

using synth::AddPartial;
using synth::Buffer;

// A short tick: a bright, fast-decaying tone over a tiny burst of filtered noise.
std::vector<int16_t> MakeClick() {
  Buffer sound = synth::Noise(0.012f, 7);
  synth::BandPass(sound, 3500, 1.5f);
  for (float& s : sound) s *= 0.5f;
  AddPartial(sound, 0, 0.05f, 1800, 1.0f, 0.008f, 0.0005f);
  AddPartial(sound, 0, 0.05f, 3600, 0.3f, 0.004f, 0.0005f);
  synth::Fade(sound, 0.0005f, 0.01f);
  return synth::ToPcm(sound, 0.6f);
}

// Two rising notes (E6 then B6) with a touch of octave shine, like a coin landing.
std::vector<int16_t> MakePurchase() {
  Buffer sound = synth::Silence(0.45f);
  auto note = [&](float start, float length, float frequency) {
    AddPartial(sound, start, length, frequency, 1.0f, 0.12f);
    AddPartial(sound, start, length, frequency * 2, 0.35f, 0.06f);
    AddPartial(sound, start, length, frequency * 3, 0.12f, 0.03f);
  };
  note(0.0f, 0.11f, 1318.5f);
  note(0.09f, 0.36f, 1975.5f);
  synth::Fade(sound, 0, 0.03f);
  return synth::ToPcm(sound, 0.7f);
}

// A low double buzz: odd harmonics of a slightly detuned pair, for "not enough coins".
std::vector<int16_t> MakeRefusal() {
  Buffer sound = synth::Silence(0.36f);
  auto buzz = [&](float start, float length) {
    Buffer part;
    for (int k = 1; k <= 9; k += 2) {
      AddPartial(part, 0, length, 98.0f * static_cast<float>(k), 1.0f / static_cast<float>(k), 0, 0.01f);
      AddPartial(part, 0, length, 103.0f * static_cast<float>(k), 0.6f / static_cast<float>(k), 0, 0.01f);
    }
    synth::Fade(part, 0.01f, 0.04f);
    const size_t first = static_cast<size_t>(start * AudioClip::kSampleRate);
    for (size_t i = 0; i < part.size() && first + i < sound.size(); ++i) sound[first + i] += part[i];
  };
  buzz(0.0f, 0.15f);
  buzz(0.2f, 0.15f);
  return synth::ToPcm(sound, 0.7f);
}

// A small bell: inharmonic partials that die away at different rates.
std::vector<int16_t> MakeCheckpoint() {
  Buffer sound = synth::Silence(1.4f);
  constexpr float kBase = 1046.5f;  // C6
  constexpr struct { float ratio, amplitude, decay; } kPartials[] = {
      {1.0f, 1.0f, 0.45f}, {2.0f, 0.55f, 0.3f}, {2.76f, 0.35f, 0.2f}, {4.07f, 0.2f, 0.12f}, {5.4f, 0.12f, 0.08f}};
  for (const auto& p : kPartials) AddPartial(sound, 0, 1.4f, kBase * p.ratio, p.amplitude, p.decay, 0.002f);
  synth::Fade(sound, 0, 0.1f);
  return synth::ToPcm(sound, 0.7f);
}

// Engine at idle: a 60 Hz fundamental with a rich set of harmonics and a firing-pulse throb.
// Every component completes whole cycles in the loop, so it repeats without a seam.
std::vector<int16_t> MakeEngine() {
  constexpr float kLength = 0.5f;
  constexpr float kFundamental = 60.0f;
  Buffer sound = synth::Silence(kLength);
  constexpr float kHarmonics[] = {1.0f, 0.8f, 0.45f, 0.6f, 0.25f, 0.3f, 0.12f, 0.15f, 0.06f, 0.05f};
  for (size_t k = 0; k < std::size(kHarmonics); ++k) {
    AddPartial(sound, 0, kLength, kFundamental * static_cast<float>(k + 1), kHarmonics[k], 0, 0);
  }
  constexpr float kThrob = 30.0f;
  for (size_t i = 0; i < sound.size(); ++i) {
    const float t = static_cast<float>(i) / AudioClip::kSampleRate;
    sound[i] *= 0.75f + 0.25f * std::sin(6.28318530718f * kThrob * t);
  }
  return synth::ToPcm(sound, 0.6f);
}

// Tyre squeal over rumble: band-passed noise at two pitches, blended into a seamless loop.
std::vector<int16_t> MakeSkid() {
  Buffer squeal = synth::Noise(1.2f, 99);
  synth::BandPass(squeal, 1400, 6.0f);
  Buffer rumble = synth::Noise(1.2f, 4242);
  synth::BandPass(rumble, 300, 1.2f);
  for (size_t i = 0; i < squeal.size(); ++i) squeal[i] = squeal[i] * 1.4f + rumble[i] * 0.6f;
  synth::MakeSeamless(squeal, 0.2f);
  return synth::ToPcm(squeal, 0.6f);
}

}  // namespace

// Each clip's length is known without synthesising it (a test checks every recipe makes it).
const AudioClip& AudioClips::Click() {
  static const AudioClip clip("click", synth::SampleCount(0.05f), MakeClick);
  return clip;
}
const AudioClip& AudioClips::Purchase() {
  static const AudioClip clip("purchase", synth::SampleCount(0.45f), MakePurchase);
  return clip;
}
const AudioClip& AudioClips::Refusal() {
  static const AudioClip clip("refusal", synth::SampleCount(0.36f), MakeRefusal);
  return clip;
}
const AudioClip& AudioClips::Checkpoint() {
  static const AudioClip clip("checkpoint", synth::SampleCount(1.4f), MakeCheckpoint);
  return clip;
}
const AudioClip& AudioClips::Engine() {
  static const AudioClip clip("engine", synth::SampleCount(0.5f), MakeEngine, true);
  return clip;
}
const AudioClip& AudioClips::Skid() {
  // The seamless blend takes its last 0.2 s back over the start.
  static const AudioClip clip("skid", synth::SampleCount(1.2f) - synth::SampleCount(0.2f), MakeSkid, true);
  return clip;
}

const AudioClip* AudioClips::Find(std::string_view name) {
  if (name == "click") return &Click();
  if (name == "purchase") return &Purchase();
  if (name == "refusal") return &Refusal();
  if (name == "checkpoint") return &Checkpoint();
  if (name == "engine") return &Engine();
  if (name == "skid") return &Skid();
  return nullptr;
}

}  // namespace host
