/*
 * Writes a scene as indented JSON. SceneStateJson starts at the root objects, ObjectJson recurses
 * through the children, and each component describes its fields into a JsonFieldSink that fills
 * that component's "fields" object. Inactive objects and disabled components are written too, with
 * their flags. nlohmann::json sorts object keys, so the order of the Describe calls doesn't show
 * in the output.
 */
#include "host/automation/state_dump.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/scene.h"
#include "host/core/time.h"

namespace host {
namespace {

using nlohmann::json;

// Empty for a null target or one that is neither a scene object nor a component. A component
// yields the path of its object, so two components of one object read the same.
std::string PathOf(const Object* target) {
  if (auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
  if (auto* component = dynamic_cast<const Component*>(target)) return component->gameObject().Path();
  return {};
}

// Builds JSON from a component's Describe calls; arrays nest through a stack.
class JsonFieldSink final : public FieldSink {
 public:
  explicit JsonFieldSink(json& fields) : fields_(fields) {}
  void Key(std::string_view name) override { key_ = std::string(name); }
  void Null() override { Put(nullptr); }
  void Bool(bool v) override { Put(v); }
  void Int(int64_t v) override { Put(v); }
  void Number(double v) override { Put(v); }
  void String(std::string_view v) override { Put(std::string(v)); }
  void Vector(const Vec3& v) override { Put(json::array({v.x, v.y, v.z})); }
  void Rotation(const Quat& q) override { Put(json::array({q.x, q.y, q.z, q.w})); }
  void Reference(const Object* target) override {
    if (target) {
      Put(PathOf(target));
    } else {
      Put(nullptr);
    }
  }
  void BeginArray() override { arrays_.push_back(json::array()); }
  void EndArray() override {
    // The array leaves the stack before Put runs, so it lands in the enclosing array, or under the
    // key when it was the outermost. Key("a"), BeginArray, BeginArray, Int(1), EndArray, Int(2),
    // EndArray gives "a": [[1], 2].
    json finished = std::move(arrays_.back());
    arrays_.pop_back();
    Put(std::move(finished));
  }

 private:
  void Put(json value) {
    if (!arrays_.empty()) {
      arrays_.back().push_back(std::move(value));
    } else {
      // key_ stays set after a value, so a second value without a new Key replaces the first.
      fields_[key_] = std::move(value);
    }
  }
  json& fields_;
  std::string key_;
  std::vector<json> arrays_;
};

json ObjectJson(const SceneObject& object) {
  const Transform& t = object.transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  json components = json::array();
  for (const auto& c : object.components()) {
    json fields = json::object();
    // The sink writes straight into fields, so fields may be moved from only after Describe
    // returns.
    JsonFieldSink sink(fields);
    c->Describe(sink);
    components.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", std::move(fields)}});
  }
  json children = json::array();
  for (const Transform* child : t.children()) children.push_back(ObjectJson(child->gameObject()));
  return {{"name", object.name()},
          {"path", object.Path()},
          {"tag", object.tag()},
          {"layer", object.layer()},
          {"activeSelf", object.activeSelf()},
          {"activeInHierarchy", object.activeInHierarchy()},
          {"position", {p.x, p.y, p.z}},
          {"rotation", {q.x, q.y, q.z, q.w}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

}  // namespace

std::string SceneStateJson(const Scene& scene) {
  json objects = json::array();
  for (const SceneObject* root : scene.Roots()) objects.push_back(ObjectJson(*root));
  json pending = json::array();
  for (const PendingCall& call : scene.pendingCalls()) {
    // Calls whose owner reference yields null are left out.
    if (const Component* owner = call.owner.Get()) {
      pending.push_back({{"method", call.methodName}, {"dueTime", call.dueTime},
                         {"owner", owner->gameObject().Path()}, {"type", owner->TypeName()}});
    }
  }
  json dump = {{"scene", scene.name()},
               {"gameTime", Time::GameTime()},
               {"timeScale", Time::TimeScale()},
               {"fixedDeltaTime", Time::FixedDeltaTime()},
               {"objects", std::move(objects)},
               {"pendingCalls", std::move(pending)}};
  // Names and texts come from the scene and the store: bytes that are not UTF-8 become U+FFFD.
  return dump.dump(1, ' ', false, json::error_handler_t::replace);
}

bool WriteSceneState(const Scene& scene, const std::filesystem::path& file) {
  std::ofstream out(file);
  if (!out) return false;
  out << SceneStateJson(scene) << '\n';
  // Closing flushes the buffer, so a write error such as a full disk shows up before fail() is
  // read.
  out.close();
  return !out.fail();
}

}  // namespace host
