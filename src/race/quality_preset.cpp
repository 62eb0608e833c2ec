/*
 * Switches the renderer to a light preset, with shadows, anti-aliasing, soft particles and
 * realtime reflection probes off. The quality level goes first, so the single settings after it
 * are laid over what that level brings.
 */
#include "race/quality_preset.h"

#include "host/render/quality_settings.h"

namespace race {

void ApplyQualityPreset() {
  using host::QualitySettings;
  QualitySettings::SetQualityLevel(0, true);  // the first level, its expensive changes at once
  QualitySettings::SetAntiAliasing(0);
  QualitySettings::SetAnisotropicFiltering(host::AnisotropicFiltering::Disable);
  QualitySettings::SetSoftParticles(false);
  QualitySettings::SetRealtimeReflectionProbes(false);
  QualitySettings::SetBillboardsFaceCameraPosition(false);  // face the camera plane
  QualitySettings::SetResolutionScalingFixedDPIFactor(0.0f);
  QualitySettings::SetShadows(host::ShadowQuality::Disable);
  QualitySettings::SetSkinWeights(host::SkinWeights::OneBone);
  // One sync per frame ties the frame rate to the display's refresh.
  QualitySettings::SetVSyncCount(1);
}

}  // namespace race
