#pragma once
// The building blocks of the built-in sounds: tones with envelopes, noise, filters, and the
// final conversion to 16-bit PCM. All deterministic, so every run sounds the same.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host::synth {

using Buffer = std::vector<float>;  // mono samples at AudioClip::kSampleRate, nominally -1..1

// Samples in `seconds` at the clip rate (rounded), as every block below counts them.
size_t SampleCount(float seconds);

Buffer Silence(float seconds);
// A sine partial added into `into` from `start` seconds: frequency in Hz, peak amplitude,
// exponential decay time constant (seconds; <= 0 for none), short attack to avoid a click.
void AddPartial(Buffer& into, float start, float seconds, float frequency, float amplitude, float decay,
                float attack = 0.004f);
// White noise from a fixed seed.
Buffer Noise(float seconds, uint32_t seed);
// Two-pole band-pass around `centre` Hz with quality `q`.
void BandPass(Buffer& samples, float centre, float q);
// Multiplies a linear fade-in and fade-out of the given lengths.
void Fade(Buffer& samples, float fadeIn, float fadeOut);
// Blends the last `seconds` into the start so the buffer loops without a seam, and drops them.
void MakeSeamless(Buffer& samples, float seconds);
// Scales to the given peak and converts.
std::vector<int16_t> ToPcm(const Buffer& samples, float peak = 0.8f);

}  // namespace host::synth
