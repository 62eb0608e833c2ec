#pragma once
// Materials are not scene objects: a state dump names them (null for a missing one) where it
// would give an object's scene path. Wrap a material or a list of them to write it that way:
//   visit("materials", MaterialNames{self.materials});

#include <span>

#include "host/core/field_sink.h"
#include "host/core/object.h"
#include "host/render/material.h"

namespace host {

struct MaterialName {
  const Material* material = nullptr;
};

struct MaterialNames {
  std::span<const Ref<Material>> list;
};

void WriteValue(FieldSink& out, const MaterialName& name);
void WriteValue(FieldSink& out, const MaterialNames& names);

}  // namespace host
