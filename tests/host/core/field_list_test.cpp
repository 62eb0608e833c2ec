// A component's one field list drives its Describe: the names in the list's order, a base
// class's fields first, readings written like members, through the same value writers.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/component.h"
#include "host/core/field_sink.h"

namespace {

// Writes what it is handed as one line of text per call, so a test sees order and types.
class TraceSink final : public host::FieldSink {
 public:
  std::vector<std::string> trace;
  void Key(std::string_view name) override { trace.push_back("key " + std::string(name)); }
  void Null() override { trace.push_back("null"); }
  void Bool(bool value) override { trace.push_back(value ? "bool true" : "bool false"); }
  void Int(int64_t value) override { trace.push_back("int " + std::to_string(value)); }
  void Number(double value) override { trace.push_back("number " + std::to_string(value)); }
  void String(std::string_view value) override { trace.push_back("string " + std::string(value)); }
  void Vector(const host::Vec3& v) override {
    trace.push_back("vector " + std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z));
  }
  void Rotation(const host::Quat&) override { trace.push_back("rotation"); }
  void Reference(const host::Object* target) override { trace.push_back(target ? "reference" : "reference null"); }
  void BeginArray() override { trace.push_back("["); }
  void EndArray() override { trace.push_back("]"); }
};

class Gauge : public host::Component {
  DL_COMPONENT(Gauge)
 public:
  int needle = 3;
  void Describe(host::FieldSink& out) const override { host::DescribeFields(*this, out); }
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    visit("needle", self.needle);
  }
};

class SpeedGauge final : public Gauge {
  DL_COMPONENT(SpeedGauge)
 public:
  float scale = 0.5f;
  host::Vec2 face{2.0f, 4.0f};
  bool lit = true;
  float Reading() const { return scale * static_cast<float>(needle); }
  void Describe(host::FieldSink& out) const override { host::DescribeFields(*this, out); }
  template <class Self, class Visit>
  static void ForEachField(Self& self, Visit&& visit) {
    Gauge::ForEachField(self, visit);
    visit("scale", self.scale);
    visit("face", self.face);
    visit("reading", self.Reading());
    visit("lit", self.lit);
  }
};

TEST(FieldListTest, DescribeWritesTheListInOrderBaseFirstWithReadings) {
  SpeedGauge gauge;
  gauge.needle = 4;
  TraceSink out;
  gauge.Describe(out);
  const std::vector<std::string> expected{"key needle", "int 4",          "key scale",       "number 0.500000",
                                          "key face",   "[",              "number 2.000000", "number 4.000000",
                                          "]",          "key reading",    "number 2.000000", "key lit",
                                          "bool true"};
  EXPECT_EQ(out.trace, expected);
}

TEST(FieldListTest, AVisitorSeesTheSameNamesAndLiveValues) {
  SpeedGauge gauge;
  gauge.scale = 2.0f;
  std::vector<std::string> names;
  double reading = 0.0;
  SpeedGauge::ForEachField(gauge, [&](std::string_view name, const auto& value) {
    names.emplace_back(name);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, float>) {
      if (name == "reading") reading = value;
    }
  });
  EXPECT_EQ(names, (std::vector<std::string>{"needle", "scale", "face", "reading", "lit"}));
  EXPECT_EQ(reading, 6.0);
}

}  // namespace
