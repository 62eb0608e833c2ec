#pragma once
// A sound: mono 16-bit PCM at a fixed rate, synthesised once at start and kept for the whole
// run (the mixer plays from this memory without copying it). Components hold plain pointers to
// clips of the built-in library; a clip is never destroyed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/field_sink.h"

namespace host {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, bool seamlessLoop = false);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }  ///< seconds
  bool seamlessLoop() const { return seamlessLoop_; }  ///< ends where it starts (engine, skid)

 private:
  std::string name_;
  std::vector<int16_t> samples_;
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
