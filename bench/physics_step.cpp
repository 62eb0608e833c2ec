// One physics step of a race's worth of vehicles, against what bare Bullet needs for the same
// world. Both cases stand on a 4 x 4 grid of terrain tiles (129 x 129 samples, 250 m each):
//   SixVehiclesOnTerrain  the game's physics: six quad bikes (the test vehicle's tuning: drive
//                         model, four wheel colliders, traction control, skid checks) driving
//                         circles at full throttle; one frame of 0.02 s = one physics step
//   RaycastVehicleFloor   Bullet's own btRaycastVehicle: six vehicles of the same mass, chassis,
//                         wheel layout and suspension on the same tiles, driving the same
//                         circles; what a Bullet user would pick instead of the game's wheels
// Target: the six-vehicle step within 1.5 times the floor, on one core (the game's case prints
// the share as ratio_to_floor). Both print, averaged over 20 s of driving after the timed loop,
// the wheels on the ground and the mean speed: the two worlds must do the same work. Both put a
// vehicle that rolled over back where it began (rolled_over counts them).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "host/core/engine.h"
#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/effects/wheel_effects.h"
#include "host/math/noise.h"
#include "host/physics/box_collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/terrain.h"
#include "host/physics/terrain_collider.h"
#include "host/physics/wheel_collider.h"
#include "vehicle/car_controller.h"

namespace {

using host::Vec3;

constexpr int kTiles = 4;
constexpr int kSamples = 129;
constexpr float kTileSize = 250.0f;
constexpr float kHeightRange = 40.0f;
constexpr float kStep = 0.02f;
constexpr int kVehicles = 6;

// Gentle rolling ground, continuous across tile edges.
float GroundHeight(float x, float z) { return 5.0f + 6.0f * host::math::PerlinNoise(x / 90.0f, z / 90.0f); }

std::vector<float> TileHeights(int tx, int tz) {
  std::vector<float> heights(kSamples * kSamples);
  const float cell = kTileSize / (kSamples - 1);
  for (int iz = 0; iz < kSamples; ++iz) {
    for (int ix = 0; ix < kSamples; ++ix) {
      heights[static_cast<size_t>(iz) * kSamples + ix] = GroundHeight(tx * kTileSize + ix * cell, tz * kTileSize + iz * cell);
    }
  }
  return heights;
}

// What one step of either world did, so the two can be held side by side: a floor with wheels in
// the air casts rays that end early and solves fewer contacts, and a slower one meets less ground.
struct DrivingSample {
  double wheelsOnGround = 0.0;  // of the 24
  double speed = 0.0;           // mean over the vehicles, metres per second
};

constexpr int kSampleSteps = 1000;  // 20 s of driving, after the timed loop

// Averages `step` (one physics step, returning what it left) over `steps` steps.
template <typename StepFn>
DrivingSample SampleDriving(int steps, StepFn step) {
  DrivingSample mean;
  for (int i = 0; i < steps; ++i) {
    const DrivingSample now = step();
    mean.wheelsOnGround += now.wheelsOnGround / steps;
    mean.speed += now.speed / steps;
  }
  return mean;
}

// The floor's wall time per step, from its last run, for the game's ratio.
double floorStepSeconds = 0.0;

// Runs the timed loop; returns the wall time per step.
template <typename StepFn>
double TimedSteps(benchmark::State& state, StepFn step) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) step();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0.0;
}

void Report(benchmark::State& state, const DrivingSample& sample) {
  state.counters["wheels_on_ground"] = sample.wheelsOnGround;
  state.counters["mean_speed_mps"] = sample.speed;
}

// --- the game's physics ---------------------------------------------------------------------

// Vehicles of the game's case put back where they began (see CircleDriver).
int gameRestarts = 0;
int gameRollovers = 0;

