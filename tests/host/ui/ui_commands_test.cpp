/*
 * Tests the script commands that press buttons, type, check labels and count log lines, together
 * with the ClickAtPath function. Most tests hand a short script to Run, which parses it, plugs a
 * runner into the engine and pumps frames until it finishes. The outcome is read from the runner's
 * failure flag, the button's click count, the label and the shared LogBuffer. The fixture supplies
 * one button whose action changes one label, so a click that got through is visible in two ways.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "host/ads/ad_commands.h"
#include "host/ads/house_ad_service.h"
#include "host/automation/script_runner.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/core/time.h"
#include "host/input/input_commands.h"
#include "host/ui/button.h"
#include "host/ui/input_field.h"
#include "host/ui/text.h"
#include "host/ui/ui_commands.h"
#include "ui_fixture.h"

namespace host {
namespace {

class UiCommandsTest : public UiFixture {
 protected:
  UiCommandsTest() {
    ScriptRunner::RegisterCoreCommands();
    RegisterUiCommands();
    RegisterAdCommands();
    RegisterInputCommands();
    SceneObject& menu = MakeElement(scene, canvas, "Mode Panel");
    play = &MakeButton(scene, menu, "Play", {0.5f, 0.5f}, {0, 0}, {200, 80}, "PLAY");
    // The listener reads label when the click happens, so it may be added before label is assigned
    // on the next line.
    play->onClick.AddListener([this] { label->text = "Loading"; });
    label = &MakeText(scene, canvas, "Status", {0.5f, 1}, {0, -40}, {400, 60}, "Ready");
  }

  // Runs a script to its end (or its failure) and returns whether it failed.
  bool Run(const std::string& text) {
    ParsedScript parsed = ParseScript(text);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    ScriptRunner runner(std::move(parsed), {}, false);
    host.engine().AddModule(runner);
    // The frame cap keeps a script that never finishes from hanging the test.
    for (int frame = 0; frame < 200 && !runner.finished(); ++frame) host.Frames(1);
    // The runner is a local that the engine only refers to, so it must be taken out before it goes
    // out of scope.
    host.engine().RemoveModule(runner);
    return runner.failed();
  }

  Button* play = nullptr;
  Text* label = nullptr;
};

TEST_F(UiCommandsTest, AScriptClicksAButtonAndItsActionRuns) {
  EXPECT_FALSE(Run("expect-text Canvas/Status Ready\n"
                   "click \"Canvas/Mode Panel/Play\"\n"
                   "expect-text Canvas/Status Loading\n"));
  EXPECT_EQ(play->clickCount(), 1);
}

TEST_F(UiCommandsTest, ExpectTextComparesTheRestOfTheLine) {
  label->text = "Total Cash : 120";
  EXPECT_FALSE(Run("expect-text Canvas/Status Total Cash : 120\n"));
  // "Total Cash : 12" is a prefix of the label's text, so this fails only if the whole text is
  // compared.
  EXPECT_TRUE(Run("expect-text Canvas/Status Total Cash : 12\n"));
  EXPECT_TRUE(LogBuffer::Contains("found 'Total Cash : 120'"));
}

// One way to make the button unpressable, paired with a fragment the refusal message must contain.
// The spoil function runs after the fixture has built the button and before any click.
struct RefusedClick {
  const char* name;
  void (*spoil)(Button&);
  const char* message;
};

// Test names show the case, not its bytes.
void PrintTo(const RefusedClick& c, std::ostream* os) { *os << c.name; }

class RefusedClickTest : public UiCommandsTest, public ::testing::WithParamInterface<RefusedClick> {};

// The same refusal is seen three ways: as the string ClickAtPath returns, as a failed click
// command, and as a try-click that lets the script go on. None of them may run the button's
// action, which the last two checks confirm.
TEST_P(RefusedClickTest, FailsWithAClearMessageAndRunsNothing) {
  GetParam().spoil(*play);
  EXPECT_EQ(ClickAtPath(scene, "Canvas/Mode Panel/Play").find(GetParam().message) != std::string::npos, true)
      << ClickAtPath(scene, "Canvas/Mode Panel/Play");
  EXPECT_TRUE(Run("click \"Canvas/Mode Panel/Play\"\n"));
  // try-click goes on past the refusal, and the log says why nothing happened.
  LogBuffer::Clear();
  // The second command proves that no line for a completed click was logged; the refusal has its
  // own wording, checked below.
  EXPECT_FALSE(Run("try-click \"Canvas/Mode Panel/Play\"\n"
                   "expect-log-count 0 UI: click \"Canvas/Mode Panel/Play\"\n"));
  EXPECT_TRUE(LogBuffer::Contains("UI: click refused: ")) << GetParam().name;
  EXPECT_TRUE(LogBuffer::Contains(GetParam().message)) << GetParam().name;
  EXPECT_EQ(play->clickCount(), 0);
  EXPECT_EQ(label->text, "Ready");
}

// PanelHidden leaves the button itself active and hides its parent, which must be refused just
// like a hidden button.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RefusedClickTest,
    ::testing::Values(RefusedClick{"NotInteractable", [](Button& b) { b.interactable = false; }, "not interactable"},
                      RefusedClick{"Disabled", [](Button& b) { b.SetEnabled(false); }, "disabled"},
                      RefusedClick{"Hidden", [](Button& b) { b.gameObject().SetActive(false); }, "hidden"},
                      RefusedClick{"PanelHidden",
                                   [](Button& b) { b.transform().parent()->gameObject().SetActive(false); },
                                   "hidden"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(UiCommandsTest, MissingObjectsAndObjectsWithoutAButtonAreNamed) {
  EXPECT_EQ(ClickAtPath(scene, "Canvas/Nope"), "no object at path 'Canvas/Nope'");
  EXPECT_EQ(ClickAtPath(scene, "Canvas/Status"), "'Canvas/Status' has no button");
}

// Being lenient covers only buttons that exist but cannot be pressed; a path that leads nowhere
// still fails the script.
TEST_F(UiCommandsTest, TryClickPressesAPressableButtonAndStillFailsOnAWrongPath) {
  EXPECT_FALSE(Run("try-click \"Canvas/Mode Panel/Play\"\n"));
  EXPECT_EQ(play->clickCount(), 1);
  EXPECT_TRUE(Run("try-click Canvas/Nope\n"));
  EXPECT_TRUE(LogBuffer::Contains("no object at path 'Canvas/Nope'"));
}

TEST_F(UiCommandsTest, ExpectLogCountCountsWholeLines) {
  LogBuffer::Clear();
  Log("Scene 'Level1' loaded");
  Log("Scene 'Level1' loaded");
  Log("Scene 'Level1' loaded twice");  // another line, not counted
  EXPECT_FALSE(Run("expect-log-count 2 Scene 'Level1' loaded\n"));
  // Quotes around the line are optional and do not become part of what is compared.
  EXPECT_FALSE(Run("expect-log-count 2 \"Scene 'Level1' loaded\"\n"));
  EXPECT_TRUE(Run("expect-log-count 1 Scene 'Level1' loaded\n"));
  EXPECT_TRUE(LogBuffer::Contains("expected 1 log lines reading 'Scene 'Level1' loaded', found 2"));
  // A count that is not a number, a negative count and a missing line must each fail the script.
  for (const char* bad : {"expect-log-count two Scene\n", "expect-log-count -1 Scene\n", "expect-log-count 1\n"}) {
    EXPECT_TRUE(Run(bad)) << bad;
  }
  EXPECT_TRUE(LogBuffer::Contains("usage: expect-log-count N LINE"));
}

TEST_F(UiCommandsTest, ClickingAnInputFieldFocusesItForTyping) {
  InputField& name = MakeInputField(scene, canvas, "Name", {0.5f, 0.5f}, {0, -200}, {300, 60}, "Name");
  // The click gives the field focus, the type command passes the rest of its line, space included,
  // and the wait leaves frames for the field to take the text in.
  EXPECT_FALSE(Run("click Canvas/Name\n"
                   "type Dusty Rider\n"
                   "wait 0.1\n"));
  EXPECT_EQ(name.text, "Dusty Rider");
}

TEST_F(UiCommandsTest, AFullScreenAdBlocksClicksUntilCloseAdHasClosedIt) {
  HouseAdService ads;
  // Locals are destroyed in reverse order, so this registration goes before the ads object it
  // points to.
  ScopedService<AdService> provided(&ads);
  ads.Initialize();
  // The ad needs its load delay to pass before it can be shown.
  host.Seconds(static_cast<float>(HouseAdService::kLoadDelaySeconds));
  ads.ShowInterstitial();
  EXPECT_NE(ClickAtPath(scene, "Canvas/Mode Panel/Play").find("close-ad"), std::string::npos);
  const double shownAt = Time::UnscaledTime();
  // The script's click succeeds only if close-ad holds the script until the ad is gone; otherwise
  // it would be refused like the direct click above.
  EXPECT_FALSE(Run("close-ad\n"
                   "click \"Canvas/Mode Panel/Play\"\n"));
  // The small tolerance absorbs rounding in the summed frame times.
  EXPECT_GE(Time::UnscaledTime() - shownAt, HouseAdService::kCloseDelaySeconds - 1e-6);
  EXPECT_FALSE(ads.IsInterstitialShown());
  EXPECT_EQ(play->clickCount(), 1);
}

}  // namespace
}  // namespace host
