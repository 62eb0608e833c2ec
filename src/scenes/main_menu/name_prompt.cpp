/*
 * Builds the name prompt from the shared prompt card, restyles the stock input field to fit the
 * menu, and returns the panel, field and save button for wiring.
 */
#include "scenes/main_menu/name_prompt.h"

#include "host/core/scene.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/input_field.h"
#include "host/ui/text.h"
#include "host/ui/ui_builder.h"

namespace scenes {

NamePromptWidgets BuildNamePrompt(const MenuUi& ui, host::SceneObject& canvas) {
  NamePromptWidgets out;
  host::SceneObject& frame = ui.Prompt(canvas, "NameInputPanel", {660, 350}, {0, -30}, "WELCOME, RIDER");
  // Prompt returns the card, whose parent holds the whole prompt. Hiding the card alone would
  // leave that parent active.
  host::SceneObject& panel = frame.transform().parent()->gameObject();
  out.panel = &panel;
  ui.Label(frame, "Hint", anchors::kTop, {0, -98}, {600, 28}, "What name should the standings show?", 22,
           ui.palette.muted);

  out.field = &host::MakeInputField(ui.scene, frame, "NameField", anchors::kCenter, {0, 4}, {520, 76}, "Your name",
                                    kNameCharacterLimit);
  host::SceneObject& field = out.field->gameObject();
  if (auto* face = field.GetComponent<host::Image>()) {
    face->color = ui.palette.text;
    face->cornerRadius = ui.layout.buttonRadius;
  }
  // The children are looked up by name; one that is not found keeps its default size.
  for (const char* child : {"Text", "Placeholder"}) {
    if (host::Transform* t = field.transform().Find(child)) t->gameObject().GetComponent<host::Text>()->fontSize = 32;
  }
  // The field's face uses the light text colour, so the typed text takes the backdrop colour to
  // stand out.
  out.field->textComponent->color = ui.palette.backdrop;

  out.save = &ui.Action(frame, "Save", anchors::kBottom, {0, 40 + 38}, {260, 76}, "SAVE", ui.palette.accent, 32);
  out.save->submit = true;  // Enter in the name field saves
  panel.SetActive(false);
  return out;
}

}  // namespace scenes
