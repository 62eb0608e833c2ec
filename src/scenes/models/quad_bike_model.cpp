#include "scenes/models/quad_bike_model.h"

#include <array>
#include <string>
#include <utility>

#include "host/render/mesh_generators.h"
#include "scenes/models/mesh_assembly.h"
#include "scenes/models/model_materials.h"
#include "scenes/models/model_object.h"
#include "scenes/models/primitive_meshes.h"
#include "scenes/models/quad_bike_layout.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;
namespace prim = primitives;
namespace qb = quad_bike;
using prim::Detail;

constexpr float kTube = 0.026f;  // radius of the frame's tubes

void Tube(MeshAssembly& m, Detail detail, const Vec3& from, const Vec3& to, float radius = kTube) {
  m.AddBetween(prim::UnitCylinder(detail), from, to, {2.0f * radius, 1.0f, 2.0f * radius});
}

// Both sides of a part that is symmetric about the bike's middle.
template <class Part>
void Mirrored(Part part) {
  part(1.0f);
  part(-1.0f);
}

// Spine, engine, suspension arms, bumper, racks, steering column and footrests: everything dark
// that never moves against the bike.
host::MeshPtr FrameMesh(Detail detail) {
  MeshAssembly m("QuadFrame");
  m.Add(prim::UnitBox(), {0.0f, 0.40f, -0.02f}, math::kIdentity, {0.36f, 0.14f, 1.30f});
  m.Add(prim::UnitBox(), {0.0f, 0.47f, -0.02f}, math::kIdentity, {0.32f, 0.26f, 0.44f});  // engine
  Mirrored([&](float s) {
    // Front wishbones out to the hubs, rear swing arm out to the axle.
    Tube(m, detail, {s * 0.16f, 0.40f, 0.52f}, {s * 0.40f, 0.32f, qb::kWheelbaseHalf});
    Tube(m, detail, {s * 0.16f, 0.32f, 0.66f}, {s * 0.40f, 0.26f, qb::kWheelbaseHalf});
    Tube(m, detail, {s * 0.10f, 0.36f, -0.30f}, {s * 0.36f, qb::kWheelRadius, -qb::kWheelbaseHalf});
    // Bumper uprights and their braces back to the frame.
    Tube(m, detail, {s * 0.30f, 0.40f, 0.88f}, {s * 0.30f, 0.58f, 0.84f});
    Tube(m, detail, {s * 0.18f, 0.40f, 0.88f}, {s * 0.15f, 0.42f, 0.66f});
    // Rack rails on both fenders.
    Tube(m, detail, {s * 0.40f, 0.79f, -0.36f}, {s * 0.40f, 0.79f, -0.74f}, 0.018f);
    Tube(m, detail, {s * 0.38f, 0.77f, 0.40f}, {s * 0.38f, 0.77f, 0.72f}, 0.018f);
    m.Add(prim::UnitBox(), {s * 0.37f, 0.36f, -0.08f}, math::kIdentity, {0.17f, 0.03f, 0.34f});  // footrest
  });
  Tube(m, detail, {-0.30f, 0.40f, 0.88f}, {0.30f, 0.40f, 0.88f});
  Tube(m, detail, {-0.30f, 0.58f, 0.84f}, {0.30f, 0.58f, 0.84f});
  Tube(m, detail, {-0.44f, qb::kWheelRadius, -qb::kWheelbaseHalf}, {0.44f, qb::kWheelRadius, -qb::kWheelbaseHalf}, 0.03f);
  for (float z : {-0.42f, -0.58f, -0.74f}) Tube(m, detail, {-0.40f, 0.79f, z}, {0.40f, 0.79f, z}, 0.018f);
  for (float z : {0.44f, 0.70f}) Tube(m, detail, {-0.38f, 0.77f, z}, {0.38f, 0.77f, z}, 0.018f);
  Tube(m, detail, {0.0f, 0.62f, 0.50f}, qb::kSteeringHead - Vec3(0.0f, 0.03f, 0.0f), 0.03f);  // steering column
  Tube(m, detail, {0.22f, 0.50f, -0.10f}, {0.30f, 0.60f, -0.72f}, 0.045f);                    // exhaust
  return m.Finish();
}

host::Material& FrameMaterial(host::Scene& scene) {
  return SharedMaterial(scene, "QuadFrame", {0.17f, 0.18f, 0.20f, 1}, 0.4f);
}

// The painted shell: centre body with side panels, and the two fenders with their sloping ends.
void AddBodyShell(MeshAssembly& m) {
  m.Add(prim::UnitBox(), {0.0f, 0.68f, 0.16f}, math::kIdentity, {0.46f, 0.22f, 0.56f});
  m.Add(prim::UnitBox(), {0.0f, 0.79f, 0.20f}, math::Euler(-10.0f, 0.0f, 0.0f), {0.38f, 0.06f, 0.40f});
  Mirrored([&](float s) { m.Add(prim::UnitBox(), {s * 0.25f, 0.57f, -0.20f}, math::kIdentity, {0.05f, 0.24f, 0.64f}); });
}

