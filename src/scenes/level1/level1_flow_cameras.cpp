#include "scenes/level1/level1_flow_cameras.h"

#include <algorithm>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/scene.h"
#include "host/physics/physics.h"
#include "host/render/camera.h"
#include "presentation/mouse_look_custom.h"
#include "presentation/smooth_follow_advanced.h"
#include "scenes/level1/level1_flow_camera_path.h"
#include "scenes/level1/tour_free_look.h"
#include "scenes/track/centreline.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using host::Vec3;
namespace math = host::math;

constexpr float kIntroCameraDepth = 1.0f;  // drawn over the main camera while shown
constexpr float kGroundClearance = 3.0f;   // metres an intro camera keeps above the ground
constexpr float kTourLookDegreesPerUnit = 2.0f;  // free look: 0.2 degrees per pixel of pointer movement
constexpr float kTourLookPitchLimit = 60.0f;     // free look: degrees up or down at most

// Where the grid stands and which way it faces, from the six vehicles as the scene placed them.
struct GridFrame {
  // glm leaves a vector it is not given values for uninitialised: the middle is summed into.
  Vec3 front{0, 0, 0}, middle{0, 0, 0}, rear{0, 0, 0};  ///< centre of the front row, of all six, of the rear row
  Vec3 forward{0, 0, 1}, right{1, 0, 0};
  Vec3 trackCentre{0, 0, 0};  ///< middle of the whole route
};

std::vector<Vec3> VehiclePositions(const Level1Refs& refs) {
  std::vector<Vec3> positions;
  for (const auto* vehicle : {&refs.dodge, &refs.dodge2}) {
    if (*vehicle) positions.push_back((*vehicle)->transform().position());
  }
  for (const auto& opponent : refs.opponents) {
    if (opponent) positions.push_back(opponent->transform().position());
  }
  return positions;
}

GridFrame FrameOfGrid(const Level1Refs& refs) {
  GridFrame g;
  if (refs.dodge2) g.forward = math::Normalized(math::ProjectOnPlane(refs.dodge2->transform().forward(), math::kUp));
  g.right = math::Cross(math::kUp, g.forward);
  const std::vector<Vec3> positions = VehiclePositions(refs);
  if (positions.empty()) return g;
  const auto along = [&](const Vec3& p) { return math::Dot(p, g.forward); };
  const auto [rear, front] = std::minmax_element(positions.begin(), positions.end(),
                                                 [&](const Vec3& a, const Vec3& b) { return along(a) < along(b); });
  for (const Vec3& p : positions) g.middle += p / static_cast<float>(positions.size());
  // Rows are level across: move the middle to the front and rear rows' distances along the road.
  g.front = g.middle + g.forward * (along(*front) - along(g.middle));
  g.rear = g.middle + g.forward * (along(*rear) - along(g.middle));
  g.trackCentre = g.middle + g.forward * 250.0f;
  if (refs.layout && !refs.layout->waypoints.empty()) {
    Vec3 sum{0, 0, 0};
    for (const Vec3& w : refs.layout->waypoints) sum += w;
    g.trackCentre = sum / static_cast<float>(refs.layout->waypoints.size());
    g.trackCentre.y = g.middle.y;
  }
  return g;
}

// Keeps every key a little above the ground where the ground is known.
void ClearOfGround(std::vector<Vec3>& keys, const Level1Refs& refs) {
  if (!refs.layout || refs.layout->terrain.tiles.empty()) return;
  for (Vec3& key : keys) key.y = std::max(key.y, refs.layout->terrain.HeightAt(key.x, key.z) + kGroundClearance);
}

host::SceneObject& MakeIntroCamera(host::Scene& scene, const char* name, std::vector<Vec3> positions,
                                   std::vector<Vec3> lookPoints, float seconds, const Level1Refs& refs,
                                   const IntroConfig& intro) {
  host::SceneObject& object = scene.CreateObject(name);
  auto& camera = object.AddComponent<host::Camera>();
  camera.depth = kIntroCameraDepth;
  camera.fieldOfView = intro.fieldOfView;
  camera.farClipPlane = 1500.0f;  // the fly-over sees the whole track
  ClearOfGround(positions, refs);
  auto& path = object.AddComponent<IntroCameraPath>();
  path.positions = std::move(positions);
  path.lookPoints = std::move(lookPoints);
  path.duration = seconds;
  path.Pose(0.0f);
  return object;
}

}  // namespace

