#include "scenes/level1/level1_ambient.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/render/camera.h"
#include "host/render/light.h"
#include "presentation/rotate_script.h"
#include "presentation/sun_position.h"
#include "race/checkpoint_collect.h"
#include "race/race_complete.h"
#include "scenes/level1/gate_burst.h"
#include "scenes/level1/level1_parts.h"
#include "scenes/models/mesh_assembly.h"
#include "scenes/models/model_materials.h"
#include "scenes/models/model_object.h"
#include "scenes/models/primitive_meshes.h"
#include "scenes/track/route_survey.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;
namespace prim = primitives;

// Where the turbine may stand: ahead of the grid, off to either side of the straight, in the
// picture of the chase camera waiting behind the pole bike and within its 80 m prop distance.
constexpr std::array<float, 4> kTurbineAhead{40.0f, 46.0f, 52.0f, 58.0f};  // metres along the road past pole
constexpr std::array<float, 3> kTurbineAside{24.0f, 28.0f, 32.0f};         // metres from the centreline
constexpr float kTurbineClearance = 24.0f;  // from any road: the mound reaches 9 m out, then the fence
constexpr float kChaseCameraBack = 8.0f;    // metres the chase camera starts behind the pole bike
constexpr float kTurbineReach = 72.0f;      // from that camera, horizontally
constexpr float kTurbineOffAxis = 28.0f;    // degrees either side of the road's heading at pole
constexpr float kMapMargin = 12.0f;         // clear of the terrain's outer edge

// Where the sign may stand, beyond the road edge at the hairpin's apex.
constexpr std::array<float, 2> kSignInside{7.0f, 10.0f};
constexpr std::array<float, 2> kSignOutside{9.0f, 13.0f};  // past the bend's warning boards
constexpr float kSignClearance = 5.0f;  // beyond the edge of any stretch of road

// The turbine: a farm-sized white tower on a grassy mound, a nacelle and a three-bladed rotor,
// short enough for its hub to show in the chase camera's picture at the start.
constexpr float kMoundRadius = 9.0f;
constexpr float kMoundTop = 2.0f;        // above the ground at its middle
constexpr float kMoundHeight = 2.5f;     // half its height; the middle sits below ground, so it meets any slope
constexpr float kTowerHeight = 10.0f;
constexpr float kNacelleLift = 0.5f;     // from the tower top to the shaft
constexpr float kShaftAhead = 1.9f;      // from the tower's axis to the hub
constexpr float kBladeLength = 5.5f;
constexpr float kRotorDegreesPerSecond = 70.0f;  // an unhurried twelve turns a minute
// The sign: a chevron board turning on a post, slow enough to read.
constexpr float kSignPostHeight = 3.2f;
constexpr float kSignDegreesPerSecond = 45.0f;

bool OnMap(const TrackLayout& layout, const Vec3& p) {
  const TerrainConfig& t = layout.config.terrain;
  const float u = p.x - t.origin.x, v = p.z - t.origin.y;
  const float hi = t.worldSize() - kMapMargin;
  return u >= kMapMargin && u <= hi && v >= kMapMargin && v <= hi;
}

Vec3 OnGround(const TrackLayout& layout, const Vec3& p) { return {p.x, layout.terrain.HeightAt(p.x, p.z), p.z}; }

// Turned about the vertical only, so a prop stands upright whatever the slope.
host::Quat LevelFacing(const Vec3& direction) { return math::LookRotation({direction.x, 0.0f, direction.z}); }

// On the map, well clear of every stretch of road, and in the chase camera's picture at the start.
bool TurbineMayStand(const TrackLayout& layout, const RouteStation& pole, const Vec3& camera, const Vec3& at) {
  const Vec3 seen{at.x - camera.x, 0.0f, at.z - camera.z};
  const bool inView = math::Magnitude(seen) <= kTurbineReach && math::Angle(pole.forward, seen) <= kTurbineOffAxis;
  return inView && OnMap(layout, at) && layout.RoadDistanceAt(at.x, at.z) >= kTurbineClearance;
}

host::MeshPtr TowerMesh() {
  MeshAssembly m("TurbineTower");
  // Two sections, the lower one wider, stand in for the taper; the foot reaches into the mound.
  m.AddBetween(prim::UnitCylinder(), {0, -0.5f, 0}, {0, 0.55f * kTowerHeight, 0}, {0.9f, 1.0f, 0.9f});
  m.AddBetween(prim::UnitCylinder(), {0, 0.55f * kTowerHeight, 0}, {0, kTowerHeight, 0}, {0.65f, 1.0f, 0.65f});
  m.Add(prim::UnitBox(), {0, kTowerHeight + kNacelleLift, 0.25f}, math::kIdentity, {1.0f, 0.95f, 2.6f});  // nacelle
  return m.Finish();
}

