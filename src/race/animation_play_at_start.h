#pragma once
// The 15-second intro of every level start: the first intro camera, a flash around the cut to
// the second, then the hand-over at second 15 (HUD shown, player input and the opponents' drivers
// switched on) and the go sign from second 16 to 20. Every step is a delayed call timed from the
// one before, on scaled time, so pausing during the intro stretches it; each step also asks for
// the quality preset a second later.

#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"

namespace race {

class AnimationPlayAtStart : public host::Component {
  DL_COMPONENT(AnimationPlayAtStart)
 public:
  host::Ref<host::SceneObject> camera1;         ///< first intro camera, running at scene start
  host::Ref<host::SceneObject> camera2;         ///< second intro camera
  host::Ref<host::SceneObject> cameraSwitch;    ///< flash shown half a second either side of each cut
  host::Ref<host::SceneObject> arrow;           ///< HUD arrow, hidden during the intro
  host::Ref<host::SceneObject> positionCamera;  ///< hidden during the intro, shown at the hand-over
  host::Ref<host::SceneObject> mobileControl;   ///< on-screen driving controls
  host::Ref<host::SceneObject> enemyCar1;
  host::Ref<host::SceneObject> enemyCar2;
  host::Ref<host::SceneObject> enemyCar3;
  host::Ref<host::SceneObject> enemyCar4;
  host::Ref<host::SceneObject> go;              ///< the go sign
  host::Ref<host::SceneObject> positionPanel;   ///< the panel of position labels
  std::vector<host::Ref<host::SceneObject>> player;  ///< both player vehicles

  // Delays between the steps, seconds of scaled time.
  static constexpr float kFirstCut = 6.0f;        ///< scene start to the first camera's end
  static constexpr float kSecondCamera = 9.0f;    ///< the second camera's run
  static constexpr float kFlashLead = 0.5f;       ///< flash shown this long before a cut
  static constexpr float kFlashLength = 1.0f;
  static constexpr float kGoDelay = 1.0f;         ///< hand-over to the go sign
  static constexpr float kGoLength = 4.0f;
  static constexpr float kQualityDelay = 1.0f;    ///< every step re-applies the preset this much later

  void Start() override;
  void CameraSwitchFun();
  void CameraSwitchOff();
  void Camera1Off();
  void Camera2Off();
  void TurnOnAICar();
  void GoOn();
  void GoOFF();
  void ChangeQuality();

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("camera1", self.camera1);
    visit("camera2", self.camera2);
    visit("cameraSwitch", self.cameraSwitch);
    visit("arrow", self.arrow);
    visit("positionCamera", self.positionCamera);
    visit("mobileControl", self.mobileControl);
    visit("enemyCar1", self.enemyCar1);
    visit("enemyCar2", self.enemyCar2);
    visit("enemyCar3", self.enemyCar3);
    visit("enemyCar4", self.enemyCar4);
    visit("go", self.go);
    visit("positionPanel", self.positionPanel);
    visit("player", self.player);
  }
};

}  // namespace race
