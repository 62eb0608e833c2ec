#include "race/pause_menu.h"

#include "host/core/scene_manager.h"
#include "race/game_manager.h"

namespace race {

void PauseMenu::Start() {
  audioSource = gameObject().GetComponent<host::AudioSource>();
  // The loading screen stays hidden until Reset or Exit shows it.
  SetShown(loadingScreen, false);
  gameManager = gameObject().GetComponent<GameManager>();
}

void PauseMenu::PlayClick() {
  if (audioSource) audioSource->PlayOneShot(buttonClickSound);
}

void PauseMenu::HidePlayScreen() {
  SetShown(levelComplete, false);
  SetShown(mobileControls, false);
}

void PauseMenu::Reset() {
  PlayClick();
  HidePlayScreen();
  if (gameManager) gameManager->ResumeGame();
  SetShown(loadingScreen, true);
  host::SceneManager::Current().LoadSceneAsync(kLevelScene);
}

void PauseMenu::Exit() {
  PlayClick();
  HidePlayScreen();
  SetShown(loadingScreen, true);
  if (gameManager) gameManager->ResumeGame();
  host::SceneManager::Current().LoadSceneAsync(kMenuScene);
}

void PauseMenu::Describe(host::FieldSink& out) const {
  host::DescribeFields(*this, out);
}

}  // namespace race
