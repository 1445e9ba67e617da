// SPDX-License-Identifier: MIT
// Cramer's rule worked out in exact rationals, every determinant with its products.
#pragma once

#include "esatto/esatto.h"
#include "spiega/metodi/sistema_esatto.h"

#include <gmpxx.h>

#include <vector>

namespace Metodi {

using Quadrata = std::vector<std::vector<mpq_class>>; // [i][j] from 0

// A product of entries: its factors in the order written, and their product.
struct Prodotto {
    std::vector<mpq_class> Fattori;
    mpq_class Valore;
};

// One determinant and how it is computed: a 1 × 1 is its entry; a 2 × 2 by
// the cross rule (Scendono = a·d, Salgono = b·c); a 3 × 3 by Sarrus' rule
// (the diagonals down from (0,k), those up from (2,k), k = 0, 1, 2); a 4 × 4
// by Laplace along the row or column with most zeros, one term per non-zero
// entry of that line.
struct Determinante {
    enum class Regola { Elemento, Croce, Sarrus, Laplace };
    struct Termine;

    Quadrata Matrice;
    Regola Via = Regola::Elemento;
    std::vector<Prodotto> Scendono, Salgono;
    bool LungoRiga = true; // Laplace: along a row, or a column
    int Linea = 0;         // that row or column, from 0
    std::vector<Termine> Termini;
    mpq_class Valore;
};

// (-1)^(Riga + Colonna) · Elemento · the minor without that row and column.
struct Determinante::Termine {
    int Riga = 0;
    int Colonna = 0;
    int Segno = 1;
    mpq_class Elemento;
    Determinante Minore;
    mpq_class Valore;
};

// Any square matrix of size 1 to 4.
Determinante Calcola(Quadrata m);

// The matrix with column j (from 0) replaced by b.
Quadrata ConColonna(Quadrata a, const std::vector<mpq_class>& b, int j);

// Cramer on a square system: D and every D(i), then X(i) = D(i) / D when D
// is not 0. When D is 0, a D(i) that is not 0 means no solution; when every
// one is 0 too, the exact ranks decide, which are computed always.
struct DerivazioneCramer {
    Quadrata A;
    std::vector<mpq_class> B;
    Determinante D;
    std::vector<Determinante> Di;      // D(1)..D(N)
    std::vector<mpq_class> X;          // when D != 0
    Quadrata Scala;                    // an echelon form of A|b, whole numbers
    Esatto::RisultatoEsatto Risultato; // ranks and answer by exact elimination
};

DerivazioneCramer DerivaCramer(const Sistema& s);

} // namespace Metodi