// A low, round rise of grass for the turbine to stand on.
host::MeshPtr MoundMesh() {
  MeshAssembly m("TurbineMound");
  m.Add(prim::UnitSphere(), math::kZero, math::kIdentity, {2.0f * kMoundRadius, 2.0f * kMoundHeight, 2.0f * kMoundRadius});
  return m.Finish();
}

// Laid out in the rotor's own frame: the rotor turns about its up axis, so the blades lie in its
// xz plane, 120 degrees apart, with red tips that show the turning from afar.
host::MeshPtr RotorMesh() {
  MeshAssembly m("TurbineRotor");
  m.Add(prim::UnitSphere(), math::kZero, math::kIdentity, {0.85f, 1.0f, 0.85f});
  for (float degrees : {0.0f, 120.0f, 240.0f}) {
    const host::Quat turn = math::Euler(0.0f, degrees, 0.0f);
    m.Add(prim::UnitBox(), turn * Vec3(0, 0, 0.4f + 0.45f * kBladeLength), turn, {0.45f, 0.12f, 0.9f * kBladeLength});
  }
  m.NextSubmesh();
  for (float degrees : {0.0f, 120.0f, 240.0f}) {
    const host::Quat turn = math::Euler(0.0f, degrees, 0.0f);
    m.Add(prim::UnitBox(), turn * Vec3(0, 0, 0.4f + 0.95f * kBladeLength), turn, {0.38f, 0.11f, 0.1f * kBladeLength});
  }
  return m.Finish();
}

host::SceneObject& BuildWindTurbine(host::Scene& scene, host::Transform& parent, const PropSpot& spot, int layer) {
  host::Material& white = SharedMaterial(scene, "TurbineWhite", {0.92f, 0.92f, 0.90f, 1}, 0.35f);
  host::Material& tips = SharedMaterial(scene, "TurbineTips", {0.78f, 0.20f, 0.12f, 1}, 0.3f);
  host::Material& grass = SharedMaterial(scene, "TurbineMound", {0.45f, 0.53f, 0.26f, 1}, 0.05f);
  grass.texture = host::ProceduralTexture::Noise;
  host::SceneObject& turbine = Pivot(scene, parent, "WindTurbine");
  turbine.transform().SetPositionAndRotation(spot.position, spot.facing);
  host::Transform& root = turbine.transform();
  host::SceneObject& mound = MeshObject(scene, root, "Mound", MoundMesh(), grass, {0, kMoundTop - kMoundHeight, 0});
  host::SceneObject& tower = MeshObject(scene, root, "Tower", TowerMesh(), white, {0, kMoundTop, 0});
  // The rotor's up axis is the turbine's forward axis: its turning is a spin about the shaft.
  host::SceneObject& rotor = Pivot(scene, root, "Rotor", {0, kMoundTop + kTowerHeight + kNacelleLift, kShaftAhead},
                                   math::Euler(90.0f, 0.0f, 0.0f));
  Draw(rotor, RotorMesh(), {&white, &tips});
  rotor.AddComponent<presentation::RotateScript>().speed = kRotorDegreesPerSecond;
  for (host::SceneObject* part : {&turbine, &mound, &tower, &rotor}) part->SetLayer(layer);
  return turbine;
}

// A hairpin board: orange, both faces alike, with two dark chevrons through it, centred on the
// post's top.
host::MeshPtr ChevronBoardMesh() {
  MeshAssembly m("ChevronBoard");
  m.Add(prim::UnitBox(), math::kZero, math::kIdentity, {2.2f, 0.8f, 0.08f});
  m.NextSubmesh();
  constexpr float kArm = 0.42f;
  const float reach = 0.5f * kArm * std::sqrt(0.5f);  // half an arm's run along x and along y
  for (float tip : {-0.25f, 0.45f}) {
    // The chevron is thicker than the board, so it shows on both faces.
    m.Add(prim::UnitBox(), {tip - reach, reach, 0}, math::Euler(0.0f, 0.0f, -45.0f), {kArm, 0.1f, 0.1f});
    m.Add(prim::UnitBox(), {tip - reach, -reach, 0}, math::Euler(0.0f, 0.0f, 45.0f), {kArm, 0.1f, 0.1f});
  }
  return m.Finish();
}

host::MeshPtr SignPostMesh() {
  MeshAssembly m("HairpinSignPost");
  m.AddBetween(prim::UnitCylinder(), {0, -0.3f, 0}, {0, kSignPostHeight, 0}, {0.14f, 1.0f, 0.14f});
  m.Add(prim::UnitBox(), {0, 0.05f, 0}, math::kIdentity, {0.6f, 0.1f, 0.6f});  // footing
  return m.Finish();
}

