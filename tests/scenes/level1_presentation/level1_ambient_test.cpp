// The scenery's own life on the real Level1: the sun stays with the moving main camera, the
// wind turbine and the hairpin sign turn where the riders see them, and the gates' bursts of
// dust come and go with the vehicles passing without changing anything of the race.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "host/core/time.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/particle_system.h"
#include "level1_presentation_fixture.h"
#include "presentation/particles_auto_destruct.h"
#include "presentation/rotate_script.h"
#include "presentation/sun_position.h"
#include "race/race_director.h"
#include "scenes/level1/gate_burst.h"
#include "scenes/level1/level1_ambient.h"
#include "scenes/level1/level1_scene.h"
#include "scenes/track/route_survey.h"
#include "scenes/track/track_layout.h"

namespace level1_presentation_test {
namespace {

using host::Vec3;
namespace math = host::math;

constexpr double kRelease = 15.0;  // the intro hands the bikes over

// Adds shorthand for the main camera and the shipped layout. Both the camera and what Find returns
// belong to the engine that Build creates, so look them up after Build and again after every later
// Build.
class Level1AmbientTest : public Level1Presentation {
 protected:
  host::Camera& MainCamera() { return *Find("Main Camera").GetComponent<host::Camera>(); }
  const scenes::TrackLayout& layout() const { return scenes::Level1Layout(); }
};

// Degrees an object has turned about its own up axis between two orientations.
float TurnAboutUp(const host::Quat& before, const host::Quat& after) {
  // The axis is the object's own up after the turn, so the result is meaningful only if up has
  // hardly tilted in between. An angle between two directions cannot count whole turns either, so
  // the interval must stay under half a turn: 70 degrees in about a second fits.
  const Vec3 up = after * math::kUp;
  return math::SignedAngle(before * math::kForward, after * math::kForward, up);
}

TEST_F(Level1AmbientTest, TheSunKeepsItsPlaceBackAlongItsLightFromTheMovingCamera) {
  Build();
  const auto lights = scene().FindComponents<host::Light>();
  // With exactly one light, front() can only be the sun. A second light stops the test here
  // instead of letting it measure the wrong object.
  ASSERT_EQ(lights.size(), 1u);
  host::SceneObject& sun = lights.front()->gameObject();
  const auto* follow = sun.GetComponent<presentation::SunPosition>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->cam.Get(), &MainCamera().gameObject());
  const host::Quat turn = sun.transform().rotation();
  // Taken once before the race, which is right only while the light keeps its direction; the last
  // check of the test holds it to that.
  const Vec3 back = -sun.transform().forward() * follow->distance;

