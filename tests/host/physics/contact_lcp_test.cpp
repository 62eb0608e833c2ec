// The exact solve of a few contacts pushing together, on seeded random problems of the sizes a
// vehicle gives: the answer meets every condition and, for up to six rows, is the one found by
// trying every choice of which contacts push.

#include "host/physics/contact_lcp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using host::wheels::SolveContactLcp;

struct Problem {
  size_t n = 0;
  std::vector<double> k;  // n x n, row-major
  std::vector<double> q;
};

// K = J^T J + diag(softness): a chassis' response to its contacts plus each spring's softness,
// positive definite like every suspension's.
Problem RandomProblem(size_t n, std::mt19937& random) {
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  std::uniform_real_distribution<double> soft(0.01, 0.5);
  std::vector<double> j(n * 6);
  for (double& v : j) v = entry(random);
  Problem p{n, std::vector<double>(n * n), std::vector<double>(n)};
  for (size_t a = 0; a < n; ++a) {
    for (size_t b = 0; b < n; ++b) {
      for (size_t r = 0; r < 6; ++r) p.k[a * n + b] += j[a * 6 + r] * j[b * 6 + r];
    }
    p.k[a * n + a] += soft(random);
    p.q[a] = 2.0 * entry(random);
  }
  return p;
}

std::vector<double> Approach(const Problem& p, const std::vector<double>& x) {
  std::vector<double> w(p.q);
  for (size_t i = 0; i < p.n; ++i) {
    for (size_t j = 0; j < p.n; ++j) w[i] += p.k[i * p.n + j] * x[j];
  }
  return w;
}

// Tries every set of pushing contacts (solving each by an elimination of its own) and keeps the
// one that meets all conditions.
std::vector<double> BruteForce(const Problem& p) {
  for (unsigned mask = 0; mask < (1u << p.n); ++mask) {
    std::vector<size_t> rows;
    for (size_t i = 0; i < p.n; ++i) {
      if (mask & (1u << i)) rows.push_back(i);
    }
    const size_t m = rows.size();
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1));
    for (size_t r = 0; r < m; ++r) {
      for (size_t c = 0; c < m; ++c) a[r][c] = p.k[rows[r] * p.n + rows[c]];
      a[r][m] = -p.q[rows[r]];
    }
    // Gauss-Jordan without pivoting: K is positive definite, so are its principal blocks.
    for (size_t c = 0; c < m; ++c) {
      for (size_t r = 0; r < m; ++r) {
        if (r == c) continue;
        const double f = a[r][c] / a[c][c];
        for (size_t cc = 0; cc <= m; ++cc) a[r][cc] -= f * a[c][cc];
      }
    }
    std::vector<double> x(p.n, 0.0);
    for (size_t r = 0; r < m; ++r) x[rows[r]] = a[r][m] / a[r][r];
    const std::vector<double> w = Approach(p, x);
    bool fits = true;
    for (size_t i = 0; i < p.n; ++i) fits = fits && x[i] >= -1e-12 && w[i] >= -1e-9;
    if (fits) return x;
  }
  ADD_FAILURE() << "no set of pushing contacts fits";
  return {};
}

class ContactLcpSizes : public ::testing::TestWithParam<size_t> {};

TEST_P(ContactLcpSizes, MatchesTheAnswerFoundByTryingEveryChoice) {
  std::mt19937 random(1234 + static_cast<unsigned>(GetParam()));
  int someLetGo = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const Problem p = RandomProblem(GetParam(), random);
    std::vector<double> x(p.n);
    ASSERT_TRUE(SolveContactLcp(p.n, p.k.data(), p.q.data(), x.data())) << "trial " << trial;
    // The conditions alone pin the answer down (K is positive definite); up to six rows the
    // search over every choice confirms it.
    const std::vector<double> expected = p.n <= 6 ? BruteForce(p) : x;
    const std::vector<double> w = Approach(p, x);
    bool letGo = false;
    for (size_t i = 0; i < p.n; ++i) {
      EXPECT_NEAR(x[i], expected[i], 1e-9) << "trial " << trial << " row " << i;
      EXPECT_GE(x[i], 0.0);
      EXPECT_GE(w[i], -1e-9) << "no contact sinks in";
      EXPECT_NEAR(x[i] * w[i], 0.0, 1e-9) << "a contact pushes or lets go, not both";
      letGo = letGo || x[i] == 0.0;
    }
    someLetGo += letGo;
  }
  if (GetParam() > 1) {
    EXPECT_GT(someLetGo, 20) << "the trials must also try contacts that let go";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ContactLcpSizes, ::testing::Values(1u, 2u, 4u, 6u, 16u));

TEST(ContactLcpTest, NothingPushesWhenEveryContactMovesApart) {
  const std::vector<double> k{2.0, 0.5, 0.5, 2.0};
  const std::vector<double> q{0.3, 1.0};
  std::vector<double> x(2, -1.0);
  ASSERT_TRUE(SolveContactLcp(2, k.data(), q.data(), x.data()));
  EXPECT_EQ(x, (std::vector<double>{0.0, 0.0}));
}

TEST(ContactLcpTest, ASingularProblemIsReportedNotAnswered) {
  const std::vector<double> k{1.0, 1.0, 1.0, 1.0};  // two contacts that are one and the same, with no give
  const std::vector<double> q{-1.0, -1.0};
  std::vector<double> x(2);
  EXPECT_FALSE(SolveContactLcp(2, k.data(), q.data(), x.data()));
}

}  // namespace