// Full throttle and a little steering every physics step: the vehicles drive circles. Over the
// hundreds of thousands of timed steps a circle wanders, as the floor's do; one that has wandered
// off the middle of the tiles starts again where it began, as on the floor (a vehicle falling
// past the edge does no wheel work, and a game with a vehicle less at work is no fair measure).
// So does one that has rolled over (now and then, after an hour of circling at full throttle):
// on its back it casts rays that meet nothing, and its chassis walks the ground's triangles.
class CircleDriver final : public host::Component {
  DL_COMPONENT(CircleDriver)
 public:
  host::Ref<vehicle::CarController> car;
  host::Ref<host::Rigidbody> body;
  float steering = 0.25f;
  Vec3 startPosition{0, 0, 0};
  host::Quat startRotation = host::math::kIdentity;
  void FixedUpdate() override {
    if (RolledOver()) ++gameRollovers;
    if (OffTheTiles() || RolledOver()) StartAgain();
    if (auto* c = car.Get()) c->Move(steering, 1.0f, 0.0f, 0.0f);
  }

 private:
  bool OffTheTiles() {
    const Vec3 at = transform().position();
    const float margin = kTileSize * 0.5f;
    const float far = kTiles * kTileSize - margin;
    return !(at.x > margin && at.x < far && at.z > margin && at.z < far);
  }
  bool RolledOver() { return transform().up().y < 0.5f; }
  void StartAgain() {
    ++gameRestarts;
    transform().SetPositionAndRotation(startPosition, startRotation);
    if (auto* b = body.Get()) {
      b->SetVelocity(host::math::kZero);
      b->SetAngularVelocity(host::math::kZero);
    }
  }
};

void BuildTerrain(host::Scene& scene) {
  for (int tz = 0; tz < kTiles; ++tz) {
    for (int tx = 0; tx < kTiles; ++tx) {
      host::SceneObject& tile = scene.CreateObject("Tile");
      tile.transform().SetPosition({tx * kTileSize, 0.0f, tz * kTileSize});
      host::Terrain& terrain = tile.AddComponent<host::Terrain>();
      terrain.terrainData().SetHeightmapResolution(kSamples);
      terrain.terrainData().SetSize({kTileSize, kHeightRange, kTileSize});
      terrain.terrainData().SetHeights(TileHeights(tx, tz));
      tile.AddComponent<host::TerrainCollider>();
    }
  }
}

// The test vehicle (tests/support/test_vehicle.cpp): same body, wheels and drive tuning.
void BuildQuad(host::Scene& scene, Vec3 at, float yaw, float steering) {
  host::SceneObject& root = scene.CreateObject("Quad");
  root.transform().SetPosition(at);
  root.transform().SetRotation(host::math::Euler(0, yaw, 0));
  root.AddComponent<host::Rigidbody>().mass = 350.0f;
  auto& chassis = root.AddComponent<host::BoxCollider>();
  chassis.size = {1.0f, 0.4f, 1.7f};
  chassis.center = {0.0f, 0.05f, 0.0f};
  auto& car = root.AddComponent<vehicle::CarController>();
  car.m_CentreOfMassOffset = {0.0f, -0.3f, 0.1f};
  car.m_MaximumSteerAngle = 25.0f;
  car.m_SteerHelper = 0.7f;
  car.m_TractionControl = 1.0f;
  car.m_FullTorqueOverAllWheels = 2500.0f;
  car.m_ReverseTorque = 300.0f;
  car.m_Downforce = 10.0f;
  car.m_Topspeed = 60.0f;
  car.m_SlipLimit = 0.3f;
  car.m_BrakeTorque = 250.0f;
  const std::array<Vec3, 4> mounts{Vec3(-0.5f, -0.12f, 0.62f), Vec3(0.5f, -0.12f, 0.62f), Vec3(-0.5f, -0.12f, -0.62f),
                                   Vec3(0.5f, -0.12f, -0.62f)};
  for (size_t i = 0; i < 4; ++i) {
    host::SceneObject& w = scene.CreateObject("Wheel", &root.transform());
    w.transform().SetLocalPosition(mounts[i]);
    auto& wheel = w.AddComponent<host::WheelCollider>();
    wheel.radius = 0.3f;
    wheel.mass = 10.0f;
    wheel.suspensionDistance = 0.2f;
    wheel.forceAppPointDistance = 0.2f;
    wheel.suspensionSpring = {20000.0f, 2000.0f, 0.5f};
    wheel.sidewaysFriction.stiffness = i >= 2 ? 1.2f : 1.0f;
    car.m_WheelColliders[i] = &wheel;
    car.m_WheelEffects[i] = &w.AddComponent<host::WheelEffects>();
    car.m_WheelMeshes[i] = &scene.CreateObject("WheelMesh", &root.transform());
  }
  auto& driver = root.AddComponent<CircleDriver>();
  driver.car = &car;
  driver.body = root.GetComponent<host::Rigidbody>();
  driver.steering = steering;
  driver.startPosition = at;
  driver.startRotation = root.transform().rotation();
}

