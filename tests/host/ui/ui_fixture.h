#pragma once
// A live scene with one canvas and the user interface's event module, pumped by hand. The
// screen is the reference 1280 x 720, so pixels and canvas units are the same.

#include <gtest/gtest.h>

#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/ui/ui_builder.h"
#include "host/ui/ui_modules.h"
#include "support/test_engine.h"

namespace host {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { host.engine().AddModule(ui); }

  void Touch(int finger, TouchPhase phase, Vec2 at) {
    Input::TouchEvent(finger, phase, at);
    host.Frames(1);
  }
  void Tap(Vec2 at, int finger = 0) {
    Touch(finger, TouchPhase::Began, at);
    Touch(finger, TouchPhase::Ended, at);
  }
  void MouseClick(Vec2 at) {
    Input::MoveMouse(at);
    Input::SetMouseButton(0, true);
    host.Frames(1);
    Input::SetMouseButton(0, false);
    host.Frames(1);
  }

  UiEventModule ui;  // outlives the engine that calls it
  testing_support::TestEngine host;
  Scene& scene = host.Load("UI");
  SceneObject& canvas = MakeCanvas(scene, "Canvas");
};

}  // namespace host
