/*
 * Requests delayed calls on a component, moves the clock on and checks which calls ran, in what
 * order and at what game time. Timers notes each call's name and time in two parallel lists, which
 * the tests read after host.Seconds. Once the component is destroyed, the scene is asked instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/scene.h"
#include "host/core/time.h"
#include "support/test_engine.h"

namespace host {
namespace {

class Timers final : public Component {
  DL_COMPONENT(Timers)
 public:
  std::vector<std::string> calls;
  std::vector<double> times;
  int repeats = 0;

  // What INVOKE does inside a component, callable from the test.
  void Request(void (Timers::*method)(), const char* name, float delay) {
    // The lambda holds a bare this, so it must not run once the component is gone; the scene has
    // to drop it by then. The name is what IsInvoking looks up.
    InvokeNamed(name, [this, method] { (this->*method)(); }, delay);
  }

  void First() { Note("First"); }
  void Second() { Note("Second"); }
  void Tick() {
    Note("Tick");
    // The first two ticks ask again and the third does not, so a first delay of 1 s gives ticks
    // near 1, 3 and 5 s.
    if (++repeats < 3) INVOKE(Tick, 2.0f);  // a repeating timer asks for itself again
  }

 private:
  void Note(const char* name) {
    calls.emplace_back(name);
    times.push_back(Time::GameTime());
  }
};

class DelayedCallTest : public ::testing::Test {
 protected:
  testing_support::TestEngine host;
  Scene& scene = host.Load("D");
  Timers& timers = scene.CreateObject("Timers").AddComponent<Timers>();
};

TEST_F(DelayedCallTest, CallsComeDueOnScaledTimeInDueOrderThenRequestOrder) {
  timers.Request(&Timers::Second, "Second", 0.5f);
  timers.Request(&Timers::First, "First", 0.25f);
  timers.Request(&Timers::Second, "Second", 0.25f);
  host.Seconds(0.2f);
  EXPECT_TRUE(timers.calls.empty());
  host.Seconds(0.1f);
  EXPECT_EQ(timers.calls, (std::vector<std::string>{"First", "Second"}));
  Time::SetTimeScale(0.5f);  // the last call is 0.2 s of game time away: 0.4 s of real time
  // At half speed 0.35 s takes game time from 0.3 to 0.475, just short of 0.5; the next 0.1 s
  // takes it to 0.525.
  host.Seconds(0.35f);
  EXPECT_EQ(timers.calls.size(), 2u);
  host.Seconds(0.1f);
  EXPECT_EQ(timers.calls.size(), 3u);
}

TEST_F(DelayedCallTest, ARepeatingTimerRequestsItselfAgain) {
  timers.Request(&Timers::Tick, "Tick", 1.0f);
  host.Seconds(10.0f);
  ASSERT_EQ(timers.times.size(), 3u);
  EXPECT_NEAR(timers.times[0], 1.0, 1.0 / 60);
  // The tolerance grows by a frame per tick: a call can run up to a frame late, and the next delay
  // counts from that moment.
  EXPECT_NEAR(timers.times[1], 3.0, 2.0 / 60);
  EXPECT_NEAR(timers.times[2], 5.0, 3.0 / 60);
}

TEST_F(DelayedCallTest, PauseScaleAlmostStopsTheClock) {
  timers.Request(&Timers::First, "First", 1.0f);
  Time::SetTimeScale(0.00001f);
  // A minute of real time is only 0.0006 s of game time, far from the 1 s requested.
  host.Seconds(60.0f);
  EXPECT_TRUE(timers.calls.empty());
  EXPECT_TRUE(timers.IsInvoking("First"));
}

TEST_F(DelayedCallTest, ADestroyedComponentsCallsAreDropped) {
  timers.Request(&Timers::First, "First", 0.1f);
  // The object goes at the end of a frame, after which the timers reference dangles and must not
  // be used.
  scene.Destroy(timers.gameObject());
  host.Seconds(0.5f);
  EXPECT_TRUE(scene.pendingCalls().empty());
  // Nothing ran: the component is gone, so nothing could have recorded a call either.
  EXPECT_EQ(scene.FindByName("Timers"), nullptr);
}

TEST_F(DelayedCallTest, DisabledComponentsStillReceiveTheirCalls) {
  timers.Request(&Timers::First, "First", 0.1f);
  timers.SetEnabled(false);
  host.Seconds(0.2f);
  EXPECT_EQ(timers.calls.size(), 1u);
}

}  // namespace
}  // namespace host
