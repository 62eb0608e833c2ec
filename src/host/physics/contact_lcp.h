#pragma once
// The exact answer to a handful of contacts that push together: impulses x >= 0 such that the
// contacts' remaining approach w = K x + q is >= 0, and each contact either pushes (x > 0, w = 0)
// or lets go (x = 0, w >= 0). A vehicle's suspension is such a problem, one row per grounded
// wheel; its K (the chassis' response plus each spring's softness) is positive definite, for
// which the answer is unique and the pivoting below always reaches it.
//
// Principal pivoting with the least-index rule (Murty): start with every contact pushing, solve
// the pushing ones as equalities, and turn around the first contact that is wrong (a pushing one
// that would pull, or a free one that would sink in) until none is. For four wheels that is one
// small elimination in nearly every step, where relaxation passes need a dozen sweeps and still
// stop short of the answer.

#include <cstddef>

namespace host::wheels {

inline constexpr size_t kMaxContactRows = 16;

// `k` is n x n, row-major (k[i * n + j]: the change of contact i's approach per unit impulse of
// contact j); n <= kMaxContactRows. Writes the impulses to `x`. Returns false (and leaves `x` as
// the last tried guess) when the pivoting did not settle, which rounding can make happen on a
// nearly singular K.
bool SolveContactLcp(size_t n, const double* k, const double* q, double* x);

}  // namespace host::wheels
