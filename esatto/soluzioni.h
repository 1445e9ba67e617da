// SPDX-License-Identifier: MIT
// The exact solution, determinant and general solution of the typed system.
#pragma once

#include "esatto/esatto.h"
#include "esatto/sistema_intero.h"

#include <gmpxx.h>

#include <vector>

namespace Esatto {

// X(1)..X(N) of a system with one solution (RangoA == RangoAb == N).
std::vector<mpq_class> SoluzioneUnica(const Riduzione& r);

// The determinant of A of a square system, 0 when A is singular.
mpq_class Determinante(const Riduzione& r);

// The general solution of a system with infinitely many (RangoA == RangoAb <
// N): the free unknowns are the columns without a pivot, 1-based.
struct SoluzioneGenerale {
    std::vector<int> Libere;
    std::vector<LineaGenerale> Linee;
};
SoluzioneGenerale RisolviInGenerale(const Riduzione& r);

// The exact result of a reduced system: its ranks, its kind of answer and
// the answer of that kind.
RisultatoEsatto Risultato(const Riduzione& r);

} // namespace Esatto
