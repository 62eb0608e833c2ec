#pragma once
// The two ways out of a level, bound to the restart and exit buttons of the pause menu and the
// results panel. Both return the game to normal running first (time scale 1, sound on, pointer
// hidden), so the next scene starts clean.

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/scene_object.h"

namespace race {

class GameManager;

class PauseMenu : public host::Component {
  DL_COMPONENT(PauseMenu)
 public:
  host::Ref<GameManager> gameManager;           ///< the level manager on the same object, taken at scene start
  host::Ref<host::SceneObject> loadingScreen;   ///< shown while the next scene loads
  host::Ref<host::SceneObject> mobileControls;  ///< on-screen driving controls
  host::Ref<host::SceneObject> levelComplete;   ///< the results panel
  const host::AudioClip* buttonClickSound = nullptr;
  host::Ref<host::AudioSource> audioSource;     ///< source on the own object, taken at scene start

  static constexpr const char* kLevelScene = "Level1";
  static constexpr const char* kMenuScene = "Main Menu";

  void Start() override;
  void Reset();  // plays the level again
  void Exit();   // back to the main menu

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("gameManager", self.gameManager);
    visit("loadingScreen", self.loadingScreen);
    visit("mobileControls", self.mobileControls);
    visit("levelComplete", self.levelComplete);
    visit("buttonClickSound", self.buttonClickSound);
    visit("audioSource", self.audioSource);
  }

 private:
  void PlayClick();
  void HidePlayScreen();
};

}  // namespace race
