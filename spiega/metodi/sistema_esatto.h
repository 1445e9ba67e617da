// SPDX-License-Identifier: MIT
// The system as the record reads it, in exact fractions, and a method's answer.
#pragma once

#include "esatto/esatto.h"
#include "esatto/sistema_esatto.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace Metodi {

// One equation: A[j - 1] multiplies X(j), b on the right.
struct Riga {
    std::vector<mpq_class> A;
    mpq_class b;
    bool operator==(const Riga&) const = default;
};

using Sistema = std::vector<Riga>;

// The equations of an exact system, row by row.
Sistema InEquazioni(const Esatto::Matrice& valori);

// Every coefficient is 0: the equation says "0 = b".
bool Nulla(const Riga& r);

// "2·X(1) - 3·X(2) = 5".
std::string Scritta(const Riga& r);

// What a method concludes, in the terms of the exact check: none, the one
// solution, or the basic unknowns in terms of the free ones.
struct Risposta {
    Esatto::Tipo Tipo = Esatto::Tipo::Unica;
    std::vector<mpq_class> Soluzione;            // X(1)..X(N), when one
    std::vector<int> Libere;                     // 1-based, when infinitely many
    std::vector<Esatto::LineaGenerale> Generale; // by unknown, when infinitely many
};

// The answer's lines in the words of Verifica (ScriviEsatto::Soluzione).
std::vector<std::string> RigheRisposta(const Risposta& r, int n);

} // namespace Metodi
