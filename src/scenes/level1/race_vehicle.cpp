#include "scenes/level1/race_vehicle.h"

#include <algorithm>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/effects/wheel_effects.h"
#include "host/physics/box_collider.h"
#include "host/physics/rigidbody.h"
#include "host/physics/wheel_collider.h"
#include "host/render/particle_system.h"
#include "presentation/engine_sound.h"
#include "presentation/handlebars_steering.h"
#include "presentation/handlebars_steering_ai.h"
#include "race/grid_hold.h"
#include "scenes/level1/autopilot.h"
#include "scenes/models/quad_bike_layout.h"
#include "scenes/track/route_station.h"
#include "vehicle/car_ai_control.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_user_control.h"
#include "vehicle/vehicle_rescue.h"
#include "vehicle/wall_scrape.h"
#include "vehicle/waypoint_progress_tracker.h"

namespace scenes {
namespace {

using host::Vec3;
namespace qb = quad_bike;

constexpr float kGravity = 9.81f;
// A bike this far beyond the road's edge is off it for the rescue (the verge and the fence line).
constexpr float kRescueMargin = 3.0f;

// The chassis box: the frame and fenders, from just above the wheel hubs to the seat.
constexpr float kChassisBottom = 0.29f;  // model space, metres above the ground
constexpr float kChassisTop = 0.72f;
const Vec3 kChassisSize{1.10f, kChassisTop - kChassisBottom, 1.80f};
// The rider's box stands on it. Without it a bike braking nose-down in front of another has a
// low tail for the one behind to ride up, and the two launch each other into the air.
const Vec3 kRiderBoxCentre{0.0f, 1.12f, -0.08f};
const Vec3 kRiderBoxSize{0.64f, 0.80f, 0.90f};

void BuildBody(host::SceneObject& root, const VehicleTuning& tuning, float rideHeight) {
  auto& body = root.AddComponent<host::Rigidbody>();
  body.mass = tuning.body.mass;
  body.angularDrag = tuning.body.angularDrag;
  auto& chassis = root.AddComponent<host::BoxCollider>();
  chassis.size = kChassisSize;
  chassis.center = {0.0f, 0.5f * (kChassisBottom + kChassisTop) - rideHeight, 0.0f};
  auto& rider = root.AddComponent<host::BoxCollider>();
  rider.size = kRiderBoxSize;
  rider.center = kRiderBoxCentre - Vec3(0.0f, rideHeight, 0.0f);
}

void TuneWheel(host::WheelCollider& wheel, const WheelTuning& t, bool rear) {
  wheel.radius = qb::kWheelRadius;
  wheel.mass = t.mass;
  wheel.wheelDampingRate = t.dampingRate;
  wheel.suspensionDistance = t.suspensionDistance;
  wheel.forceAppPointDistance = t.forceAppPointDistance;
  wheel.suspensionSpring = t.spring;
  wheel.forwardFriction = t.forwardFriction;
  wheel.sidewaysFriction = t.sidewaysFriction;
  if (rear) wheel.sidewaysFriction.stiffness *= t.rearSidewaysStiffness;
}

host::ParticleSystem& BuildSmoke(host::Scene& scene, host::SceneObject& root) {
  host::SceneObject& emitter = scene.CreateObject("SkidSmoke", &root.transform());
  auto& smoke = emitter.AddComponent<host::ParticleSystem>();
  smoke.emissionRate = 0.0f;  // the wheels emit one puff per skidding step
  smoke.startLifetime = 1.6f;
  smoke.startSpeed = 0.6f;
  smoke.startColor = {0.78f, 0.70f, 0.56f, 0.45f};
  smoke.endSizeScale = 2.2f;
  smoke.drag = 1.5f;
  smoke.coneAngle = 60.0f;
  smoke.maxParticles = 160;
  return smoke;
}

void BuildWheels(host::Scene& scene, host::SceneObject& root, const VehicleTuning& tuning, int wheelLayer,
                 const RaceVehicle& v) {
  host::ParticleSystem& smoke = BuildSmoke(scene, root);
  host::SceneObject& group = scene.CreateObject("WheelColliders", &root.transform());
  for (size_t i = 0; i < 4; ++i) {
    const Vec3 centre = qb::kWheelCentres[i];
    host::SceneObject& object = scene.CreateObject(qb::kWheelNames[i], &group.transform());
    object.SetLayer(wheelLayer);
    object.transform().SetLocalPosition({centre.x, tuning.wheel.mountHeight, centre.z});
    auto& wheel = object.AddComponent<host::WheelCollider>();
    TuneWheel(wheel, tuning.wheel, i >= 2);
    auto& skid = object.AddComponent<host::AudioSource>();
    skid.clip = &host::AudioClips::Skid();
    skid.loop = true;
    skid.playOnAwake = false;
    skid.volume = 0.5f;
    auto& effects = object.AddComponent<host::WheelEffects>();
    effects.wheelRadius = wheel.radius;
    effects.skidParticles = &smoke;
    effects.skidAudio = &skid;
    v.car->m_WheelColliders[i] = &wheel;
    v.car->m_WheelEffects[i] = &effects;
    v.car->m_WheelMeshes[i] = v.model.wheels[i];
  }
}

// The engine note sits on its own object, so the bike's root keeps no sound of its own.
void BuildEngineSound(host::Scene& scene, const RaceVehicle& v) {
  host::SceneObject& object = scene.CreateObject("EngineSound", &v.root->transform());
  auto& engine = object.AddComponent<presentation::EngineSound>();
  auto& audio = object.AddComponent<host::AudioSource>();
  audio.clip = &host::AudioClips::Engine();
  audio.loop = true;
  audio.playOnAwake = false;  // the engine sound starts it
  audio.bus = host::AudioBus::Engine;
  engine.car = v.car;
  engine.source = &audio;
}

host::SceneObject& BuildTarget(host::Scene& scene, const RaceVehicleSpec& spec) {
  host::SceneObject& target = scene.CreateObject(spec.name + " Waypoint Target", spec.targets);
  target.transform().SetPositionAndRotation(spec.slot->position + spec.slot->forward * 10.0f, spec.slot->rotation());
  return target;
}

// Player input and computer driver sit side by side, all switched off: the start sequence hands
// the player input (or, for opponents, the driver and tracker) on at the release.
void BuildDrivers(host::Scene& scene, const RaceVehicleSpec& spec, RaceVehicle& v) {
  // The autopilot goes first so that, within a step, it takes over before the input would run.
  if (spec.autopilot) v.root->AddComponent<Autopilot>();
  v.userControl = &v.root->AddComponent<vehicle::CarUserControl>();
  v.userControl->SetEnabled(false);

  host::SceneObject& target = BuildTarget(scene, spec);
  v.ai = &v.root->AddComponent<vehicle::CarAIControl>();
  v.ai->Tune(spec.tuning->ai);
  v.ai->SetTarget(&target.transform());
  v.ai->SetEnabled(false);

  v.tracker = &v.root->AddComponent<vehicle::WaypointProgressTracker>();
  v.tracker->SetCircuit(spec.circuit);
  v.tracker->target = &target.transform();
  v.tracker->Tune(spec.tuning->tracker);
  v.tracker->SetEnabled(false);

  // Looks for the drivers above, so it comes after them.
  v.root->AddComponent<race::GridHold>();

  v.rescue = &v.root->AddComponent<vehicle::VehicleRescue>();
  v.rescue->circuit = spec.circuit;
  v.rescue->respondsToResetKey = spec.player;
  if (spec.roadWidth > 0) v.rescue->offRoadDistance = 0.5f * spec.roadWidth + kRescueMargin;
}

}  // namespace

float RideHeight(const VehicleTuning& tuning) {
  const WheelTuning& w = tuning.wheel;
  // Each spring carries a quarter of the weight at rest: it sits that far past its relaxed point.
  const float sag = tuning.body.mass * kGravity * 0.25f / std::max(w.spring.spring, 1.0f);
  const float extension = std::clamp(w.suspensionDistance * (1.0f - w.spring.targetPosition) - sag, 0.0f,
                                     w.suspensionDistance);
  return qb::kWheelRadius - w.mountHeight + extension;
}


RaceVehicle BuildRaceVehicle(host::Scene& scene, const RaceVehicleSpec& spec) {
  const VehicleTuning& tuning = *spec.tuning;
  const float rideHeight = RideHeight(tuning);
  RaceVehicle v;
  v.root = &scene.CreateObject(spec.name);
  v.root->SetTag(spec.tag);
  v.root->transform().SetPositionAndRotation(spec.slot->position + Vec3(0, rideHeight, 0), spec.slot->rotation());

  BuildBody(*v.root, tuning, rideHeight);
  v.body = v.root->GetComponent<host::Rigidbody>();
  v.car = &v.root->AddComponent<vehicle::CarController>();
  v.car->Tune(tuning.drive);
  v.root->AddComponent<vehicle::WallScrape>();
  BuildDrivers(scene, spec, v);

  // The model stands on the ground under the body's origin.
  v.model = BuildQuadBikeOn(scene, *v.root,
                            {.paint = spec.paint, .splitPaintedParts = spec.splitPaintedParts, .rider = tuning.rider},
                            {0.0f, -rideHeight, 0.0f});
  BuildWheels(scene, *v.root, tuning, spec.wheelLayer, v);
  BuildEngineSound(scene, v);

  if (spec.player) {
    v.model.handlebar->AddComponent<presentation::HandlebarsSteering>();
  } else {
    v.model.handlebar->AddComponent<presentation::HandlebarsSteeringAI>();
  }
  return v;
}

}  // namespace scenes
