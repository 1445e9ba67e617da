// SPDX-License-Identifier: MIT
// TestoFrazione: a rational in lowest terms as text.
#include "esatto/esatto.h"

namespace Esatto {

std::string TestoFrazione(const mpq_class& x) {
    // GMP writes integers in base 10 with its own digits, never the locale's;
    // a copy is canonicalized so that a caller's unreduced value is still
    // written in lowest terms.
    mpq_class q = x;
    q.canonicalize();
    return q.get_str(10);
}

} // namespace Esatto
