// The dust drawn only out to each puff's reach is the dust drawn whole, in both frame formats:
// the pixels left out are ones a blend would have left as they were. And the reach does leave
// pixels out.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "host/core/scene.h"
#include "host/render/camera.h"
#include "host/render/gl/gl_particle_pass.h"
#include "host/render/gl/gl_render_target.h"
#include "host/render/particle_system.h"
#include "host/render/puff_reach.h"
#include "host/render/scene_lighting.h"
#include "host/render/view.h"

namespace {

// The largest difference between the colour channels of two pixels as read back, in steps.
int LargestChannelStep(uint32_t a, uint32_t b, bool tenBits) {
  const int bits = tenBits ? 10 : 8, mask = (1 << bits) - 1;
  int worst = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = channel * bits;
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & mask) - static_cast<int>((b >> shift) & mask)));
  }
  return worst;
}

struct FormatCase {
  std::string name;
  bool precise;
};

class DustReach : public render_test::GlTest, public ::testing::WithParamInterface<FormatCase> {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    host::Scene& scene = engine_.Load("dust reach");
    camera_ = &scene.CreateObject("Camera").AddComponent<host::Camera>();  // at the origin, along +z
    host::SceneObject& emitter = scene.CreateObject("Dust");
    emitter.transform().SetPosition({0, 0, 8});
    dust_ = &emitter.AddComponent<host::ParticleSystem>();
    dust_->playOnAwake = false;
    dust_->startSpeed = 1.5f;
    dust_->coneAngle = 80;
    dust_->shapeRadius = 5;
    dust_->startSize = 2.5f;
    dust_->endSizeScale = 2.2f;
    dust_->startLifetime = 4;
    dust_->startColor = {0.78f, 0.70f, 0.56f, 0.45f};
    // Puffs of every age, from fading in to nearly gone: the oldest are the biggest and faintest.
    for (int i = 0; i < 13; ++i) {
      dust_->Emit(6);
      dust_->Simulate(0.3f);
    }
    ASSERT_GT(dust_->particleCount(), 60);
    std::string error;
    ASSERT_TRUE(pass_.Init(error)) << error;
  }

  struct Drawn {
    std::vector<uint32_t> pixels;
    GLuint samples = 0;  // pixels the dust's draw touched
  };
  // The dust over columns of black, white, grey and the dust's own colour, in one frame format.
  Drawn Draw(GLenum format, float unseenWeight) {
    host::GlRenderTarget target;
    EXPECT_TRUE(target.Prepare(kWidth, kHeight, 0, format));
    target.BindForDrawing();
    const float columns[4][3] = {{0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0.88f, 0.84f, 0.75f}};
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < 4; ++i) {
      glScissor(i * kWidth / 4, 0, kWidth / 4, kHeight);
      glClearColor(columns[i][0], columns[i][1], columns[i][2], 1.0f);
      glClearDepthf(1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    const host::View view = host::MakeView(*camera_, kWidth, kHeight);
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    pass_.Draw({dust_}, view, host::SceneLighting{}, {view.viewport}, unseenWeight);
    glEndQuery(GL_SAMPLES_PASSED);
    Drawn drawn;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn.samples);
    glDeleteQueries(1, &query);
    drawn.pixels.resize(static_cast<size_t>(kWidth) * kHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawingFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, format == GL_RGB10_A2 ? GL_UNSIGNED_INT_2_10_10_10_REV : GL_UNSIGNED_BYTE,
                 drawn.pixels.data());
    return drawn;
  }

  host::Camera* camera_ = nullptr;
  host::ParticleSystem* dust_ = nullptr;
  host::GlParticlePass pass_;
};

TEST_P(DustReach, TheTrimmedDustIsTheWholeDust) {
  const GLenum format = host::FrameColorFormat(GetParam().precise);
  const Drawn whole = Draw(format, 0.0f);
  const Drawn trimmed = Draw(format, host::UnseenBlendWeight(host::FrameColorBits(format)));
  ASSERT_EQ(whole.pixels.size(), trimmed.pixels.size());
  int differ = 0;
  int worstStep = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    if (whole.pixels[i] == trimmed.pixels[i]) continue;
    ++differ;
    worstStep = std::max(worstStep, LargestChannelStep(whole.pixels[i], trimmed.pixels[i], GetParam().precise));
  }
  // Moving a billboard's corners at all re-rounds the interpolation of a few pixels by a step:
  // about one pixel in five thousand here, with the corners moved by a millionth or by the trim.
  // Pixels cut that still showed would differ in hundreds (a threshold twice too high: 456 at 8
  // bits), and by more than a step.
  EXPECT_LE(worstStep, 1) << GetParam().name;
  EXPECT_LE(differ, kWidth * kHeight / 2000) << GetParam().name;
  // The dust covers the frame several times over, and the trim must leave a good part of it out.
  EXPECT_GT(whole.samples, 2u * kWidth * kHeight) << GetParam().name;
  EXPECT_LT(trimmed.samples, whole.samples * 19 / 20) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Formats, DustReach,
                         ::testing::Values(FormatCase{"8 bits", false}, FormatCase{"10 bits", true}),
                         [](const ::testing::TestParamInfo<FormatCase>& param) { return std::to_string(param.index); });

}  // namespace