void BuildRace(host::Scene& scene) {
  BuildTerrain(scene);
  for (int i = 0; i < kVehicles; ++i) {
    const float x = 350.0f + 60.0f * static_cast<float>(i % 3);
    const float z = 400.0f + 120.0f * static_cast<float>(i / 3);
    BuildQuad(scene, {x, GroundHeight(x, z) + 0.5f, z}, 40.0f * i, i % 2 ? 0.25f : -0.25f);
  }
}

DrivingSample GameDriving(host::Scene& scene) {
  DrivingSample now;
  for (const host::WheelCollider* wheel : scene.FindComponents<host::WheelCollider>()) now.wheelsOnGround += wheel->isGrounded();
  for (const host::Rigidbody* body : scene.FindComponents<host::Rigidbody>()) {
    now.speed += host::math::Magnitude(body->velocity()) / kVehicles;
  }
  return now;
}

void SixVehiclesOnTerrain(benchmark::State& state) {
  host::FrameOutput::SetDrawn(false);  // as in a headless race: nothing here is drawn
  host::Engine engine;
  engine.scenes().Register("Race", BuildRace);
  engine.scenes().LoadNow("Race");
  host::Time::SetFixedDeltaTime(kStep);
  for (int i = 0; i < 300; ++i) engine.Tick(kStep);  // settled, up to speed and circling
  const double seconds = TimedSteps(state, [&] { engine.Tick(kStep); });
  if (floorStepSeconds > 0.0) state.counters["ratio_to_floor"] = seconds / floorStepSeconds;
  state.counters["steps/frame"] = engine.scene()->fixedStepsLastFrame();
  // Untimed: how much work the steps did, averaged over a stretch of driving.
  const DrivingSample sample = SampleDriving(kSampleSteps, [&] {
    engine.Tick(kStep);
    return GameDriving(*engine.scene());
  });
  Report(state, sample);
  state.counters["wandered_off"] = gameRestarts - gameRollovers;
  state.counters["rolled_over"] = gameRollovers;
  gameRestarts = 0;
  gameRollovers = 0;
  engine.scenes().UnloadAll();
}

// --- the floor: Bullet's own vehicle ----------------------------------------------------------

// What a Bullet user would build instead: btRaycastVehicle with the test vehicle's mass, chassis
// box, centre of mass, wheel places, radius, travel, spring and damper, on the same tiles, driving
// the same circles at full throttle with the same speed cap. Spring and damper are per kilogram of
// chassis in Bullet's vehicle. The chassis is in its own collision group, which the suspension
// rays (Bullet's default group) do not see, so a ray never stops on its own chassis.
constexpr float kMass = 350.0f;
constexpr float kWheelRadius = 0.3f;
constexpr float kTravel = 0.2f;
constexpr float kSpring = 20000.0f;
constexpr float kDamper = 2000.0f;
constexpr float kTopSpeed = 60.0f * 0.44704f;  // the test vehicle's cap, in metres per second
constexpr float kWheelForce = 2500.0f / 4.0f / kWheelRadius;  // full torque shared by four wheels
constexpr int kChassisGroup = 64;
const btVector3 kCentreOfMass(0.0f, -0.3f, 0.1f);  // in the vehicle's frame, as the drive model sets it

