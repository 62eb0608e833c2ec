#include "race/checkpoint_collect.h"

#include "host/audio/audio_source.h"
#include "host/core/scene.h"
#include "host/physics/collider.h"
#include "host/render/camera.h"
#include "race/race_director.h"

namespace race {

// Returns the counter's address so the caller can raise it in place. Tags must match exactly,
// including case.
int* CheckpointCollect::ScoreForTag(const std::string& tag) {
  if (tag == "pick") return &checkpointDistance::checkpointScorePlayer;
  if (tag == "enemy1") return &checkpointDistance::checkpointScoreEnemy1;
  if (tag == "enemy2") return &checkpointDistance::checkpointScoreEnemy2;
  if (tag == "enemy3") return &checkpointDistance::checkpointScoreEnemy3;
  if (tag == "enemy4") return &checkpointDistance::checkpointScoreEnemy4;
  return nullptr;
}

void CheckpointCollect::OnTriggerEnter(host::Collider& other) {
  ++checkpointDistance::i;  // whatever entered: the race moves on
  if (int* score = ScoreForTag(other.gameObject().tag())) ++*score;
  // Without a main camera or an audio source on it the gate is silent, but it still counts and is
  // removed.
  if (host::Camera* camera = host::Camera::main()) {
    if (auto* chime = camera->gameObject().GetComponent<host::AudioSource>()) chime->Play();
  }
  scene().Destroy(gameObject());
}

void CheckpointCollect::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race
