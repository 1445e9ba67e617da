// SPDX-License-Identifier: MIT
// The ranks of A and A|b of rows given as exact rationals, by Riduci.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace Esatto {

struct Ranghi {
    int A = 0;
    int Ab = 0;
};

// righe: the rows of A|b, b last, as many entries in each (at most 9 rows
// of at most 10 entries, as a typed system). Each row is scaled to whole
// numbers, which keeps both ranks, and reduced as the typed system is.
Ranghi RanghiDi(const std::vector<std::vector<mpq_class>>& righe);

} // namespace Esatto
