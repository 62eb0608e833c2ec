#include "host/render/quality_settings.h"

#include <algorithm>

namespace host {
namespace {

struct QualityState {
  int level = 1;
  int antiAliasing = 0;
  bool preciseFrameColor = true;  // every level: a few per cent on a software rasteriser
  AnisotropicFiltering anisotropic = AnisotropicFiltering::Enable;
  bool softParticles = false;
  bool reflectionProbes = false;
  bool billboardsFaceCameraPosition = false;
  float dpiFactor = 1.0f;
  ShadowQuality shadows = ShadowQuality::HardOnly;
  SkinWeights skinWeights = SkinWeights::TwoBones;
  int vSyncCount = 1;
};

// Each level's values. Anti-aliasing stays off below "Beautiful": it costs a software
// rasteriser a quarter to half of its frame rate.
QualityState LevelValues(int level) {
  QualityState s;
  s.level = level;
  switch (level) {
    case 0:
      s.anisotropic = AnisotropicFiltering::Disable;
      s.shadows = ShadowQuality::Disable;
      s.skinWeights = SkinWeights::OneBone;
      s.vSyncCount = 0;
      break;
    case 2:
      s.antiAliasing = 4;
      s.softParticles = true;
      s.reflectionProbes = true;
      s.billboardsFaceCameraPosition = true;
      s.shadows = ShadowQuality::All;
      s.skinWeights = SkinWeights::FourBones;
      break;
    // Level 1 lands here. So would a number outside 0..2, with s.level keeping that number, which
    // is why SetQualityLevel clamps first.
    default:
      break;
  }
  return s;
}

// Built on first use, so it works even when called while another file's globals are being
// initialised.
QualityState& state() {
  static QualityState instance = LevelValues(1);
  return instance;
}

uint64_t& revisionCounter() {
  // Starts at 1, so a reader whose remembered revision starts at 0 sees a change on its first
  // look.
  static uint64_t value = 1;
  return value;
}

template <class T>
void Set(T& field, T value) {
  // Setting the same value again, even every frame, leaves the revision alone and triggers no
  // needless rebuild in whoever watches it.
  if (field == value) return;
  field = value;
  ++revisionCounter();
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> levels = {"Fastest", "Balanced", "Beautiful"};
  return levels;
}

int QualitySettings::GetQualityLevel() { return state().level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  level = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
  QualityState next = LevelValues(level);
  if (!applyExpensiveChanges) {
    next.antiAliasing = state().antiAliasing;
    next.preciseFrameColor = state().preciseFrameColor;
  }
  state() = next;
  ++revisionCounter();
}

int QualitySettings::antiAliasing() { return state().antiAliasing; }
void QualitySettings::SetAntiAliasing(int samples) {
  // Only what MSAA frame buffers offer; anything else rounds down to the next valid count.
  const int valid = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
  Set(state().antiAliasing, valid);
}
bool QualitySettings::preciseFrameColor() { return state().preciseFrameColor; }
void QualitySettings::SetPreciseFrameColor(bool on) { Set(state().preciseFrameColor, on); }
AnisotropicFiltering QualitySettings::anisotropicFiltering() { return state().anisotropic; }
void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering mode) { Set(state().anisotropic, mode); }
bool QualitySettings::softParticles() { return state().softParticles; }
void QualitySettings::SetSoftParticles(bool on) { Set(state().softParticles, on); }
bool QualitySettings::realtimeReflectionProbes() { return state().reflectionProbes; }
void QualitySettings::SetRealtimeReflectionProbes(bool on) { Set(state().reflectionProbes, on); }
bool QualitySettings::billboardsFaceCameraPosition() { return state().billboardsFaceCameraPosition; }
void QualitySettings::SetBillboardsFaceCameraPosition(bool on) { Set(state().billboardsFaceCameraPosition, on); }
float QualitySettings::resolutionScalingFixedDPIFactor() { return state().dpiFactor; }
void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) { Set(state().dpiFactor, std::max(factor, 0.0f)); }
ShadowQuality QualitySettings::shadows() { return state().shadows; }
void QualitySettings::SetShadows(ShadowQuality quality) { Set(state().shadows, quality); }
SkinWeights QualitySettings::skinWeights() { return state().skinWeights; }
void QualitySettings::SetSkinWeights(SkinWeights weights) { Set(state().skinWeights, weights); }
int QualitySettings::vSyncCount() { return state().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { Set(state().vSyncCount, std::clamp(count, 0, 4)); }

uint64_t QualitySettings::revision() { return revisionCounter(); }

// Raises the counter instead of restarting it, so a reader holding an older revision still notices
// the reset.
void QualitySettings::Reset() {
  state() = LevelValues(1);
  ++revisionCounter();
}

}  // namespace host
