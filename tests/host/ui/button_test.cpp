/*
 * Checks a Button on its own, by calling Click directly instead of sending pointer input, and
 * checks which buttons CollectButtons gathers from a tree of scene objects. Each test builds its
 * elements under the scene and canvas of the UiFixture base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/button.h"
#include "ui_fixture.h"

namespace host {
namespace {

class ButtonTest : public UiFixture {};

TEST_F(ButtonTest, ClickRunsTheBoundActionsInOrderOnlyWhenInteractable) {
  Button& button = MakeButton(scene, canvas, "Save", {0.5f, 0.5f}, {0, 0}, {100, 50}, "SAVE");
  std::vector<std::string> ran;
  button.onClick.AddListener([&] { ran.push_back("first"); }, "MainMenu.SaveButtonClick");
  button.onClick.AddListener([&] { ran.push_back("second"); });
  // Click returns whether it went ahead. The refused second call adds nothing, so ran keeps two
  // entries.
  EXPECT_TRUE(button.Click());
  button.interactable = false;
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(button.onClick.listenerNames().front(), "MainMenu.SaveButtonClick");
}

TEST_F(ButtonTest, AnActionMayRebindTheButtonWhileItRuns) {
  Button& button = MakeButton(scene, canvas, "Once", {0.5f, 0.5f}, {0, 0}, {100, 50}, "ONCE");
  int ran = 0;
  button.onClick.AddListener([&] {
    ++ran;
    // Clears the listeners while one of them is running, which Click has to survive; the second
    // Click finds none left.
    button.onClick.RemoveAllListeners();
  });
  button.Click();
  button.Click();
  EXPECT_EQ(ran, 1);
}

TEST_F(ButtonTest, CollectButtonsSkipsButtonsOfInactiveObjectsButKeepsDisabledOnes) {
  SceneObject& menu = MakeElement(scene, canvas, "Menu");
  SceneObject& modes = MakeElement(scene, menu, "Modes");
  Button& race = MakeButton(scene, modes, "Race", {0.5f, 0.5f}, {0, 0}, {100, 50}, "RACE");
  Button& chest = MakeButton(scene, modes, "Chest", {0.5f, 0.5f}, {0, 60}, {100, 50}, "CHEST");
  chest.SetEnabled(false);
  SceneObject& prompt = MakeElement(scene, menu, "NamePrompt");
  MakeButton(scene, prompt, "Save", {0.5f, 0.5f}, {0, 0}, {100, 50}, "SAVE");
  prompt.SetActive(false);
  SceneObject& shop = MakeElement(scene, menu, "Shop");
  Button& hiddenItself = MakeButton(scene, shop, "Buy", {0.5f, 0.5f}, {0, 0}, {100, 50}, "BUY");
  // Hides the button's own object, whereas prompt hides its button as a parent. Both drop out, in
  // contrast to chest.
  hiddenItself.gameObject().SetActive(false);

  EXPECT_EQ(CollectButtons(menu), (std::vector<Button*>{&race, &chest}));
}

}  // namespace
}  // namespace host
