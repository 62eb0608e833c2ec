#include "host/ui/text.h"

namespace host {

void Text::Paint(const UiRect& rect, UiDrawList& out) const {
  if (text.empty()) return;
  UiDrawCommand label;
  label.kind = UiDrawCommand::Kind::Text;
  label.rect = rect;
  label.color = DrawColor();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  out.commands.push_back(std::move(label));
}

void Text::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
