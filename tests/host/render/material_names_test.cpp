// Materials in a state dump read as their names, a missing one as null, never as a scene path.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "host/automation/state_dump.h"
#include "host/core/scene.h"
#include "host/render/material_library.h"
#include "host/render/material_names.h"
#include "host/render/mesh_renderer.h"
#include "support/test_engine.h"

namespace {

TEST(MaterialNamesTest, ARendererDumpsItsMaterialsByName) {
  testing_support::TestEngine engine;
  host::Scene& scene = engine.Load("Garage");
  auto& renderer = scene.CreateObject("Body").AddComponent<host::MeshRenderer>();
  host::Material& paint = scene.System<host::MaterialLibrary>().Create("Sand Paint");
  renderer.materials = {host::Ref<host::Material>(&paint), host::Ref<host::Material>()};

  const auto dump = nlohmann::json::parse(host::SceneStateJson(scene));
  const auto& fields = dump.at("objects").at(0).at("components").at(0).at("fields");
  EXPECT_EQ(fields.at("material"), "Sand Paint");
  EXPECT_EQ(fields.at("materials"), nlohmann::json::parse(R"(["Sand Paint", null])"));
}

}  // namespace
