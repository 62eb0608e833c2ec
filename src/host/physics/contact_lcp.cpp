#include "host/physics/contact_lcp.h"

#include <algorithm>
#include <cmath>

namespace host::wheels {
namespace {

// Enough for every pivot sequence of the four-wheel case many times over; the least-index rule
// needs at most 2^n pivots in theory and one or two in practice.
constexpr int kMaxPivots = 64;
// A free row counts as sinking in only past this share of its own approach speed, so that
// rounding in the solve cannot send the pivoting back and forth over a row that just touches.
constexpr double kApproachTolerance = 1e-12;

// Solves K_AA x_A = -q_A for the `m` pushing rows `rows` (Gaussian elimination, partial
// pivoting). `Fixed` is m when known at compile time (0 otherwise): a four-wheel vehicle's
// elimination then unrolls, with the same operations in the same order.
template <size_t Fixed>
bool Eliminate(size_t n, const double* k, const double* q, const size_t* rows, size_t count, double* x) {
  constexpr size_t kSize = Fixed ? Fixed : kMaxContactRows;
  const size_t m = Fixed ? Fixed : count;
  double a[kSize][kSize + 1];
  for (size_t r = 0; r < m; ++r) {
    for (size_t c = 0; c < m; ++c) a[r][c] = k[rows[r] * n + rows[c]];
    a[r][m] = -q[rows[r]];
  }
  for (size_t col = 0; col < m; ++col) {
    size_t pivot = col;
    for (size_t r = col + 1; r < m; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    }
    if (!(std::abs(a[pivot][col]) > 0.0)) return false;
    if (pivot != col) std::swap(a[pivot], a[col]);
    for (size_t r = col + 1; r < m; ++r) {
      const double factor = a[r][col] / a[col][col];
      for (size_t c = col; c <= m; ++c) a[r][c] -= factor * a[col][c];
    }
  }
  for (size_t r = m; r-- > 0;) {
    double sum = a[r][m];
    for (size_t c = r + 1; c < m; ++c) sum -= a[r][c] * x[rows[c]];
    x[rows[r]] = sum / a[r][r];
  }
  return true;
}

// Solves the pushing rows as equalities; the free rows get 0. False when the system is singular.
bool SolvePushing(size_t n, const double* k, const double* q, const bool* pushing, double* x) {
  size_t rows[kMaxContactRows];
  size_t m = 0;
  for (size_t i = 0; i < n; ++i) {
    x[i] = 0.0;
    if (pushing[i]) rows[m++] = i;
  }
  switch (m) {
    case 2: return Eliminate<2>(n, k, q, rows, m, x);
    case 3: return Eliminate<3>(n, k, q, rows, m, x);
    case 4: return Eliminate<4>(n, k, q, rows, m, x);
    default: return Eliminate<0>(n, k, q, rows, m, x);
  }
}

// The first row that breaks the conditions, or n when none does.
size_t FirstWrongRow(size_t n, const double* k, const double* q, const bool* pushing, const double* x) {
  for (size_t i = 0; i < n; ++i) {
    if (pushing[i]) {
      if (x[i] < 0.0) return i;
      continue;
    }
    double approach = q[i];
    for (size_t j = 0; j < n; ++j) approach += k[i * n + j] * x[j];
    if (approach < -kApproachTolerance * (1.0 + std::abs(q[i]))) return i;
  }
  return n;
}

}  // namespace

bool SolveContactLcp(size_t n, const double* k, const double* q, double* x) {
  n = std::min(n, kMaxContactRows);
  bool pushing[kMaxContactRows];
  std::fill(pushing, pushing + n, true);
  for (int pivot = 0; pivot < kMaxPivots; ++pivot) {
    if (!SolvePushing(n, k, q, pushing, x)) return false;
    const size_t wrong = FirstWrongRow(n, k, q, pushing, x);
    if (wrong == n) return true;
    pushing[wrong] = !pushing[wrong];
  }
  return false;
}

}  // namespace host::wheels
