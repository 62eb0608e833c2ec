#include "scenes/main_menu/showroom.h"

#include <cmath>
#include <string>

#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/material_library.h"
#include "host/render/mesh_generators.h"
#include "host/render/mesh_renderer.h"
#include "host/render/render_settings.h"
#include "menu/swiper.h"
#include "presentation/mouse_pan.h"
#include "scenes/main_menu/pan_after_orbit.h"
#include "scenes/models/quad_bike_model.h"

namespace scenes {
namespace {

glm::vec3 Rgb(const host::Color& c) { return {c.r, c.g, c.b}; }

// How far the pointer sways the view at a screen edge, degrees: a gentle look around.
constexpr float kPanDegrees = 2.0f;

host::SceneObject& Solid(host::Scene& scene, host::SceneObject* parent, std::string name, host::MeshPtr mesh,
                         host::Material& material, host::Vec3 position, host::Vec3 scale = {1, 1, 1}) {
  host::SceneObject& object = scene.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale(scale);
  object.AddComponent<host::MeshRenderer>(std::move(mesh), &material);
  return object;
}

void SetAtmosphere(host::Scene& scene, const ShowroomConfig& c) {
  auto& sky = scene.System<host::RenderSettings>();
  sky.skyZenithColor = Rgb(c.skyZenith);
  sky.skyHorizonColor = Rgb(c.skyHorizon);
  sky.groundColor = Rgb(c.ground);
  sky.fogColor = Rgb(c.skyHorizon);
  sky.fogDensity = 0.018f;  // the yard fades into a dusty haze a few tens of metres out
  sky.ambientIntensity = 0.6f;
}

// The ground, the platform and a few props that give the yard some depth.
void BuildYard(host::Scene& scene, const ShowroomConfig& c) {
  auto& materials = scene.System<host::MaterialLibrary>();
  host::Material& sand = materials.Create("ShowroomSand", c.ground, host::ProceduralTexture::Noise);
  sand.textureScale = 6;
  host::Material& deck = materials.Create("ShowroomDeck", c.platform);
  deck.specular = 0.3f;
  host::Material& rim = materials.Create("ShowroomRim", c.platformRim);
  rim.specular = 0.4f;
  host::Material& rock = materials.Create("ShowroomRock", {0.55f, 0.47f, 0.39f, 1}, host::ProceduralTexture::Noise);
  host::Material& rubber = materials.Create("ShowroomTyre", {0.09f, 0.09f, 0.1f, 1});

  host::SceneObject& yard = scene.CreateObject("Yard");
  Solid(scene, &yard, "Ground", host::meshes::Plane(120, 120, 8), sand, {0, 0, 0});
  const float r = c.platformRadius;
  Solid(scene, &yard, "PlatformRim", host::meshes::Cylinder(r + 0.18f, 0.16f, 64), rim, {0, 0.08f, 0});
  Solid(scene, &yard, "Platform", host::meshes::Cylinder(r, 0.24f, 64), deck, {0, 0.12f, 0});
  // A thin orange ring inlaid in the deck.
  Solid(scene, &yard, "DeckRing", host::meshes::Cylinder(r * 0.72f, 0.242f, 64), rim, {0, 0.121f, 0});
  Solid(scene, &yard, "DeckInlay", host::meshes::Cylinder(r * 0.69f, 0.244f, 64), deck, {0, 0.122f, 0});

  struct Prop {
    const char* name;
    host::Vec3 position, scale;
    bool tyre;
  };
  const Prop props[] = {
      {"Rock1", {-7.5f, 0.3f, 6.0f}, {2.6f, 1.4f, 2.0f}, false},
      {"Rock2", {8.5f, 0.2f, 9.0f}, {3.4f, 1.8f, 2.6f}, false},
      {"Rock3", {-12.0f, 0.5f, 16.0f}, {5.0f, 3.2f, 4.0f}, false},
      {"Rock4", {14.0f, 0.4f, 18.0f}, {6.0f, 3.6f, 5.0f}, false},
      {"Dune1", {-30.0f, -2.0f, 40.0f}, {40.0f, 10.0f, 18.0f}, false},
      {"Dune2", {28.0f, -2.5f, 46.0f}, {46.0f, 12.0f, 20.0f}, false},
      {"TyreStack1", {4.6f, 0.25f, 3.2f}, {1, 1, 1}, true},
      {"TyreStack2", {-4.8f, 0.25f, 2.6f}, {1, 1, 1}, true},
  };
  for (const Prop& p : props) {
    if (p.tyre) {
      host::SceneObject& stack = scene.CreateObject(p.name, &yard.transform());
      stack.transform().SetLocalPosition({p.position.x, 0, p.position.z});
      for (int i = 0; i < 3; ++i) {
        Solid(scene, &stack, "Tyre" + std::to_string(i + 1), host::meshes::Cylinder(0.42f, 0.26f, 24), rubber,
              {0, 0.13f + 0.27f * static_cast<float>(i), 0});
      }
    } else {
      Solid(scene, &yard, p.name, host::meshes::Sphere(0.5f, 20, 12), rock, p.position, p.scale);
    }
  }
}

void BuildSun(host::Scene& scene) {
  host::SceneObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({42, 35, 0});  // low afternoon light from behind the camera's left
  auto& light = sun.AddComponent<host::Light>();
  light.color = {1.0f, 0.92f, 0.8f};
  light.intensity = 1.1f;
}

host::SceneObject& BuildBikeAnchor(host::Scene& scene, const char* name, const ShowroomConfig& c, bool shown) {
  host::SceneObject& bike = scene.CreateObject(name);
  bike.transform().SetPosition({0, 0.24f, 0});  // on the platform's deck
  bike.transform().SetEulerAngles({0, c.bikeYaw, 0});
  bike.SetActive(shown);
  return bike;
}

// The bike in its free paint with its rider. Vehicle 2's body and fenders are painted as three
// parts, as in the level, so the paint shop's part lists match the level manager's.
QuadBikeModel PlaceBike(host::Scene& scene, host::SceneObject& anchor, host::Material* paint, const RiderLook& rider,
                        bool splitParts) {
  QuadBikeLook look;
  look.paint = paint;
  look.splitPaintedParts = splitParts;
  look.rider = rider;
  return BuildQuadBike(scene, &anchor.transform(), look);
}

void BuildCameraRig(host::Scene& scene, const ShowroomConfig& c, Showroom& out) {
  // The rig orbits level with the target, so facing it never pitches the rig; the camera sits
  // above it and does the looking down and the turning aside itself, without any roll.
  const host::Vec3 target = out.centre->transform().position();
  host::SceneObject& rig = scene.CreateObject("CameraRig");
  rig.transform().SetPosition({c.cameraPosition.x, target.y, c.cameraPosition.z});
  rig.transform().LookAt(target);
  out.turntable = &rig.AddComponent<menu::swiper>();
  out.turntable->Target = out.centre;
  out.cameraRig = &rig;

  host::SceneObject& view = scene.CreateObject("MainCamera", &rig.transform());
  view.SetTag("MainCamera");
  const float rise = c.cameraPosition.y - target.y;
  const float reach =
      host::math::Magnitude(host::Vec3{c.cameraPosition.x - target.x, 0, c.cameraPosition.z - target.z});
  const float pitch = std::atan2(rise, reach) * host::math::kRad2Deg;
  view.transform().SetLocalPosition({0, rise, 0});
  // Turned off the orbit centre so the bike stands in the open right half, clear of the cards.
  view.transform().SetLocalEulerAngles({pitch, c.frameYaw, 0});
  host::SceneObject& pointerPan = scene.CreateObject("PointerPan");
  pointerPan.AddComponent<presentation::MousePan>().amount = kPanDegrees;
  view.AddComponent<PanAfterOrbit>().pointerPan = &pointerPan;
  auto& camera = view.AddComponent<host::Camera>();
  camera.fieldOfView = c.fieldOfView;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 300.0f;
}

}  // namespace

Showroom BuildShowroom(host::Scene& scene, const MainMenuConfig& config, const ShowroomLooks& looks) {
  const ShowroomConfig& c = config.showroom;
  Showroom out;
  SetAtmosphere(scene, c);
  BuildYard(scene, c);
  BuildSun(scene);

  auto& materials = scene.System<host::MaterialLibrary>();
  for (int paint = 0; paint < 2; ++paint) {
    const std::string number = std::to_string(paint + 1);
    out.paintsVehicle1[paint] = &materials.Create("Vehicle1Paint" + number, looks.paints[0][paint]);
    out.paintsVehicle2[paint] = &materials.Create("Vehicle2Paint" + number, looks.paints[1][paint]);
    out.paintsVehicle1[paint]->specular = 0.5f;
    out.paintsVehicle2[paint]->specular = 0.5f;
  }

  out.centre = &scene.CreateObject("ShowroomCentre");
  out.centre->transform().SetPosition(c.target);
  // The menu's first vehicle switch flips these, so vehicle 1 is the one seen first.
  out.bike1 = &BuildBikeAnchor(scene, "ShowroomBike1", c, false);
  out.bike2 = &BuildBikeAnchor(scene, "ShowroomBike2", c, true);
  const QuadBikeModel bike1 = PlaceBike(scene, *out.bike1, out.paintsVehicle1[0], looks.riders[0], false);
  const QuadBikeModel bike2 = PlaceBike(scene, *out.bike2, out.paintsVehicle2[0], looks.riders[1], true);
  out.body1 = bike1.paintedParts.empty() ? nullptr : bike1.paintedParts.front();
  out.body2 = bike2.paintedParts;
  BuildCameraRig(scene, c, out);
  return out;
}

}  // namespace scenes
