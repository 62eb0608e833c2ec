/*
 * Implements a script check of one component field. ExpectField finds the object in the current
 * scene and the component by type name, then has the component describe itself into a
 * FieldCapture, which keeps only the wanted field as text and, where possible, as a number. The
 * comparison is numeric when both sides are numbers and textual otherwise. Each step that fails
 * returns its own message, so a script shows which part did not match.
 */
#include "host/automation/field_commands.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "host/automation/script.h"
#include "host/core/component.h"
#include "host/core/scene.h"
#include "host/core/scene_manager.h"

namespace host {
namespace {

// The whole text must be a finite number: "42" parses, while "42 m", an empty text and "inf" do
// not and are compared as text.
std::optional<double> AsNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A scene object gives its own path and a component that of its object, so references to two
// components on one object read the same.
std::string PathOf(const Object* target) {
  if (auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
  if (auto* component = dynamic_cast<const Component*>(target)) return component->gameObject().Path();
  return "null";
}

// Captures one top-level field of a component's description as text, and whether it is a number.
class FieldCapture final : public FieldSink {
 public:
  explicit FieldCapture(std::string_view wanted) : wanted_(wanted) {}

  bool found() const { return found_; }
  const std::string& text() const { return text_; }
  std::optional<double> number() const { return number_; }

  void Key(std::string_view name) override {
    // Keys inside an array are ignored, so an element's field cannot be mistaken for a top-level
    // one of the same name.
    if (depth_ == 0) current_ = name == wanted_;
  }
  void Null() override { Put("null"); }
  void Bool(bool value) override { Put(value ? "true" : "false", value ? 1.0 : 0.0); }
  // Keeps the exact digits as text for messages, but compares as a double.
  void Int(int64_t value) override { Put(std::to_string(value), static_cast<double>(value)); }
  void Number(double value) override { Put(fmt::format("{}", value), value); }
  void String(std::string_view value) override { Put(std::string(value), AsNumber(value)); }
  void Vector(const Vec3& v) override { Put(fmt::format("[{}, {}, {}]", v.x, v.y, v.z)); }
  void Rotation(const Quat& q) override { Put(fmt::format("[{}, {}, {}, {}]", q.x, q.y, q.z, q.w)); }
  void Reference(const Object* target) override { Put(target ? PathOf(target) : "null"); }
  void BeginArray() override {
    // Must come before the depth rises, since Put ignores everything inside an array.
    Put("[array]");  // arrays are told apart, not compared element by element
    ++depth_;
  }
  void EndArray() override { --depth_; }

 private:
  void Put(std::string text, std::optional<double> number = std::nullopt) {
    // Takes only the first value that follows the wanted key at top level.
    if (depth_ != 0 || !current_ || found_) return;
    found_ = true;
    text_ = std::move(text);
    number_ = number;
  }
  std::string wanted_;
  bool current_ = false;
  bool found_ = false;
  int depth_ = 0;
  std::string text_;
  std::optional<double> number_;
};

std::optional<bool> Compare(double found, const std::string& op, double wanted) {
  if (op == "==") return found == wanted;
  if (op == "!=") return found != wanted;
  if (op == ">") return found > wanted;
  if (op == "<") return found < wanted;
  if (op == ">=") return found >= wanted;
  if (op == "<=") return found <= wanted;
  // An unknown operator gives no answer rather than false, so the caller can report it differently
  // from a failed check.
  return std::nullopt;
}

const Component* FindComponent(const SceneObject& object, std::string_view type) {
  // With several components of one type, the first in the object's list is the one checked.
  for (const auto& component : object.components()) {
    if (type == component->TypeName()) return component.get();
  }
  return nullptr;
}

CommandOutcome ExpectField(const ScriptLine& line) {
  const std::string &path = line.args[0], &type = line.args[1], &field = line.args[2], &op = line.args[3],
                    &value = line.args[4];
  Scene* scene = SceneManager::Current().current();
  if (!scene) return CommandOutcome::Fail("no scene is loaded");
  const SceneObject* object = scene->FindByPath(path);
  if (!object) return CommandOutcome::Fail(fmt::format("no object at path '{}'", path));
  const Component* component = FindComponent(*object, type);
  if (!component) return CommandOutcome::Fail(fmt::format("'{}' has no {}", path, type));
  FieldCapture capture(field);
  component->Describe(capture);
  if (!capture.found()) return CommandOutcome::Fail(fmt::format("{} on '{}' describes no field '{}'", type, path, field));

  const auto wanted = AsNumber(value);
  std::optional<bool> holds;
  if (capture.number() && wanted) {
    holds = Compare(*capture.number(), op, *wanted);
  } else if (op == "==" || op == "!=") {
    // Equal texts must go with == and different texts with !=. For found "null" and wanted "Car"
    // under !=, both sides are false, so the check holds.
    holds = (capture.text() == value) == (op == "==");
  }
  // Empty here means an unknown operator, or an ordering operator where one side is not a number.
  if (!holds) return CommandOutcome::Fail(fmt::format("cannot compare '{}' {} '{}'", capture.text(), op, value));
  if (!*holds) {
    return CommandOutcome::Fail(
        fmt::format("expected {} {} of '{}' {} {}, found {}", type, field, path, op, value, capture.text()));
  }
  return CommandOutcome::Done();
}

}  // namespace

void RegisterFieldCommands() {
  // The 5 matches the arguments ExpectField reads by index, so change the two together.
  ScriptCommands::Register("expect-field", 5, "expect-field PATH COMPONENT FIELD OP VALUE", ExpectField);
}

}  // namespace host
