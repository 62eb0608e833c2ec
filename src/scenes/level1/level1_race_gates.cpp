/*
 * Builds the race's gates under one root and returns them in the order they are to be taken.
 * BuildRaceGates stands a trigger and an arch at every checkpoint station once per lap, then adds
 * the finish arch and, as a separate object, the finish trigger. The checkpoints list also steers
 * the build: a trigger gate starts active only if the list is still empty, so exactly one entry is
 * active at the start.
 */
#include "scenes/level1/level1_race_gates.h"

#include <string>

#include "host/physics/box_collider.h"
#include "host/render/material.h"
#include "host/render/mesh_generators.h"
#include "race/checkpoint_collect.h"
#include "race/race_complete.h"
#include "scenes/models/model_materials.h"
#include "scenes/models/model_object.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;

constexpr float kPostFooting = 2.0f;  // posts reach this far below the road, over any dip beside it
constexpr float kLineDepth = 1.2f;    // the painted finish strip along the road
constexpr float kLineLift = 0.04f;    // above the road surface, clear of it

// The materials of one kind of gate. The pointers own nothing; they refer to what SharedMaterial
// returned, and all the checkpoint arches are built with the same pair.
struct GateLook {
  host::Material* post = nullptr;
  host::Material* banner = nullptr;
};

host::SceneObject& PlaceAt(host::Scene& scene, host::Transform& parent, const std::string& name,
                           const RouteStation& station) {
  host::SceneObject& gate = scene.CreateObject(name, &parent);
  gate.transform().SetPositionAndRotation(station.position, station.rotation());
  return gate;
}

// The volume a vehicle enters: across the whole road, from the surface up.
void AddTrigger(host::SceneObject& gate, const RaceGates& g) {
  auto& box = gate.AddComponent<host::BoxCollider>();
  box.size = {g.width, g.height, g.depth};
  box.center = {0, g.height / 2, 0};
  box.isTrigger = true;
}

// Two posts just outside the trigger and a banner across their tops.
void AddArch(host::Scene& scene, host::SceneObject& gate, const RaceGates& g, const GateLook& look) {
  // With the shipped height of 6 the post is 8 tall and centred at 2, so it spans -2 to 6. Width
  // 16 and post 0.6 centre it 8.3 to the side, which puts its inner face at 8, right on the
  // trigger's edge.
  const float postHeight = g.height + kPostFooting;
  const auto post = host::meshes::Box({g.post, postHeight, g.post});
  for (float side : {-1.0f, 1.0f}) {
    MeshObject(scene, gate.transform(), side < 0 ? "PostLeft" : "PostRight", post, *look.post,
               {side * (g.width + g.post) / 2, g.height - postHeight / 2, 0});
  }
  // Reaches the outer faces of both posts, 16 + 2 * 0.6 = 17.2 wide, and hangs from the gate's
  // full height: 6 down to 5.1.
  MeshObject(scene, gate.transform(), "Banner", host::meshes::Box({g.width + 2 * g.post, g.beam, g.post * 0.6f}),
             *look.banner, {0, g.height - g.beam / 2, 0});
}

GateLook CheckpointLook(host::Scene& scene, const RaceColours& colours) {
  GateLook look;
  look.post = &SharedMaterial(scene, "Checkpoint Post", colours.checkpoint);
  look.banner = &SharedMaterial(scene, "Checkpoint Banner", colours.checkpoint);
  look.banner->texture = host::ProceduralTexture::Stripes;
  look.banner->textureScale = 6;
  return look;
}

GateLook FinishLook(host::Scene& scene, const RaceColours& colours) {
  GateLook look;
  look.post = &SharedMaterial(scene, "Finish Post", colours.finishPost);
  look.banner = &SharedMaterial(scene, "Finish Checker", {1, 1, 1, 1});
  look.banner->texture = host::ProceduralTexture::Checker;
  look.banner->textureScale = 8;
  return look;
}

host::SceneObject& BuildFinishBanner(host::Scene& scene, host::Transform& root, const TrackLayout& layout,
                                     const RaceGates& g, const GateLook& look) {
  host::SceneObject& banner = PlaceAt(scene, root, "FinishBanner", layout.finish);
  AddArch(scene, banner, g, look);
  const float road = layout.config.road.width;
  // At 0.02 thick and centred 0.04 up, the strip's underside is 0.03 above the road. Its width is
  // the road's own, not the gate's.
  MeshObject(scene, banner.transform(), "FinishStrip", host::meshes::Box({road, 0.02f, kLineDepth}), *look.banner,
             {0, kLineLift, 0});
  return banner;
}

}  // namespace

RaceGateObjects BuildRaceGates(host::Scene& scene, const TrackLayout& layout, const Level1RaceConfig& config) {
  host::SceneObject& root = scene.CreateObject("RaceGates");
  const GateLook checkpoint = CheckpointLook(scene, config.colours);
  RaceGateObjects gates;
  int number = 0;
  for (int lap = 0; lap < config.laps; ++lap) {
    for (const RouteStation& station : layout.checkpoints) {
      // Numbers run on across laps: with 3 stations and 2 laps, Checkpoint4 stands where
      // Checkpoint1 does.
      host::SceneObject& gate = PlaceAt(scene, root.transform(), "Checkpoint" + std::to_string(++number), station);
      AddTrigger(gate, config.gates);
      gate.AddComponent<race::CheckpointCollect>();
      AddArch(scene, gate, config.gates, checkpoint);
      // Has to come before the push_back, or the list would never be empty here and no checkpoint
      // would start active.
      gate.SetActive(gates.checkpoints.empty());
      gates.checkpoints.push_back(&gate);
    }
  }
  gates.finishBanner = &BuildFinishBanner(scene, root.transform(), layout, config.gates, FinishLook(scene, config.colours));
  host::SceneObject& finish = PlaceAt(scene, root.transform(), "FinishLine", layout.finish);
  AddTrigger(finish, config.gates);
  finish.AddComponent<race::RaceComplete>();
  // True only when there were no checkpoints at all; the finish is then the first gate.
  finish.SetActive(gates.checkpoints.empty());
  gates.checkpoints.push_back(&finish);
  gates.finishLine = &finish;
  return gates;
}

}  // namespace scenes
