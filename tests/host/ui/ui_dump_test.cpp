/*
 * Builds a label and a button, dumps the scene to JSON and checks the fields that each component
 * wrote. FieldsOf finds the component by object path and type, so the test does not depend on the
 * order of objects in the dump.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/automation/state_dump.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "ui_fixture.h"

namespace host {
namespace {

using nlohmann::json;

// The fields a component of the given type wrote for the object at `path`.
json FieldsOf(const json& objects, const std::string& path, const std::string& type) {
  for (const json& object : objects) {
    if (object["path"] == path) {
      for (const json& c : object["components"]) {
        if (c["type"] == type) return c["fields"];
      }
    }
    // Searches depth first. A null result means not found in this branch, so the loop goes on to
    // the next sibling.
    if (json found = FieldsOf(object["children"], path, type); !found.is_null()) return found;
  }
  return nullptr;
}

class UiDumpTest : public UiFixture {};

TEST_F(UiDumpTest, LabelsWriteTextAndColourAndButtonsTheirInteractableFlag) {
  Text& coins = MakeText(scene, canvas, "Coins", {0, 1}, {100, -40}, {200, 60}, "1250");
  coins.color = {1, 0.8f, 0, 1};
  Button& buy = MakeButton(scene, canvas, "Buy", {0.5f, 0.5f}, {0, 0}, {200, 80}, "BUY");
  buy.interactable = false;
  // The second argument is the name under which the dump lists this listener.
  buy.onClick.AddListener([] {}, "upgradeScript.EngineUpgrade");

  const json dump = json::parse(SceneStateJson(scene));
  const json label = FieldsOf(dump["objects"], "Canvas/Coins", "Text");
  EXPECT_EQ(label["text"], "1250");
  // 0.8f widened to double is 0.800000011920929, so comparing with 0.8 would fail.
  EXPECT_EQ(label["color"], json::parse("[1.0, 0.800000011920929, 0.0, 1.0]"));
  const json button = FieldsOf(dump["objects"], "Canvas/Buy", "Button");
  EXPECT_EQ(button["interactable"], false);
  EXPECT_EQ(button["onClick"], json::array({"upgradeScript.EngineUpgrade"}));
  EXPECT_EQ(FieldsOf(dump["objects"], "Canvas/Buy/Text", "Text")["text"], "BUY");
}

}  // namespace
}  // namespace host
