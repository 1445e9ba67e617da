// SPDX-License-Identifier: MIT
// The pieces the discussion is made of, on plain values: factoring, real
// roots, the eliminations over Q(k) and at the roots of a factor, minors.
#pragma once

#include "parametro/discussione.h"

#include <optional>
#include <vector>

namespace Parametro {

// What Discuti returns, worked out here in the module that holds FLINT.
Discussione CalcolaDiscussione(const SistemaParametrico& s);

// p as Fattorizzazione says; the zero polynomial is Costante 0 with no factor.
Fattorizzazione Fattorizza(const Polinomio& p);

// The real roots of f, irreducible with integer coefficients, increasing;
// each the double nearest to it or next to that.
std::vector<double> RadiciReali(const Polinomio& f);

// num / den in lowest terms with a monic denominator; den is not zero.
FrazioneK Riduci(const Polinomio& num, const Polinomio& den);

// Whether f divides a.
bool Divisibile(const Polinomio& a, const Polinomio& f);

// What one Gauss–Jordan elimination of A|b leaves, pivots taken leftmost.
struct Riduzione {
    int RangoA = 0;
    int RangoAb = 0;
    std::vector<int> Righe;              // the pivots' rows in the system, from 1, in pivot order
    std::vector<int> Colonne;            // their columns, from 1 (N + 1 is b)
    std::vector<Polinomio> Perni;        // over Q(k): the pivots used, each a minor of A|b
    std::optional<SoluzioneK> Soluzione; // when compatible
};

// Over Q(k), fraction-free: every entry stays a polynomial.
Riduzione RiduciGenerico(const SistemaParametrico& s);

// At a root of f (irreducible): exact in the field Q[k]/(f), so the values
// are polynomials of degree below f's; plain numbers when f has degree 1.
Riduzione RiduciAllaRadice(const SistemaParametrico& s, const Polinomio& f);

// The minor of A|b on the given rows and columns, from 1 and increasing.
Polinomio ValoreMinore(const SistemaParametrico& s, const std::vector<int>& righe,
                       const std::vector<int>& colonne);

} // namespace Parametro
