#include "race/race_complete.h"

#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/physics/collider.h"
#include "race/race_director.h"
#include "race/race_report.h"
#include "race/vehicle_handover.h"

namespace race {

void RaceComplete::OnTriggerEnter(host::Collider& other) {
  // The report is optional; it keeps only the first finish, so later entries change nothing in it.
  if (RaceReport* report = RaceReport::InScene(scene())) {
    report->RecordFinish(host::Time::GameTime(), other.gameObject().tag());
  }
  if (levelCompletePanel) levelCompletePanel->SetActive(true);
  for (const auto& vehicle : player) {
    if (vehicle) HandToComputer(*vehicle);
    checkpointDistance::gameComplete = true;
  }
}

void RaceComplete::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race
