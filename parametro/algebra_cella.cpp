// SPDX-License-Identifier: MIT
// Sums and products of the small polynomials a cell holds.
#include "parametro/algebra_cella.h"

#include <algorithm>

namespace Parametro {

// The zero polynomial ends with no coefficients at all.
Polinomio Normalizza(Polinomio p) {
    while (!p.Coefficienti.empty() && p.Coefficienti.back() == 0)
        p.Coefficienti.pop_back();
    return p;
}

Polinomio Costante(const mpq_class& c) {
    return Normalizza(Polinomio{{c}});
}

Polinomio Somma(const Polinomio& a, const Polinomio& b) {
    // The longer operand is copied and the shorter one is added into its low terms; (k + 1) + (−k)
    // leaves {1, 0}, which Normalizza trims to {1}.
    Polinomio s = a.Coefficienti.size() >= b.Coefficienti.size() ? a : b;
    const Polinomio& altro = a.Coefficienti.size() >= b.Coefficienti.size() ? b : a;
    for (std::size_t i = 0; i < altro.Coefficienti.size(); ++i)
        s.Coefficienti[i] += altro.Coefficienti[i];
    return Normalizza(std::move(s));
}

Polinomio Opposto(Polinomio a) {
    for (mpq_class& c : a.Coefficienti)
        c = -c;
    // Negation never makes a top coefficient zero, so no trimming is needed.
    return a;
}

Polinomio Prodotto(const Polinomio& a, const Polinomio& b) {
    // Needed before the size: with an empty operand, size + size − 1 would wrap around.
    if (a.Zero() || b.Zero()) return {};
    Polinomio p;
    // Degrees add: 2 and 3 coefficients give 4.
    p.Coefficienti.assign(a.Coefficienti.size() + b.Coefficienti.size() - 1, mpq_class(0));
    for (std::size_t i = 0; i < a.Coefficienti.size(); ++i)
        for (std::size_t j = 0; j < b.Coefficienti.size(); ++j)
            p.Coefficienti[i + j] += a.Coefficienti[i] * b.Coefficienti[j];
    return Normalizza(std::move(p));
}

Polinomio PerNumero(Polinomio a, const mpq_class& c) {
    for (mpq_class& x : a.Coefficienti)
        x *= c;
    // Multiplying by 0 empties the polynomial.
    return Normalizza(std::move(a));
}

} // namespace Parametro
