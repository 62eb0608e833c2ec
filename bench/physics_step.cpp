// One physics step of a race's worth of vehicles, against what bare Bullet needs for the same
// world. Both cases stand on a 4 x 4 grid of terrain tiles (129 x 129 samples, 250 m each):
//   SixVehiclesOnTerrain  the game's physics: six quad bikes (the test vehicle's tuning: drive
//                         model, four wheel colliders, traction control, skid checks) driving
//                         circles at full throttle; one frame of 0.02 s = one physics step
//   BareBulletFloor       Bullet alone: the same tiles, six 300 kg boxes resting on them and
//                         24 downward rayTest calls (four per box, as wheels would) per step
// Target: the six-vehicle step within twice the floor.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "host/core/engine.h"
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

// --- the game's physics ---------------------------------------------------------------------

// Full throttle and a little steering every physics step: the vehicles drive circles.
class CircleDriver final : public host::Component {
  DL_COMPONENT(CircleDriver)
 public:
  host::Ref<vehicle::CarController> car;
  float steering = 0.25f;
  void FixedUpdate() override {
    if (auto* c = car.Get()) c->Move(steering, 1.0f, 0.0f, 0.0f);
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
  driver.steering = steering;
}

void BuildRace(host::Scene& scene) {
  BuildTerrain(scene);
  for (int i = 0; i < kVehicles; ++i) {
    const float x = 350.0f + 60.0f * static_cast<float>(i % 3);
    const float z = 400.0f + 120.0f * static_cast<float>(i / 3);
    BuildQuad(scene, {x, GroundHeight(x, z) + 0.5f, z}, 40.0f * i, i % 2 ? 0.25f : -0.25f);
  }
}

void SixVehiclesOnTerrain(benchmark::State& state) {
  host::Engine engine;
  engine.scenes().Register("Race", BuildRace);
  engine.scenes().LoadNow("Race");
  host::Time::SetFixedDeltaTime(kStep);
  for (int i = 0; i < 300; ++i) engine.Tick(kStep);  // settled, up to speed and circling
  for (auto _ : state) engine.Tick(kStep);
  state.counters["steps/frame"] = engine.scene()->fixedStepsLastFrame();
  engine.scenes().UnloadAll();
}
BENCHMARK(SixVehiclesOnTerrain)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// --- the floor: bare Bullet -------------------------------------------------------------------

struct BareWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::vector<float>> heights;
  std::vector<std::unique_ptr<btHeightfieldTerrainShape>> tileShapes;
  std::vector<std::unique_ptr<btCollisionObject>> tiles;
  btBoxShape boxShape{btVector3(0.5f, 0.3f, 0.85f)};
  std::vector<std::unique_ptr<btRigidBody>> boxes;

  BareWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    for (int tz = 0; tz < kTiles; ++tz) {
      for (int tx = 0; tx < kTiles; ++tx) AddTile(tx, tz);
    }
    btVector3 inertia;
    boxShape.calculateLocalInertia(300.0f, inertia);
    for (int i = 0; i < kVehicles; ++i) {
      const float x = 350.0f + 60.0f * static_cast<float>(i % 3);
      const float z = 400.0f + 120.0f * static_cast<float>(i / 3);
      auto box = std::make_unique<btRigidBody>(300.0f, nullptr, &boxShape, inertia);
      box->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x, GroundHeight(x, z) + 0.4f, z)));
      box->setActivationState(DISABLE_DEACTIVATION);  // awake, like vehicles
      world.addRigidBody(box.get());
      boxes.push_back(std::move(box));
    }
  }
  ~BareWorld() {
    for (auto& box : boxes) world.removeRigidBody(box.get());
    for (auto& tile : tiles) world.removeCollisionObject(tile.get());
  }
  void AddTile(int tx, int tz) {
    heights.push_back(TileHeights(tx, tz));
    auto shape = std::make_unique<btHeightfieldTerrainShape>(kSamples, kSamples, heights.back().data(), 0.0f,
                                                             kHeightRange, 1, false);
    const float cell = kTileSize / (kSamples - 1);
    shape->setLocalScaling(btVector3(cell, 1.0f, cell));
    auto tile = std::make_unique<btCollisionObject>();
    tile->setCollisionShape(shape.get());
    tile->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                        btVector3((tx + 0.5f) * kTileSize, kHeightRange * 0.5f, (tz + 0.5f) * kTileSize)));
    world.addCollisionObject(tile.get());
    tileShapes.push_back(std::move(shape));
    tiles.push_back(std::move(tile));
  }
  // Four short rays straight down from each box's corners, as wheels would cast.
  float CastRays() {
    float hits = 0.0f;
    for (auto& box : boxes) {
      const btTransform& t = box->getWorldTransform();
      for (const btVector3 corner : {btVector3(-0.5f, 0, 0.6f), btVector3(0.5f, 0, 0.6f), btVector3(-0.5f, 0, -0.6f),
                                     btVector3(0.5f, 0, -0.6f)}) {
        const btVector3 from = t(corner);
        const btVector3 to = from - btVector3(0, 1.5f, 0);
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        world.rayTest(from, to, ray);
        hits += ray.m_closestHitFraction;
      }
    }
    return hits;
  }
};

void BareBulletFloor(benchmark::State& state) {
  BareWorld bare;
  for (int i = 0; i < 300; ++i) bare.world.stepSimulation(kStep, 0);
  for (auto _ : state) {
    bare.world.stepSimulation(kStep, 0);
    benchmark::DoNotOptimize(bare.CastRays());
  }
}
BENCHMARK(BareBulletFloor)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
