#pragma once
// A Bullet dynamics world that advances by exactly the step it is given. Bullet's own
// stepSimulation treats steps below its epsilon (~1.2e-7 s) as no step at all and manages an
// accumulator we do not want: the scene's physics clock already hands out whole fixed steps,
// and a paused game (time scale 0.00001) steps by 2e-7 s.
//
// Wheel actions run at the start of the step, before forces are integrated and bodies move,
// rather than at the end where Bullet runs its own actions: the wheels' support then cancels
// the same step's gravity, so a vehicle standing still reads a velocity of zero (it would read
// the push-back against the next step's gravity otherwise), and the drive model sees the
// velocity the body really moves with.
//
// The vehicles' wheel actions run side by side on the shared worker pool, next to the collision
// pass. Each reads the world as it was when the step began and writes only its own body and
// wheels; what a wheel does to a body under it is applied afterwards, in a fixed order, so the
// outcome is the same on any number of cores.

#include <algorithm>
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "host/core/worker_pool.h"
#include "host/physics/bullet/wheel_action.h"

namespace host::bullet {

class SteppedWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void AddStartOfStepAction(WheelAction* action) {
    if (std::find(startActions_.begin(), startActions_.end(), action) == startActions_.end()) {
      startActions_.push_back(action);
    }
  }
  void RemoveStartOfStepAction(WheelAction* action) { std::erase(startActions_, action); }

  // One step, in Bullet's order, except that the collision pass runs alongside the wheel
  // actions: it reads only where the objects are, and the actions change only velocities.
  void StepExactly(btScalar seconds) {
    if (!(seconds > 0)) return;
    saveKinematicState(seconds);
    applyGravity();
    for (WheelAction* action : startActions_) action->BeginStep(*this);
    btDispatcherInfo& dispatch = getDispatchInfo();
    dispatch.m_timeStep = seconds;
    dispatch.m_stepCount = 0;
    dispatch.m_debugDraw = getDebugDrawer();
    WorkerPool::Shared().Run(
        startActions_.size(), [&](size_t i) { startActions_[i]->Step(seconds); },
        [this] { performDiscreteCollisionDetection(); });
    for (WheelAction* action : startActions_) action->FinishStep();
    predictUnconstraintMotion(seconds);
    createPredictiveContacts(seconds);
    calculateSimulationIslands();
    getSolverInfo().m_timeStep = seconds;
    solveConstraints(getSolverInfo());
    integrateTransforms(seconds);
    updateActions(seconds);
    updateActivationState(seconds);
    clearForces();
  }

 private:
  std::vector<WheelAction*> startActions_;
};

}  // namespace host::bullet
