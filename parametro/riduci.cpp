// SPDX-License-Identifier: MIT
// A ratio of polynomials brought to lowest terms, and divisibility.
#include "parametro/algebra.h"
#include "parametro/ponte_flint.h"

namespace Parametro {

FrazioneK Riduci(const Polinomio& num, const Polinomio& den) {
    // Zero stays the zero fraction, 0 over 1, before any gcd is taken.
    if (num.Zero()) return {};
    PoliQ n = InFlint(num), d = InFlint(den), g;
    fmpq_poly_gcd(g.p, n.p, d.p);
    fmpq_poly_div(n.p, n.p, g.p);
    fmpq_poly_div(d.p, d.p, g.p);
    RazQ testa;
    fmpq_poly_get_coeff_fmpq(testa.q, d.p, fmpq_poly_degree(d.p));
    fmpq_poly_scalar_div_fmpq(n.p, n.p, testa.q);
    // Dividing both by d's leading coefficient makes the denominator monic: 2k over 2k+2 has gcd 1
    // over Q, then becomes k over k+1.
    fmpq_poly_scalar_div_fmpq(d.p, d.p, testa.q);
    return {DaFlint(n.p), DaFlint(d.p)};
}

bool Divisibile(const Polinomio& a, const Polinomio& f) {
    PoliQ r = InFlint(a);
    // a is divisible by f exactly when the remainder is zero.
    fmpq_poly_rem(r.p, r.p, InFlint(f).p);
    return r.Zero();
}

} // namespace Parametro
