#include "host/core/scene.h"
#include "host/render/light.h"
#include "host/render/material_library.h"
#include "host/render/render_settings.h"
#include "scenes/level1/level1_track_parts.h"

namespace scenes {

// A warm, hazy afternoon over dry hills: the fog is the horizon colour, so distant hills fade
// into the sky instead of ending at the far clip plane.
void BuildAtmosphere(host::Scene& scene) {
  auto& sky = scene.System<host::RenderSettings>();
  sky.skyZenithColor = {0.30f, 0.52f, 0.80f};
  sky.skyHorizonColor = {0.86f, 0.84f, 0.76f};
  sky.groundColor = {0.45f, 0.40f, 0.30f};
  sky.ambientIntensity = 0.55f;
  sky.fog = true;
  sky.fogMode = host::FogMode::ExponentialSquared;
  sky.fogColor = sky.skyHorizonColor;
  sky.fogDensity = 0.0022f;

  host::Material& grass = scene.System<host::MaterialLibrary>().Create("Grass", {0.47f, 0.55f, 0.27f, 1},
                                                                       host::ProceduralTexture::Noise);
  grass.textureScale = 40.0f;
  sky.terrainMaterial = &grass;

  host::SceneObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
  auto& light = sun.AddComponent<host::Light>();
  light.color = {1.0f, 0.95f, 0.84f};
  light.intensity = 1.05f;
}

}  // namespace scenes
