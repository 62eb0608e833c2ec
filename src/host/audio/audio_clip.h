#pragma once
// A sound: mono 16-bit PCM at a fixed rate, synthesised once, when its samples are first asked
// for, and kept for the whole run (the mixer plays from this memory without copying it). Its
// length is known before: a run without a sound device (headless, tests) plays clips by length
// alone and never synthesises them. Components hold plain pointers to clips of the built-in
// library; a clip is never destroyed.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/field_sink.h"

namespace host {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  using Recipe = std::vector<int16_t> (*)();

  AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop = false);
  // Synthesised by `recipe` on first use of the samples; `sampleCount` is how many it makes.
  AudioClip(std::string name, size_t sampleCount, Recipe recipe, bool seamlessLoop = false);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const;
  size_t sampleCount() const { return sampleCount_; }
  float length() const { return static_cast<float>(sampleCount_) / kSampleRate; }  ///< seconds
  bool seamlessLoop() const { return seamlessLoop_; }  ///< ends where it starts (engine, skid)

 private:
  std::string name_;
  size_t sampleCount_;
  Recipe recipe_ = nullptr;
  mutable std::once_flag synthesised_;
  mutable std::vector<int16_t> samples_;
  bool seamlessLoop_;
};

// The game's built-in sounds, synthesised on first use.
class AudioClips {
 public:
  static const AudioClip& Click();       ///< ordinary button click
  static const AudioClip& Purchase();    ///< two rising notes
  static const AudioClip& Refusal();     ///< low buzz
  static const AudioClip& Checkpoint();  ///< bell-like chime
  static const AudioClip& Engine();      ///< engine loop at idle pitch (1 = idle revs)
  static const AudioClip& Skid();        ///< tyre skid noise loop
  // By name: "click", "purchase", "refusal", "checkpoint", "engine", "skid"; null otherwise.
  static const AudioClip* Find(std::string_view name);
};

// Dumps write a clip as its name.
inline void WriteValue(FieldSink& out, const AudioClip* clip) {
  if (clip) {
    out.String(clip->name());
  } else {
    out.Null();
  }
}

}  // namespace host
