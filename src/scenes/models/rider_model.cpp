#include "scenes/models/rider_model.h"

#include <string>

#include "presentation/ik_control.h"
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

enum class Side { Left, Right };

float SideSign(Side side) { return side == Side::Right ? 1.0f : -1.0f; }
Vec3 Mirror(const Vec3& right, Side side) { return {right.x * SideSign(side), right.y, right.z}; }

// Model-space points of the seated rider; the torso pivot sits at the hips, so everything under
// it is placed relative to them.
Vec3 FromHips(const Vec3& model) { return model - qb::kHips; }

void Limb(MeshAssembly& m, Detail detail, const Vec3& from, const Vec3& to, float radius,
          const Vec3& crossScale = math::kOne) {
  const host::MeshPtr capsule = prim::Capsule(radius, math::Distance(from, to), detail);
  m.Add(*capsule, (from + to) * 0.5f, AlongSegment(from, to), crossScale);
}

// Torso, neck, shoulders and legs in the suit colour, all fixed to the hips.
host::MeshPtr SuitMesh(Detail detail) {
  MeshAssembly m("RiderSuit");
  const Vec3 hips = FromHips(qb::kHips), neck = FromHips(qb::kNeck);
  // Broad across the shoulders, flatter front to back.
  Limb(m, detail, hips + Vec3(0, 0.10f, 0), neck - Vec3(0, 0.10f, 0), 0.15f, {1.25f, 1.0f, 0.85f});
  Limb(m, detail, neck - Vec3(0, 0.04f, 0), neck + Vec3(0, 0.08f, 0.02f), 0.055f);
  for (Side side : {Side::Left, Side::Right}) {
    const Vec3 hip = FromHips(Mirror({0.12f, 0.90f, -0.26f}, side));
    const Vec3 knee = FromHips(Mirror({0.24f, 0.92f, 0.12f}, side));
    const Vec3 ankle = FromHips(Mirror({0.31f, 0.46f, -0.02f}, side));
    Limb(m, detail, hip, knee, 0.085f);
    Limb(m, detail, knee, ankle, 0.068f);
    m.Add(prim::UnitSphere(detail), FromHips(Mirror(qb::kRightShoulder, side)), math::kIdentity, Vec3(0.17f));
  }
  return m.Finish();
}

host::MeshPtr BootsMesh() {
  MeshAssembly m("RiderBoots");
  for (Side side : {Side::Left, Side::Right}) {
    m.Add(prim::UnitBox(), FromHips(Mirror({0.31f, 0.43f, 0.02f}, side)), math::kIdentity, {0.12f, 0.13f, 0.27f});
  }
  return m.Finish();
}

// A chest protector over the suit: the trim colour breaks up the rider's outline.
host::MeshPtr ChestPlateMesh() {
  MeshAssembly m("RiderChestPlate");
  const Vec3 hips = FromHips(qb::kHips), neck = FromHips(qb::kNeck);
  const Vec3 chest = math::Lerp(hips, neck, 0.62f) + Vec3(0, 0, 0.10f);
  m.Add(prim::UnitBox(), chest, AlongSegment(hips, neck), {0.30f, 0.30f, 0.06f});
  m.Add(prim::UnitBox(), math::Lerp(hips, neck, 0.58f) - Vec3(0, 0, 0.12f), AlongSegment(hips, neck), {0.30f, 0.34f, 0.06f});
  return m.Finish();
}

// Suit (torso, neck, shoulders, legs), chest plate and boots: one mesh, a submesh per look.
host::MeshPtr BodyMesh(Detail detail) {
  MeshAssembly m("RiderBody");
  m.Add(*SuitMesh(detail), math::kZero).NextSubmesh();
  m.Add(*ChestPlateMesh(), math::kZero).NextSubmesh();
  m.Add(*BootsMesh(), math::kZero);
  return m.Finish();
}

// Dome and chin guard in the helmet colour, the dark visor, the peak and crest in the trim.
host::MeshPtr HelmetMesh(Detail detail) {
  MeshAssembly m("RiderHelmet");
  m.Add(prim::UnitSphere(detail), math::kZero, math::kIdentity, {0.30f, 0.31f, 0.33f});
  m.Add(prim::UnitBox(), {0.0f, -0.10f, 0.12f}, math::Euler(-20.0f, 0.0f, 0.0f), {0.16f, 0.07f, 0.12f});
  m.NextSubmesh();
  m.Add(prim::UnitBox(), {0.0f, 0.005f, 0.125f}, math::kIdentity, {0.22f, 0.08f, 0.10f});
  m.NextSubmesh();
  m.Add(prim::UnitBox(), {0.0f, 0.10f, 0.17f}, math::Euler(-15.0f, 0.0f, 0.0f), {0.22f, 0.02f, 0.16f});
  m.Add(prim::UnitBox(), {0.0f, 0.155f, -0.02f}, math::kIdentity, {0.05f, 0.02f, 0.30f});
  return m.Finish();
}

