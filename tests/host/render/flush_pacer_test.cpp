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
