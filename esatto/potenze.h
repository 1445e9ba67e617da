// SPDX-License-Identifier: MIT
// Powers of ten as exact integers and rationals.
#pragma once

#include <gmpxx.h>

namespace Esatto {

// 10^k for k >= 0.
mpz_class PotenzaDiDieci(long k);

// 10^k as a rational, k of either sign.
mpq_class Potenza(long k);

} // namespace Esatto