struct FloorVehicle {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> chassis;
  std::unique_ptr<btRaycastVehicle> vehicle;
  float steering = 0.0f;  // radians on the front wheels
  btTransform start;      // where it began, the body's frame
};

struct RaycastVehicleWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btDefaultVehicleRaycaster raycaster{&world};
  btBoxShape chassisBox{btVector3(0.5f, 0.2f, 0.85f)};
  std::vector<std::vector<float>> heights;
  std::vector<std::unique_ptr<btHeightfieldTerrainShape>> tileShapes;
  std::vector<std::unique_ptr<btRigidBody>> tiles;  // Bullet's vehicle only stands on rigid bodies
  std::vector<FloorVehicle> vehicles;
  int restarts = 0;  // vehicles put back on their wheels

  RaycastVehicleWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    for (int tz = 0; tz < kTiles; ++tz) {
      for (int tx = 0; tx < kTiles; ++tx) AddTile(tx, tz);
    }
    for (int i = 0; i < kVehicles; ++i) {
      const float x = 350.0f + 60.0f * static_cast<float>(i % 3);
      const float z = 400.0f + 120.0f * static_cast<float>(i / 3);
      AddVehicle({x, GroundHeight(x, z) + 0.5f, z}, 40.0f * i, i % 2 ? 0.25f : -0.25f);
    }
  }
  ~RaycastVehicleWorld() {
    for (FloorVehicle& v : vehicles) {
      world.removeAction(v.vehicle.get());
      world.removeRigidBody(v.chassis.get());
    }
    for (auto& tile : tiles) world.removeRigidBody(tile.get());
  }
  void AddTile(int tx, int tz) {
    heights.push_back(TileHeights(tx, tz));
    auto shape = std::make_unique<btHeightfieldTerrainShape>(kSamples, kSamples, heights.back().data(), 0.0f,
                                                             kHeightRange, 1, false);
    const float cell = kTileSize / (kSamples - 1);
    shape->setLocalScaling(btVector3(cell, 1.0f, cell));
    auto tile = std::make_unique<btRigidBody>(0.0f, nullptr, shape.get());
    tile->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                        btVector3((tx + 0.5f) * kTileSize, kHeightRange * 0.5f, (tz + 0.5f) * kTileSize)));
    world.addRigidBody(tile.get());
    tileShapes.push_back(std::move(shape));
    tiles.push_back(std::move(tile));
  }
  // `root` is where the vehicle's frame stands; Bullet's body frame is its centre of mass.
  void AddVehicle(const Vec3& root, float yawDegrees, float steeringShare) {
    FloorVehicle v;
    v.shape = std::make_unique<btCompoundShape>();
    v.shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.05f, 0.0f) - kCentreOfMass),
                           &chassisBox);
    btVector3 inertia;
    v.shape->calculateLocalInertia(kMass, inertia);
    const btQuaternion yaw(btVector3(0, 1, 0), btRadians(yawDegrees));
    const btTransform frame(yaw, btVector3(root.x, root.y, root.z));
    v.motion = std::make_unique<btDefaultMotionState>(frame * btTransform(btQuaternion::getIdentity(), kCentreOfMass));
    v.start = frame * btTransform(btQuaternion::getIdentity(), kCentreOfMass);
    v.chassis = std::make_unique<btRigidBody>(kMass, v.motion.get(), v.shape.get(), inertia);
    v.chassis->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(v.chassis.get(), kChassisGroup, btBroadphaseProxy::StaticFilter | kChassisGroup);

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = kSpring / kMass;
    tuning.m_suspensionCompression = kDamper / kMass;
    tuning.m_suspensionDamping = kDamper / kMass;
    tuning.m_maxSuspensionTravelCm = kTravel * 100.0f;
    tuning.m_frictionSlip = 1.0f;
    v.vehicle = std::make_unique<btRaycastVehicle>(tuning, v.chassis.get(), &raycaster);
    v.vehicle->setCoordinateSystem(0, 1, 2);
    for (const Vec3& mount : {Vec3(-0.5f, -0.12f, 0.62f), Vec3(0.5f, -0.12f, 0.62f), Vec3(-0.5f, -0.12f, -0.62f),
                              Vec3(0.5f, -0.12f, -0.62f)}) {
      const btVector3 connection = btVector3(mount.x, mount.y, mount.z) - kCentreOfMass;
      v.vehicle->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel, kWheelRadius, tuning,
                          mount.z > 0);
    }
    world.addAction(v.vehicle.get());
    v.steering = btRadians(25.0f) * steeringShare;
    vehicles.push_back(std::move(v));
  }
  // Bullet's vehicle slides a little on every lap, so its circles wander; one that has wandered
  // off the middle of the tiles starts again where it began (rarely: some hundred seconds apart).
  // So does one that has rolled over: lying on its back it casts rays that meet nothing and
  // solves no wheel at all, and a floor with a vehicle less at work is no fair floor.
  static bool OffTheTiles(const FloorVehicle& v) {
    const btVector3& at = v.chassis->getCenterOfMassPosition();
    const float margin = kTileSize * 0.5f;
    const float far = kTiles * kTileSize - margin;
    return !(at.x() > margin && at.x() < far && at.z() > margin && at.z() < far);
  }
  static bool RolledOver(const FloorVehicle& v) { return v.chassis->getWorldTransform().getBasis().getColumn(1).y() < 0.5f; }
  void StartAgainIfLost(FloorVehicle& v) {
    if (!OffTheTiles(v) && !RolledOver(v)) return;
    restarts += RolledOver(v);
    v.chassis->setWorldTransform(v.start);
    v.motion->setWorldTransform(v.start);
    v.chassis->setLinearVelocity(btVector3(0, 0, 0));
    v.chassis->setAngularVelocity(btVector3(0, 0, 0));
  }
  // Full throttle up to the speed cap, the front wheels turned: as CircleDriver asks of the game.
  void Drive() {
    for (FloorVehicle& v : vehicles) {
      StartAgainIfLost(v);
      const bool capped = v.chassis->getLinearVelocity().length() >= kTopSpeed;
      for (int w = 0; w < v.vehicle->getNumWheels(); ++w) {
        v.vehicle->applyEngineForce(capped ? 0.0f : kWheelForce, w);
        v.vehicle->setSteeringValue(v.vehicle->getWheelInfo(w).m_bIsFrontWheel ? v.steering : 0.0f, w);
      }
    }
  }
  void Step() {
    Drive();
    world.stepSimulation(kStep, 0);
  }
  DrivingSample Driving() const {
    DrivingSample now;
    for (const FloorVehicle& v : vehicles) {
      for (int w = 0; w < v.vehicle->getNumWheels(); ++w) {
        now.wheelsOnGround += v.vehicle->getWheelInfo(w).m_raycastInfo.m_isInContact;
      }
      now.speed += v.chassis->getLinearVelocity().length() / kVehicles;
    }
    return now;
  }
};

void RaycastVehicleFloor(benchmark::State& state) {
  RaycastVehicleWorld floor;
  for (int i = 0; i < 300; ++i) floor.Step();  // settled, up to speed and circling
  floorStepSeconds = TimedSteps(state, [&] { floor.Step(); });
  const DrivingSample sample = SampleDriving(kSampleSteps, [&] {
    floor.Step();
    return floor.Driving();
  });
  Report(state, sample);
  state.counters["rolled_over"] = floor.restarts;
}
// The floor first: the game's case reports its time as a share of the floor's.
BENCHMARK(RaycastVehicleFloor)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(SixVehiclesOnTerrain)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
