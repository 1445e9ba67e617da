// SPDX-License-Identifier: MIT
// Polynomials and ratios in the parameter written twice: as plain text and as LaTeX.
#pragma once

#include "parametro/discussione.h"
#include "parametro/polinomio.h"

#include <string>
#include <vector>

namespace ScriviK {

// One piece of the discussion in both writings, so that the plain, rich and
// LaTeX texts always say the same. Latex is math mode without the dollars.
struct Scritto {
    std::string Testo;
    std::string Latex;
    Scritto& operator+=(const Scritto& altro) {
        Testo += altro.Testo;
        Latex += altro.Latex;
        return *this;
    }
    friend Scritto operator+(Scritto a, const Scritto& b) { return a += b; }
};

// The same characters in both writings: "X(1)", " = ".
Scritto Uguale(const std::string& testo);

// Unknown k of a system of n in the style in use, in math mode: "y", "x₇"
// (LaTeX "x_{7}"), "X(3)" in Calcolo's style.
Scritto Incognita(int k, int n);
// Unknowns named among words (LaTeX text mode), listed as a sentence lists
// them: "$x$ e $y$"; in Calcolo's style "X(1) e X(2)" in both writings.
Scritto ElencoIncognite(const std::vector<int>& incognite, int n);

// "k² - 1", "(1/2)k", "-3"; "0" for the zero polynomial.
Scritto Polinomio(const Parametro::Polinomio& p, char lettera);

// "-(k - 2)(k - 3)", "2k²(k + 1)", "(1/2)(2k - 1)".
Scritto Fattorizzato(const Parametro::Fattorizzazione& f, char lettera);

// "(k² + 2k)/(k - 2)", "-1/(k - 2)", "k + 1".
Scritto Frazione(const Parametro::FrazioneK& f, char lettera);

// A sum of terms: each a coefficient (ratio in the parameter) times a name
// ("z", as Incognita writes it), or alone with an empty name; "0" when every
// coefficient is zero.
struct Termine {
    Parametro::FrazioneK Coefficiente;
    Scritto Nome;
};
Scritto Somma(const std::vector<Termine>& termini, char lettera);

// The equation of one row: "(k - 2)·x + 3k·y = k".
Scritto Equazione(const std::vector<Parametro::Polinomio>& riga, char lettera);

// A special value: "k = 2", "k = (1 ± √5)/2", "k = -1/3", or for a factor of
// higher degree "le radici reali di k³ - 3k + 1 = 0 (k ≈ -1,879; k ≈ 0,347;
// k ≈ 1,532)", decimals in the style in use ("-1.879, 0.347" in Calcolo's).
Scritto Speciale(const Parametro::ValoreSpeciale& v, char lettera);
// Its negation, for the generic case: "k ≠ 2", "k ≠ (1 ± √5)/2", "k non radice di k³ - 3k + 1".
Scritto Diverso(const Parametro::ValoreSpeciale& v, char lettera);

} // namespace ScriviK
