/*
 * Builds the settings panel's objects and connects its buttons to the SettingsPanel component on
 * the root. Each row leaves its value label in the component under the item's index, and clicks
 * reach the component through a Ref that is checked at every press. The root is switched off as
 * the last step, so the caller receives a complete but hidden panel.
 */
#include "scenes/ui_kit/settings_panel_view.h"

#include <string>

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/settings_panel.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {
namespace {

using Item = host::SettingsPanel::Item;

constexpr float kCardWidth = 780;
constexpr float kRowHeight = 40;
constexpr float kRowGap = 4;
constexpr float kFirstRowTop = 84;  // below the title
constexpr float kStepSize = 40;
constexpr float kValueWidth = 220;

void Bind(host::Button& button, host::SettingsPanel& panel, Item item, int direction, const std::string& name) {
  const host::Ref<host::SettingsPanel> handle(&panel);
  button.onClick.AddListener(
      [handle, item, direction] {
        // Looked up at each click, so a press does nothing when the handle no longer yields a
        // panel.
        if (host::SettingsPanel* p = handle.Get()) p->Step(item, direction);
      },
      name);
}

void BuildRow(const UiKit& ui, host::SceneObject& card, host::SettingsPanel& panel, Item item, float top,
              const SettingsPanelLook& look) {
  const std::string id = "Row" + std::to_string(static_cast<int>(item));
  host::SceneObject& row =
      ui.Card(card, id, anchors::kTop, {0, -(top + kRowHeight / 2)}, {kCardWidth - 48, kRowHeight}, look.row, 10, false)
          .gameObject();
  ui.Label(row, "Caption", anchors::kLeft, {20 + 150, 0}, {300, kRowHeight}, std::string(host::SettingsPanel::Caption(item)),
           20, look.caption, host::TextAnchor::MiddleLeft);
  // Laid out from the right edge inwards, centre by centre: plus at -32, value at -32 - 20 - 8 -
  // 110 = -170, minus at -170 - 110 - 8 - 20 = -308.
  const float right = -(12 + kStepSize / 2);
  const float valueX = right - kStepSize / 2 - 8 - kValueWidth / 2;
  const float minusX = valueX - kValueWidth / 2 - 8 - kStepSize / 2;
  host::Button& minus = ui.StyledButton(row, "Less", anchors::kRight, {minusX, 0}, {kStepSize, kStepSize - 6},
                                        "\u2212", look.button, look.buttonLook);
  host::Button& plus = ui.StyledButton(row, "More", anchors::kRight, {right, 0}, {kStepSize, kStepSize - 6}, "+",
                                       look.button, look.buttonLook);
  Bind(minus, panel, item, -1, "SettingsPanel.Step(-1)");
  Bind(plus, panel, item, +1, "SettingsPanel.Step(+1)");
  panel.values[static_cast<size_t>(item)] =
      &ui.Label(row, "Value", anchors::kRight, {valueX, 0}, {kValueWidth, kRowHeight}, "", 22, look.value);
}

}  // namespace

host::SettingsPanel& BuildSettingsPanel(const UiKit& ui, host::SceneObject& canvas, const SettingsPanelLook& look) {
  host::SceneObject& root = host::MakeElement(ui.scene, canvas, "SettingsPanel");
  host::RectOf(root).Stretch();
  host::Image& shade = host::MakePanel(ui.scene, root, "Shade", look.dim);
  shade.raycastTarget = true;
  const float rows = static_cast<float>(host::SettingsPanel::kItems);
  // The last 90 units make room for DONE, which is 60 high and centred 54 above the card's bottom
  // edge, so it reaches up to 84.
  const float height = kFirstRowTop + rows * (kRowHeight + kRowGap) + 90;
  host::SceneObject& card =
      ui.Card(root, "Card", anchors::kCenter, {0, 0}, {kCardWidth, height}, look.card, look.cornerRadius).gameObject();
  ui.Label(card, "Title", anchors::kTop, {0, -46}, {kCardWidth - 40, 48}, "SETTINGS", 36, look.title);

  // Added before the rows, because BuildRow binds to the component and writes into its values.
  auto& panel = root.AddComponent<host::SettingsPanel>();
  panel.panel = &root;
  // The index is cast to Item and used again as the slot in values, so the items must be numbered
  // from 0 to kItems - 1 without gaps.
  for (size_t i = 0; i < host::SettingsPanel::kItems; ++i) {
    BuildRow(ui, card, panel, static_cast<Item>(i), kFirstRowTop + static_cast<float>(i) * (kRowHeight + kRowGap), look);
  }
  host::Button& done =
      ui.StyledButton(card, "Done", anchors::kBottom, {0, 24 + 30}, {220, 60}, "DONE", look.done, look.buttonLook);
  done.cancel = true;  // Escape closes the panel
  const host::Ref<host::SettingsPanel> handle(&panel);
  done.onClick.AddListener(
      [handle] {
        if (host::SettingsPanel* p = handle.Get()) p->Close();
      },
      "SettingsPanel.Close");
  root.SetActive(false);
  return panel;
}

}  // namespace scenes
