#pragma once
// Reads back what a component writes into a state dump, to check it describes all its fields.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/automation/state_dump.h"
#include "host/core/scene.h"

namespace presentation_test {

// The "fields" object of the first component of class `type` on the object at `path`; null
// when there is none.
inline nlohmann::json DescribedFields(const host::Scene& scene, std::string_view path, std::string_view type) {
  const nlohmann::json dump = nlohmann::json::parse(host::SceneStateJson(scene));
  std::vector<const nlohmann::json*> stack;
  for (const auto& object : dump.at("objects")) stack.push_back(&object);
  while (!stack.empty()) {
    const nlohmann::json& object = *stack.back();
    stack.pop_back();
    if (object.at("path") == path) {
      for (const auto& component : object.at("components")) {
        if (component.at("type") == type) return component.at("fields");
      }
      return nullptr;
    }
    for (const auto& child : object.at("children")) stack.push_back(&child);
  }
  return nullptr;
}

}  // namespace presentation_test
