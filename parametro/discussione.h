// SPDX-License-Identifier: MIT
// Discussione: a system with a parameter discussed for every real value of it.
#pragma once

#include "parametro/lettura_parametro.h"
#include "parametro/polinomio.h"

#include "core/modulo.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Parametro {

// A polynomial over the rationals as a constant times irreducible factors,
// each with integer coefficients, positive leading coefficient and content 1,
// lower degree first (linear ones by their root). A non-zero constant has no
// factor; the zero polynomial is Costante 0 with no factor.
struct Fattorizzazione {
    mpq_class Costante;
    std::vector<std::pair<Polinomio, int>> Fattori; // (factor, multiplicity)
};

// Where a rank may change: the real roots of one irreducible factor. All of
// them behave alike, so one case covers them.
struct ValoreSpeciale {
    Polinomio Fattore;                  // irreducible, as in Fattorizzazione
    std::optional<mpq_class> Razionale; // its root, when the factor has degree 1
    std::vector<double> Radici;         // its real roots, increasing; never empty
};

// A minor that decides a rank: the rows and columns it takes (1-based; column
// N + 1 is b), its value and that value factored.
struct Minore {
    std::vector<int> Righe;
    std::vector<int> Colonne;
    Polinomio Valore;
    Fattorizzazione Fattori;
};

// The solutions in one case: X(j) = Costante[j-1] + sum over f of
// Termini[j-1][f] * X(Libere[f]). In the generic case the values are
// rational functions of the parameter; at a rational value plain numbers
// (constant polynomials); at the roots of a factor of higher degree,
// polynomials in the parameter of degree below the factor's, to be read at
// any of its roots. A free unknown's own line is X(j) = X(j): Costante 0 and
// Termini 1 on itself. Free unknowns are the non-pivot columns, pivots taken
// leftmost, as in the exact layer.
struct SoluzioneK {
    std::vector<int> Libere; // 1-based, increasing; empty for one solution
    std::vector<FrazioneK> Costante;
    std::vector<std::vector<FrazioneK>> Termini;
};

struct Caso {
    std::optional<ValoreSpeciale> Valore; // none: every other value (or every value)
    int RangoA = 0;
    int RangoAb = 0;
    Modulo::Verdetto Verdetto = Modulo::Verdetto::Unica; // Unica, Infinite or Nessuna
    std::optional<SoluzioneK> Soluzione;                 // none when incompatible
    // The ranks are those of the generic case: the value is listed only
    // because the generic case's solutions have no value there (a
    // denominator vanishes, as the minor of its basic columns does: another
    // unknown must be taken as free), never as a change of verdict.
    bool SoloSoluzione = false;
};

struct Discussione {
    SistemaParametrico Sistema;
    std::optional<Fattorizzazione> Determinante; // det(A), for a square A (Costante 0 if zero)
    // When A is not square or det(A) is zero for every value: the non-zero
    // minor of A of the generic rank on the elimination's pivots (none when
    // A is zero), then, when b raises the rank, the same bordered with the
    // row of b's pivot and column N + 1.
    std::vector<Minore> Minori;
    std::vector<Caso> Casi; // the generic case first, then by value
};

// Every real value of the parameter where a rank changes, and no other, with
// the ranks, the verdict and the solutions in each case, all exact. Factors
// with no real root are never listed; the special cases come in the order
// of their smallest root.
//
// The algebra (FLINT and the libraries under it) sits in a module opened at
// the first call, so a start that never meets a parameter does not load it.
// Throws ModuloNonDisponibile when the module or a library it needs cannot
// be opened; the next call tries again.
Discussione Discuti(const SistemaParametrico& s);

struct ModuloNonDisponibile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Parametro
