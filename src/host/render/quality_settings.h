#pragma once
// Rendering quality as process-wide state, like a phone's graphics settings. The game's quality
// preset sets all eleven values through the setters; the renderer reads them every frame and
// honours what it draws: anti-aliasing samples, the frame's colour depth, v-sync, billboard
// facing, anisotropic filtering and shadows (it never draws any, so "off" always holds). Soft particles, reflection probes, the
// resolution DPI factor and skin weights are kept for the game to read; nothing draws with them.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowQuality { Disable, HardOnly, All };
enum class SkinWeights { OneBone, TwoBones, FourBones, Unlimited };

class QualitySettings {
 public:
  // The quality levels, lowest first: "Fastest", "Balanced", "Beautiful".
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // Applies the level's values. Its expensive part (the anti-aliasing sample count and the
  // frame's colour depth, which rebuild the frame buffers) is applied only with
  // applyExpensiveChanges.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

  static int antiAliasing();  ///< MSAA samples: 0 (off), 2, 4 or 8
  static void SetAntiAliasing(int samples);
  static AnisotropicFiltering anisotropicFiltering();
  static void SetAnisotropicFiltering(AnisotropicFiltering mode);
  static bool softParticles();
  static void SetSoftParticles(bool on);
  static bool realtimeReflectionProbes();
  static void SetRealtimeReflectionProbes(bool on);
  static bool billboardsFaceCameraPosition();  ///< false: billboards face the camera plane
  static void SetBillboardsFaceCameraPosition(bool on);
  static float resolutionScalingFixedDPIFactor();
  static void SetResolutionScalingFixedDPIFactor(float factor);
  static ShadowQuality shadows();
  static void SetShadows(ShadowQuality quality);
  static SkinWeights skinWeights();
  static void SetSkinWeights(SkinWeights weights);
  static int vSyncCount();  ///< 0: no sync, 1: every vertical blank, 2: every second one
  static void SetVSyncCount(int count);
  // 10 bits a colour channel in the frame instead of 8: thick dust made of thin puffs keeps its
  // colour instead of rounding off pink and green (see GlRenderTarget). On at every level: a GPU
  // writes it as fast as 8 bits, a software rasteriser pays 2-6 % of a frame for it.
  static bool preciseFrameColor();
  static void SetPreciseFrameColor(bool on);

  // Bumped by every change, so renderers notice cheaply.
  static uint64_t revision();
  // Back to the start-up values (level 1, "Balanced"). Tests call it.
  static void Reset();
};

}  // namespace host
