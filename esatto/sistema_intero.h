// SPDX-License-Identifier: MIT
// The typed system scaled to whole numbers, and its exact elimination.
#pragma once

#include "core/celle.h"
#include "core/modulo.h"

#include <gmpxx.h>

#include <array>
#include <vector>

namespace Esatto {

// The typed system with every row scaled to whole numbers: row i as typed is
// Riga[i] * 10^Scala[i]. Rows and columns count from 0 here; b is column N.
struct SistemaIntero {
    int M = 0;
    int N = 0;
    std::array<std::array<mpz_class, Modulo::MassimoIncognite + 1>, Modulo::MassimoEquazioni> A;
    std::array<long, Modulo::MassimoEquazioni> Scala{};
};

// Reads the cells exactly.
SistemaIntero LeggiSistema(const Modulo::Celle& celle);

// Rows of rationals (A|b, b last, as many entries in each, at most as many as
// a typed system) with each row multiplied by the least common multiple of
// its denominators: the same equations in whole numbers. Too many rows or
// columns throw rather than overrun.
SistemaIntero InInteri(const std::vector<std::vector<mpq_class>>& righe);

// The exact elimination of a system: its echelon form, fraction-free.
struct Riduzione {
    int RangoA = 0;
    int RangoAb = 0;
    std::array<int, Modulo::MassimoIncognite + 1>
        ColonnaPivot{};  // of pivot rows 0..RangoAb-1, leftmost first
    int Segno = 1;       // of the row exchanges
    SistemaIntero Forma; // the echelon form, with the input's Scala
};

// Bareiss elimination over the N + 1 columns in order, so the pivots of A
// come first and a pivot in b means no solution. Every entry stays a whole
// number (a minor of the input) and every division is exact.
Riduzione Riduci(SistemaIntero s);

} // namespace Esatto
