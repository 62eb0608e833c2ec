/*
 * Pins down text entry in two layers. The parameterised rules call the static string helpers of
 * InputField directly, with no scene, while the fixture tests drive a live field through the
 * global Input with taps, typed text and keys. Each helper posts its input and then runs a frame,
 * so the field has reacted by the time a test reads it. Text, focus and placeholder are checked,
 * along with the on and off calls recorded from TextInput.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "host/ui/input_field.h"
#include "host/ui/text.h"
#include "host/ui/text_input.h"
#include "ui_fixture.h"

namespace host {
namespace {

struct TypingCase {
  const char* name;
  const char* before;
  const char* typed;
  int limit;
  const char* after;
};

// Test names show the case, not its bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingRuleTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingRuleTest, AppendsWholeCharactersWithinTheLimit) {
  const TypingCase& c = GetParam();
  EXPECT_EQ(InputField::AppendWithinLimit(c.before, c.typed, c.limit), c.after);
}

// The limit counts characters and 0 means no limit: with limit 3, "h\xC3\xA9llo" keeps h, the
// two-byte letter and l, which is four bytes. In the last case the first \b takes both bytes of
// the accented letter, the second takes the n, and only the typed o is left.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypingRuleTest,
    ::testing::Values(TypingCase{"LimitCountsCharactersNotBytes", "", "h\xC3\xA9llo", 3, "h\xC3\xA9l"},
                      TypingCase{"NoLimit", "ab", "cdef", 0, "abcdef"},
                      TypingCase{"FullFieldTakesNothing", "abc", "d", 3, "abc"},
                      TypingCase{"FourByteCharacterFitsAsOne", "a", "\xF0\x9F\x8F\x81z", 2, "a\xF0\x9F\x8F\x81"},
                      TypingCase{"MalformedBytesDropped", "", "a\x80\xC3z", 0, "az"},
                      TypingCase{"TruncatedSequenceDropped", "", "ok\xE2\x82", 0, "ok"},
                      TypingCase{"ControlCharactersDropped", "", "a\nb\tc", 0, "abc"},
                      TypingCase{"BackspaceCharacterRemovesOne", "n\xC3\xA9", "\b\bo", 0, "o"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RemoveLastCharacter, RemovesAWholeCharacter) {
  EXPECT_EQ(InputField::RemoveLastCharacter("h\xC3\xA9"), "h");
  EXPECT_EQ(InputField::RemoveLastCharacter("a\xF0\x9F\x8F\x81"), "a");
  EXPECT_EQ(InputField::RemoveLastCharacter("ab"), "a");
  EXPECT_EQ(InputField::RemoveLastCharacter(""), "");
  EXPECT_EQ(InputField::RemoveLastCharacter("a\xA9"), "a");  // a stray byte goes on its own
}

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    TextInput::SetHandler([this](bool active) { textInputCalls.push_back(active); });
  }
  // The handler captures this fixture, so the reset has to come while textInputCalls still exists.
  ~InputFieldTest() override { TextInput::Reset(); }

  void Type(const std::string& text) {
    Input::TypeText(text);
    host.Frames(1);
  }
  void PressBackspace() {
    Input::TapKey(Key::Backspace);
    host.Frames(1);
  }

  std::vector<bool> textInputCalls;
  // Centred on a 1280 x 720 canvas, the field spans 440 to 840 by 330 to 390, so a tap at (640,
  // 360) hits it and one at (50, 50) misses. The final 3 is the character limit.
  InputField& field = MakeInputField(scene, canvas, "Name", {0.5f, 0.5f}, {0, 0}, {400, 60}, "Your name", 3);
};

TEST_F(InputFieldTest, TypingGoesInOnlyOnceATapHasFocusedTheField) {
  Type("ab");
  EXPECT_EQ(field.text, "");
  Tap({640, 360});
  EXPECT_TRUE(field.isFocused());
  Type("h\xC3\xA9llo");
  EXPECT_EQ(field.text, "h\xC3\xA9l");
  EXPECT_EQ(field.textComponent->text, "h\xC3\xA9l");
}

TEST_F(InputFieldTest, BackspaceRemovesBothBytesOfAnAccentedLetter) {
  field.ActivateInputField();
  Type("h\xC3\xA9");
  PressBackspace();
  EXPECT_EQ(field.text, "h");
  PressBackspace();
  // One press more than there are characters: on an empty field it must do nothing.
  PressBackspace();
  EXPECT_EQ(field.text, "");
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheFieldIsEmpty) {
  host.Frames(1);
  EXPECT_TRUE(field.placeholder->gameObject().activeSelf());
  field.ActivateInputField();
  Type("x");
  EXPECT_FALSE(field.placeholder->gameObject().activeSelf());
}

TEST_F(InputFieldTest, ATapElsewhereOrReturnEndsTheEditAndStopsTextInput) {
  Tap({640, 360});
  Tap({50, 50});
  EXPECT_FALSE(field.isFocused());
  Tap({640, 360});
  Input::TapKey(Key::Return);
  host.Frames(1);
  EXPECT_FALSE(field.isFocused());
  // Typing after the edit has ended must not reach the field, even though it was focused twice
  // before.
  Type("zz");
  EXPECT_EQ(field.text, "");
  EXPECT_EQ(textInputCalls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeFocused) {
  field.interactable = false;
  Tap({640, 360});
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(textInputCalls.empty());
}

}  // namespace
}  // namespace host
