#include "host/audio/mixer_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "host/audio/audio_clip.h"
#include "host/audio/mixer_library.h"
#include "host/core/log.h"

namespace host {
namespace {

// Only reached once Open has found the library.
const MixerLibrary& Mix() { return *MixerLibrary::Get(); }

// Resamples a looping clip into a channel's buffer on the audio thread, so the pitch can follow
// the revs smoothly. The channel itself plays a silent loop that this overwrites.
struct PitchedLoop {
  const AudioClip* clip = nullptr;
  // Written by Update and read by the audio thread. Relaxed order is enough because no other data
  // is published through it.
  std::atomic<float> pitch{1.0f};
  double phase = 0;  // audio thread only
};

void ResampleLoop(int /*channel*/, void* stream, int length, void* data) {
  auto* loop = static_cast<PitchedLoop*>(data);
  const std::vector<int16_t>& source = loop->clip->samples();
  auto* out = static_cast<int16_t*>(stream);
  const size_t count = static_cast<size_t>(length) / sizeof(int16_t);
  const double size = static_cast<double>(source.size());
  // Read once per buffer, so a new pitch takes effect at the next callback. The lower bound keeps
  // the position moving forward.
  const double step = std::clamp(static_cast<double>(loop->pitch.load(std::memory_order_relaxed)), 0.05, 8.0);
  double phase = loop->phase;
  for (size_t i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(phase);
    const double frac = phase - static_cast<double>(at);
    const double a = source[at];
    // The last sample interpolates towards the first, so the loop point gets no jump of its own.
    const double b = source[(at + 1) % source.size()];
    out[i] = static_cast<int16_t>(a + (b - a) * frac);
    phase += step;
    // Subtracting the size, rather than resetting to 0, keeps the overshoot: in a 100-sample clip,
    // 99.5 + 1.5 continues at 1.
    if (phase >= size) phase -= size;
  }
  loop->phase = phase;
}

// Mute wins over volume; otherwise 0..1 maps to the mixer's 0..128, so 0.5 becomes 64.
int MixerVolume(const VoiceParams& params) {
  return params.mute ? 0 : static_cast<int>(std::lround(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A clip played once at another rate gets its own resampled copy.
std::vector<int16_t> Resampled(const AudioClip& clip, float pitch) {
  const std::vector<int16_t>& source = clip.samples();
  const double step = std::clamp(static_cast<double>(pitch), 0.05, 8.0);
  // The length shrinks as the rate rises: 44100 samples at pitch 2 become 22050.
  std::vector<int16_t> out(static_cast<size_t>(static_cast<double>(source.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) * step;
    const auto index = std::min(static_cast<size_t>(at), source.size() - 1);
    const double frac = at - static_cast<double>(index);
    const double a = source[index];
    // At the end the last sample is held instead of wrapping to the start, since this copy plays
    // once.
    const double b = source[std::min(index + 1, source.size() - 1)];
    out[i] = static_cast<int16_t>(a + (b - a) * frac);
  }
  return out;
}

bool OpenDevice() {
  if (Mix().InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes: the device takes our mono 16-bit PCM as it is (SDL converts if needed).
  if (Mix().OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) return true;
  Mix().QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

struct MixerAudioBackend::State {
  struct Channel {
    VoiceId voice = 0;
    Mix_Chunk* ownChunk = nullptr;        // a chunk made for this voice only (freed with it)
    std::vector<int16_t> ownSamples;      // and the PCM it plays from
    std::unique_ptr<PitchedLoop> loop;
  };
  std::array<Channel, kChannels> channels;
  // Keyed by the clip's address, so each clip gets one chunk that is reused by later plays.
  std::map<const AudioClip*, Mix_Chunk*> clipChunks;  // chunks over the clips' own memory
  // Backs silentChunk without a copy, so it must not be resized or freed while that chunk exists.
  std::vector<int16_t> silence = std::vector<int16_t>(2048, 0);
  Mix_Chunk* silentChunk = nullptr;
  // Starts at 1 because 0 means no voice.
  VoiceId nextVoice = 1;

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto it = clipChunks.find(&clip);
    if (it != clipChunks.end()) return it->second;
    // Mix_QuickLoad_RAW plays from the clip's memory without copying; clips live for the run.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples().data()));
    Mix_Chunk* chunk = Mix().QuickLoad_RAW(bytes, static_cast<Uint32>(clip.samples().size() * sizeof(int16_t)));
    clipChunks.emplace(&clip, chunk);
    return chunk;
  }

  // Ends whatever a channel played and frees what belonged to that voice.
  void Release(int index) {
    Channel& channel = channels[static_cast<size_t>(index)];
    Mix().UnregisterAllEffects(index);
    Mix().HaltChannel(index);
    if (channel.ownChunk) Mix().FreeChunk(channel.ownChunk);
    channel = Channel{};
  }

  int FreeChannel() {
    for (int i = 0; i < kChannels; ++i) {
      if (!Mix().Playing(i)) {
        Release(i);
        return i;
      }
    }
    return -1;
  }

  int ChannelOf(VoiceId voice) const {
    // Idle channels store voice 0, so without this check a search for 0 would find one of them.
    if (voice == 0) return -1;
    for (int i = 0; i < kChannels; ++i) {
      if (channels[static_cast<size_t>(i)].voice == voice) return i;
    }
    return -1;
  }
};

MixerAudioBackend::MixerAudioBackend() : state_(std::make_unique<State>()) {}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (!MixerLibrary::Get()) return nullptr;
  bool opened = OpenDevice();
  if (!opened) {
    LogWarning(fmt::format("Audio: no sound device ({}); using the dummy driver", Mix().GetError()));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    opened = OpenDevice();
  }
  if (!opened) return nullptr;
  Mix().AllocateChannels(kChannels);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  State& s = *backend->state_;
  s.silentChunk = Mix().QuickLoad_RAW(reinterpret_cast<Uint8*>(s.silence.data()),
                                    static_cast<Uint32>(s.silence.size() * sizeof(int16_t)));
  LogInfo(fmt::format("Audio: {} device open", Mix().GetCurrentAudioDriver() ? Mix().GetCurrentAudioDriver() : "?"));
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  for (int i = 0; i < kChannels; ++i) state_->Release(i);
  for (auto& [clip, chunk] : state_->clipChunks) Mix().FreeChunk(chunk);
  if (state_->silentChunk) Mix().FreeChunk(state_->silentChunk);
  Mix().CloseAudio();
  Mix().QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, const VoiceParams& params) {
  State& s = *state_;
  if (clip.samples().empty()) return 0;
  const int index = s.FreeChannel();
  if (index < 0) return 0;
  State::Channel& channel = s.channels[static_cast<size_t>(index)];
  Mix().Volume(index, MixerVolume(params));
  int started = -1;
  if (params.loop) {
    channel.loop = std::make_unique<PitchedLoop>();
    channel.loop->clip = &clip;
    channel.loop->pitch = params.pitch;
    Mix().RegisterEffect(index, ResampleLoop, nullptr, channel.loop.get());
    started = Mix().PlayChannel(index, s.silentChunk, -1);
  } else if (params.pitch != 1.0f) {
    channel.ownSamples = Resampled(clip, params.pitch);
    channel.ownChunk = Mix().QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.ownSamples.data()),
                                         static_cast<Uint32>(channel.ownSamples.size() * sizeof(int16_t)));
    started = Mix().PlayChannel(index, channel.ownChunk, 0);
  } else {
    started = Mix().PlayChannel(index, s.ChunkOf(clip), 0);
  }
  if (started < 0) {
    s.Release(index);
    return 0;
  }
  channel.voice = s.nextVoice++;
  return channel.voice;
}

void MixerAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  const int index = state_->ChannelOf(voice);
  if (index < 0) return;
  Mix().Volume(index, MixerVolume(params));
  if (auto& loop = state_->channels[static_cast<size_t>(index)].loop) loop->pitch = params.pitch;
}

void MixerAudioBackend::Stop(VoiceId voice) {
  const int index = state_->ChannelOf(voice);
  if (index >= 0) state_->Release(index);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
  const int index = state_->ChannelOf(voice);
  return index >= 0 && Mix().Playing(index);
}

void MixerAudioBackend::StopAll() {
  for (int i = 0; i < kChannels; ++i) state_->Release(i);
}

}  // namespace host
