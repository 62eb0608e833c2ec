/*
 * Runs expect-field script lines against a component with known values and checks which hold and
 * what the errors say. The fixture registers the commands and builds a Gauge below "Player Bike";
 * Run then parses a line, calls its command's handler and hands back the error text, where empty
 * means success. A table of cases covers the comparison operators, and single tests cover failed
 * lookups, values without an order and lines the parser rejects.
 */
#include "host/automation/field_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/automation/script.h"
#include "host/core/log.h"
#include "support/test_engine.h"

namespace host {
namespace {

// A component with one field of every kind a description can hold.
class Gauge final : public Component {
  DL_COMPONENT(Gauge)
 public:
  float speed = 12.5f;
  int gear = 3;
  bool running = true;
  // Text that reads as a number, so it can be ordered: "label > 40" holds, while the same operator
  // on name is an error.
  std::string label = "42";
  std::string name = "Dodge";
  Ref<SceneObject> owner;
  std::vector<float> history{1, 2, 3};

  // Script lines find a field by the string passed here, so changing one breaks the lines that use
  // it.
  void Describe(FieldSink& out) const override {
    out.Field("speed", speed);
    out.Field("gear", gear);
    out.Field("running", running);
    out.Field("label", label);
    out.Field("name", name);
    out.Field("owner", owner);
    out.Field("history", history);
  }
};

class FieldCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before any Run, which uses the result of ScriptCommands::Find without a null
    // check.
    RegisterFieldCommands();
    host.Load("Fields", [this](Scene& scene) {
      // The space in the name makes the script lines quote the path, so quoting is tested along
      // with the lookup.
      SceneObject& root = scene.CreateObject("Player Bike");
      gauge = &scene.CreateObject("Gauge", &root.transform()).AddComponent<Gauge>();
      gauge->owner = &root;
    });
  }
  // The command's error for one script line; empty when the expectation holds.
  static std::string Run(const std::string& text) {
    const ParsedScript script = ParseScript(text);
    EXPECT_TRUE(script.error.empty()) << script.error;
    // Keeps front() off an empty list. The text returned is not empty, so a script without lines
    // counts as a failure and not as an expectation that holds.
    if (script.lines.empty()) return "no line";
    const ScriptLine& line = script.lines.front();
    return ScriptCommands::Find(line.command)->handler(line).error;
  }

  testing_support::TestEngine host;
  Gauge* gauge = nullptr;
};

struct Expectation {
  const char* line;
  bool holds;
};

void PrintTo(const Expectation& e, std::ostream* os) { *os << e.line; }

// FieldCommandsTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FieldComparisonTest : public FieldCommandsTest, public ::testing::WithParamInterface<Expectation> {};

TEST_P(FieldComparisonTest, ComparesTheDescribedValue) {
  const std::string error = Run(std::string("expect-field \"Player Bike/Gauge\" Gauge ") + GetParam().line);
  // Works both ways: "speed >= 12.5" must give no error and "speed > 12.5" must give one. Here any
  // error satisfies a false case; its wording is checked in the test below.
  EXPECT_EQ(error.empty(), GetParam().holds) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FieldComparisonTest,
    ::testing::Values(Expectation{"speed > 0", true}, Expectation{"speed > 12.5", false},
                      Expectation{"speed >= 12.5", true}, Expectation{"speed < 13", true},
                      Expectation{"speed <= 12", false}, Expectation{"speed == 12.5", true},
                      Expectation{"speed != 12.5", false}, Expectation{"gear == 3", true},
                      Expectation{"running == 1", true}, Expectation{"running == true", true},
                      Expectation{"running != false", true}, Expectation{"label > 40", true},  // a numeric label
                      Expectation{"name == Dodge", true}, Expectation{"name != Dodge", false},
                      Expectation{"owner == \"Player Bike\"", true}, Expectation{"owner == null", false}));

TEST_F(FieldCommandsTest, TheFailureNamesWhatWasFound) {
  const std::string error = Run("expect-field \"Player Bike/Gauge\" Gauge speed > 100");
  EXPECT_NE(error.find("found 12.5"), std::string::npos) << error;
}

TEST_F(FieldCommandsTest, MissingObjectsComponentsAndFieldsAreClearErrors) {
  // The three lines fail one step later each time: at the object, then the component, then the
  // field.
  EXPECT_NE(Run("expect-field Nowhere Gauge speed > 0").find("no object at path 'Nowhere'"), std::string::npos);
  EXPECT_NE(Run("expect-field \"Player Bike\" Gauge speed > 0").find("has no Gauge"), std::string::npos);
  EXPECT_NE(Run("expect-field \"Player Bike/Gauge\" Gauge rpm > 0").find("no field 'rpm'"), std::string::npos);
}

TEST_F(FieldCommandsTest, TextsAndArraysOnlyCompareForEquality) {
  EXPECT_NE(Run("expect-field \"Player Bike/Gauge\" Gauge name > Alex").find("cannot compare"), std::string::npos);
  // An unknown operator gets the same error as an ordering of texts, even though speed is a
  // number.
  EXPECT_NE(Run("expect-field \"Player Bike/Gauge\" Gauge speed ~ 3").find("cannot compare"), std::string::npos);
  // The field holds 1, 2, 3 but compares as the text [array], not by its elements.
  EXPECT_TRUE(Run("expect-field \"Player Bike/Gauge\" Gauge history == [array]").empty());
}

TEST_F(FieldCommandsTest, AWrongNumberOfArgumentsIsASyntaxError) {
  // Four arguments where the other lines have five, as the object path is left out. The parser
  // itself reports this, so the test calls ParseScript directly: Run expects text that parses.
  EXPECT_FALSE(ParseScript("expect-field Gauge speed > 0\n").error.empty());
}

}  // namespace
}  // namespace host
