// The pacer asks for a hand-over before the draw that would start a new piece: once the draws
// since the last one hold the budget's triangles, never before, and never with no budget.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/flush_pacer.h"

namespace {

struct PacerCase {
  std::string name;
  size_t budget;
  std::vector<size_t> draws;          // triangles of each draw, in order
  std::vector<size_t> handOversBefore;  // the draws a hand-over comes before
};

class FlushPacerTest : public testing::TestWithParam<PacerCase> {};

TEST_P(FlushPacerTest, HandsOverBeforeTheDrawThatStartsAPiece) {
  const PacerCase& c = GetParam();
  host::FlushPacer pacer(c.budget);
  std::vector<size_t> handOvers;
  for (size_t i = 0; i < c.draws.size(); ++i) {
    if (pacer.BeforeDraw(c.draws[i])) handOvers.push_back(i);
  }
  EXPECT_EQ(handOvers, c.handOversBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FlushPacerTest,
    testing::Values(PacerCase{"NoBudgetNeverHandsOver", 0, {50000, 50000, 1, 0}, {}},
                    PacerCase{"FirstDrawNeverHandsOver", 10, {1000}, {}},
                    PacerCase{"SmallDrawsGatherUntilTheBudget", 10, {4, 4, 4, 4, 4, 4}, {3}},
                    PacerCase{"ExactlyTheBudgetIsAPiece", 10, {5, 5, 1, 9, 1}, {2, 4}},
                    PacerCase{"OneShortOfTheBudgetIsNot", 10, {5, 4, 1}, {}},
                    PacerCase{"LargeDrawsEachMakeAPiece", 10, {30, 30, 30}, {1, 2}},
                    PacerCase{"CountStartsAgainAfterAHandOver", 10, {10, 9, 1, 3}, {1, 3}},
                    PacerCase{"EmptyDrawsCountNothing", 10, {0, 0, 9, 0, 1, 0}, {5}}),
    [](const testing::TestParamInfo<PacerCase>& param) { return param.param.name; });

}  // namespace

namespace {

// Pieces pay only where a rasteriser shades on threads of its own while the caller sets up the
// next piece: llvmpipe with threads, by its own rule for how many it starts.
struct DriverCase {
  std::string name;
  const char* renderer;
  const char* lpNumThreads;  // null: unset
  unsigned processors;
  bool inPieces;
};

class PieceSizeTest : public testing::TestWithParam<DriverCase> {};

TEST_P(PieceSizeTest, OnlyAThreadedSoftwareRasteriserGetsPieces) {
  const DriverCase& c = GetParam();
  const size_t threaded = host::TrianglesPerPieceFor("llvmpipe (LLVM 15.0.6, 256 bits)", "4", 8);
  ASSERT_GT(threaded, 0u);
  EXPECT_EQ(host::TrianglesPerPieceFor(c.renderer, c.lpNumThreads, c.processors), c.inPieces ? threaded : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, PieceSizeTest,
    testing::Values(DriverCase{"LlvmpipeOnManyProcessors", "llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, 15, true},
                    DriverCase{"LlvmpipeOnOneProcessor", "llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, 1, false},
                    DriverCase{"LlvmpipeUnknownProcessors", "llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, 0, false},
                    DriverCase{"LlvmpipeToldNoThreads", "llvmpipe (LLVM 15.0.6, 256 bits)", "0", 15, false},
                    DriverCase{"LlvmpipeToldThreadsOnOneProcessor", "llvmpipe (LLVM 15.0.6, 256 bits)", "5", 1, true},
                    DriverCase{"LlvmpipeIgnoresAWordForItsThreads", "llvmpipe (LLVM 15.0.6, 256 bits)", "many", 15, true},
                    DriverCase{"SoftpipeHasNoThreads", "softpipe", nullptr, 15, false},
                    DriverCase{"GpuDriverQueuesOnItsOwn", "zink Vulkan 1.3 (LLVM 15.0.6)", nullptr, 15, false},
                    DriverCase{"NoName", "", "5", 15, false}),
    [](const testing::TestParamInfo<DriverCase>& param) { return param.param.name; });

}  // namespace