// The rest pose IKControl starts from: the bone's +x straight ahead, its +y towards the rider's
// middle, so the elbow hinge (+z) points down on the right arm and up on the left.
host::Quat ArmRest(Side side) {
  const float twist = side == Side::Right ? 90.0f : -90.0f;
  return math::AngleAxis(-90.0f, math::kUp) * math::AngleAxis(twist, math::kRight);
}

struct ArmMeshes {
  PartMeshes upper;
  PartMeshes fore;
  PartMeshes glove;
};

host::MeshPtr LimbMesh(const char* name, float length, float radius, Detail detail) {
  MeshAssembly m(name);
  Limb(m, detail, math::kZero, {length, 0, 0}, radius);
  return m.Finish();
}

host::MeshPtr GloveMesh(Detail detail) {
  MeshAssembly m("RiderGlove");
  m.Add(prim::UnitSphere(detail), {0.03f, 0, 0}, math::kIdentity, {0.12f, 0.10f, 0.11f});
  return m.Finish();
}

// Meshes lie along their bone's +x from the joint.
const ArmMeshes& SharedArmMeshes() {
  static const ArmMeshes meshes{
      {LimbMesh("RiderUpperArm", qb::kUpperArm, 0.06f, Detail::Near), LimbMesh("RiderUpperArm", qb::kUpperArm, 0.06f, Detail::Far)},
      {LimbMesh("RiderForearm", qb::kForearm, 0.05f, Detail::Near), LimbMesh("RiderForearm", qb::kForearm, 0.05f, Detail::Far)},
      {GloveMesh(Detail::Near), GloveMesh(Detail::Far)}};
  return meshes;
}

RiderArm BuildArm(host::Scene& scene, host::Transform& torso, Side side, host::Transform& grip, host::Material& suit,
                  host::Material& trim) {
  const std::string suffix = side == Side::Right ? "R" : "L";
  RiderArm arm;
  arm.upperArm = &Pivot(scene, torso, "UpperArm" + suffix, FromHips(Mirror(qb::kRightShoulder, side)), ArmRest(side));
  arm.forearm = &Pivot(scene, arm.upperArm->transform(), "Forearm" + suffix, {qb::kUpperArm, 0, 0});
  arm.hand = &Pivot(scene, arm.forearm->transform(), "Hand" + suffix, {qb::kForearm, 0, 0});
  // The bones carry no scale, so each can draw its own mesh.
  const ArmMeshes& meshes = SharedArmMeshes();
  Draw(*arm.upperArm, meshes.upper, {&suit});
  Draw(*arm.forearm, meshes.fore, {&suit});
  Draw(*arm.hand, meshes.glove, {&trim});

  arm.ik = &arm.upperArm->AddComponent<presentation::IKControl>();
  arm.ik->forearm = &arm.forearm->transform();
  arm.ik->hand = &arm.hand->transform();
  arm.ik->target = &grip;
  // Elbows settle out to the sides at about shoulder height.
  arm.ik->elbowAngle = side == Side::Right ? -qb::kElbowAngle : qb::kElbowAngle;
  return arm;
}

}  // namespace

RiderModel BuildRider(host::Scene& scene, host::Transform& bike, const Vec3& origin, host::Transform& leftGrip,
                      host::Transform& rightGrip, const RiderLook& look) {
  RiderModel out;
  // The rider's own object is the torso: a pivot at the hips that the shoulders hang from.
  out.root = out.torso = &Pivot(scene, bike, "Rider", origin + qb::kHips);
  host::Transform& torso = out.torso->transform();

  host::Material& suit = ColourMaterial(scene, "RiderSuit", look.suit, 0.25f);
  host::Material& trim = ColourMaterial(scene, "RiderTrim", look.trim, 0.3f);
  static const PartMeshes body{BodyMesh(Detail::Near), BodyMesh(Detail::Far)};
  Draw(*out.torso, body, {&suit, &trim, &SharedMaterial(scene, "RiderBoots", {0.08f, 0.08f, 0.09f, 1}, 0.3f)});

  static const PartMeshes helmet{HelmetMesh(Detail::Near), HelmetMesh(Detail::Far)};
  out.helmet = &Pivot(scene, torso, "Helmet", FromHips(qb::kNeck + Vec3(0.0f, 0.19f, 0.05f)));
  Draw(*out.helmet, helmet,
       {&ColourMaterial(scene, "RiderHelmet", look.helmet, 0.7f),
        &SharedMaterial(scene, "RiderVisor", {0.05f, 0.06f, 0.08f, 1}, 0.9f), &trim});

  out.leftArm = BuildArm(scene, torso, Side::Left, leftGrip, suit, trim);
  out.rightArm = BuildArm(scene, torso, Side::Right, rightGrip, suit, trim);
  return out;
}

}  // namespace scenes