void AddFrontFender(MeshAssembly& m) {
  m.Add(prim::UnitBox(), {0.0f, 0.70f, 0.555f}, math::kIdentity, {1.16f, 0.07f, 0.41f});
  m.Add(prim::UnitBox(), {0.0f, 0.648f, 0.834f}, math::Euler(35.0f, 0.0f, 0.0f), {0.96f, 0.07f, 0.18f});
  Mirrored([&](float s) {
    // Mud flaps sweeping down behind the front wheels.
    m.Add(prim::UnitBox(), {s * 0.47f, 0.60f, 0.33f}, math::Euler(-50.0f, 0.0f, 0.0f), {0.24f, 0.05f, 0.20f});
  });
}

void AddRearFender(MeshAssembly& m) {
  m.Add(prim::UnitBox(), {0.0f, 0.72f, -0.53f}, math::kIdentity, {1.16f, 0.07f, 0.46f});
  m.Add(prim::UnitBox(), {0.0f, 0.668f, -0.834f}, math::Euler(-35.0f, 0.0f, 0.0f), {0.96f, 0.07f, 0.18f});
  Mirrored([&](float s) {
    m.Add(prim::UnitBox(), {s * 0.47f, 0.62f, -0.32f}, math::Euler(50.0f, 0.0f, 0.0f), {0.24f, 0.05f, 0.20f});
  });
}

void BuildPaintedParts(host::Scene& scene, host::Transform& root, const Vec3& origin, const QuadBikeLook& look,
                       QuadBikeModel& out) {
  host::Material& paint = look.paint ? *look.paint : SharedMaterial(scene, "QuadPaint", {0.85f, 0.35f, 0.12f, 1}, 0.5f);
  if (!look.splitPaintedParts) {
    static const host::MeshPtr whole = [] {
      MeshAssembly shell("QuadBody");
      AddBodyShell(shell);
      AddFrontFender(shell);
      AddRearFender(shell);
      return shell.Finish();
    }();
    out.paintedParts.push_back(&MeshObject(scene, root, "Body", whole, paint, origin));
    return;
  }
  static const std::array<std::pair<const char*, host::MeshPtr>, 3> parts = [] {
    using Adder = void (*)(MeshAssembly&);
    const std::array<std::pair<const char*, Adder>, 3> adders{
        {{"Body", AddBodyShell}, {"FrontFender", AddFrontFender}, {"RearFender", AddRearFender}}};
    std::array<std::pair<const char*, host::MeshPtr>, 3> made;
    for (size_t i = 0; i < adders.size(); ++i) {
      MeshAssembly part(std::string("Quad") + adders[i].first);
      adders[i].second(part);
      made[i] = {adders[i].first, part.Finish()};
    }
    return made;
  }();
  for (const auto& [name, mesh] : parts) out.paintedParts.push_back(&MeshObject(scene, root, name, mesh, paint, origin));
}

// Frame, seat and lamps in one mesh, a submesh for each of their looks.
host::MeshPtr UnpaintedMesh(Detail detail) {
  MeshAssembly m("QuadUnpainted");
  m.Add(*FrameMesh(detail), math::kZero).NextSubmesh();
  m.Add(prim::UnitBox(), {0.0f, 0.81f, -0.26f}, math::kIdentity, {0.36f, 0.10f, 0.66f}).NextSubmesh();  // seat
  Mirrored([&](float s) {
    m.Add(prim::UnitBox(), {s * 0.22f, 0.678f, 0.855f}, math::Euler(35.0f, 0.0f, 0.0f), {0.13f, 0.02f, 0.07f});
  });
  m.NextSubmesh();
  m.Add(prim::UnitBox(), {0.0f, 0.698f, -0.855f}, math::Euler(-35.0f, 0.0f, 0.0f), {0.18f, 0.02f, 0.05f});  // tail lamp
  return m.Finish();
}

void BuildUnpainted(host::Scene& scene, host::Transform& root, const Vec3& origin) {
  static const PartMeshes mesh{UnpaintedMesh(Detail::Near), UnpaintedMesh(Detail::Far)};
  host::Material& lamp = SharedMaterial(scene, "QuadHeadlamp", {1.0f, 0.95f, 0.75f, 1});
  lamp.unlit = true;
  host::Material& tail = SharedMaterial(scene, "QuadTaillamp", {0.85f, 0.08f, 0.06f, 1});
  tail.unlit = true;
  Draw(Pivot(scene, root, "Frame", origin), mesh,
       {&FrameMaterial(scene), &SharedMaterial(scene, "QuadSeat", {0.10f, 0.10f, 0.11f, 1}, 0.35f), &lamp, &tail});
}