host::SceneObject& BuildHairpinSign(host::Scene& scene, host::Transform& parent, const PropSpot& spot, int layer) {
  host::Material& post = SharedMaterial(scene, "HairpinSignPost", {0.25f, 0.25f, 0.27f, 1}, 0.3f);
  host::Material& board = SharedMaterial(scene, "HairpinSignBoard", {0.96f, 0.55f, 0.12f, 1}, 0.35f);
  host::Material& stripe = SharedMaterial(scene, "HairpinSignChevron", {0.12f, 0.12f, 0.14f, 1}, 0.3f);
  host::SceneObject& sign = Pivot(scene, parent, "HairpinSign");
  sign.transform().SetPositionAndRotation(spot.position, spot.facing);
  host::SceneObject& stand = MeshObject(scene, sign.transform(), "Post", SignPostMesh(), post);
  host::SceneObject& head = Pivot(scene, sign.transform(), "Board", {0, kSignPostHeight + 0.2f, 0});
  Draw(head, ChevronBoardMesh(), {&board, &stripe});
  head.AddComponent<presentation::RotateScript>().speed = kSignDegreesPerSecond;
  for (host::SceneObject* part : {&sign, &stand, &head}) part->SetLayer(layer);
  return sign;
}

// The scene's sun is the object with the directional light, wherever the track part put it.
void FollowCameraWithSun(host::Scene& scene, const Level1Refs& refs) {
  if (!refs.mainCamera) return;
  const auto lights = scene.FindComponents<host::Light>(true);
  if (lights.empty()) return;
  lights.front()->gameObject().AddComponent<presentation::SunPosition>().cam = &refs.mainCamera->gameObject();
}

// Every checkpoint and the finish trigger under the race's "RaceGates" root; the finish banner
// above the line is only the arch and gets none.
void AddGateBursts(host::Scene& scene) {
  host::SceneObject* root = scene.FindByName("RaceGates");
  if (!root) return;
  for (host::Transform* child : root->transform().children()) {
    host::SceneObject& gate = child->gameObject();
    if (gate.GetComponent<race::CheckpointCollect>()) gate.AddComponent<GateBurst>();
    if (gate.GetComponent<race::RaceComplete>()) gate.AddComponent<GateBurst>().confetti = true;
  }
}

}  // namespace

PropSpot TurbineSpot(const TrackLayout& layout) {
  const RouteStation& pole = layout.startGrid.front();
  const Vec3 camera = pole.position - pole.forward * kChaseCameraBack;
  PropSpot best, clearest;
  bool found = false;
  float bestClearance = -1.0f;
  for (float ahead : kTurbineAhead) {
    const CentrelineSample s = layout.centreline.At(pole.distance + ahead);
    for (float aside : kTurbineAside) {
      for (float side : {-1.0f, 1.0f}) {
        const Vec3 at = OnGround(layout, s.position + s.right * (side * aside));
        const PropSpot spot{at, LevelFacing(camera - at)};
        const float clearance = layout.RoadDistanceAt(at.x, at.z);
        if (clearance > bestClearance) {
          clearest = spot;
          bestClearance = clearance;
        }
        // Of the spots in view, the highest ground: a rise the turbine stands out on.
        if (!TurbineMayStand(layout, pole, camera, at) || (found && at.y <= best.position.y)) continue;
        best = spot;
        found = true;
      }
    }
  }
  // A road winding all round the grid leaves no wanted spot: the clearest one will do.
  return found ? best : clearest;
}

PropSpot HairpinSignSpot(const TrackLayout& layout) {
  const auto bends = SurveyRoute(layout.centreline).bends;
  const auto tightest = std::max_element(bends.begin(), bends.end(), [](const Bend& a, const Bend& b) {
    return std::fabs(a.turnDegrees) < std::fabs(b.turnDegrees);
  });
  if (tightest == bends.end()) return {};
  const CentrelineSample apex = layout.centreline.At(tightest->startDistance + 0.5f * tightest->length);
  const CentrelineSample entry = layout.centreline.At(tightest->startDistance);
  const float inside = tightest->turnDegrees > 0.0f ? 1.0f : -1.0f;
  const float edge = 0.5f * layout.config.road.width;
  // From the most wanted spot on; the last, farthest out, stands whatever the others found.
  const std::array<float, 4> offsets{inside * (edge + kSignInside[0]), inside * (edge + kSignInside[1]),
                                     -inside * (edge + kSignOutside[0]), -inside * (edge + kSignOutside[1])};
  PropSpot spot;
  for (float lateral : offsets) {
    spot = {OnGround(layout, apex.position + apex.right * lateral), LevelFacing(-entry.forward)};
    if (OnMap(layout, spot.position) && layout.RoadDistanceAt(spot.position.x, spot.position.z) >= edge + kSignClearance) {
      break;
    }
  }
  return spot;
}

void BuildLevel1Ambient(host::Scene& scene, Level1Refs& refs) {
  FollowCameraWithSun(scene, refs);
  if (refs.layout && refs.environment) {
    host::Transform& env = refs.environment->transform();
    BuildWindTurbine(scene, env, TurbineSpot(*refs.layout), refs.propLayer);
    BuildHairpinSign(scene, env, HairpinSignSpot(*refs.layout), refs.propLayer);
  }
  AddGateBursts(scene);
}

}  // namespace scenes
