// SPDX-License-Identifier: MIT
// The lines of a discussion's cases and of its determinant, in both writings.
#pragma once

#include "parametro/discussione.h"
#include "spiega/discussione/scrivi_k.h"

#include <string>
#include <vector>

namespace TestoDiscussione {

// A case: "Per k = 3: rango(A) = 2, rango(A|b) = 2, sistema indeterminato con
// ∞¹ soluzioni: x = ..., per ogni valore di z." The LaTeX is text mode.
ScriviK::Scritto Caso(const Parametro::Discussione& d, const Parametro::Caso& c);

// Where a factored polynomial vanishes: "per k = 2 e per k = 3"; empty when
// it has no real root. The roots are the discussion's own special values.
ScriviK::Scritto DoveSiAnnulla(const Parametro::Discussione& d,
                               const Parametro::Fattorizzazione& f);

// The verdict for no solution in the style in use: "sistema impossibile", or
// "sistema incompatibile" as Calcolo says it.
std::string Impossibile();

// Words in both writings (LaTeX text mode), and a formula set in dollars.
ScriviK::Scritto Parole(const std::string& testo);
ScriviK::Scritto Formula(const ScriviK::Scritto& matematica);

} // namespace TestoDiscussione
