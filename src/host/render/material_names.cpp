#include "host/render/material_names.h"

namespace host {

void WriteValue(FieldSink& out, const MaterialName& name) {
  if (name.material) {
    out.String(name.material->name);
  } else {
    out.Null();
  }
}

void WriteValue(FieldSink& out, const MaterialNames& names) {
  out.BeginArray();
  for (const auto& material : names.list) WriteValue(out, MaterialName{material.Get()});
  out.EndArray();
}

}  // namespace host