// The tyre and the rim with a bar across the hub, so a turning wheel is seen to turn; laid on
// the axle (x), as the generated cylinders stand along y. Shared by every wheel of every bike.
host::MeshPtr WheelMesh(Detail detail) {
  const host::Quat onAxle = math::Euler(0.0f, 0.0f, 90.0f);
  MeshAssembly m("QuadWheel");
  m.Add(*host::meshes::Cylinder(qb::kWheelRadius, qb::kTyreWidth, prim::RoundSides(20, detail)), math::kZero, onAxle)
      .NextSubmesh();
  m.Add(prim::UnitCylinder(detail), math::kZero, onAxle, {0.32f, qb::kTyreWidth + 0.02f, 0.32f});
  m.Add(prim::UnitBox(), math::kZero, onAxle, {0.05f, qb::kTyreWidth + 0.04f, 0.42f});
  return m.Finish();
}

void BuildWheels(host::Scene& scene, host::Transform& root, const Vec3& origin, QuadBikeModel& out) {
  static const PartMeshes mesh{WheelMesh(Detail::Near), WheelMesh(Detail::Far)};
  host::Material& rubber = SharedMaterial(scene, "QuadTyre", {0.09f, 0.09f, 0.09f, 1}, 0.05f);
  rubber.texture = host::ProceduralTexture::Noise;
  rubber.textureScale = 3.0f;
  host::Material& rimMetal = SharedMaterial(scene, "QuadRim", {0.72f, 0.74f, 0.77f, 1}, 0.6f);
  for (size_t i = 0; i < 4; ++i) {
    out.wheels[i] = &Pivot(scene, root, qb::kWheelNames[i], origin + qb::kWheelCentres[i]);
    Draw(*out.wheels[i], mesh, {&rubber, &rimMetal});
  }
}

void BuildHandlebar(host::Scene& scene, host::Transform& root, const Vec3& origin, QuadBikeModel& out) {
  out.steeringHead = &Pivot(scene, root, "SteeringHead", origin + qb::kSteeringHead);
  // The handlebar rests at the identity under the head: the steering components turn it about
  // the head's up axis and blend any other pose away.
  out.handlebar = &Pivot(scene, out.steeringHead->transform(), "Handlebar");
  const auto barMesh = [](Detail detail) {
    MeshAssembly m("QuadBar");
    Tube(m, detail, {-0.36f, 0.0f, 0.0f}, {0.36f, 0.0f, 0.0f}, 0.016f);
    m.Add(prim::UnitBox(), {0.0f, -0.01f, 0.02f}, math::kIdentity, {0.10f, 0.06f, 0.08f});  // clamp
    return m.Finish();
  };
  static const PartMeshes bar{barMesh(Detail::Near), barMesh(Detail::Far)};
  Draw(*out.handlebar, bar, {&FrameMaterial(scene)});

  const auto gripMesh = [](Detail detail) {
    MeshAssembly m("QuadGrip");
    m.Add(*host::meshes::Cylinder(0.026f, 0.12f, prim::RoundSides(12, detail)), math::kZero,
          math::Euler(0.0f, 0.0f, 90.0f));
    return m.Finish();
  };
  static const PartMeshes grip{gripMesh(Detail::Near), gripMesh(Detail::Far)};
  host::Material& rubber = SharedMaterial(scene, "QuadGrip", {0.05f, 0.05f, 0.05f, 1}, 0.1f);
  host::Transform& handlebar = out.handlebar->transform();
  out.leftGrip = &Pivot(scene, handlebar, "GripL", {-qb::kGripHalfWidth, 0.0f, 0.0f});
  out.rightGrip = &Pivot(scene, handlebar, "GripR", {qb::kGripHalfWidth, 0.0f, 0.0f});
  Draw(*out.leftGrip, grip, {&rubber});
  Draw(*out.rightGrip, grip, {&rubber});
}

}  // namespace

QuadBikeModel BuildQuadBikeOn(host::Scene& scene, host::SceneObject& root, const QuadBikeLook& look, const Vec3& origin) {
  QuadBikeModel out;
  out.root = &root;
  host::Transform& on = root.transform();
  BuildUnpainted(scene, on, origin);
  BuildPaintedParts(scene, on, origin, look, out);
  BuildWheels(scene, on, origin, out);
  BuildHandlebar(scene, on, origin, out);
  out.rider = BuildRider(scene, on, origin, out.leftGrip->transform(), out.rightGrip->transform(), look.rider);
  return out;
}

QuadBikeModel BuildQuadBike(host::Scene& scene, host::Transform* parent, const QuadBikeLook& look, const char* name) {
  return BuildQuadBikeOn(scene, scene.CreateObject(name, parent), look, math::kZero);
}

}  // namespace scenes