  // The chase camera moves after the frame's updates, so each frame the sun stands back from
  // where the camera was when the frame began.
  Vec3 camera = MainCamera().transform().position();
  const Vec3 start = camera;
  float worst = 0.0f, travelled = 0.0f;
  while (host::Time::GameTime() < kRelease + 25.0) {
    engine().Frames(1);
    // `camera` still holds the position from before this frame, and it must be updated only after
    // this comparison. Comparing with the new position would add the distance the camera moves in
    // one frame to the error.
    worst = std::max(worst, math::Distance(sun.transform().position(), camera + back));
    const Vec3 now = MainCamera().transform().position();
    travelled += math::Distance(now, camera);
    camera = now;
  }
  std::printf("camera travelled %.0f m, sun off its place by at most %.4f m\n", travelled, worst);
  // Measured in a straight line from the start, not along the path, so a camera that only shakes
  // on the spot cannot pass.
  EXPECT_GT(math::Distance(camera, start), 200.0f) << "the camera followed the race down the road";
  EXPECT_LT(worst, 1e-3f);
  EXPECT_LT(math::Angle(sun.transform().rotation(), turn), 1e-3f) << "its light keeps its direction";
}

TEST_F(Level1AmbientTest, TheTurbineStandsClearBesideTheStartStraightAndIsSeenFromTheGrid) {
  Build();
  // The expected place is worked out from the layout, so a changed track moves the expectation
  // along with it and no coordinates are written down here.
  const scenes::PropSpot spot = scenes::TurbineSpot(layout());
  host::SceneObject& turbine = Find("Env/WindTurbine");
  EXPECT_LT(math::Distance(turbine.transform().position(), spot.position), 1e-3f);
  EXPECT_NEAR(spot.position.y, layout().terrain.HeightAt(spot.position.x, spot.position.z), 1e-3f);
  EXPECT_GE(layout().RoadDistanceAt(spot.position.x, spot.position.z), 24.0f);
  for (const char* part : {"Env/WindTurbine", "Env/WindTurbine/Mound", "Env/WindTurbine/Tower", "Env/WindTurbine/Rotor"}) {
    EXPECT_EQ(Find(part).layer(), 10) << part << " is a prop, culled with the rest";
  }

  // Once the intro has handed over, the chase camera on the grid has the rotor in its picture
  // and within the props' draw distance.
  RunUntil(kRelease + 0.5);
  host::Camera& camera = MainCamera();
  const Vec3 hub = Find("Env/WindTurbine/Rotor").transform().position();
  // Dividing x and y by w gives picture coordinates from -1 to 1 for a 16:9 view. The limit of
  // 0.95 below leaves a small margin, so the hub does not merely touch the edge.
  const glm::vec4 clip = camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix() * glm::vec4(hub, 1.0f);
  std::printf("turbine foot %.1f m above pole, %.0f m from it; hub seen at (%.2f, %.2f) of the picture, camera fov %.0f\n",
              spot.position.y - layout().startGrid.front().position.y,
              math::Distance(spot.position, layout().startGrid.front().position), clip.x / clip.w, clip.y / clip.w,
              camera.fieldOfView);
  // A point behind the camera has a negative w, and the division can still land between -1 and 1.
  // The two checks that follow mean something only once this one holds.
  ASSERT_GT(clip.w, 0.0f) << "in front of the camera";
  EXPECT_LT(std::fabs(clip.x / clip.w), 0.95f);
  EXPECT_LT(std::fabs(clip.y / clip.w), 0.95f);
  // This is the depth along the view direction, not the straight distance to the hub, which is
  // longer whenever the hub is off the centre of the picture.
  const float along = math::Dot(hub - camera.transform().position(), camera.transform().forward());
  EXPECT_LT(along, camera.CullDistance(10)) << "near enough to be drawn";
}

TEST_F(Level1AmbientTest, TheRotorAndTheSignTurnAtTheirRatesOfGameTime) {
  Build();
  host::Transform& rotor = Find("Env/WindTurbine/Rotor").transform();
  host::Transform& board = Find("Env/HairpinSign/Board").transform();
  // The rotor's up axis lies along the turbine's forward axis, which is why TurnAboutUp can
  // measure its spin just as it does for the upright sign.
  const Vec3 shaft = Find("Env/WindTurbine").transform().forward();
  EXPECT_LT(math::Angle(rotor.up(), shaft), 1e-3f) << "the rotor spins about the turbine's shaft";

  const host::Quat rotor0 = rotor.rotation(), board0 = board.rotation();
  const double t0 = host::Time::GameTime();
  RunUntil(t0 + 1.0);
  // RunUntil stops on a whole frame and may pass the second slightly, so the expected turn uses
  // the time that really went by. After 1.01 s the rotor should have turned 70.7 degrees, not 70.
  const float seconds = static_cast<float>(host::Time::GameTime() - t0);
  EXPECT_NEAR(TurnAboutUp(rotor0, rotor.rotation()), 70.0f * seconds, 0.5f);
  EXPECT_NEAR(TurnAboutUp(board0, board.rotation()), 45.0f * seconds, 0.5f);
  EXPECT_LT(math::Angle(rotor.up(), shaft), 1e-2f) << "still about the shaft";
  EXPECT_LT(math::Angle(board.up(), math::kUp), 1e-2f) << "the sign stays upright";
}

TEST_F(Level1AmbientTest, TheSignStandsAtTheHairpinsApexClearOfTheRoad) {
  Build();
  const auto bends = scenes::SurveyRoute(layout().centreline).bends;
  // The sharpest bend counts as the hairpin whichever way it turns, hence the absolute values. The
  // result is dereferenced at once, so the route must have at least one bend.
  const auto hairpin = *std::max_element(bends.begin(), bends.end(), [](const auto& a, const auto& b) {
    return std::fabs(a.turnDegrees) < std::fabs(b.turnDegrees);
  });
  // The apex is taken as halfway along the bend: one that starts at 100 m and is 40 m long has it
  // at 120 m.
  const Vec3 apex = layout().centreline.At(hairpin.startDistance + 0.5f * hairpin.length).position;
  const Vec3 sign = Find("Env/HairpinSign").transform().position();
  std::printf("hairpin of %.0f degrees; sign %.1f m from its apex, %.1f m from the road's middle\n",
              hairpin.turnDegrees, math::Distance(sign, apex), layout().RoadDistanceAt(sign.x, sign.z));
  EXPECT_LT(math::Distance(sign, apex), 25.0f);
  // Distances are from the road's middle, so half the width reaches the edge and 5 m more is the
  // clearance. A road 8 m wide needs at least 9 m.
  EXPECT_GE(layout().RoadDistanceAt(sign.x, sign.z), 0.5f * layout().config.road.width + 5.0f);
  EXPECT_NEAR(sign.y, layout().terrain.HeightAt(sign.x, sign.z), 1e-3f);
  EXPECT_EQ(Find("Env/HairpinSign/Board").layer(), 10);
}

TEST_F(Level1AmbientTest, EveryCheckpointThrowsUpDustAndTheFinishConfetti) {
  Build();
  int checkpoints = 0;
  for (host::Transform* gate : Find("RaceGates").transform().children()) {
    const auto* burst = gate->gameObject().GetComponent<scenes::GateBurst>();
    const std::string name = gate->gameObject().name();
    if (name == "FinishBanner") {
      EXPECT_EQ(burst, nullptr) << "the banner is only the arch";
    } else {
      ASSERT_NE(burst, nullptr) << name;
      EXPECT_EQ(burst->confetti, name == "FinishLine") << name;
      // The finish line is left out of the count and added back as the one extra below. A gate
      // without an entry in the director's list, or an entry without a gate, therefore makes the
      // totals differ.
      checkpoints += name == "FinishLine" ? 0 : 1;
    }
  }
  EXPECT_EQ(checkpoints + 1, static_cast<int>(Find("RaceDirector").GetComponent<race::checkpointDistance>()->checkpoints.size()));
}

// A burst standing alone in the real scene, watched until it has gone.
struct BurstWatch {
  // Stays at -1 if the burst is still there when the watch gives up, so a comparison with the
  // expected life fails.
  float aliveFor = -1.0f;   ///< seconds of game time until it was removed
  float lastParticle = 0.0f;  ///< when its last particle died
};

// Runs the engine until the burst has gone, or for 600 frames, which is ten seconds at 60 frames a
// second. The object can disappear during any frame, so it is reached only through the reference,
// which is tested before each use.
BurstWatch Watch(testing_support::TestEngine& engine, host::SceneObject& burst) {
  host::Ref<host::SceneObject> ref(&burst);
  const double born = host::Time::GameTime();
  BurstWatch watch;
  for (int frame = 0; frame < 600 && ref; ++frame) {
    int particles = 0;
    for (const auto* system : ref->GetComponentsInChildren<host::ParticleSystem>()) particles += system->particleCount();
    // Noted before the frame is run, so this is the last moment at which particles were still
    // seen, and it cannot come after aliveFor when the burst goes.
    if (particles > 0) watch.lastParticle = static_cast<float>(host::Time::GameTime() - born);
    engine.Frames(1);
  }
  if (!ref) watch.aliveFor = static_cast<float>(host::Time::GameTime() - born);
  return watch;
}

TEST_F(Level1AmbientTest, ABurstRemovesItselfOnceItsParticlesHaveDied) {
  Build();
  host::SceneObject& dust = scenes::SpawnGateBurst(scene(), layout().checkpoints.front().position, false, 1);
  ASSERT_NE(dust.GetComponent<presentation::ParticlesAutoDestruct>(), nullptr);
  const auto* system = dust.GetComponent<host::ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_FALSE(system->looping);
  EXPECT_GT(system->particleCount(), 20) << "thrown out at once";
  const BurstWatch puff = Watch(engine(), dust);
  // The tolerance is two and a half frames at 60 a second, about 0.042 s, so a life between
  // roughly 1.358 and 1.442 s passes.
  EXPECT_NEAR(puff.aliveFor, 1.4f, 2.5f / 60.0f) << "as long as its particles live, and one frame more";
  EXPECT_LE(puff.lastParticle, puff.aliveFor);

  // Confetti outlives the dust it flies over: the burst stays until the last flake is down.
  host::SceneObject& finish = scenes::SpawnGateBurst(scene(), layout().finish.position, true, 2);
  EXPECT_EQ(finish.GetComponentsInChildren<host::ParticleSystem>().size(), 4u);
  const BurstWatch shower = Watch(engine(), finish);
  EXPECT_NEAR(shower.aliveFor, 2.6f, 2.5f / 60.0f);
}

// A race run to `until` with the bursts left on or taken off the gates, and what it leaves.
struct RaceState {
  int taken = 0;
  // The player's score first, then the four enemies' in order.
  std::vector<int> scores;
  // In the order of RacingVehicles, so the same index means the same vehicle in both runs.
  std::vector<Vec3> positions;
  int bursts = 0;
  // Only bursts that went before the run ended count; it stays 0 if none did.
  float longestBurst = 0.0f;
  float farthestFromGate = 0.0f;
};

class GateBurstRaceTest : public Level1AmbientTest {
 protected:
  // Each call builds the level anew with the same seed and with game time from zero, so two runs
  // differ only in whether the gates still have their bursts. The result holds plain values and
  // outlives the engine it was read from.
  RaceState Race(double until, bool bursts) {
    Build();
    if (!bursts) {
      for (auto* burst : scene().FindComponents<scenes::GateBurst>(true)) scene().Destroy(*burst);
    }
    RaceState state;
    // Each burst seen so far with the game time it was first seen. A negative time marks one whose
    // life has already been recorded.
    std::vector<std::pair<host::Ref<host::SceneObject>, double>> live;
    std::vector<Vec3> gates;
    for (host::Transform* gate : Find("RaceGates").transform().children()) gates.push_back(gate->position());
    while (host::Time::GameTime() < until) {
      engine().Frames(1);
      for (auto* effect : scene().FindComponents<presentation::ParticlesAutoDestruct>()) {
        const bool known = std::any_of(live.begin(), live.end(), [&](const auto& e) { return e.first.Get() == &effect->gameObject(); });
        if (known) continue;
        live.emplace_back(&effect->gameObject(), host::Time::GameTime());
        ++state.bursts;
        float nearest = 1e9f;
        for (const Vec3& gate : gates) nearest = std::min(nearest, math::Distance(gate, effect->transform().position()));
        state.farthestFromGate = std::max(state.farthestFromGate, nearest);
      }
      for (auto& [ref, born] : live) {
        // Without the mark, a burst that has gone would be measured again every frame and its life
        // would keep growing: first seen at 20.0 s and gone at 21.4 s it lived 1.4 s, but by 40 s
        // it would count as 20 s.
        if (!ref && born >= 0.0) {
          state.longestBurst = std::max(state.longestBurst, static_cast<float>(host::Time::GameTime() - born));
          born = -1.0;
        }
      }
    }
    state.taken = race::checkpointDistance::i;
    state.scores = {race::checkpointDistance::checkpointScorePlayer, race::checkpointDistance::checkpointScoreEnemy1,
                    race::checkpointDistance::checkpointScoreEnemy2, race::checkpointDistance::checkpointScoreEnemy3,
                    race::checkpointDistance::checkpointScoreEnemy4};
    for (host::SceneObject* vehicle : RacingVehicles()) state.positions.push_back(vehicle->transform().position());
    return state;
  }
};

TEST_F(GateBurstRaceTest, EachGateTakenThrowsUpOneBurstThatGoesAndTheRaceRunsAsWithout) {
  const double until = kRelease + 45.0;
  const RaceState with = Race(until, true);
  std::printf("%d checkpoints taken, %d bursts, longest lived %.2f s, at most %.1f m from a gate\n", with.taken,
              with.bursts, with.longestBurst, with.farthestFromGate);
  ASSERT_GT(with.taken, 0) << "the race reached its first checkpoints";
  EXPECT_EQ(with.bursts, with.taken) << "one burst for each gate taken";
  EXPECT_GT(with.longestBurst, 1.3f);
  // A finish burst lives about 2.6 s and would break this limit, so the run has to end before one
  // has come and gone.
  EXPECT_LT(with.longestBurst, 1.5f) << "gone once its dust has settled";
  EXPECT_LT(with.farthestFromGate, 10.0f) << "where the vehicle went through";

  const RaceState without = Race(until, false);
  EXPECT_EQ(without.bursts, 0);
  EXPECT_EQ(with.taken, without.taken);
  EXPECT_EQ(with.scores, without.scores);
  ASSERT_EQ(with.positions.size(), without.positions.size());
  for (size_t k = 0; k < with.positions.size(); ++k) {
    // Compared exactly, with no tolerance. Both runs start from the same random seed, so even one
    // extra draw from the shared sequence by a burst could shift the later draws and show up here.
    EXPECT_EQ(with.positions[k], without.positions[k]) << "vehicle " << k << " drove exactly the same race";
  }
}

}  // namespace
}  // namespace level1_presentation_test
