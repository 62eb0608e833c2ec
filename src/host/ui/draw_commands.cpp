/*
 * Fills in quad and text commands and returns them by value; nothing reaches the screen until the
 * caller appends one to a draw list. Fields not set here keep the defaults of UiDrawCommand.
 */
#include "host/ui/draw_commands.h"

namespace host {

UiDrawCommand QuadCommand(const UiRect& rect, const Color& color, float cornerRadius) {
  UiDrawCommand quad;
  quad.kind = UiDrawCommand::Kind::Quad;
  quad.rect = rect;
  quad.color = color;
  quad.cornerRadius = cornerRadius;
  return quad;
}

UiDrawCommand LabelCommand(const UiRect& rect, std::string text, float size, const Color& color,
                           TextAnchor alignment) {
  UiDrawCommand label;
  label.kind = UiDrawCommand::Kind::Text;
  label.rect = rect;
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  return label;
}

}  // namespace host
