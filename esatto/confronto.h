// SPDX-License-Identifier: MIT
// Whether a shown value or determinant is the exact one rounded as the program rounds.
#pragma once

#include "esatto/esatto.h"
#include "esatto/sistema_esatto.h"

#include <gmpxx.h>

#include <vector>

namespace Esatto {

// A shown value is off when it misses the exact one by more than
// 0.0001 + 1E-9 * |exact|: the four decimals shown, and a relative margin for
// values too large for four decimals to be held in a double.
bool Diverso(double mostrato, const mpq_class& esatto);

// b(i) - A(i)·x for every equation of the system, exactly.
std::vector<mpq_class> Residui(const Matrice& righe, const std::vector<mpq_class>& x);

} // namespace Esatto
