#pragma once
// Asks before the game closes: the menu's × button (or Escape on the menu's first screen, where
// nothing else takes it) opens the prompt; "QUIT" (Enter) goes on to the main menu's Quit,
// "STAY" (Escape) closes the prompt again.

#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace menu {

class MainMenu;

class QuitPrompt final : public host::Component {
  DL_COMPONENT(QuitPrompt)
 public:
  host::Ref<host::SceneObject> panel;      ///< the prompt, hidden until asked
  host::Ref<host::SceneObject> homeScreen; ///< Escape opens the prompt only while this screen shows
  host::Ref<MainMenu> mainMenu;            ///< whose Quit ends the game

  void Start() override;
  void Update() override;
  void Open();
  void Stay();
  void Confirm();
  bool isOpen() const;

  void Describe(host::FieldSink& out) const override;
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("panel", self.panel);
    visit("homeScreen", self.homeScreen);
    visit("mainMenu", self.mainMenu);
  }
};

}  // namespace menu
