#include "host/audio/clip_synth.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_clip.h"

namespace host::synth {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530717958647692f;

// Rounds to the nearest sample, so 0.05 s at 44.1 kHz is 2205 samples; negative times count as
// zero.
size_t Samples(float seconds) { return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * kRate)); }

}  // namespace

size_t SampleCount(float seconds) { return Samples(seconds); }

Buffer Silence(float seconds) { return Buffer(Samples(seconds), 0.0f); }

void AddPartial(Buffer& into, float start, float seconds, float frequency, float amplitude, float decay,
                float attack) {
  const size_t first = Samples(start);
  const size_t count = Samples(seconds);
  // The buffer only grows: a partial that runs past the end extends it with silence, and a shorter
  // one leaves the rest untouched.
  if (into.size() < first + count) into.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    // Time counts from the partial's own start, so its sine begins at phase zero wherever it is
    // placed.
    const float t = static_cast<float>(i) / kRate;
    float envelope = decay > 0 ? std::exp(-t / decay) : 1.0f;
    if (attack > 0 && t < attack) envelope *= t / attack;
    into[first + i] += amplitude * envelope * std::sin(kTwoPi * frequency * t);
  }
}

Buffer Noise(float seconds, uint32_t seed) {
  Buffer out(Samples(seconds));
  // Xorshift never leaves a zero state, so seed 0 is replaced to avoid a constant output.
  uint32_t state = seed ? seed : 1u;
  for (float& s : out) {
    state ^= state << 13;  // xorshift32: cheap and the same everywhere
    state ^= state >> 17;
    state ^= state << 5;
    s = static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
  return out;
}

void BandPass(Buffer& samples, float centre, float q) {
  // The usual biquad band-pass (constant 0 dB peak gain).
  const float w0 = kTwoPi * centre / kRate;
  const float alpha = std::sin(w0) / (2.0f * q);
  const float a0 = 1.0f + alpha;
  // The coefficient of x1 is zero in this filter, so the sum below has no term for it.
  const float b0 = alpha / a0, b2 = -alpha / a0;
  const float a1 = -2.0f * std::cos(w0) / a0, a2 = (1.0f - alpha) / a0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : samples) {
    const float y = b0 * s + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = s;
    y2 = y1;
    y1 = y;
    s = y;
  }
}

void Fade(Buffer& samples, float fadeIn, float fadeOut) {
  const size_t in = std::min(Samples(fadeIn), samples.size());
  const size_t out = std::min(Samples(fadeOut), samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void MakeSeamless(Buffer& samples, float seconds) {
  // Capping the overlap at half the buffer keeps head and tail from sharing samples. With 1.2 s
  // and a 0.2 s blend, 1.0 s is kept.
  const size_t overlap = std::min(Samples(seconds), samples.size() / 2);
  if (overlap == 0) return;
  const size_t keep = samples.size() - overlap;
  // The tail fades out over the head fading in, so sample keep-1 runs smoothly into sample 0.
  for (size_t i = 0; i < overlap; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(overlap);
    // At i = 0 the result is purely samples[keep], the sample that originally followed keep-1.
    samples[i] = samples[i] * w + samples[keep + i] * (1.0f - w);
  }
  samples.resize(keep);
}

std::vector<int16_t> ToPcm(const Buffer& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // An all-zero buffer gets gain 0 instead of a division by zero. With a loudest sample of 2 and
  // peak 0.6 the gain is 0.3.
  const float gain = loudest > 0 ? peak / loudest : 0.0f;
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [gain](float s) {
    return static_cast<int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}

}  // namespace host::synth
