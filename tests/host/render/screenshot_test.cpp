/*
 * Runs the engine on an offscreen backend and checks when screenshots are written and how large
 * they are. A start-up option takes one at a set time, while a script command takes one at the
 * next frame. With no renderer open the command is skipped with a log line. Each test opens the
 * backend with its own options and then ticks the engine by the backend's frame time, so simulated
 * time decides, not the clock. Tests that need OpenGL skip themselves when no context can be made.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "host/automation/script.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/platform/graphical_backends.h"
#include "host/platform/offscreen_backend.h"
#include "host/render/camera.h"
#include "host/render/screenshots.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace {

// Reads only the image header, which is enough for the size. A missing file or an unknown format
// gives false.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
  int channels = 0;
  return stbi_info(file.string().c_str(), &width, &height, &channels) == 1;
}

class OffscreenScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Screenshots::Reset();
    scene_.CreateObject("Camera").AddComponent<host::Camera>();
  }
  // The module is taken out of the engine before the backend closes. This matters because backend_
  // is declared after engine_ and so is destroyed first.
  void TearDown() override {
    if (opened_) {
      engine_.engine().RemoveModule(backend_);
      backend_.Close();
    }
    host::Screenshots::Reset();
  }
  bool Open(host::AppOptions options) {
    opened_ = backend_.Open(options);
    if (opened_) engine_.engine().AddModule(backend_);
    return opened_;
  }
  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient of 23.9999 gives 24 frames
    // rather than 23.
    const int frames = static_cast<int>(seconds / host::OffscreenBackend::kFrameSeconds + 0.5f);
    for (int i = 0; i < frames; ++i) engine_.engine().Tick(backend_.NextFrameSeconds());
  }

  testing_support::TempFolder folder_{"shots"};
  testing_support::TestEngine engine_;
  // Initialised from engine_, so it has to stay declared below it.
  host::Scene& scene_ = engine_.Load("shot");
  host::OffscreenBackend backend_;
  bool opened_ = false;
};

TEST_F(OffscreenScreenshot, OptionWritesAPngOfTheFrameSizeAtItsTime) {
  host::AppOptions options;
  options.width = 200;
  options.height = 120;
  // The test does not create the folder "sub", so writing the screenshot has to.
  options.screenshot = folder_.path() / "sub" / "at.png";
  options.screenshotAt = 0.5;
  if (!Open(options)) GTEST_SKIP() << "no OpenGL context here";
  RunSeconds(0.4f);
  EXPECT_FALSE(std::filesystem::exists(*options.screenshot)) << "not before its time";
  // Brings the run to 0.6 s, past the requested 0.5 s; the first stretch stopped at 0.4 s.
  RunSeconds(0.2f);
  int width = 0, height = 0;
  ASSERT_TRUE(PngSize(*options.screenshot, width, height));
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 120);
  EXPECT_EQ(host::Screenshots::written(), 1u);
  RunSeconds(0.5f);
  EXPECT_EQ(host::Screenshots::written(), 1u) << "taken once, then the run goes on";
}

TEST_F(OffscreenScreenshot, ScriptCommandWaitsForTheNextFrame) {
  host::RegisterGraphicalBackends();
  host::AppOptions options;
  options.width = 160;
  options.height = 128;
  if (!Open(options)) GTEST_SKIP() << "no OpenGL context here";
  const host::ScriptCommands::Entry* command = host::ScriptCommands::Find("screenshot");
  ASSERT_NE(command, nullptr);
  host::ScriptLine line;
  line.command = "screenshot";
  line.args = {(folder_.path() / "script.png").string()};
  // The handler only asks for the picture. The script is held by waitUntil, which stays false
  // until a frame has been drawn.
  host::CommandOutcome outcome = command->handler(line);
  ASSERT_TRUE(outcome.error.empty());
  ASSERT_TRUE(outcome.waitUntil);
  EXPECT_FALSE(outcome.waitUntil());
  RunSeconds(1.0f / 60.0f);
  EXPECT_TRUE(outcome.waitUntil());
  int width = 0, height = 0;
  ASSERT_TRUE(PngSize(folder_.path() / "script.png", width, height));
  EXPECT_EQ(width, 160);
  EXPECT_EQ(height, 128);
}

TEST(HeadlessScreenshot, ScriptCommandIsSkippedWithALogLine) {
  host::Screenshots::Reset();
  // Turns off the echo only; the buffer still records the line that is looked up below.
  host::LogBuffer::SetEcho(false);
  host::RegisterGraphicalBackends();
  host::ScriptLine line;
  line.command = "screenshot";
  line.args = {"never.png"};
  const host::CommandOutcome outcome = host::ScriptCommands::Find("screenshot")->handler(line);
  EXPECT_TRUE(outcome.error.empty());
  // An empty waitUntil lets a script carry on at once; a condition here would never come true
  // without frames.
  EXPECT_FALSE(outcome.waitUntil);
  EXPECT_TRUE(host::LogBuffer::Contains("screenshot never.png skipped"));
  EXPECT_FALSE(std::filesystem::exists("never.png"));
}

}  // namespace
