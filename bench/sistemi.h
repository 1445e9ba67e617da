// SPDX-License-Identifier: MIT
// The systems and cell texts that the benchmarks share.
#pragma once

#include "core/celle.h"
#include "core/modulo.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Banco {

using Matrice = Modulo::Matrice;

// A system as typed: M rows of N + 1 cell texts.
struct Sistema {
    std::string nome;
    int m = 0;
    int n = 0;
    Modulo::Celle celle;

    std::string Cella(int i, int j) const { return celle.Cella(i, j); }
    Modulo::TestiCelle Viste() const; // the cells by (i, j), viewing these texts
    Matrice Numeri() const;           // the cells already read, for the floor
};

// Dense, rank-deficient (rank 6, consistent) and inconsistent 9 x 9 systems.
const std::vector<Sistema>& Sistemi9x9();
// A consistent 9 x 9 of rank 8: eight general-solution lines of one term each.
const Sistema& Rango8();
// Full-rank 1 x 9 and 5 x 9 systems for the general-solution lines.
const Sistema& Uno9();
const Sistema& Cinque9();

Modulo::Esito Risolvi(Modulo::Stato& s, const Sistema& sis);
// The same solve, with the cells handed over as a table of views.
Modulo::Esito Risolvi(Modulo::Stato& s, const Sistema& sis, const Modulo::TestiCelle& viste,
                      std::vector<Modulo::Passo>* passi = nullptr);

// The arithmetic floor: the same pivoting and row operations on doubles,
// without texts, checks or bookkeeping. Returns the rank.
int EliminaNuda(Matrice& a, int m, int n);

// Texts as a user types them, and numbers as the windows show them.
const std::vector<std::pair<std::string, std::string>>& Testi();
const std::vector<std::pair<std::string, double>>& Numeri();

} // namespace Banco
