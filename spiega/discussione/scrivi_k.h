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

// "k² - 1", "(1/2)k", "-3"; "0" for the zero polynomial.
Scritto Polinomio(const Parametro::Polinomio& p, char lettera);

// "-(k - 2)(k - 3)", "2k²(k + 1)", "(1/2)(2k - 1)".
Scritto Fattorizzato(const Parametro::Fattorizzazione& f, char lettera);

// "(k² + 2k)/(k - 2)", "-1/(k - 2)", "k + 1".
Scritto Frazione(const Parametro::FrazioneK& f, char lettera);

// A sum of terms: each a coefficient (ratio in the parameter) times a name
// ("X(3)"), or alone with an empty name; "0" when every coefficient is zero.
struct Termine {
    Parametro::FrazioneK Coefficiente;
    std::string Nome;
};
Scritto Somma(const std::vector<Termine>& termini, char lettera);

// The equation of one row: "(k - 2)·X(1) + 3k·X(2) = k".
Scritto Equazione(const std::vector<Parametro::Polinomio>& riga, char lettera);

// A special value: "k = 2", "k = (1 ± √5)/2", "k = -1/3", or for a factor of
// higher degree "k radice reale di k³ - 3k + 1 (k ≈ -1.879, k ≈ 0.347, k ≈ 1.532)".
Scritto Speciale(const Parametro::ValoreSpeciale& v, char lettera);
// Its negation, for the generic case: "k ≠ 2", "k ≠ (1 ± √5)/2", "k non radice di k³ - 3k + 1".
Scritto Diverso(const Parametro::ValoreSpeciale& v, char lettera);

} // namespace ScriviK