host::Camera& BuildMainCamera(host::Scene& scene, const Level1Refs& refs) {
  host::SceneObject* object = scene.FindByName("Main Camera");
  if (!object) object = &scene.CreateObject("Main Camera");
  object->SetTag("MainCamera");
  auto* camera = object->GetComponent<host::Camera>();
  if (!camera) camera = &object->AddComponent<host::Camera>();

  auto* follow = object->GetComponent<presentation::SmoothFollowAdvanced>();
  if (!follow) follow = &object->AddComponent<presentation::SmoothFollowAdvanced>();
  follow->terrainLayer = host::Physics::LayerBit(refs.terrainLayer);

  // The checkpoint chime plays from here, only when a checkpoint is taken.
  auto* chime = object->GetComponent<host::AudioSource>();
  if (!chime) chime = &object->AddComponent<host::AudioSource>();
  chime->clip = &host::AudioClips::Checkpoint();
  chime->playOnAwake = false;

  // Behind the player's vehicle to begin with; the chase camera takes over from there.
  if (refs.dodgeCamTarget) {
    const host::Transform& target = refs.dodgeCamTarget->transform();
    object->transform().SetPosition(target.position() - target.forward() * 8.25f + math::kUp * 3.35f);
    object->transform().LookAt(target.position());
  }
  return *camera;
}

void AddTourFreeLook(host::Camera& mainCamera, const IntroCameras& intro) {
  host::SceneObject& object = mainCamera.gameObject();
  auto& look = object.AddComponent<presentation::MouseLookCustom>();
  // A ride seen from above the rider's head: all the way round, but not up into the sky or
  // down at the own bike; slower than the defaults' half a degree per pixel.
  look.sensitivityX = kTourLookDegreesPerUnit;
  look.sensitivityY = kTourLookDegreesPerUnit;
  look.minimumY = -kTourLookPitchLimit;
  look.maximumY = kTourLookPitchLimit;
  look.SetEnabled(false);
  auto& hand = object.AddComponent<TourFreeLook>();
  hand.look = &look;
  hand.chase = object.GetComponent<presentation::SmoothFollowAdvanced>();
  hand.coveredBy = {intro.flyover, intro.sweep};
}

namespace {

// The fly-over: down the last stretch of the lap towards the grid, high at first and lower as it
// comes, always looking a little way ahead along the road; it ends behind the grid looking at it.
std::vector<Vec3> FlyoverPositions(const Level1Refs& refs, const GridFrame& g, const IntroConfig& intro) {
  if (!refs.layout) {
    return {g.rear - g.forward * intro.flyoverLength + g.right * intro.flyoverSide + math::kUp * intro.flyoverStartHeight,
            g.rear - g.forward * intro.flyoverEndBack + math::kUp * intro.flyoverEndHeight};
  }
  const Centreline& road = refs.layout->centreline;
  const float end = road.Project(g.front.x, g.front.z).distance - intro.flyoverEndBack;
  std::vector<Vec3> keys;
  constexpr int kKeys = 4;
  for (int k = 0; k < kKeys; ++k) {
    const float share = static_cast<float>(k) / (kKeys - 1);
    const CentrelineSample at = road.At(end - intro.flyoverLength * (1.0f - share));
    const float height = math::Lerp(intro.flyoverStartHeight, intro.flyoverEndHeight, share);
    const float side = intro.flyoverSide * (1.0f - share);
    keys.push_back(at.position - at.right * side + math::kUp * height);  // on the inside of the lap
  }
  return keys;
}

std::vector<Vec3> FlyoverLookPoints(const Level1Refs& refs, const GridFrame& g, const IntroConfig& intro) {
  if (!refs.layout) return {g.rear, g.front};
  const Centreline& road = refs.layout->centreline;
  const float end = road.Project(g.front.x, g.front.z).distance - intro.flyoverEndBack;
  return {road.At(end - intro.flyoverLength + intro.flyoverLookAhead).position,
          road.At(end - intro.flyoverLength * 0.5f + intro.flyoverLookAhead).position, g.middle};
}

// The sweep: low along the grid's right side from ahead of the front row to behind the rear
// row, looking at the bikes, and ending behind the grid looking down the road.
std::vector<Vec3> SweepPositions(const GridFrame& g, const IntroConfig& intro) {
  const Vec3 up = math::kUp;
  const float h = intro.sweepHeight;
  return {g.front + g.forward * intro.sweepAhead + g.right * intro.sweepSide + up * h,
          g.middle + g.right * intro.sweepSide + up * h,
          g.rear - g.forward * (intro.sweepBehind * 0.5f) + g.right * (intro.sweepSide * 0.6f) + up * (h + 0.8f),
          g.rear - g.forward * intro.sweepBehind + up * (h + 2.0f)};
}

}  // namespace

IntroCameras BuildIntroCameras(host::Scene& scene, const Level1Refs& refs, const IntroConfig& intro) {
  const GridFrame g = FrameOfGrid(refs);
  IntroCameras cameras;
  cameras.flyover = &MakeIntroCamera(scene, "IntroCamera1", FlyoverPositions(refs, g, intro),
                                     FlyoverLookPoints(refs, g, intro), kFlyoverSeconds, refs, intro);
  cameras.sweep = &MakeIntroCamera(scene, "IntroCamera2", SweepPositions(g, intro),
                                   {g.middle, g.middle, g.front, g.front + g.forward * 40.0f}, kSweepSeconds, refs,
                                   intro);
  return cameras;
}

}  // namespace scenes
