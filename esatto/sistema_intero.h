// SPDX-License-Identifier: MIT
// The typed system scaled to whole numbers, and its exact elimination.
#pragma once

#include <gmpxx.h>

#include <array>
#include <functional>
#include <string_view>

namespace Esatto {

// The typed system with every row scaled to whole numbers: row i as typed is
// Riga[i] * 10^Scala[i]. Rows and columns count from 0 here; b is column N.
struct SistemaIntero {
    int M = 0;
    int N = 0;
    std::array<std::array<mpz_class, 10>, 9> A;
    std::array<long, 9> Scala{};
};

// Reads the M x (N + 1) cells (1-based, as testoCella takes them) exactly.
SistemaIntero LeggiSistema(int m, int n,
                           const std::function<std::string_view(int i, int j)>& testoCella);

// The exact elimination of a system: its echelon form, fraction-free.
struct Riduzione {
    int RangoA = 0;
    int RangoAb = 0;
    std::array<int, 10> ColonnaPivot{}; // of pivot rows 0..RangoAb-1, leftmost first
    int Segno = 1;                      // of the row exchanges
    SistemaIntero Forma;                // the echelon form, with the input's Scala
};

// Bareiss elimination over the N + 1 columns in order, so the pivots of A
// come first and a pivot in b means no solution. Every entry stays a whole
// number (a minor of the input) and every division is exact.
Riduzione Riduci(SistemaIntero s);

} // namespace Esatto
