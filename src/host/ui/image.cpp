#include "host/ui/image.h"

namespace host {

void Image::Paint(const UiRect& rect, UiDrawList& out) const {
  UiDrawCommand quad;
  quad.kind = UiDrawCommand::Kind::Quad;
  quad.rect = rect;
  quad.color = DrawColor();
  quad.cornerRadius = cornerRadius;
  out.commands.push_back(std::move(quad));
}

void Image::Describe(FieldSink& out) const {
  DescribeFields(*this, out);
}

}  // namespace host
