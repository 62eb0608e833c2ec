#include "presentation/arm_solve_batch.h"

#include <algorithm>

#include "host/core/frame_output.h"
#include "host/core/scene.h"
#include "host/core/transform.h"
#include "host/core/worker_pool.h"
#include "presentation/handlebar_poses.h"
#include "presentation/ik_control.h"

namespace presentation {
namespace {

// What an arm's solve reads but does not own: its grip and the chain above its shoulder.
bool ChainPassesThrough(const host::Transform* from, const std::vector<const host::Transform*>& owned) {
  // The walk tests `from` itself first, and a null start gives false.
  for (const host::Transform* t = from; t; t = t->parent()) {
    if (std::find(owned.begin(), owned.end(), t) != owned.end()) return true;
  }
  return false;
}

}  // namespace

void ArmSolveBatch::Add(IKControl& arm) {
  // An arm listed twice could be solved by two jobs at once.
  if (std::find(arms_.begin(), arms_.end(), &arm) != arms_.end()) return;
  arms_.push_back(&arm);
  armsChanged_ = true;
}

void ArmSolveBatch::Remove(IKControl& arm) {
  std::erase(arms_, &arm);
  armsChanged_ = true;
}

bool ArmSolveBatch::ArmsAreIndependent(const std::vector<IKControl*>& arms) {
  // The count is compared too, because an arm can become started or wired without passing through
  // Add or Remove.
  if (!armsChanged_ && checkedHierarchy_ == host::Transform::hierarchyRevision() && checkedArms_ == arms.size()) {
    return independent_;
  }
  std::vector<const host::Transform*> upperArms;
  for (const IKControl* arm : arms) upperArms.push_back(&arm->transform());
  independent_ = true;
  for (const IKControl* arm : arms) {
    const host::Transform& upper = arm->transform();
    const bool bonesOwned = arm->forearm->IsChildOf(upper) && arm->hand->IsChildOf(upper);
    // The walk starts at the parent, since the upper arm is itself in the list and would always
    // match.
    if (!bonesOwned || ChainPassesThrough(upper.parent(), upperArms) || ChainPassesThrough(arm->target.Get(), upperArms)) {
      independent_ = false;
      break;
    }
  }
  checkedHierarchy_ = host::Transform::hierarchyRevision();
  checkedArms_ = arms.size();
  armsChanged_ = false;
  return independent_;
}

void ArmSolveBatch::AfterLateUpdate() {
  if (host::FrameOutput::drawn()) SolveAll();
}

void ArmSolveBatch::CatchUpPresentation() {
  if (host::FrameOutput::drawn()) return;
  if (HandlebarPoses* bars = scene_.FindSystem<HandlebarPoses>()) bars->CatchUpPresentation();
  for (int pass = 0; pass < kCatchUpPasses; ++pass) SolveAll();
}

void ArmSolveBatch::SolveAll() {
  running_.clear();
  for (IKControl* arm : arms_) {
    if (arm->started() && arm->isActiveAndEnabled() && arm->wired()) running_.push_back(arm);
  }
  host::WorkerPool& pool = host::WorkerPool::Shared();
  if (running_.size() < 2 || pool.workers() == 0 || !ArmsAreIndependent(running_)) {
    for (IKControl* arm : running_) arm->SolveStep();
    return;
  }
  // Everything the solves read but do not own is brought up to date here, so the jobs only read it.
  for (IKControl* arm : running_) {
    arm->target->position();
    if (const host::Transform* above = arm->transform().parent()) above->position();
  }
  const host::Transform::SharedStampScope stamps;
  pool.Run(running_.size(), [this](size_t i) { running_[i]->SolveStep(); });
}

}  // namespace presentation
