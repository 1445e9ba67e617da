// SPDX-License-Identifier: MIT
// Polinomio and FrazioneK: polynomials and ratios of polynomials in the
// parameter, with rational coefficients, as plain values.
#pragma once

#include <gmpxx.h>

#include <vector>

namespace Parametro {

// A polynomial in the parameter: coefficients from degree 0 up, never a zero
// at the top, empty for the zero polynomial. Plain values, so that the layers
// above never meet the algebra library's types.
struct Polinomio {
    std::vector<mpq_class> Coefficienti;

    bool Zero() const { return Coefficienti.empty(); }
    int Grado() const { return static_cast<int>(Coefficienti.size()) - 1; } // -1 for zero
    mpq_class Valore(const mpq_class& k) const;
    friend bool operator==(const Polinomio&, const Polinomio&) = default;
};

// A ratio of polynomials in lowest terms, the denominator monic (1 for a
// polynomial).
struct FrazioneK {
    Polinomio Num;
    Polinomio Den{{mpq_class(1)}};
    friend bool operator==(const FrazioneK&, const FrazioneK&) = default;
};

} // namespace Parametro
